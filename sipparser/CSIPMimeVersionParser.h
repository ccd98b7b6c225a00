#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The MIME-Version header (RFC 3261 20.24: 1*DIGIT "." 1*DIGIT), named
/// "Mime-Version" here, the spelling the message parser matches. Family: single
/// value. Kept as the text given; the form is not checked.
class VANTREL_API CSIPMimeVersionParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPMimeVersionParser, ASIPParser)

 public:
  void SetMimeVersion(const std::string& value);
  const std::string& GetMimeVersion() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strMimeVersion;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPMimeVersionParser);
