#pragma once

#include <string>

#include "CSIPAcceptRangeParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Content-Type header (RFC 3261 20.15: media-type = m-type SLASH
/// m-subtype *(SEMI m-parameter)). Family: token with parameters: a media
/// range (CSIPAcceptRangeParser) under its own header name, kept as written.
class VANTREL_API CSIPContentTypeParser : public CSIPAcceptRangeParser {
  ORBELIN_POOLED_CLASS(CSIPContentTypeParser, ASIPParser)

 public:
  void SetMediaType(const std::string& mediaType);
  const std::string& GetMediaType() const;
  void SetMediaSubType(const std::string& mediaSubType);
  const std::string& GetMediaSubType() const;

  /// The parameters; NULL until a value with ";" or the query made them.
  CSIPParamListParser* GetSIPContentTypeParameters() const;
  /// The parameters, made on first need.
  long QuerySIPContentTypeParameters(CSIPParamListParser** out);

  long Parse(const std::string& value) override;
  std::string ToString() const override;
  std::string GetHeaderName() const override;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContentTypeParser);
