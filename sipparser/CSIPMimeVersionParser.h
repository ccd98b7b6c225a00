#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Mime-Version header: its value kept as one text, exactly as given.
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
  std::string m_strMimeVersion;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPMimeVersionParser);
