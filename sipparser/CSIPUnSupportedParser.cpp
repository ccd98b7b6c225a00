/*
 * Defines the Unsupported header as a list whose elements are CSIPStringDataParser objects, one
 * per tag.
 */
#include "CSIPUnSupportedParser.h"

#include "CSIPStringDataParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPUnSupportedParser, SIP_HEADER_UNSUPPORTED, CSIPStringDataParser,
                           SIP_PARSE_ERR_SIP_STRING_DATA_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
