#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "SIPCredentialItems.h"
#include "VantrelExport.h"

namespace SIPParserFW {

/// The Authentication-Info header (RFC 3261 20.6: ainfo *(COMMA ainfo), ainfo
/// = nextnonce / message-qop / response-auth / cnonce / nonce-count). Family:
/// credentials, without a scheme. An item whose name (untrimmed) contains a
/// recognised key fills that field, the keys tried in field order; other items
/// are dropped. Values are kept as written, quotes included.
class VANTREL_API CSIPAuthenticationInfoParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPAuthenticationInfoParser, ASIPParser)

 public:
  void SetNextNonce(const std::string& text);
  std::string GetNextNonce() const;
  void SetMessageQOP(const std::string& text);
  std::string GetMessageQOP() const;
  void SetResponseAuthorization(const std::string& text);
  std::string GetResponseAuthorization() const;
  void SetCNonce(const std::string& text);
  std::string GetCNonce() const;
  void SetNonceCount(const std::string& text);
  std::string GetNonceCount() const;

  long Parse(const std::string& value) override;
  /// The present items in field order; "" when none is present.
  std::string ToString() const override;
  std::string GetHeaderName() const override;

 private:
  long ParseSIPAuthenticationInfoCredentialStringList(const std::string& list);
  std::string SIPAuthenticationInfoCredentialListToString() const;

  static const std::string m_strSIPCredentialStringDelimiter;
  static const std::string m_strSIPCredentialNameAndValueDelimiter;
  // The recognised items in key and output order.
  static const SIPCredentialItem<CSIPAuthenticationInfoParser> m_CredentialItems[];

  CoreFW::CMessageData* m_pNextNonce = NULL;
  CoreFW::CMessageData* m_pMessageQOP = NULL;
  CoreFW::CMessageData* m_pResponseAuthorization = NULL;
  CoreFW::CMessageData* m_pCNonce = NULL;
  CoreFW::CMessageData* m_pNonceCount = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAuthenticationInfoParser);
