#pragma once

#include <string>

#include "CSIPWWWAuthenticateParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Proxy-Authenticate header (RFC 3261 20.27: challenge). Family:
/// credentials: a WWW-Authenticate under another name.
class VANTREL_API CSIPProxyAuthenticateParser : public CSIPWWWAuthenticateParser {
  ORBELIN_POOLED_CLASS(CSIPProxyAuthenticateParser, ASIPParser)

 public:
  long Parse(const std::string& value) override;
  std::string ToString() const override;
  std::string GetHeaderName() const override;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPProxyAuthenticateParser);
