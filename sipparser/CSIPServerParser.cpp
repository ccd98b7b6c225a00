/*
 * Keeps the Server value as one unsplit string, with its methods supplied by the single-value
 * macros.
 */
#include "CSIPServerParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPServerParser, m_strServer, SetServerString, GetServerString, SIP_HEADER_SERVER)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPServerParser, m_strServer)

}  // namespace SIPParserFW
