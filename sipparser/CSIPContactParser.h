#pragma once

#include <string>
#include <string_view>

#include "SIPListParser.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Contact header (RFC 3261 20.10: STAR / (contact-param *(COMMA
/// contact-param)), contact-param = (name-addr / a bare URI) *(SEMI
/// contact-params)). Family: name-addr list (CSIPFromParser elements), or "*".
/// The contact parameters are kept as a plain parameter list, not checked.
class VANTREL_API CSIPContactParser : public ASIPParserListParser {
  VANTREL_LIST_PARSER_CLASS(CSIPContactParser)

 public:
  void SetContactStar(bool star);
  bool GetContactStar() const;

  /// Exactly "*" sets the star while the list holds no address; any other
  /// value is read as a list. The star stands alone: with addresses held,
  /// "*" is read as one more address, and with the star set, a list is
  /// refused; both give SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, as
  /// "*, <sip:a@h>" does, and change nothing.
  long Parse(const std::string& value) override;
  /// "*" while the star is set, whatever the list holds; else the list.
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;

 private:
  // A message hands its header value over as a view of the message text.
  friend class CSIPMessageParser;
  long ParseText(std::string_view value);

  bool m_bContactStar = false;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPContactParser);
