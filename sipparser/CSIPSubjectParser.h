#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Subject header (RFC 3261 20.36: [TEXT-UTF8-TRIM], compact form "s").
/// Family: single value. Kept as the text given, blanks included; an empty
/// value in a message makes it present and empty.
class VANTREL_API CSIPSubjectParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPSubjectParser, ASIPParser)

 public:
  void SetSubjectString(const std::string& value);
  const std::string& GetSubjectString() const;

  long Parse(const std::string& text) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view text);

  std::string m_strSubject;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPSubjectParser);
