#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The User-Agent header (RFC 3261 20.41: server-val *(LWS server-val)).
/// Family: single value. Kept as the text given; products and comments are not
/// split.
class VANTREL_API CSIPUserAgentParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPUserAgentParser, ASIPParser)

 public:
  void SetUserAgentString(const std::string& value);
  const std::string& GetUserAgentString() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strUserAgent;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPUserAgentParser);
