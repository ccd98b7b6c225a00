/*
 * Defines the MIME-Version parser through the shared single-value macros, with the one string
 * m_strMimeVersion as its state.
 */
#include "CSIPMimeVersionParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPMimeVersionParser, m_strMimeVersion, SetMimeVersion, GetMimeVersion,
                                   SIP_HEADER_MIME_VERSION)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPMimeVersionParser, m_strMimeVersion)

}  // namespace SIPParserFW
