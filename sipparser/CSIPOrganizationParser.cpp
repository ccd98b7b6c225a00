/*
 * Defines the Organization parser through the shared single-value macros, with the one string
 * m_strOrganization as its state.
 */
#include "CSIPOrganizationParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPOrganizationParser, m_strOrganization, SetOrganization, GetOrganization,
                                   SIP_HEADER_ORGANIZATION)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPOrganizationParser, m_strOrganization)

}  // namespace SIPParserFW
