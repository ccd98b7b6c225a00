/*
 * Defines the Alert-Info list by naming its header, element class and element creation error.
 */
#include "CSIPAlertInfoParser.h"

#include "CSIPInfoParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPAlertInfoParser, SIP_HEADER_ALERT_INFO, CSIPInfoParser,
                           SIP_PARSE_ERR_SIP_INFO_PARSER_OBJECT_NOT_CREATED)

}  // namespace SIPParserFW
