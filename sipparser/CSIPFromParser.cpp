#include "CSIPFromParser.h"

#include <cstddef>
#include <string_view>

#include "CSIPParamListParser.h"
#include "CSIPURIParser.h"
#include "SIPItemScanner.h"
#include "SIPOptionalText.h"
#include "SIPParameterOwner.h"
#include "SIPTextWriter.h"

namespace SIPParserFW {

namespace {

const std::size_t npos = std::string::npos;

// The header parameters' delimiters, as SIPParameterOwner parses them.
const char kParametersDelimiter[] = ";";
const char kNameValueDelimiter[] = "=";

}  // namespace

ORBELIN_POOLED_LIFECYCLE(CSIPFromParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPFromParser, ASIPParser)

void CSIPFromParser::ReleaseCSIPFromParserData() {
  ReleaseOptionalText(m_pDisplayName);
  if (m_pSIPURIParser != NULL) {
    m_pSIPURIParser->Release();
    // Must be reset, because QuerySIPURIParser reuses any pointer that is not NULL and would hand
    // out the released parser.
    m_pSIPURIParser = NULL;
  }
  m_bURLAngularBracket = false;
  SIPParameterOwner::Release(m_pSIPFromParameters);
}

// The URI parser and the parameters are copied, not shared, so each object releases its own.
// Pointers are overwritten without a release, so the target must hold none when this runs.
void CSIPFromParser::CopyCSIPFromParserData(const CSIPFromParser& other) {
  m_pDisplayName = CopyOptionalText(other.m_pDisplayName);
  m_pSIPURIParser = other.m_pSIPURIParser == NULL ? NULL : static_cast<CSIPURIParser*>(other.m_pSIPURIParser->Copy());
  m_bURLAngularBracket = other.m_bURLAngularBracket;
  m_pSIPFromParameters = SIPParameterOwner::Copy(other.m_pSIPFromParameters);
}

long CSIPFromParser::Parse(const std::string& value) { return ParseText(value); }

long CSIPFromParser::ParseText(std::string_view text) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  if (!FitsOptionalText(text.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  const std::size_t open = FindUnquoted(text, '<', 0);
  const std::size_t close = FindUnquoted(text, '>', open == npos ? 0 : open + 1);
  // A "<" without a ">" after it, or a ">" without any "<".
  if ((open == npos) != (close == npos)) return SIP_PARSE_ERR_INVALID_SIP_URI;

  // The URI and the parameters are parsed as views of the text.
  std::string_view uri;
  std::size_t semicolon;
  if (open == npos) {
    semicolon = FindUnquoted(text, ';');
    uri = TrimBlanksAndTabs(text.substr(0, semicolon));
  } else {
    if (open > 0) SetOptionalText(m_pDisplayName, text.data(), open);
    m_bURLAngularBracket = true;
    // A ";" in the brackets or the display name is not a parameter's.
    semicolon = FindUnquoted(text, ';', close + 1);
    uri = text.substr(open + 1, close - open - 1);
  }

  CSIPURIParser* parser = NULL;
  long result = QuerySIPURIParser(&parser);
  if (result != SIP_ERR_SUCCESS) return result;
  result = parser->ParseText(uri);
  // An empty parameter item at the end is skipped like one in the middle.
  if (result != SIP_ERR_SUCCESS || semicolon == npos || semicolon + 1 == text.size()) return result;
  CSIPParamListParser* parameters = NULL;
  result = SIPParameterOwner::Query(m_pSIPFromParameters, &parameters);
  if (result != SIP_ERR_SUCCESS) return result;
  return parameters->ParseText(text.substr(semicolon + 1), kParametersDelimiter, kNameValueDelimiter);
}

// No blank is put between the display name and "<": the display name holds
// whatever blank was written.
std::string CSIPFromParser::ToString() const {
  // A list can exist and still have nothing to write; testing the pointer alone would leave a bare
  // ";" at the end.
  const bool parameters = m_pSIPFromParameters != NULL && m_pSIPFromParameters->HasWrittenText();
  std::string out;
  // The display name, the brackets, the URI, ";" and the parameters.
  out.reserve(OptionalTextLength(m_pDisplayName) + 3 +
              (m_pSIPURIParser != NULL ? m_pSIPURIParser->WrittenLengthBound() : 0) +
              (parameters ? m_pSIPFromParameters->WrittenLengthBound() : 0));
  AppendTo(out);
  return out;
}

void CSIPFromParser::AppendTo(std::string& out) const {
  AppendOptionalText(out, m_pDisplayName);
  // The brackets depend on the URI parser as well as the flag, so without a URI no empty "<>" is
  // written.
  if (m_pSIPURIParser != NULL) {
    if (m_bURLAngularBracket) out += '<';
    m_pSIPURIParser->AppendTo(out);
    if (m_bURLAngularBracket) out += '>';
  }
  if (m_pSIPFromParameters != NULL && m_pSIPFromParameters->HasWrittenText()) {
    SIPTextWriter::AppendDelimiter(out, kParametersDelimiter);
    m_pSIPFromParameters->AppendTo(out);
  }
}

std::string CSIPFromParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_FROM); }

void CSIPFromParser::SetDisplayName(const std::string& displayName) { SetOptionalText(m_pDisplayName, displayName); }

std::string CSIPFromParser::GetDisplayName() const { return GetOptionalText(m_pDisplayName); }

void CSIPFromParser::SetURLAngularBracket(bool bracket) { m_bURLAngularBracket = bracket; }

bool CSIPFromParser::GetURLAngularBracket() const { return m_bURLAngularBracket; }

CSIPURIParser* CSIPFromParser::GetSIPURIParser() const { return m_pSIPURIParser; }

CSIPParamListParser* CSIPFromParser::GetSIPFromParameters() const { return m_pSIPFromParameters; }

long CSIPFromParser::QuerySIPURIParser(CSIPURIParser** out) {
  *out = NULL;
  if (m_pSIPURIParser == NULL) {
    // The new parser stays owned by this object, and callers get a borrowed pointer that ends with
    // ReleaseCSIPFromParserData. If none is available, the output stays NULL and an error is
    // returned.
    m_pSIPURIParser = CSIPURIParser::GetAvailable();
    if (m_pSIPURIParser == NULL) return SIP_PARSE_ERR_SIP_URI_PARSER_OBJECT_NOT_CREATED;
  }
  *out = m_pSIPURIParser;
  return SIP_ERR_SUCCESS;
}

long CSIPFromParser::QuerySIPFromParameters(CSIPParamListParser** out) {
  return SIPParameterOwner::Query(m_pSIPFromParameters, out);
}

}  // namespace SIPParserFW
