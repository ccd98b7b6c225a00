#include "CSIPWarningParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPWarningParser, m_strWarning, SetWarningString, GetWarningString,
                                   SIP_HEADER_WARNING)

long CSIPWarningParser::Parse(const std::string& text) {
  if (text.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  // Several Warning lines of one message all stay.
  if (!m_strWarning.empty()) m_strWarning += ", ";
  m_strWarning += text;
  return SIP_ERR_SUCCESS;
}

}  // namespace SIPParserFW
