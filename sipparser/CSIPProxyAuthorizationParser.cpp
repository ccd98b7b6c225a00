/*
 * Runs Proxy-Authorization on the Authorization code: Parse and ToString forward to the base
 * class, and GetHeaderName supplies its own header id. It can also be assigned from a
 * Proxy-Authenticate challenge.
 */
#include "CSIPProxyAuthorizationParser.h"

#include "CSIPProxyAuthenticateParser.h"

namespace SIPParserFW {

ORBELIN_POOLED_LIFECYCLE(CSIPProxyAuthorizationParser, CSIPAuthorizationParser)
ORBELIN_POOLED_ACCESS(CSIPProxyAuthorizationParser, ASIPParser)

void CSIPProxyAuthorizationParser::ReleaseCSIPProxyAuthorizationParserData() {}

void CSIPProxyAuthorizationParser::CopyCSIPProxyAuthorizationParserData(const CSIPProxyAuthorizationParser&) {}

CSIPProxyAuthorizationParser& CSIPProxyAuthorizationParser::operator=(const CSIPProxyAuthenticateParser& challenge) {
  ReleaseCSIPProxyAuthorizationParserData();
  // The cast presents the challenge as its WWW-Authenticate base for the base class's assignment.
  // That call does all the work here, since the release and copy hooks around it are empty.
  CSIPAuthorizationParser::operator=(static_cast<const CSIPWWWAuthenticateParser&>(challenge));
  CopyCSIPProxyAuthorizationParserData(challenge);
  return *this;
}

void CSIPProxyAuthorizationParser::CopyCSIPProxyAuthorizationParserData(const CSIPProxyAuthenticateParser&) {}

long CSIPProxyAuthorizationParser::Parse(const std::string& value) { return CSIPAuthorizationParser::Parse(value); }

std::string CSIPProxyAuthorizationParser::ToString() const { return CSIPAuthorizationParser::ToString(); }

std::string CSIPProxyAuthorizationParser::GetHeaderName() const {
  return GetRuntimeHeaderName(SIP_HEADER_PROXY_AUTHORIZATION);
}

}  // namespace SIPParserFW
