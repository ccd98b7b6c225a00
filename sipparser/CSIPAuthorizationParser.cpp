/*
 * Holds the credentials a client sends: a scheme, a table of known items and a parameter list for
 * the items the table does not know. Parse cuts the scheme off at the first blank and passes the
 * rest to the item parser; AppendTo writes the same parts back in that order. An object can also
 * be filled from a CSIPWWWAuthenticateParser, which gives an answer the fields it has to repeat
 * from the challenge.
 */
#include "CSIPAuthorizationParser.h"

#include "CSIPParamListParser.h"
#include "CSIPWWWAuthenticateParser.h"
#include "SIPOptionalText.h"
#include "SIPOwnText.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

const std::string CSIPAuthorizationParser::m_strSIPCredentialStringDelimiter = ",";
const std::string CSIPAuthorizationParser::m_strSIPCredentialNameAndValueDelimiter = "=";

// Names are compared whole here, so "nonce" cannot take the value of "cnonce", and row order does
// not affect which field is filled.
const SIPCredentialItem<CSIPAuthorizationParser> CSIPAuthorizationParser::m_CredentialItems[] = {
    {"username", &CSIPAuthorizationParser::m_pUserName}, {"realm", &CSIPAuthorizationParser::m_pRealm},
    {"nonce", &CSIPAuthorizationParser::m_pNonce},       {"uri", &CSIPAuthorizationParser::m_pURI},
    {"response", &CSIPAuthorizationParser::m_pResponse}, {"algorithm", &CSIPAuthorizationParser::m_pAlgorithm},
    {"cnonce", &CSIPAuthorizationParser::m_pCNonce},     {"opaque", &CSIPAuthorizationParser::m_pOpaque},
    {"qop", &CSIPAuthorizationParser::m_pMessageQOP},    {"nc", &CSIPAuthorizationParser::m_pNonceCount},
    {"digest", &CSIPAuthorizationParser::m_pDigest},
};

ORBELIN_POOLED_LIFECYCLE(CSIPAuthorizationParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPAuthorizationParser, ASIPParser)

void CSIPAuthorizationParser::ReleaseCSIPAuthorizationParserData() {
  m_strAuthorizationType.clear();
  ReleaseCredentialItems(*this, m_CredentialItems);
  // The list of other items is not in the table and needs its own step, here and in the copy
  // below.
  ReleaseOtherCredentialItems(m_pSIPOtherCredentialParameters);
}

void CSIPAuthorizationParser::CopyCSIPAuthorizationParserData(const CSIPAuthorizationParser& other) {
  m_strAuthorizationType = other.m_strAuthorizationType;
  CopyCredentialItems(*this, other, m_CredentialItems);
  CopyOtherCredentialItems(m_pSIPOtherCredentialParameters, other.m_pSIPOtherCredentialParameters);
}

// Own data is released first, so a user name, URI or response from an earlier answer does not
// survive into the new one. The caller still has to set those fields afterwards.
CSIPAuthorizationParser& CSIPAuthorizationParser::operator=(const CSIPWWWAuthenticateParser& challenge) {
  ReleaseCSIPAuthorizationParserData();
  ASIPParser::operator=(challenge);
  CopyCSIPAuthorizationParserData(challenge);
  return *this;
}

// Takes over just the scheme, realm, nonce, algorithm and opaque. The message QOP is not copied,
// so a caller that wants one must set it.
void CSIPAuthorizationParser::CopyCSIPAuthorizationParserData(const CSIPWWWAuthenticateParser& challenge) {
  m_strAuthorizationType = challenge.m_strWWWAuthenticateType;
  CopyOptionalText(m_pRealm, challenge.m_pRealm);
  CopyOptionalText(m_pNonce, challenge.m_pNonce);
  CopyOptionalText(m_pAlgorithm, challenge.m_pAlgorithm);
  CopyOptionalText(m_pOpaque, challenge.m_pOpaque);
}

void CSIPAuthorizationParser::SetAuthorizationType(const std::string& scheme) { m_strAuthorizationType = scheme; }

