/*
 * Presents a CSIPFromParser value as a Reply-To header: the data stays in the base, and the
 * methods here forward to it under this class's names.
 */
#include "CSIPReplyToParser.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPReplyToParser, CSIPFromParser)
ORBELIN_POOLED_ACCESS(CSIPReplyToParser, ASIPParser)

void CSIPReplyToParser::ReleaseCSIPReplyToParserData() {}

// Nothing to copy here, as this class declares no fields of its own.
void CSIPReplyToParser::CopyCSIPReplyToParserData(const CSIPReplyToParser&) {}

std::string CSIPReplyToParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_REPLY_TO); }

CSIPParamListParser* CSIPReplyToParser::GetSIPReplyToParameters() const { return GetSIPFromParameters(); }

long CSIPReplyToParser::QuerySIPReplyToParameters(CSIPParamListParser** out) { return QuerySIPFromParameters(out); }

// The CSIPFromParser:: qualifier is required here and in the forwarders below: without it each
// call would find the method of the same name in this class and recurse without end.
CSIPURIParser* CSIPReplyToParser::GetSIPURIParser() const { return CSIPFromParser::GetSIPURIParser(); }

long CSIPReplyToParser::QuerySIPURIParser(CSIPURIParser** out) { return CSIPFromParser::QuerySIPURIParser(out); }

void CSIPReplyToParser::SetDisplayName(const std::string& displayName) { CSIPFromParser::SetDisplayName(displayName); }

std::string CSIPReplyToParser::GetDisplayName() const { return CSIPFromParser::GetDisplayName(); }

void CSIPReplyToParser::SetURLAngularBracket(bool bracket) { CSIPFromParser::SetURLAngularBracket(bracket); }

bool CSIPReplyToParser::GetURLAngularBracket() const { return CSIPFromParser::GetURLAngularBracket(); }

}  // namespace SIPParserFW
