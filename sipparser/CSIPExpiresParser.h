#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Expires header (RFC 3261 20.19: delta-seconds). Family: single value.
/// Kept as the text given; digits are not checked.
class VANTREL_API CSIPExpiresParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPExpiresParser, ASIPParser)

 public:
  void SetExpiresInSec(const std::string& value);
  const std::string& GetExpiresInSec() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strExpiresInSec;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPExpiresParser);
