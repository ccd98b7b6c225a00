/*
 * Keeps a Call-ID as an identifier plus an optional host, and can also make a new one. Parse
 * splits at the first "@"; ToString and AppendTo put the "@" back whenever a host is present, so a
 * present but empty host still shows as a trailing "@". GenerateCallID is static and returns text
 * without storing it in an object.
 */
#include "CSIPCallIDParser.h"

#include <boost/lexical_cast.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "CMessageData.h"
#include "SIPOptionalText.h"
#include "SIPOwnText.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPCallIDParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPCallIDParser, ASIPParser)

void CSIPCallIDParser::ReleaseCSIPCallIDParserData() {
  m_strCallID.clear();
  ReleaseOptionalText(m_pHost);
}

void CSIPCallIDParser::CopyCSIPCallIDParserData(const CSIPCallIDParser& other) {
  m_strCallID = other.m_strCallID;
  // Overwrites the pointer without releasing an earlier host, so the host must be NULL when this
  // runs.
  m_pHost = CopyOptionalText(other.m_pHost);
}

void CSIPCallIDParser::SetCallID(const std::string& callID) { m_strCallID = callID; }

const std::string& CSIPCallIDParser::GetCallID() const { return m_strCallID; }

void CSIPCallIDParser::SetHost(const std::string& host) { SetOptionalText(m_pHost, host); }

std::string CSIPCallIDParser::GetHost() const { return GetOptionalText(m_pHost); }

long CSIPCallIDParser::Parse(const std::string& value) {
  if (value.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  // Checked before anything is stored, so text that is too long leaves both fields as they were.
  if (!FitsOptionalText(value.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  // The text may be the string GetCallID refers to; storing the identifier would cut off the host
  // before it is read.
  if (IsOwnText(value, m_strCallID)) return Parse(std::string(value));
  std::string::size_type at = value.find('@');
  if (at == std::string::npos) {
    m_strCallID = value;
  } else {
    m_strCallID.assign(value, 0, at);
    // In "a84b@pc33" the "@" is at 4, so the host starts at 5 and is 9 - 4 - 1 = 4 characters
    // long.
    SetOptionalText(m_pHost, value.data() + at + 1, value.size() - at - 1);
  }
  return SIP_ERR_SUCCESS;
}

std::string CSIPCallIDParser::ToString() const {
  if (m_pHost == NULL) return m_strCallID;
  std::string out;
  out.reserve(m_strCallID.size() + 1 + OptionalTextLength(m_pHost));
  AppendTo(out);
  return out;
}

void CSIPCallIDParser::AppendTo(std::string& out) const {
  out += m_strCallID;
  if (m_pHost == NULL) return;
  out += '@';
  AppendOptionalText(out, m_pHost);
}

std::string CSIPCallIDParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_CALL_ID); }

std::string CSIPCallIDParser::GenerateCallID(const std::string& host) {
  // A fresh generator per call, drawing from the system's entropy, so that
  // identifiers cannot be predicted from earlier ones.
  boost::uuids::random_generator generator;
  std::string callID = boost::lexical_cast<std::string>(generator());
  if (!host.empty()) {
    callID += '@';
    callID += host;
  }
  return callID;
}

}  // namespace SIPParserFW
