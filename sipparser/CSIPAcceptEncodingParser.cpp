/*
 * Defines the Accept-Encoding list by naming its header, element class and element creation error.
 */
#include "CSIPAcceptEncodingParser.h"

#include "CSIPEncodingParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPAcceptEncodingParser, SIP_HEADER_ACCEPT_ENCODING, CSIPEncodingParser,
                           SIP_PARSE_ERR_SIP_ENCODING_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
