#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPParamListParser;

/// A content coding with ";" parameters: the element of Accept-Encoding.
/// The coding is kept as written and may be empty.
class VANTREL_API CSIPEncodingParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPEncodingParser, ASIPParser)

 public:
  void SetCoding(const std::string& coding);
  const std::string& GetCoding() const;

  /// The parameters; NULL until a value with ";" or the query made them.
  CSIPParamListParser* GetSIPEncodingParameters() const;
  /// The parameters, made on first need.
  long QuerySIPEncodingParameters(CSIPParamListParser** out);

  long Parse(const std::string& value) override;
  std::string ToString() const override;

 private:
  std::string m_strCoding;
  CSIPParamListParser* m_pSIPEncodingParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPEncodingParser);
