/*
 * Splits a challenge into its scheme and optional text fields, and writes it back from them. Parse
 * cuts off the scheme at the first blank and hands the rest to the item parser, which fills the
 * fields through a table of names and keeps unrecognised items in a list made on demand. Release,
 * copy, parse and output run over that same table. Parsing doesn't clear earlier fields, so items
 * missing from a new text keep their old values.
 */
#include "CSIPWWWAuthenticateParser.h"

#include "CSIPParamListParser.h"
#include "SIPOptionalText.h"
#include "SIPOwnText.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

const std::string CSIPWWWAuthenticateParser::m_strSIPChallengeStringDelimiter = ",";
// Only the first "=" of an item splits it, so nonce="ab==" keeps its padding in the value.
const std::string CSIPWWWAuthenticateParser::m_strSIPChallengeNameAndValueDelimiter = "=";

// Matching is case-sensitive, so "Realm" goes to the other items. Output uses the table's name, so
// cnonce="x" is written back as nonce="x".
const SIPCredentialItem<CSIPWWWAuthenticateParser> CSIPWWWAuthenticateParser::m_ChallengeItems[] = {
    {"realm", &CSIPWWWAuthenticateParser::m_pRealm},    {"domain", &CSIPWWWAuthenticateParser::m_pDomain},
    {"nonce", &CSIPWWWAuthenticateParser::m_pNonce},    {"opaque", &CSIPWWWAuthenticateParser::m_pOpaque},
    {"stale", &CSIPWWWAuthenticateParser::m_pStale},    {"algorithm", &CSIPWWWAuthenticateParser::m_pAlgorithm},
    {"qop", &CSIPWWWAuthenticateParser::m_pQOPOptions},
};

ORBELIN_POOLED_LIFECYCLE(CSIPWWWAuthenticateParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPWWWAuthenticateParser, ASIPParser)

void CSIPWWWAuthenticateParser::ReleaseCSIPWWWAuthenticateParserData() {
  m_strWWWAuthenticateType.clear();
  ReleaseCredentialItems(*this, m_ChallengeItems);
  ReleaseOtherCredentialItems(m_pSIPOtherChallengeParameters);
}

void CSIPWWWAuthenticateParser::CopyCSIPWWWAuthenticateParserData(const CSIPWWWAuthenticateParser& other) {
  m_strWWWAuthenticateType = other.m_strWWWAuthenticateType;
  CopyCredentialItems(*this, other, m_ChallengeItems);
  // The list is copied as an object of its own; if no copy can be had it is left NULL and no error
  // is reported.
  CopyOtherCredentialItems(m_pSIPOtherChallengeParameters, other.m_pSIPOtherChallengeParameters);
}

void CSIPWWWAuthenticateParser::SetWWWAuthenticateType(const std::string& scheme) { m_strWWWAuthenticateType = scheme; }

const std::string& CSIPWWWAuthenticateParser::GetWWWAuthenticateType() const { return m_strWWWAuthenticateType; }

VANTREL_DEFINE_OPTIONAL_TEXT(CSIPWWWAuthenticateParser, SetRealm, GetRealm, m_pRealm)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPWWWAuthenticateParser, SetDomain, GetDomain, m_pDomain)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPWWWAuthenticateParser, SetNonce, GetNonce, m_pNonce)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPWWWAuthenticateParser, SetOpaque, GetOpaque, m_pOpaque)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPWWWAuthenticateParser, SetStale, GetStale, m_pStale)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPWWWAuthenticateParser, SetAlgorithm, GetAlgorithm, m_pAlgorithm)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPWWWAuthenticateParser, SetQOPOptions, GetQOPOptions, m_pQOPOptions)

CSIPParamListParser* CSIPWWWAuthenticateParser::GetSIPOtherChallengeParameters() {
  return m_pSIPOtherChallengeParameters;
}

long CSIPWWWAuthenticateParser::QuerySIPOtherChallengeParameters(CSIPParamListParser** out) {
  // The delimiters are set only when the list is created; an existing list keeps its own.
  return QueryOtherCredentialItems(m_pSIPOtherChallengeParameters, m_strSIPChallengeStringDelimiter,
                                   m_strSIPChallengeNameAndValueDelimiter, out);
}

long CSIPWWWAuthenticateParser::Parse(const std::string& value) {
  if (value.empty()) return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  if (!FitsOptionalText(value.size())) return SIP_PARSE_ERR_TEXT_TOO_LONG;
  const std::string::size_type blank = value.find(' ');
  if (blank == std::string::npos) return SIP_PARSE_ERR_INVALID_SIP_PROXY_AUTHENTICATE;
  // A value that is the scheme field itself is parsed from a copy: assigning "Digest" to it would
  // shorten the text that substr(blank + 1) still has to read.
  if (IsOwnText(value, m_strWWWAuthenticateType)) return Parse(std::string(value));
  m_strWWWAuthenticateType.assign(value, 0, blank);
  // The scheme is already replaced here, so "Digest " returns the empty-string error but leaves
  // "Digest" set.
  return ParseSIPWWWAuthenticateChallengeStringList(value.substr(blank + 1));
}

// Names are trimmed and a key anywhere in a name selects it, so the key
// order decides: "cnonce" and "nextnonce" fill the nonce.
long CSIPWWWAuthenticateParser::ParseSIPWWWAuthenticateChallengeStringList(const std::string& list) {
  const SIPKeepOtherCredentialItem<CSIPWWWAuthenticateParser> keep = {
      this, &CSIPWWWAuthenticateParser::QuerySIPOtherChallengeParameters};
  // For realm="a,b",foo=1 the quoted comma stays in the realm and foo goes to the other items. A
  // failure keeps the fields filled before it.
  return ParseCredentialItems(*this, m_ChallengeItems, SIP_CREDENTIAL_KEY_CONTAINED, true, list,
                              m_strSIPChallengeStringDelimiter, m_strSIPChallengeNameAndValueDelimiter, keep);
}

std::string CSIPWWWAuthenticateParser::ToString() const {
  std::string out;
  AppendTo(out);
  return out;
}

void CSIPWWWAuthenticateParser::AppendTo(std::string& out) const {
  out += m_strWWWAuthenticateType;
  out += ' ';
  // Table order replaces input order: opaque="x",realm="y" is written as realm="y",opaque="x".
  AppendCredentialItems(out, *this, m_ChallengeItems, m_pSIPOtherChallengeParameters, m_strSIPChallengeStringDelimiter,
                        m_strSIPChallengeNameAndValueDelimiter);
}

std::string CSIPWWWAuthenticateParser::GetHeaderName() const {
  return GetRuntimeHeaderName(SIP_HEADER_WWW_AUTHENTICATE);
}

}  // namespace SIPParserFW