const std::string& CSIPAuthorizationParser::GetAuthorizationType() const { return m_strAuthorizationType; }

VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetUserName, GetUserNameA, m_pUserName)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetRealm, GetRealm, m_pRealm)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetNonce, GetNonce, m_pNonce)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetURI, GetURI, m_pURI)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetResponse, GetResponse, m_pResponse)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetDigest, GetDigest, m_pDigest)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetAlgorithm, GetAlgorithm, m_pAlgorithm)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetCNonce, GetCNonce, m_pCNonce)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetOpaque, GetOpaque, m_pOpaque)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetMessageQOP, GetMessageQOP, m_pMessageQOP)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthorizationParser, SetNonceCount, GetNonceCount, m_pNonceCount)

CSIPParamListParser* CSIPAuthorizationParser::GetSIPOtherCredentialParameters() {
  // Returns the pointer as it stands and makes no list; QuerySIPOtherCredentialParameters is the
  // call that takes the delimiters for one.
  return m_pSIPOtherCredentialParameters;
}

long CSIPAuthorizationParser::QuerySIPOtherCredentialParameters(CSIPParamListParser** out) {
  // The credential delimiters are passed along so that the other items use the same "," and "=" as
  // the known ones.
  return QueryOtherCredentialItems(m_pSIPOtherCredentialParameters, m_strSIPCredentialStringDelimiter,
                                   m_strSIPCredentialNameAndValueDelimiter, out);
}

long CSIPAuthorizationParser::Parse(const std::string& value) {
  if (value.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  // The limit is tested on the whole value; each item is a part of it and therefore fits as well.
  if (!FitsOptionalText(value.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  // If value is the scheme member itself, the assignment below would cut it short before the item
  // list is read from it, so a copy is parsed.
  if (IsOwnText(value, m_strAuthorizationType)) return Parse(std::string(value));
  const std::string::size_type blank = value.find(' ');
  // A scheme alone, such as "Digest", is refused here with the object still unchanged.
  if (blank == std::string::npos) return SIP_PARSE_ERR_INVALID_SIP_AUTHORIZATION;
  // For "Digest realm=x" the blank is at 6, giving the scheme "Digest" and the list "realm=x".
  // Nothing is trimmed, so a leading blank gives an empty scheme. The new scheme stays even if the
  // list then fails.
  m_strAuthorizationType.assign(value, 0, blank);
  return ParseSIPAuthorizationCredentialStringList(value.substr(blank + 1));
}

// Names are trimmed and matched exactly; the items before a failure stay.
long CSIPAuthorizationParser::ParseSIPAuthorizationCredentialStringList(const std::string& list) {
  // Carries the object and its query method rather than a list, so the parser can ask for the list
  // when an unknown item turns up.
  const SIPKeepOtherCredentialItem<CSIPAuthorizationParser> keep = {
      this, &CSIPAuthorizationParser::QuerySIPOtherCredentialParameters};
  return ParseCredentialItems(*this, m_CredentialItems, SIP_CREDENTIAL_KEY_EQUALS, true, list,
                              m_strSIPCredentialStringDelimiter, m_strSIPCredentialNameAndValueDelimiter, keep);
}

std::string CSIPAuthorizationParser::ToString() const {
  std::string out;
  // Built on AppendTo so that both ways of writing give the same text.
  AppendTo(out);
  return out;
}

void CSIPAuthorizationParser::AppendTo(std::string& out) const {
  // Text already in out is kept. The blank is written even when the scheme is empty, and Parse
  // reads that form back as an empty scheme.
  out += m_strAuthorizationType;
  out += ' ';
  AppendCredentialItems(out, *this, m_CredentialItems, m_pSIPOtherCredentialParameters,
                        m_strSIPCredentialStringDelimiter, m_strSIPCredentialNameAndValueDelimiter);
}

std::string CSIPAuthorizationParser::GetHeaderName() const { return GetRuntimeHeaderName(SIP_HEADER_AUTHORIZATION); }

}  // namespace SIPParserFW
