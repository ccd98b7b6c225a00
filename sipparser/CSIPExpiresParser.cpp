/*
 * Keeps an Expires value as text; callers that need a number of seconds must convert it
 * themselves.
 */
#include "CSIPExpiresParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPExpiresParser, m_strExpiresInSec, SetExpiresInSec, GetExpiresInSec,
                                   SIP_HEADER_EXPIRES)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPExpiresParser, m_strExpiresInSec)

}  // namespace SIPParserFW
