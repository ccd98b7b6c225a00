#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Date header (RFC 3261 20.17: SIP-date, an RFC 1123 date). Family:
/// single value. Kept as the text given; the date is not checked.
class VANTREL_API CSIPDateParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPDateParser, ASIPParser)

 public:
  void SetDateString(const std::string& value);
  const std::string& GetDateString() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strDateString;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPDateParser);
