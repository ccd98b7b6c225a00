#include "CSIPInfoParser.h"

#include <string_view>
#include <utility>

#include "SIPItemScanner.h"
#include "SIPOwnText.h"
#include "SIPParameterOwner.h"

namespace SIPParserFW {

namespace {

// Where the parameters begin. A URI may hold ";" of its own (a SIP URI's
// transport, say): when the value opens a "<" before its first ";", that
// ";" and any other up to the closing ">" belong to the URI. Brackets and
// ";" inside a quoted string count for nothing.
std::string::size_type FindParameters(const std::string& value) {
  std::string::size_type semicolon = FindUnquoted(value, ';');
  std::string::size_type open = FindUnquoted(value, '<');
  if (semicolon == std::string::npos || open == std::string::npos || open > semicolon) return semicolon;
  std::string::size_type close = value.find('>', open);
  if (close == std::string::npos) return semicolon;
  return FindUnquoted(value, ';', close);
}

}  // namespace

VANTREL_DEFINE_TOKEN_PARAMETERS_PARSER(CSIPInfoParser, m_strAbsoluteURI, SetAbsoluteURI, GetAbsoluteURI,
                                       m_pSIPInfoParameters, GetSIPInfoParameters, QuerySIPInfoParameters)

long CSIPInfoParser::Parse(const std::string& value) {
  if (IsOwnText(value, m_strAbsoluteURI)) return Parse(std::string(value));
  return SIPParameterOwner::Parse(value, FindParameters(value), m_pSIPInfoParameters, [this](std::string_view head) {
    std::string_view::size_type open = FindUnquoted(head, '<');
    if (open == std::string_view::npos || FindUnquoted(head, '>') == std::string_view::npos) {
      return SIP_PARSE_ERR_INVALID_ABSOLUTE_URI;
    }
    // The URI ends at the first ">" after the "<"; a ">" before the "<"
    // closes nothing, and without one after it the URI runs to the end of
    // the head.
    const std::string_view::size_type close = FindUnquoted(head, '>', open + 1);
    std::string_view::size_type length = close != std::string_view::npos ? close - open - 1 : std::string_view::npos;
    std::string_view uri = head.substr(open + 1, length);
    if (uri.empty()) return SIP_PARSE_ERR_ABSOLUTE_URI_NOT_DEFINED;
    m_strAbsoluteURI.assign(uri);
    return SIP_ERR_SUCCESS;
  });
}

std::string CSIPInfoParser::ToString() const {
  std::string uri;
  if (!m_strAbsoluteURI.empty()) {
    uri.reserve(m_strAbsoluteURI.size() + 2);
    uri += '<';
    uri += m_strAbsoluteURI;
    uri += '>';
  }
  return SIPParameterOwner::WriteToken(std::move(uri), m_pSIPInfoParameters);
}

}  // namespace SIPParserFW
