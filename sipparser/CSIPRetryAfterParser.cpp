/*
 * Holds the whole Retry-After value, seconds and anything after them, in one string served by the
 * shared single-value macros.
 */
#include "CSIPRetryAfterParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPRetryAfterParser, m_strRetryAfterInSec, SetRetryAfterInSecString,
                                   GetRetryAfterInSecString, SIP_HEADER_RETRY_AFTER)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPRetryAfterParser, m_strRetryAfterInSec)

}  // namespace SIPParserFW
