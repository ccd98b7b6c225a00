#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Organization header (RFC 3261 20.25: [TEXT-UTF8-TRIM]). Family: single
/// value. Kept as the text given; an empty value in a message makes it
/// present and empty.
class VANTREL_API CSIPOrganizationParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPOrganizationParser, ASIPParser)

 public:
  void SetOrganization(const std::string& value);
  const std::string& GetOrganization() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strOrganization;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPOrganizationParser);
