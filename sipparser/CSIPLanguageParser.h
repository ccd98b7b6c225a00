#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPParamListParser;

/// A language range with ";" parameters: the element of Accept-Language.
/// The range is kept as written and may be empty.
class VANTREL_API CSIPLanguageParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPLanguageParser, ASIPParser)

 public:
  void SetLanguageRange(const std::string& languageRange);
  const std::string& GetLanguageRange() const;

  /// The parameters; NULL until a value with ";" or the query made them.
  CSIPParamListParser* GetSIPLanguageParameters() const;
  /// The parameters, made on first need.
  long QuerySIPLanguageParameters(CSIPParamListParser** out);

  long Parse(const std::string& value) override;
  std::string ToString() const override;

 private:
  std::string m_strLanguageRange;
  CSIPParamListParser* m_pSIPLanguageParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPLanguageParser);
