/*
 * Presents a CSIPFromParser value as a To header, adding only the header name and To-named access
 * to the parameters.
 */
#include "CSIPToParser.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPToParser, CSIPFromParser)
ORBELIN_POOLED_ACCESS(CSIPToParser, ASIPParser)

void CSIPToParser::ReleaseCSIPToParserData() {}

void CSIPToParser::CopyCSIPToParserData(const CSIPToParser&) {}

std::string CSIPToParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_TO); }

// To and From names reach the same list, so a change through one shows through the other.
CSIPParamListParser* CSIPToParser::GetSIPToParameters() const { return GetSIPFromParameters(); }

long CSIPToParser::QuerySIPToParameters(CSIPParamListParser** out) { return QuerySIPFromParameters(out); }

}  // namespace SIPParserFW
