/*
 * Implements the Max-Forwards header wholly through the shared single-value macros, with its text
 * in one string member.
 */
#include "CSIPMaxForwardsParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPMaxForwardsParser, m_strMaxForwards, SetMaxForwards, GetMaxForwards,
                                   SIP_HEADER_MAX_FORWARDS)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPMaxForwardsParser, m_strMaxForwards)

}  // namespace SIPParserFW
