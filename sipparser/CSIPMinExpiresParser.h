#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Min-Expires header (RFC 3261 20.23: delta-seconds). Family: single
/// value. Kept as the text given; digits are not checked.
class VANTREL_API CSIPMinExpiresParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPMinExpiresParser, ASIPParser)

 public:
  void SetMinExpiresInSec(const std::string& value);
  const std::string& GetMinExpiresInSec() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strMinExpiresInSec;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPMinExpiresParser);
