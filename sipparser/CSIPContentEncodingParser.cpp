/*
 * Sets up the Content-Encoding list parser from the shared list macro, with CSIPStringDataParser
 * elements.
 */
#include "CSIPContentEncodingParser.h"

#include "CSIPStringDataParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPContentEncodingParser, SIP_HEADER_CONTENT_ENCODING, CSIPStringDataParser,
                           SIP_PARSE_ERR_SIP_STRING_DATA_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
