#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Warning header (RFC 3261 20.43: warning-value *(COMMA warning-value),
/// warning-value = warn-code SP warn-agent SP warn-text). Family: single value:
/// kept as one text, not split or checked. A second Parse adds the new value
/// after ", ", since Warning is a comma list.
class VANTREL_API CSIPWarningParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPWarningParser, ASIPParser)

 public:
  void SetWarningString(const std::string& value);
  const std::string& GetWarningString() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  std::string m_strWarning;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPWarningParser);
