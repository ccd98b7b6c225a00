/*
 * Supplies the Record-Route list of CSIPFromParser elements, plus a pooled copy that holds them in
 * reverse order.
 */
#include "CSIPRecordRouteParser.h"

#include "CSIPFromParser.h"

namespace SIPParserFW {

VANTREL_DEFINE_LIST_PARSER(CSIPRecordRouteParser, SIP_HEADER_RECORD_ROUTE, CSIPFromParser,
                           SIP_PARSE_ERR_SIP_FROM_PARSER_OBJECT_NOT_CREATED)

ASIPParserListParser* CSIPRecordRouteParser::ReverseCopy() {
  CSIPRecordRouteParser* copy = GetAvailable();
  if (copy == NULL) return NULL;
  // The base must be named: the ReverseCopy() without arguments declared in this class hides the
  // base overload.
  copy->ASIPParserListParser::ReverseCopy(*this);
  copy->ReverseCopyCSIPRecordRouteParserData(*this);
  return copy;
}

void CSIPRecordRouteParser::ReverseCopyCSIPRecordRouteParserData(const CSIPRecordRouteParser&) {}

}  // namespace SIPParserFW
