#pragma once

#include <string>

#include "CSIPFromParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Reply-To header (RFC 3261 20.31: (name-addr / a bare URI) *(SEMI
/// rplyto-param)). Family: name-addr: a From value under its own header name.
class VANTREL_API CSIPReplyToParser : public CSIPFromParser {
  ORBELIN_POOLED_CLASS(CSIPReplyToParser, ASIPParser)

 public:
  std::string GetHeaderName() const override;

  /// The header parameters, or NULL when none were made.
  CSIPParamListParser* GetSIPReplyToParameters() const;
  /// The header parameters, made on first use.
  long QuerySIPReplyToParameters(CSIPParamListParser** out);

  // The From members under this class's own name.
  CSIPURIParser* GetSIPURIParser() const;
  long QuerySIPURIParser(CSIPURIParser** out);
  void SetDisplayName(const std::string& displayName);
  std::string GetDisplayName() const;
  void SetURLAngularBracket(bool bracket);
  bool GetURLAngularBracket() const;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPReplyToParser);
