#include "CSIPURIParser.h"

#include <cstddef>
#include <functional>

#include "CSIPParamListParser.h"
#include "SIPOptionalText.h"
#include "SIPParserErrorCodes.h"
#include "SIPTextWriter.h"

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
std::size_t FindPortColon(std::string_view hostPart) {
  if (!hostPart.empty() && hostPart[0] == '[') {
    const std::size_t close = hostPart.find(']');
    if (close != std::string_view::npos) {
      const std::size_t next = close + 1;
      return next < hostPart.size() && hostPart[next] == ':' ? next : std::string_view::npos;
    }
  }
  return hostPart.find(':');
}

// Whether `text` lies in the bytes of `member`.
bool LiesIn(std::string_view text, const std::string& member) {
  const std::less<const char*> before;
  return !before(text.data(), member.data()) && !before(member.data() + member.size(), text.data() + text.size());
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

long CSIPURIParser::Parse(const std::string& uri) { return ParseText(uri); }

long CSIPURIParser::ParseText(std::string_view uri) {
  if (uri.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  if (!FitsOptionalText(uri.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  // The scheme and the host are stored while the text is still read: a text
  // that is one of them (Parse(GetHostName())) is read from a copy.
  if (LiesIn(uri, m_strScheme) || LiesIn(uri, m_strHostName)) return ParseText(std::string(uri));
  const std::size_t npos = std::string_view::npos;
  const std::size_t schemeEnd = uri.find(':');
  if (schemeEnd == npos) return SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND;
  SIPTextWriter::Assign(m_strScheme, uri.data(), schemeEnd);
  if (!IsSchemeLength(schemeEnd)) return SIP_PARSE_ERR_INVALID_SIP_SCHEME;

  // Positions are in the whole text; the rest follows the scheme's ":".
  const std::size_t restStart = schemeEnd + 1;
  // A ";" or "?" before the "@" belongs to the user; one ":" there starts
  // the password.
  const std::size_t at = uri.find('@', restStart);
  const std::size_t hostStart = at == npos ? restStart : at + 1;
  std::size_t semicolon = uri.find(';', hostStart);
  const std::size_t question = uri.find('?', hostStart);
  // A ";" after the "?" belongs to the headers.
  if (question != npos && semicolon != npos && semicolon > question) semicolon = npos;
  const std::size_t hostEnd = semicolon != npos ? semicolon : question != npos ? question : uri.size();

  if (at != npos) {
    const std::size_t passwordColon = uri.find(':', restStart);
    if (passwordColon < at) {
      SetOptionalText(m_pUserName, uri.data() + restStart, passwordColon - restStart);
      SetOptionalText(m_pPassword, uri.data() + passwordColon + 1, at - passwordColon - 1);
    } else {
      SetOptionalText(m_pUserName, uri.data() + restStart, at - restStart);
    }
  }
  // The port's ":" is looked for only in the host part, never in the
  // password, the parameters or the headers. The host part loses the blanks
  // and tabs at its end, as the parameters lose theirs: written before
  // parameters (or last on a line) they would not read back.
  std::string_view hostPart = uri.substr(hostStart, hostEnd - hostStart);
  while (!hostPart.empty() && (hostPart.back() == ' ' || hostPart.back() == '\t')) hostPart.remove_suffix(1);
  const std::size_t portColon = FindPortColon(hostPart);
  if (portColon == npos) {
    SIPTextWriter::Assign(m_strHostName, hostPart.data(), hostPart.size());
  } else {
    SIPTextWriter::Assign(m_strHostName, hostPart.data(), portColon);
    SetOptionalText(m_pPort, hostPart.data() + portColon + 1, hostPart.size() - portColon - 1);
  }

  long result = SIP_ERR_SUCCESS;
  const std::string_view parameters =
      semicolon == npos ? std::string_view()
                        : uri.substr(semicolon + 1, question == npos ? npos : question - semicolon - 1);
  const std::string_view headers = question == npos ? std::string_view() : uri.substr(question + 1);
  if (!parameters.empty()) {
    CSIPParamListParser* list = NULL;
    result = QuerySIPURIParameters(&list);
    if (result != SIP_ERR_SUCCESS) return result;
    result = list->ParseText(parameters, kParametersDelimiter, kNameValueDelimiter);
    if (result != SIP_ERR_SUCCESS) return result;
  }
  if (!headers.empty()) {
    CSIPParamListParser* list = NULL;
    result = QuerySIPURIHeaders(&list);
    if (result != SIP_ERR_SUCCESS) return result;
    result = list->ParseText(headers, kHeadersDelimiter, kNameValueDelimiter);
  }
  return result;
}

std::string CSIPURIParser::ToString() const {
  std::string out;
  out.reserve(WrittenLengthBound());
  AppendTo(out);
  return out;
}

std::size_t CSIPURIParser::WrittenLengthBound() const {
  // The parts, the six separators that may come between them, the lists.
  std::size_t length = m_strScheme.size() + OptionalTextLength(m_pUserName) + OptionalTextLength(m_pPassword) +
                       m_strHostName.size() + OptionalTextLength(m_pPort) + 6;
  if (m_pSIPURIParameters != NULL) length += m_pSIPURIParameters->WrittenLengthBound();
  if (m_pSIPURIHeaders != NULL) length += m_pSIPURIHeaders->WrittenLengthBound();
  return length;
}

void CSIPURIParser::AppendTo(std::string& out) const {
  if (!m_strScheme.empty()) {
    out += m_strScheme;
    out += ':';
  }
  AppendOptionalText(out, m_pUserName);
  if (m_pPassword != NULL) {
    out += ':';
    AppendOptionalText(out, m_pPassword);
  }
  // The "@" ends a user part that is written, even before an empty host, and
  // an empty one when an "@" follows (in the host, port, parameters or
  // headers): otherwise the text would read back with the user part ending
  // elsewhere.
  const bool userPart = OptionalTextLength(m_pUserName) != 0 || OptionalTextLength(m_pPassword) != 0;
  const bool emptyUserPart = !userPart && (m_pUserName != NULL || m_pPassword != NULL);
  if (userPart) out += '@';
  const std::size_t afterUserPart = out.size();
  out += m_strHostName;
  if (m_pPort != NULL) {
    out += ':';
    AppendOptionalText(out, m_pPort);
  }
  if (m_pSIPURIParameters != NULL && m_pSIPURIParameters->HasWrittenText()) {
    SIPTextWriter::AppendDelimiter(out, kParametersDelimiter);
    m_pSIPURIParameters->AppendTo(out);
  }
  if (m_pSIPURIHeaders != NULL && m_pSIPURIHeaders->HasWrittenText()) {
    out += '?';
    m_pSIPURIHeaders->AppendTo(out);
  }
  if (emptyUserPart && out.find('@', afterUserPart) != std::string::npos) out.insert(afterUserPart, 1, '@');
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
