#include "CSIPViaParmParser.h"

#include "CKvString.h"
#include "CMessageData.h"
#include "CSIPParamListParser.h"
#include "SIPParserErrorCodes.h"

ORBELIN_DEFINE_POOL(SIPParserFW::CSIPViaParmParser);

namespace SIPParserFW {

namespace {

const char kParamsDelimiter[] = ";";
const char kNameValueDelimiter[] = "=";

// The ":" before the port. A host in brackets (an IPv6 reference) holds
// colons of its own: it runs to the "]", and a port follows only a ":" right
// after it. An unclosed "[" is no reference; the first ":" counts then.
std::string::size_type FindPortColon(const std::string& sentBy) {
  if (!sentBy.empty() && sentBy[0] == '[') {
    std::string::size_type close = sentBy.find(']');
    if (close != std::string::npos) {
      return close + 1 < sentBy.size() && sentBy[close + 1] == ':' ? close + 1 : std::string::npos;
    }
  }
  return sentBy.find(':');
}

}  // namespace

ORBELIN_POOLED_LIFECYCLE(CSIPViaParmParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPViaParmParser, ASIPParser)

void CSIPViaParmParser::ReleaseCSIPViaParmParserData() {
  m_strProtocolName.clear();
  m_strProtocolVersion.clear();
  m_strTransport.clear();
  m_strHost.clear();
  if (m_pPort != NULL) {
    m_pPort->Release();
    m_pPort = NULL;
  }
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
  m_pPort = other.m_pPort == NULL ? NULL : static_cast<CoreFW::CMessageData*>(other.m_pPort->Copy());
  m_pViaParams =
      other.m_pViaParams == NULL ? NULL : static_cast<CSIPParamListParser*>(other.m_pViaParams->Copy());
}

void CSIPViaParmParser::SetProtocolName(const std::string& name) { m_strProtocolName = name; }

const std::string& CSIPViaParmParser::GetProtocolName() const { return m_strProtocolName; }

void CSIPViaParmParser::SetProtocolVersion(const std::string& version) { m_strProtocolVersion = version; }

const std::string& CSIPViaParmParser::GetProtocolVersion() const { return m_strProtocolVersion; }

void CSIPViaParmParser::SetTransport(const std::string& transport) { m_strTransport = transport; }

const std::string& CSIPViaParmParser::GetTransport() const { return m_strTransport; }

void CSIPViaParmParser::SetHost(const std::string& host) { m_strHost = host; }

const std::string& CSIPViaParmParser::GetHost() const { return m_strHost; }

void CSIPViaParmParser::SetPortA(const std::string& port) {
  if (m_pPort == NULL) m_pPort = CoreFW::CMessageData::GetAvailable();
  if (m_pPort != NULL) m_pPort->SetData(port.data(), static_cast<unsigned int>(port.size()));
}

std::string CSIPViaParmParser::GetPort() const {
  if (m_pPort == NULL || m_pPort->GetData() == NULL) return "";
  return std::string(static_cast<const char*>(m_pPort->GetData()), m_pPort->GetDataLength());
}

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

long CSIPViaParmParser::Parse(const std::string& viaParm) {
  if (viaParm.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  const std::string::size_type semicolon = viaParm.find(';');
  const std::string head = viaParm.substr(0, semicolon);

  const std::string::size_type firstSlash = head.find('/');
  if (firstSlash == std::string::npos) return SIP_PARSE_ERR_INVALID_VIA_PARM;
  const std::string::size_type secondSlash = head.find('/', firstSlash + 1);
  if (secondSlash == std::string::npos) return SIP_PARSE_ERR_INVALID_VIA_PARM;
  if (firstSlash == 0) return SIP_PARSE_ERR_PROTOCOL_NAME_NOT_DEFINED;
  if (secondSlash == firstSlash + 1) return SIP_PARSE_ERR_PROTOCOL_VERSION_NOT_DEFINED;

  // Only the ends of the transport-and-sent-by part lose their blanks; the
  // sent-by keeps any further blank after the one that ends the transport.
  std::string rest = head.substr(secondSlash + 1);
  CoreFW::CKvString::TrimAll(rest);
  const std::string::size_type blank = rest.find(' ');
  if (blank == std::string::npos) return SIP_PARSE_ERR_INVALID_VIA_PARM;
  if (blank == 0) return SIP_PARSE_ERR_TRANSPORT_NOT_DEFINED;

  const std::string sentBy = rest.substr(blank + 1);
  const std::string::size_type colon = FindPortColon(sentBy);
  const std::string host = sentBy.substr(0, colon);
  // The port is kept even when the host turns out to be missing.
  if (colon != std::string::npos) SetPortA(sentBy.substr(colon + 1));
  if (host.empty()) return SIP_PARSE_ERR_HOST_NOT_DEFINED;

  m_strProtocolName = head.substr(0, firstSlash);
  m_strProtocolVersion = head.substr(firstSlash + 1, secondSlash - firstSlash - 1);
  m_strTransport = rest.substr(0, blank);
  m_strHost = host;

  if (semicolon == std::string::npos) return SIP_ERR_SUCCESS;
  CSIPParamListParser* params = NULL;
  long result = QuerySIPViaParmParameters(&params);
  if (result != SIP_ERR_SUCCESS) return result;
  return params->Parse(viaParm.substr(semicolon + 1), kParamsDelimiter, kNameValueDelimiter);
}

std::string CSIPViaParmParser::ToString() const {
  std::string out(m_strProtocolName);
  out += '/';
  out += m_strProtocolVersion;
  out += '/';
  out += m_strTransport;
  out += ' ';
  out += m_strHost;
  if (m_pPort != NULL) {
    out += ':';
    out += GetPort();
  }
  if (m_pViaParams != NULL && m_pViaParams->GetParamListSize() > 0) {
    out += kParamsDelimiter;
    out += m_pViaParams->ToString();
  }
  return out;
}

}  // namespace SIPParserFW
