#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Server header (RFC 3261 20.35: server-val *(LWS server-val)). Family:
/// single value. Kept as the text given; products and comments are not split.
class VANTREL_API CSIPServerParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPServerParser, ASIPParser)

 public:
  void SetServerString(const std::string& value);
  const std::string& GetServerString() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strServer;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPServerParser);
