#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Max-Forwards header (RFC 3261 20.22: 1*DIGIT). Family: single value.
/// Kept as the text given; digits are not checked.
class VANTREL_API CSIPMaxForwardsParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPMaxForwardsParser, ASIPParser)

 public:
  void SetMaxForwards(const std::string& value);
  const std::string& GetMaxForwards() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strMaxForwards;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPMaxForwardsParser);
