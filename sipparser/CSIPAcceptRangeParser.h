#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPParamListParser;

/// A media range "type/subtype" with ";" parameters: the element of Accept
/// and the base of Content-Type. The text is kept as written.
class VANTREL_API CSIPAcceptRangeParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPAcceptRangeParser, ASIPParser)

 public:
  void SetMediaType(const std::string& mediaType);
  const std::string& GetMediaType() const;
  void SetMediaSubType(const std::string& mediaSubType);
  const std::string& GetMediaSubType() const;

  /// The parameters; NULL until a value with ";" or the query made them.
  CSIPParamListParser* GetSIPAcceptRangeParameters() const;
  /// The parameters, made on first need.
  long QuerySIPAcceptRangeParameters(CSIPParamListParser** out);

  /// Type and subtype are replaced only when both are there; parameters
  /// add to those already held.
  long Parse(const std::string& value) override;
  std::string ToString() const override;

 private:
  std::string m_strMediaType;
  std::string m_strMediaSubType;
  CSIPParamListParser* m_pSIPAcceptRangeParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAcceptRangeParser);
