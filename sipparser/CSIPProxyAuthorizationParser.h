#pragma once

#include <string>

#include "CSIPAuthorizationParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPProxyAuthenticateParser;

/// The Proxy-Authorization header (RFC 3261 20.28: credentials). Family:
/// credentials: an Authorization under another name.
class VANTREL_API CSIPProxyAuthorizationParser : public CSIPAuthorizationParser {
  ORBELIN_POOLED_CLASS(CSIPProxyAuthorizationParser, ASIPParser)

 public:
  /// Fills this credential from a proxy challenge, as an Authorization is
  /// filled from a WWW-Authenticate.
  CSIPProxyAuthorizationParser& operator=(const CSIPProxyAuthenticateParser& challenge);

  long Parse(const std::string& value) override;
  std::string ToString() const override;
  std::string GetHeaderName() const override;

 private:
  void CopyCSIPProxyAuthorizationParserData(const CSIPProxyAuthenticateParser& challenge);
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPProxyAuthorizationParser);
