#include "CSIPCallIDParser.h"

#include <boost/lexical_cast.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "CMessageData.h"
#include "SIPParserErrorCodes.h"

ORBELIN_DEFINE_POOL(SIPParserFW::CSIPCallIDParser);

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPCallIDParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPCallIDParser, ASIPParser)

void CSIPCallIDParser::ReleaseCSIPCallIDParserData() {
  m_strCallID.clear();
  if (m_pHost != NULL) {
    m_pHost->Release();
    m_pHost = NULL;
  }
}

void CSIPCallIDParser::CopyCSIPCallIDParserData(const CSIPCallIDParser& other) {
  m_strCallID = other.m_strCallID;
  m_pHost = other.m_pHost == NULL ? NULL : static_cast<CoreFW::CMessageData*>(other.m_pHost->Copy());
}

void CSIPCallIDParser::SetCallID(const std::string& callID) { m_strCallID = callID; }

const std::string& CSIPCallIDParser::GetCallID() const { return m_strCallID; }

void CSIPCallIDParser::SetHost(const std::string& host) {
  if (m_pHost == NULL) m_pHost = CoreFW::CMessageData::GetAvailable();
  if (m_pHost != NULL) m_pHost->SetData(host.data(), static_cast<unsigned int>(host.size()));
}

std::string CSIPCallIDParser::GetHost() const {
  if (m_pHost == NULL || m_pHost->GetData() == NULL) return "";
  return std::string(static_cast<const char*>(m_pHost->GetData()), m_pHost->GetDataLength());
}

long CSIPCallIDParser::Parse(const std::string& value) {
  if (value.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  std::string::size_type at = value.find('@');
  if (at == std::string::npos) {
    m_strCallID = value;
  } else {
    m_strCallID = value.substr(0, at);
    SetHost(value.substr(at + 1));
  }
  return SIP_ERR_SUCCESS;
}

std::string CSIPCallIDParser::ToString() const {
  if (m_pHost == NULL) return m_strCallID;
  return m_strCallID + "@" + GetHost();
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
