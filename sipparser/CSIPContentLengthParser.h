#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Content-Length header (RFC 3261 20.14: 1*DIGIT). Family: single value.
/// Kept as the text given; digits are not checked, and the message parser
/// does not consult it.
class VANTREL_API CSIPContentLengthParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPContentLengthParser, ASIPParser)

 public:
  void SetContentLength(const std::string& value);
  const std::string& GetContentLength() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strContentLength;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContentLengthParser);
