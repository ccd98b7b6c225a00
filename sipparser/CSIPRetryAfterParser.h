#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Retry-After header (RFC 3261 20.33: delta-seconds [comment] *(SEMI
/// retry-param)). Family: single value. Kept as the text given, comment and
/// parameters included; nothing is split or checked.
class VANTREL_API CSIPRetryAfterParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPRetryAfterParser, ASIPParser)

 public:
  void SetRetryAfterInSecString(const std::string& value);
  const std::string& GetRetryAfterInSecString() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strRetryAfterInSec;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPRetryAfterParser);
