/*
 * Reads and writes a comma-separated list of name=value items through one table that ties each key
 * to a field. Parsing, copying, releasing and writing all go through that table, so a new field
 * needs a row there to take part in them. After a parse, the object must hold at least one known
 * item for the call to succeed.
 */
#include "CSIPAuthenticationInfoParser.h"

#include "SIPOptionalText.h"
#include "SIPParserErrorCodes.h"

namespace SIPParserFW {

const std::string CSIPAuthenticationInfoParser::m_strSIPCredentialStringDelimiter = ",";
const std::string CSIPAuthenticationInfoParser::m_strSIPCredentialNameAndValueDelimiter = "=";

// Row order is part of the matching, because a key may appear anywhere in a name. Both "nextnonce"
// and "cnonce" contain "nc", so the "nc" row must stay below them or it would take their values.
const SIPCredentialItem<CSIPAuthenticationInfoParser> CSIPAuthenticationInfoParser::m_CredentialItems[] = {
    {"nextnonce", &CSIPAuthenticationInfoParser::m_pNextNonce},
    {"qop", &CSIPAuthenticationInfoParser::m_pMessageQOP},
    {"rspauth", &CSIPAuthenticationInfoParser::m_pResponseAuthorization},
    {"cnonce", &CSIPAuthenticationInfoParser::m_pCNonce},
    {"nc", &CSIPAuthenticationInfoParser::m_pNonceCount},
};

ORBELIN_POOLED_LIFECYCLE(CSIPAuthenticationInfoParser, ASIPParser)
ORBELIN_POOLED_ACCESS(CSIPAuthenticationInfoParser, ASIPParser)

void CSIPAuthenticationInfoParser::ReleaseCSIPAuthenticationInfoParserData() {
  ReleaseCredentialItems(*this, m_CredentialItems);
}

void CSIPAuthenticationInfoParser::CopyCSIPAuthenticationInfoParserData(const CSIPAuthenticationInfoParser& other) {
  CopyCredentialItems(*this, other, m_CredentialItems);
}

// The setter and getter of a pair share the pointer that the table row names, so a value set by
// hand is written out just like a parsed one.
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthenticationInfoParser, SetNextNonce, GetNextNonce, m_pNextNonce)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthenticationInfoParser, SetMessageQOP, GetMessageQOP, m_pMessageQOP)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthenticationInfoParser, SetResponseAuthorization, GetResponseAuthorization,
                             m_pResponseAuthorization)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthenticationInfoParser, SetCNonce, GetCNonce, m_pCNonce)
VANTREL_DEFINE_OPTIONAL_TEXT(CSIPAuthenticationInfoParser, SetNonceCount, GetNonceCount, m_pNonceCount)

long CSIPAuthenticationInfoParser::Parse(const std::string& value) {
  return ParseSIPAuthenticationInfoCredentialStringList(value);
}

// Names are not trimmed and a key anywhere in a name selects it, so the key
// order decides: any name holding "nc" but no earlier key (such as "nonce")
// fills the nonce count.
long CSIPAuthenticationInfoParser::ParseSIPAuthenticationInfoCredentialStringList(const std::string& list) {
  const long result = ParseCredentialItems(*this, m_CredentialItems, SIP_CREDENTIAL_KEY_CONTAINED, false, list,
                                           m_strSIPCredentialStringDelimiter, m_strSIPCredentialNameAndValueDelimiter,
                                           SIPDropOtherCredentialItem());
  // Items it does not know are dropped: a value of such items alone leaves
  // nothing to write and is as empty as "".
  if (result == SIP_ERR_SUCCESS && !HasCredentialItems(*this, m_CredentialItems)) {
    // The test looks at the fields held after the parse. On a fresh object "foo=1" is split
    // without error, fills no field and so ends here.
    return SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE;
  }
  // A failure from the item parser is returned unchanged, whatever fields are filled by then.
  return result;
}

std::string CSIPAuthenticationInfoParser::ToString() const { return SIPAuthenticationInfoCredentialListToString(); }

std::string CSIPAuthenticationInfoParser::SIPAuthenticationInfoCredentialListToString() const {
  // NULL stands for the list of other items, which this class does not keep.
  return CredentialItemsToString(*this, m_CredentialItems, NULL, m_strSIPCredentialStringDelimiter,
                                 m_strSIPCredentialNameAndValueDelimiter);
}

std::string CSIPAuthenticationInfoParser::GetHeaderName() const {
  return GetRuntimeHeaderName(SIP_HEADER_AUTHENTICATION_INFO);
}

}  // namespace SIPParserFW
