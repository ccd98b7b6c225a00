#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// Element of the token lists: one token, trimmed of blanks at both ends.
class VANTREL_API CSIPStringDataParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPStringDataParser, ASIPParser)

 public:
  void SetStringData(const std::string& data);
  const std::string& GetStringData() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;

 private:
  std::string m_strStringData;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPStringDataParser);
