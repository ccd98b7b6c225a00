#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPParamListParser;

/// The Content-Disposition header (RFC 3261 20.11: disp-type *(SEMI
/// disp-param)). Family: token with parameters. The type is kept as written;
/// parameters are not checked.
class VANTREL_API CSIPContentDispositionParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPContentDispositionParser, ASIPParser)

 public:
  void SetDispositionType(const std::string& dispositionType);
  const std::string& GetDispositionType() const;

  /// The parameters; NULL until a value with ";" or the query made them.
  CSIPParamListParser* GetSIPContentDispositionParameters() const;
  /// The parameters, made on first need.
  long QuerySIPContentDispositionParameters(CSIPParamListParser** out);

  long Parse(const std::string& value) override;
  std::string ToString() const override;
  std::string GetHeaderName() const override;

 private:
  std::string m_strDispositionType;
  CSIPParamListParser* m_pSIPContentDispositionParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContentDispositionParser);
