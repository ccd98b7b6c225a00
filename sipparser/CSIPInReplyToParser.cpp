/*
 * Builds the In-Reply-To list parser wholly from the shared list macro, with CSIPCallIDParser
 * elements.
 */
#include "CSIPInReplyToParser.h"

#include "CSIPCallIDParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPInReplyToParser, SIP_HEADER_IN_REPLY_TO, CSIPCallIDParser,
                           SIP_PARSE_ERR_SIP_CALL_ID_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
