#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Priority header (RFC 3261 20.26: "emergency" / "urgent" / "normal" /
/// "non-urgent" / other-priority). Family: single value. Kept as the text
/// given; the token is not checked.
class VANTREL_API CSIPPriorityParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPPriorityParser, ASIPParser)

 public:
  void SetPriority(const std::string& value);
  const std::string& GetPriority() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strPriority;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPPriorityParser);
