#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Timestamp header (RFC 3261 20.38: 1*DIGIT ["." *DIGIT] [LWS delay]).
/// Family: single value. Kept as the text given; the delay is not split off
/// and nothing is checked.
class VANTREL_API CSIPTimestampParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPTimestampParser, ASIPParser)

 public:
  void SetTimestampString(const std::string& value);
  const std::string& GetTimestampString() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strTimestamp;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPTimestampParser);
