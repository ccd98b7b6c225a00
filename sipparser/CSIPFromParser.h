#pragma once

#include <string>
#include <string_view>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "VantrelExport.h"

namespace CoreFW {
class CMessageData;
}

namespace SIPParserFW {

class CSIPParamListParser;
class CSIPURIParser;

/// The From header (RFC 3261 20.20: (name-addr / a bare URI) *(SEMI
/// from-param)). Family: name-addr: "Bob" <sip:b@h>;tag=1 or sip:b@h;tag=1.
/// Base of To and Reply-To, and the element of Contact, Route and
/// Record-Route. The parameters are a plain list; tag is not required.
class VANTREL_API CSIPFromParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPFromParser, ASIPParser)

 public:
  /// Brackets inside double-quoted text do not count. With "<" and ">" the
  /// text before "<" is the display name, kept as written; without them the
  /// URI runs to the first ";" and is trimmed of blanks and tabs. Parameters
  /// follow the first ";" after the URI. Nothing is cleared first: the URI
  /// and parameters are added to, an earlier display name stays.
  long Parse(const std::string& value) override;
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

  /// Makes the display name present, even when `displayName` is empty.
  void SetDisplayName(const std::string& displayName);
  /// "" when the display name is absent or empty.
  std::string GetDisplayName() const;
  /// Whether the URI is written in "<" and ">".
  void SetURLAngularBracket(bool bracket);
  bool GetURLAngularBracket() const;

  /// The URI, or NULL when none was made.
  CSIPURIParser* GetSIPURIParser() const;
  /// The header parameters, or NULL when none were made.
  CSIPParamListParser* GetSIPFromParameters() const;
  /// The URI, made on first use; 0, or the code for no URI object with
  /// `*out` NULL.
  long QuerySIPURIParser(CSIPURIParser** out);
  /// The header parameters, made (";" and "=") on first use; 0, or the code
  /// for no list object with `*out` NULL.
  long QuerySIPFromParameters(CSIPParamListParser** out);

 private:
  // The list of a Contact, Route or Record-Route hands its items over as
  // views of its text.
  friend class ASIPParserListParser;
  friend class CSIPMessageParser;
  long ParseText(std::string_view value);

  CoreFW::CMessageData* m_pDisplayName = NULL;
  CSIPURIParser* m_pSIPURIParser = NULL;
  bool m_bURLAngularBracket = false;
  CSIPParamListParser* m_pSIPFromParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPFromParser);
