/*
 * Defines the Min-Expires parser through the shared single-value macros; the seconds stay text in
 * m_strMinExpiresInSec, not a number.
 */
#include "CSIPMinExpiresParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPMinExpiresParser, m_strMinExpiresInSec, SetMinExpiresInSec, GetMinExpiresInSec,
                                   SIP_HEADER_MIN_EXPIRES)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPMinExpiresParser, m_strMinExpiresInSec)

}  // namespace SIPParserFW
