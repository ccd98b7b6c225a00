#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPParamListParser;

/// A URI in angle brackets with ";" parameters: the element of Alert-Info,
/// Call-Info and Error-Info. The URI is kept without its brackets.
class VANTREL_API CSIPInfoParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPInfoParser, ASIPParser)

 public:
  void SetAbsoluteURI(const std::string& absoluteURI);
  const std::string& GetAbsoluteURI() const;

  /// The parameters; NULL until a value with ";" or the query made them.
  CSIPParamListParser* GetSIPInfoParameters() const;
  /// The parameters, made on first need.
  long QuerySIPInfoParameters(CSIPParamListParser** out);

  /// A ";" inside the brackets belongs to the URI: parameters start at the
  /// first ";" after the ">". Text outside the brackets is dropped.
  long Parse(const std::string& value) override;
  std::string ToString() const override;

 private:
  std::string m_strAbsoluteURI;
  CSIPParamListParser* m_pSIPInfoParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPInfoParser);
