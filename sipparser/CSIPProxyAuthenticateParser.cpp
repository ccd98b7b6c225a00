/*
 * Runs Proxy-Authenticate on the WWW-Authenticate code: Parse and ToString forward to the base
 * class, and the release and copy hooks are empty because this class adds no data. Only the header
 * id given to GetHeaderName differs.
 */
#include "CSIPProxyAuthenticateParser.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPProxyAuthenticateParser, CSIPWWWAuthenticateParser)
ORBELIN_POOLED_ACCESS(CSIPProxyAuthenticateParser, ASIPParser)

void CSIPProxyAuthenticateParser::ReleaseCSIPProxyAuthenticateParserData() {}

void CSIPProxyAuthenticateParser::CopyCSIPProxyAuthenticateParserData(const CSIPProxyAuthenticateParser&) {}

long CSIPProxyAuthenticateParser::Parse(const std::string& value) { return CSIPWWWAuthenticateParser::Parse(value); }

std::string CSIPProxyAuthenticateParser::ToString() const { return CSIPWWWAuthenticateParser::ToString(); }

std::string CSIPProxyAuthenticateParser::GetHeaderName() const {
  return GetRuntimeHeaderName(SIP_HEADER_PROXY_AUTHENTICATE);
}

}  // namespace SIPParserFW
