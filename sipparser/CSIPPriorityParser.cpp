/*
 * Defines the Priority parser through the shared single-value macros, with m_strPriority as its
 * state.
 */
#include "CSIPPriorityParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPPriorityParser, m_strPriority, SetPriority, GetPriority, SIP_HEADER_PRIORITY)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPPriorityParser, m_strPriority)

}  // namespace SIPParserFW
