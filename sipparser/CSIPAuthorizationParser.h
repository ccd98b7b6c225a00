#pragma once

#include <string>

#include "ASIPParser.h"
#include "PooledClassMacros.h"
#include "SIPCredentialItems.h"
#include "VantrelExport.h"

namespace SIPParserFW {

class CSIPParamListParser;
class CSIPWWWAuthenticateParser;

/// The Authorization header (RFC 3261 20.7: credentials = ("Digest" LWS
/// digest-response) / other-response). Family: credentials: a scheme, one blank
/// and a comma list of name=value items. The recognised names (matched exactly,
/// the name trimmed of blanks) fill the fields; any other item goes to the list
/// of other credentials. Values are kept as written, quotes included; nothing
/// is computed or verified. Base of Proxy-Authorization.
class VANTREL_API CSIPAuthorizationParser : public ASIPParser {
  ORBELIN_POOLED_CLASS(CSIPAuthorizationParser, ASIPParser)

 public:
  /// Fills this credential from a challenge: the scheme, realm, nonce,
  /// algorithm and opaque value are taken over, everything else is absent.
  CSIPAuthorizationParser& operator=(const CSIPWWWAuthenticateParser& challenge);

  void SetAuthorizationType(const std::string& scheme);
  const std::string& GetAuthorizationType() const;

  void SetUserName(const std::string& text);
  std::string GetUserNameA() const;
  void SetRealm(const std::string& text);
  std::string GetRealm() const;
  void SetNonce(const std::string& text);
  std::string GetNonce() const;
  void SetURI(const std::string& text);
  std::string GetURI() const;
  void SetResponse(const std::string& text);
  std::string GetResponse() const;
  void SetDigest(const std::string& text);
  std::string GetDigest() const;
  void SetAlgorithm(const std::string& text);
  std::string GetAlgorithm() const;
  void SetCNonce(const std::string& text);
  std::string GetCNonce() const;
  void SetOpaque(const std::string& text);
  std::string GetOpaque() const;
  void SetMessageQOP(const std::string& text);
  std::string GetMessageQOP() const;
  void SetNonceCount(const std::string& text);
  std::string GetNonceCount() const;

  /// The list of other credentials; NULL until one is needed.
  CSIPParamListParser* GetSIPOtherCredentialParameters();
  /// The list of other credentials, made (with "," and "=") when missing.
  long QuerySIPOtherCredentialParameters(CSIPParamListParser** out);

  /// The scheme up to the first blank, then the items after it.
  long Parse(const std::string& value) override;
  /// The scheme, one blank and the items (recognised ones first).
  std::string ToString() const override;
  void AppendTo(std::string& out) const override;
  std::string GetHeaderName() const override;

 private:
  void CopyCSIPAuthorizationParserData(const CSIPWWWAuthenticateParser& challenge);
  long ParseSIPAuthorizationCredentialStringList(const std::string& list);

  static const std::string m_strSIPCredentialStringDelimiter;
  static const std::string m_strSIPCredentialNameAndValueDelimiter;
  // The recognised items in key and output order.
  static const SIPCredentialItem<CSIPAuthorizationParser> m_CredentialItems[];

  std::string m_strAuthorizationType;
  CoreFW::CMessageData* m_pUserName = NULL;
  CoreFW::CMessageData* m_pRealm = NULL;
  CoreFW::CMessageData* m_pNonce = NULL;
  CoreFW::CMessageData* m_pURI = NULL;
  CoreFW::CMessageData* m_pResponse = NULL;
  CoreFW::CMessageData* m_pDigest = NULL;
  CoreFW::CMessageData* m_pAlgorithm = NULL;
  CoreFW::CMessageData* m_pCNonce = NULL;
  CoreFW::CMessageData* m_pOpaque = NULL;
  CoreFW::CMessageData* m_pMessageQOP = NULL;
  CoreFW::CMessageData* m_pNonceCount = NULL;
  CSIPParamListParser* m_pSIPOtherCredentialParameters = NULL;
};

}  // namespace SIPParserFW

ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::CSIPAuthorizationParser);
