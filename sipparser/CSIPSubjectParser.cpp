/*
 * Keeps the Subject text in one string member, which the single-value macros tie to its accessors
 * and header name.
 */
#include "CSIPSubjectParser.h"

#include "SIPSingleValueParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_SINGLE_VALUE_PARSER(CSIPSubjectParser, m_strSubject, SetSubjectString, GetSubjectString,
                                   SIP_HEADER_SUBJECT)
VANTREL_DEFINE_SINGLE_VALUE_PARSE(CSIPSubjectParser, m_strSubject)

}  // namespace SIPParserFW
