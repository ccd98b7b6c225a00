/*
 * Expands one macro into a pooled list parser whose elements are CSIPViaParmParser objects.
 */
#include "CSIPViaParser.h"

#include "CSIPViaParmParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPViaParser, SIP_HEADER_VIA, CSIPViaParmParser,
                           SIP_PARSE_ERR_SIP_VIA_PARM_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
