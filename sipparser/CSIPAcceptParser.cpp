/*
 * Defines the Accept list by naming its header, element class and element creation error.
 */
#include "CSIPAcceptParser.h"

#include "CSIPAcceptRangeParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPAcceptParser, SIP_HEADER_ACCEPT, CSIPAcceptRangeParser,
                           SIP_PARSE_ERR_SIP_ACCEPT_RANGE_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
