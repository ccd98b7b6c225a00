#pragma once

#include <string>

#include "CSIPFromParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The To header (RFC 3261 20.39: (name-addr / a bare URI) *(SEMI to-param)).
/// Family: name-addr: a From value under its own header name.
class VANTREL_API CSIPToParser : public CSIPFromParser {
  ORBELIN_POOLED_CLASS(CSIPToParser, ASIPParser)

 public:
  std::string GetHeaderName() const override;

  /// The header parameters, or NULL when none were made.
  CSIPParamListParser* GetSIPToParameters() const;
  /// The header parameters, made on first use.
  long QuerySIPToParameters(CSIPParamListParser** out);
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPToParser);
