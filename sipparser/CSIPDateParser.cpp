/*
 * Keeps a Date value as uninterpreted text, built from the shared single-value macros.
 */
#include "CSIPDateParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPDateParser, m_strDateString, SetDateString, GetDateString, SIP_HEADER_DATE)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPDateParser, m_strDateString)

}  // namespace SIPParserFW
