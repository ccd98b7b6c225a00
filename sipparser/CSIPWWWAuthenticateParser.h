#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "SIPCredentialItems.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPAuthorizationParser;
class CSIPParamListParser;

/// The WWW-Authenticate header (RFC 3261 20.44: challenge = ("Digest" LWS
/// digest-cln *(COMMA digest-cln)) / other-challenge). Family: credentials: a
/// scheme, one blank and a comma list of name=value challenge items. An item
/// whose name (trimmed of blanks) contains a recognised key fills that field,
/// the keys tried in field order; any other item goes to the list of other
/// challenge items. Values are kept as written, quotes included. Base of
/// Proxy-Authenticate.
class VANTREL_API CSIPWWWAuthenticateParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPWWWAuthenticateParser, ASIPParser)
  // A credential is filled from the fields of a challenge.
  friend class CSIPAuthorizationParser;

 public:
  void SetWWWAuthenticateType(const std::string& scheme);
  const std::string& GetWWWAuthenticateType() const;

  void SetRealm(const std::string& text);
  std::string GetRealm() const;
  void SetDomain(const std::string& text);
  std::string GetDomain() const;
  void SetNonce(const std::string& text);
  std::string GetNonce() const;
  void SetOpaque(const std::string& text);
  std::string GetOpaque() const;
  void SetStale(const std::string& text);
  std::string GetStale() const;
  void SetAlgorithm(const std::string& text);
  std::string GetAlgorithm() const;
  void SetQOPOptions(const std::string& text);
  std::string GetQOPOptions() const;

  /// The list of other challenge items; NULL until one is needed.
  CSIPParamListParser* GetSIPOtherChallengeParameters();
  /// The list of other challenge items, made (with "," and "=") when missing.
  long QuerySIPOtherChallengeParameters(CSIPParamListParser** out);

  /// The scheme up to the first blank, then the items after it.
  long Parse(const std::string& value) override;
  /// The scheme, one blank and the items (recognised ones first).
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  long ParseSIPWWWAuthenticateChallengeStringList(const std::string& list);

  static const std::string m_strSIPChallengeStringDelimiter;
  static const std::string m_strSIPChallengeNameAndValueDelimiter;
  // The recognised items in key and output order.
  static const SIPCredentialItem<CSIPWWWAuthenticateParser> m_ChallengeItems[];

  std::string m_strWWWAuthenticateType;
  CoreFW::CMessageData* m_pRealm = NULL;
  CoreFW::CMessageData* m_pDomain = NULL;
  CoreFW::CMessageData* m_pNonce = NULL;
  CoreFW::CMessageData* m_pOpaque = NULL;
  CoreFW::CMessageData* m_pStale = NULL;
  CoreFW::CMessageData* m_pAlgorithm = NULL;
  CoreFW::CMessageData* m_pQOPOptions = NULL;
  CSIPParamListParser* m_pSIPOtherChallengeParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPWWWAuthenticateParser);
