/*
 * Keeps the User-Agent value as one unsplit string, which the single-value macros tie to its
 * accessors and header name.
 */
#include "CSIPUserAgentParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPUserAgentParser, m_strUserAgent, SetUserAgentString, GetUserAgentString,
                                   SIP_HEADER_USER_AGENT)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPUserAgentParser, m_strUserAgent)

}  // namespace SIPParserFW
