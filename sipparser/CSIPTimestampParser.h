#pragma once

#include <string>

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
  std::string m_strTimestamp;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPTimestampParser);
