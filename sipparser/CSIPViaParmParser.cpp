#include "CSIPViaParmParser.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "CMessageData.h"
#include "CSIPParamListParser.h"
#include "SIPItemScanner.h"
#include "SIPOptionalText.h"
#include "SIPOwnText.h"
#include "SIPParserErrorCodes.h"
#include "SIPTextWriter.h"

namespace SIPParserFW {

namespace {

const char kParamsDelimiter[] = ";";
const char kNameValueDelimiter[] = "=";

// The ":" before the port in the sent-by [begin, end), or `end` when there
// is none. A host in brackets (an IPv6 reference) holds colons of its own: it
// runs to the "]", and a port follows only a ":" right after it. An unclosed
// "[" is no reference; the first ":" counts then.
const char* FindPortColon(const char* begin, const char* end) {
  if (begin != end && *begin == '[') {
    const char* close = std::find(begin, end, ']');
    if (close != end) return close + 1 != end && close[1] == ':' ? close + 1 : end;
  }
  return std::find(begin, end, ':');
}

}  // namespace

ORBELIN_POOLED_LIFECYCLE(CSIPViaParmParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPViaParmParser, ASIPParser)

void CSIPViaParmParser::ReleaseCSIPViaParmParserData() {
  m_strProtocolName.clear();
  m_strProtocolVersion.clear();
  m_strTransport.clear();
  m_strHost.clear();
  ReleaseOptionalText(m_pPort);
  if (m_pViaParams != NULL) {
    m_pViaParams->Release();
    m_pViaParams = NULL;
  }
}

void CSIPViaParmParser::CopyCSIPViaParmParserData(const CSIPViaParmParser& other) {
  m_strProtocolName = other.m_strProtocolName;
  m_strProtocolVersion = other.m_strProtocolVersion;
  m_strTransport = other.m_strTransport;
  m_strHost = other.m_strHost;
  m_pPort = CopyOptionalText(other.m_pPort);
  m_pViaParams = other.m_pViaParams == NULL ? NULL : static_cast<CSIPParamListParser*>(other.m_pViaParams->Copy());
}

void CSIPViaParmParser::SetProtocolName(const std::string& name) { m_strProtocolName = name; }

const std::string& CSIPViaParmParser::GetProtocolName() const { return m_strProtocolName; }

void CSIPViaParmParser::SetProtocolVersion(const std::string& version) { m_strProtocolVersion = version; }

const std::string& CSIPViaParmParser::GetProtocolVersion() const { return m_strProtocolVersion; }

void CSIPViaParmParser::SetTransport(const std::string& transport) { m_strTransport = transport; }

const std::string& CSIPViaParmParser::GetTransport() const { return m_strTransport; }

void CSIPViaParmParser::SetHost(const std::string& host) { m_strHost = host; }

const std::string& CSIPViaParmParser::GetHost() const { return m_strHost; }

void CSIPViaParmParser::SetPortA(const std::string& port) { SetOptionalText(m_pPort, port); }

std::string CSIPViaParmParser::GetPort() const { return GetOptionalText(m_pPort); }

CSIPParamListParser* CSIPViaParmParser::GetSIPViaParmParameters() { return m_pViaParams; }

long CSIPViaParmParser::QuerySIPViaParmParameters(CSIPParamListParser** out) {
  *out = NULL;
  if (m_pViaParams == NULL) {
    m_pViaParams = CSIPParamListParser::GetAvailable();
    if (m_pViaParams == NULL) return SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED;
    // Set now, so that parameters added through the API are written
    // "name=value;other" before any parse has set the delimiters.
    m_pViaParams->SetParametersDelimiter(kParamsDelimiter);
    m_pViaParams->SetParamAndValueDelimiter(kNameValueDelimiter);
  }
  *out = m_pViaParams;
  return SIP_ERR_SUCCESS;
}

// Read in place: each field is assigned straight from the text.
long CSIPViaParmParser::Parse(const std::string& viaParm) {
  if (IsOwnText(viaParm, m_strProtocolName, m_strProtocolVersion, m_strTransport, m_strHost)) {
    return ParseText(std::string(viaParm));
  }
  return ParseText(viaParm);
}

// `viaParm` is never a view of the object's own fields.
long CSIPViaParmParser::ParseText(std::string_view viaParm) {
  if (viaParm.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  if (!FitsOptionalText(viaParm.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  const char* const begin = viaParm.data();
  const char* const end = begin + viaParm.size();
  // A ";" inside a quoted string is no parameters' delimiter.
  const char* const semicolon = begin + std::min(FindUnquoted(viaParm, ';'), viaParm.size());

  const char* const firstSlash = std::find(begin, semicolon, '/');
  if (firstSlash == semicolon) return SIP_PARSE_ERR_INVALID_VIA_PARM;
  const char* const secondSlash = std::find(firstSlash + 1, semicolon, '/');
  if (secondSlash == semicolon) return SIP_PARSE_ERR_INVALID_VIA_PARM;
  if (firstSlash == begin) return SIP_PARSE_ERR_PROTOCOL_NAME_NOT_DEFINED;
  if (secondSlash == firstSlash + 1) return SIP_PARSE_ERR_PROTOCOL_VERSION_NOT_DEFINED;

  // Only the ends of the transport-and-sent-by part lose their blanks and
  // tabs, as a header line's ends do; the sent-by keeps any further blank
  // after the one that ends the transport.
  const std::string_view restPart =
      TrimBlanksAndTabs(std::string_view(secondSlash + 1, static_cast<std::size_t>(semicolon - secondSlash - 1)));
  const char* const rest = restPart.empty() ? semicolon : restPart.data();
  const char* const restEnd = rest + restPart.size();
  const char* const blank = std::find(rest, restEnd, ' ');
  if (blank == restEnd) return SIP_PARSE_ERR_INVALID_VIA_PARM;
  if (blank == rest) return SIP_PARSE_ERR_TRANSPORT_NOT_DEFINED;

  const char* const sentBy = blank + 1;
  const char* const colon = FindPortColon(sentBy, restEnd);
  // The port is kept even when the host turns out to be missing.
  if (colon != restEnd) SetOptionalText(m_pPort, colon + 1, static_cast<std::size_t>(restEnd - colon - 1));
  if (colon == sentBy) return SIP_PARSE_ERR_HOST_NOT_DEFINED;

  SIPTextWriter::Assign(m_strProtocolName, begin, static_cast<std::size_t>(firstSlash - begin));
  SIPTextWriter::Assign(m_strProtocolVersion, firstSlash + 1, static_cast<std::size_t>(secondSlash - firstSlash - 1));
  SIPTextWriter::Assign(m_strTransport, rest, static_cast<std::size_t>(blank - rest));
  SIPTextWriter::Assign(m_strHost, sentBy, static_cast<std::size_t>(colon - sentBy));

  // An empty parameter item at the end is skipped like one in the middle.
  if (semicolon == end || semicolon + 1 == end) return SIP_ERR_SUCCESS;
  CSIPParamListParser* params = NULL;
  long result = QuerySIPViaParmParameters(&params);
  if (result != SIP_ERR_SUCCESS) return result;
  // Blank items are skipped like empty ones: the list stays, empty.
  result = params->ParseText(std::string_view(semicolon + 1, static_cast<std::size_t>(end - semicolon - 1)),
                             kParamsDelimiter, kNameValueDelimiter);
  return result == SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE ? SIP_ERR_SUCCESS : result;
}

std::string CSIPViaParmParser::ToString() const {
  const bool params = m_pViaParams != NULL && m_pViaParams->HasWrittenText();
  std::string out;
  // Sized once: the three separators, the fields, ":" and the port, ";" and
  // the parameters.
  out.reserve(m_strProtocolName.size() + m_strProtocolVersion.size() + m_strTransport.size() + m_strHost.size() +
              OptionalTextLength(m_pPort) + (params ? m_pViaParams->WrittenLengthBound() : 0) + 5);
  AppendTo(out);
  return out;
}

void CSIPViaParmParser::AppendTo(std::string& out) const {
  out += m_strProtocolName;
  out += '/';
  out += m_strProtocolVersion;
  out += '/';
  out += m_strTransport;
  out += ' ';
  out += m_strHost;
  if (m_pPort != NULL) {
    out += ':';
    AppendOptionalText(out, m_pPort);
  }
  if (m_pViaParams != NULL && m_pViaParams->HasWrittenText()) {
    SIPTextWriter::AppendDelimiter(out, kParamsDelimiter);
    m_pViaParams->AppendTo(out);
  }
}

}  // namespace SIPParserFW
