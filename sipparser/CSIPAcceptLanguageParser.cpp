/*
 * Defines the Accept-Language list by naming its header, element class and element creation error.
 */
#include "CSIPAcceptLanguageParser.h"

#include "CSIPLanguageParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPAcceptLanguageParser, SIP_HEADER_ACCEPT_LANGUAGE, CSIPLanguageParser,
                           SIP_PARSE_ERR_SIP_LANGUAGE_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
