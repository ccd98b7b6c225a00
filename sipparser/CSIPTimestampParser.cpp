/*
 * Keeps the Timestamp value as text, never as a number, through the methods the single-value
 * macros supply.
 */
#include "CSIPTimestampParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPTimestampParser, m_strTimestamp, SetTimestampString, GetTimestampString,
                                   SIP_HEADER_TIMESTAMP)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPTimestampParser, m_strTimestamp)

}  // namespace SIPParserFW
