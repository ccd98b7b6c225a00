#include "CSIPURIParser.h"

#include <cstddef>

#include "CSIPParamListParser.h"
#include "SIPOptionalText.h"
#include "SIPParserErrorCodes.h"

ORBELIN_DEFINE_POOL(SIPParserFW::CSIPURIParser);

namespace SIPParserFW {

namespace {

const char kParametersDelimiter[] = ";";
const char kHeadersDelimiter[] = "&";
const char kNameValueDelimiter[] = "=";

// "sip", "tel", "sips", "mailto" and any other text of these lengths.
bool IsSchemeLength(std::size_t length) { return length == 3 || length == 4 || length == 6; }

// Takes the list on first use, ready for the URI's delimiters and joined
// without blanks, so that a written URI holds no blank.
long QueryList(CSIPParamListParser*& member, const char* listDelimiter, CSIPParamListParser** out) {
  *out = NULL;
  if (member == NULL) {
    member = CSIPParamListParser::GetAvailable();
    if (member == NULL) return SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED;
    member->SetBlankAfterParametersDelimiter(false);
    member->SetParametersDelimiter(listDelimiter);
    member->SetParamAndValueDelimiter(kNameValueDelimiter);
  }
  *out = member;
  return SIP_ERR_SUCCESS;
}

void ReleaseList(CSIPParamListParser*& list) {
  if (list == NULL) return;
  list->Release();
  list = NULL;
}

CSIPParamListParser* CopyList(CSIPParamListParser* list) {
  return list == NULL ? NULL : static_cast<CSIPParamListParser*>(list->Copy());
}

// Where the port's ":" lies in the host part; npos when there is no port.
// A host in brackets runs to its "]", so the colons of an IPv6 reference are
// no port separators; a port follows only a ":" right after the "]", and
// anything else after it stays in the host.
std::size_t FindPortColon(const std::string& hostPart) {
  if (!hostPart.empty() && hostPart[0] == '[') {
    const std::size_t close = hostPart.find(']');
    if (close != std::string::npos) {
      const std::size_t next = close + 1;
      return next < hostPart.size() && hostPart[next] == ':' ? next : std::string::npos;
    }
  }
  return hostPart.find(':');
}

}  // namespace

ORBELIN_POOLED_LIFECYCLE(CSIPURIParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPURIParser, ASIPParser)

void CSIPURIParser::ReleaseCSIPURIParserData() {
  m_strScheme.clear();
  ReleaseOptionalText(m_pUserName);
  ReleaseOptionalText(m_pPassword);
  m_strHostName.clear();
  ReleaseOptionalText(m_pPort);
  ReleaseList(m_pSIPURIParameters);
  ReleaseList(m_pSIPURIHeaders);
}

void CSIPURIParser::CopyCSIPURIParserData(const CSIPURIParser& other) {
  m_strScheme = other.m_strScheme;
  m_pUserName = CopyOptionalText(other.m_pUserName);
  m_pPassword = CopyOptionalText(other.m_pPassword);
  m_strHostName = other.m_strHostName;
  m_pPort = CopyOptionalText(other.m_pPort);
  m_pSIPURIParameters = CopyList(other.m_pSIPURIParameters);
  m_pSIPURIHeaders = CopyList(other.m_pSIPURIHeaders);
}

long CSIPURIParser::Parse(const std::string& uri) {
  if (uri.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  const std::size_t npos = std::string::npos;
  const std::size_t schemeEnd = uri.find(':');
  if (schemeEnd == npos) return SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND;
  m_strScheme = uri.substr(0, schemeEnd);
  if (!IsSchemeLength(m_strScheme.size())) return SIP_PARSE_ERR_INVALID_SIP_SCHEME;

  const std::string rest = uri.substr(schemeEnd + 1);
  // A ";" or "?" before the "@" belongs to the user; one ":" there starts
  // the password.
  const std::size_t at = rest.find('@');
  const std::size_t hostStart = at == npos ? 0 : at + 1;
  std::size_t semicolon = rest.find(';', hostStart);
  const std::size_t question = rest.find('?', hostStart);
  // A ";" after the "?" belongs to the headers.
  if (question != npos && semicolon != npos && semicolon > question) semicolon = npos;
  const std::size_t hostEnd = semicolon != npos ? semicolon : question != npos ? question : rest.size();

  if (at != npos) {
    const std::size_t passwordColon = rest.find(':');
    if (passwordColon < at) {
      SetUserName(rest.substr(0, passwordColon));
      SetPassword(rest.substr(passwordColon + 1, at - passwordColon - 1));
    } else {
      SetUserName(rest.substr(0, at));
    }
  }
  // The port's ":" is looked for only in the host part, never in the
  // password, the parameters or the headers.
  const std::string hostPart = rest.substr(hostStart, hostEnd - hostStart);
  const std::size_t portColon = FindPortColon(hostPart);
  if (portColon == npos) {
    SetHostName(hostPart);
  } else {
    SetHostName(hostPart.substr(0, portColon));
    SetPortA(hostPart.substr(portColon + 1));
  }

  long result = SIP_ERR_SUCCESS;
  const std::string parameters =
      semicolon == npos ? "" : rest.substr(semicolon + 1, question == npos ? npos : question - semicolon - 1);
  const std::string headers = question == npos ? "" : rest.substr(question + 1);
  if (!parameters.empty()) {
    CSIPParamListParser* list = NULL;
    result = QuerySIPURIParameters(&list);
    if (result != SIP_ERR_SUCCESS) return result;
    result = list->Parse(parameters, kParametersDelimiter, kNameValueDelimiter);
    if (result != SIP_ERR_SUCCESS) return result;
  }
  if (!headers.empty()) {
    CSIPParamListParser* list = NULL;
    result = QuerySIPURIHeaders(&list);
    if (result != SIP_ERR_SUCCESS) return result;
    result = list->Parse(headers, kHeadersDelimiter, kNameValueDelimiter);
  }
  return result;
}

std::string CSIPURIParser::ToString() const {
  std::string out;
  if (!m_strScheme.empty()) {
    out += m_strScheme;
    out += ':';
  }
  if (m_pUserName != NULL) out += GetUserNameA();
  if (m_pPassword != NULL) {
    out += ':';
    out += GetPassword();
  }
  if (!m_strHostName.empty()) {
    if (!GetUserNameA().empty() || !GetPassword().empty()) out += '@';
    out += m_strHostName;
  }
  if (m_pPort != NULL) {
    out += ':';
    out += GetPort();
  }
  if (m_pSIPURIParameters != NULL && m_pSIPURIParameters->GetParamListSize() > 0) {
    out += kParametersDelimiter;
    out += m_pSIPURIParameters->ToString();
  }
  if (m_pSIPURIHeaders != NULL && m_pSIPURIHeaders->GetParamListSize() > 0) {
    out += '?';
    out += m_pSIPURIHeaders->ToString();
  }
  return out;
}

void CSIPURIParser::SetScheme(const std::string& scheme) { m_strScheme = scheme; }

const std::string& CSIPURIParser::GetScheme() const { return m_strScheme; }

void CSIPURIParser::SetUserName(const std::string& user) { SetOptionalText(m_pUserName, user); }

std::string CSIPURIParser::GetUserNameA() const { return GetOptionalText(m_pUserName); }

void CSIPURIParser::SetPassword(const std::string& password) { SetOptionalText(m_pPassword, password); }

std::string CSIPURIParser::GetPassword() const { return GetOptionalText(m_pPassword); }

void CSIPURIParser::SetHostName(const std::string& host) { m_strHostName = host; }

const std::string& CSIPURIParser::GetHostName() const { return m_strHostName; }

void CSIPURIParser::SetPortA(const std::string& port) { SetOptionalText(m_pPort, port); }

std::string CSIPURIParser::GetPort() const { return GetOptionalText(m_pPort); }

CSIPParamListParser* CSIPURIParser::GetSIPURIParameters() { return m_pSIPURIParameters; }

CSIPParamListParser* CSIPURIParser::GetSIPURIHeaders() { return m_pSIPURIHeaders; }

long CSIPURIParser::QuerySIPURIParameters(CSIPParamListParser** out) {
  return QueryList(m_pSIPURIParameters, kParametersDelimiter, out);
}

long CSIPURIParser::QuerySIPURIHeaders(CSIPParamListParser** out) {
  return QueryList(m_pSIPURIHeaders, kHeadersDelimiter, out);
}

}  // namespace SIPParserFW
