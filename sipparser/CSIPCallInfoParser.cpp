/*
 * Sets up the Call-Info list parser from the shared list macro, with CSIPInfoParser elements.
 */
#include "CSIPCallInfoParser.h"

#include "CSIPInfoParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPCallInfoParser, SIP_HEADER_CALL_INFO, CSIPInfoParser,
                           SIP_PARSE_ERR_SIP_INFO_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
