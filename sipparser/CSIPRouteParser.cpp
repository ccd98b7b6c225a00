/*
 * Defines the Route header as a list whose elements are CSIPFromParser objects.
 */
#include "CSIPRouteParser.h"

#include "CSIPFromParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPRouteParser, SIP_HEADER_ROUTE, CSIPFromParser,
                           SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
