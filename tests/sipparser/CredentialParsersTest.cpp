// Credential and challenge headers: Authorization, Proxy-Authorization,
// WWW-Authenticate, Proxy-Authenticate and Authentication-Info.
#include <gtest/gtest.h>

#include <string>

#include "CPoolObject.h"
#include "CSIPAuthenticationInfoParser.h"
#include "CSIPAuthorizationParser.h"
#include "CSIPParam.h"
#include "CSIPParamListParser.h"
#include "CSIPProxyAuthenticateParser.h"
#include "CSIPProxyAuthorizationParser.h"
#include "CSIPWWWAuthenticateParser.h"
#include "SIPParserErrorCodes.h"
#include "support/PoolsRunDry.h"

namespace {

using namespace SIPParserFW;
using testsupport::PoolsRunDry;
using namespace std::string_literals;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using ListPool = CoreFW::CPoolObject<CSIPParamListParser>;

template <class... T>
void SetPools(CoreFW::_EnumObjectAllocationType type) {
  (CoreFW::CPoolObject<T>::SetObjectAllocationType(type), ...);
}

// The fold runs from left to right, so the order of the template arguments is the order in which
// the pools are emptied.
template <class... T>
void ReleasePools() {
  (CoreFW::CPoolObject<T>::ReleaseAllocatedObjects(), ...);
}

const CoreFW::_EnumObjectAllocationType kPooling[] = {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL};

// Shared by every test here. The allocation type and the free objects are static per class and
// would leak from one test into the next, so TearDown empties the pools and goes back to NEW, also
// after an ASSERT has ended a test early. A test that turns pooling on needs no cleanup of its
// own.
class CredentialTest : public ::testing::Test {
 protected:
  static void SetPooling(CoreFW::_EnumObjectAllocationType type) {
    SetPools<CSIPAuthorizationParser, CSIPProxyAuthorizationParser, CSIPWWWAuthenticateParser,
             CSIPProxyAuthenticateParser, CSIPAuthenticationInfoParser, CSIPParamListParser, CSIPParam>(type);
  }

  // Owners first: deleting them gives their lists and pairs back.
  void TearDown() override {
    // Lists and pairs must stay last in this list: emptied earlier, they would be filled again by
    // the owners deleted after them.
    ReleasePools<CSIPAuthorizationParser, CSIPProxyAuthorizationParser, CSIPWWWAuthenticateParser,
                 CSIPProxyAuthenticateParser, CSIPAuthenticationInfoParser, CSIPParamListParser, CSIPParam>();
    SetPooling(OBJECT_ALLOCATION_NEW);
  }
};

// The other items as written, or "<none>" while no list was made.
std::string Others(CSIPParamListParser* list) { return list == nullptr ? "<none>" : list->ToString(); }

// Differs from the empty string, which Others returns for a list that exists and holds nothing.
const char kNone[] = "<none>";

// ---------------------------------------------------------------------------
// Authorization and Proxy-Authorization

template <class T>
class CredentialClassTest : public CredentialTest {};
using CredentialClasses = ::testing::Types<CSIPAuthorizationParser, CSIPProxyAuthorizationParser>;
// Each test below is built once per class, with TypeParam as the parser, so both classes must
// offer the same methods and return the same codes.
TYPED_TEST_SUITE(CredentialClassTest, CredentialClasses);

TYPED_TEST(CredentialClassTest, FullDigestCredentialFillsEveryField) {
  TypeParam* credential = TypeParam::GetAvailable();
  // charset is no field of the parser and lands in the list of other items. Here the order of the
  // text equals the order of writing, so the result differs in just one way: the blanks after the
  // commas are gone.
  ASSERT_EQ(credential->Parse("Digest username=\"carol\", realm=\"lab.example\", nonce=\"5e1f0c\", "
                              "uri=\"sip:desk@lab.example\", response=\"9a8b7c6d\", algorithm=MD5, "
                              "cnonce=\"0a4f113b\", opaque=\"77ee\", qop=auth, nc=00000001, digest=\"d41d\", "
                              "charset=UTF-8"),
            SIP_ERR_SUCCESS);
  EXPECT_EQ(credential->GetAuthorizationType(), "Digest");
  // Quotes are part of the stored value. A caller that needs the bare name has to strip them, and
  // ToString adds none.
  EXPECT_EQ(credential->GetUserNameA(), "\"carol\"");
  EXPECT_EQ(credential->GetRealm(), "\"lab.example\"");
  EXPECT_EQ(credential->GetNonce(), "\"5e1f0c\"");
  EXPECT_EQ(credential->GetURI(), "\"sip:desk@lab.example\"");
  EXPECT_EQ(credential->GetResponse(), "\"9a8b7c6d\"");
  EXPECT_EQ(credential->GetAlgorithm(), "MD5");
  EXPECT_EQ(credential->GetCNonce(), "\"0a4f113b\"");
  EXPECT_EQ(credential->GetOpaque(), "\"77ee\"");
  EXPECT_EQ(credential->GetMessageQOP(), "auth");
  EXPECT_EQ(credential->GetNonceCount(), "00000001");
  EXPECT_EQ(credential->GetDigest(), "\"d41d\"");
  ASSERT_NE(credential->GetSIPOtherCredentialParameters(), nullptr);
  EXPECT_EQ(credential->GetSIPOtherCredentialParameters()->GetParameterValue("charset"), "UTF-8");
  EXPECT_EQ(credential->ToString(),
            "Digest username=\"carol\",realm=\"lab.example\",nonce=\"5e1f0c\",uri=\"sip:desk@lab.example\","
            "response=\"9a8b7c6d\",algorithm=MD5,cnonce=\"0a4f113b\",opaque=\"77ee\",qop=auth,nc=00000001,"
            "digest=\"d41d\",charset=UTF-8");
  credential->Release();
}

struct CredentialCase {
  const char* name;
  const char* text;
  long code;
  const char* scheme;
  const char* realm;
  const char* others;
  // The blank after the scheme is written even when the scheme is empty, so an untouched object
  // gives " ".
  const char* written;
};

// The scheme ends at the first blank. "Digest" has none and fails before anything is stored;
// "Digest " stores the scheme and fails on the empty rest. For items given twice the rule depends
// on the kind: a named field takes the last value, realm=b, while the other items keep the first,
// x=1. An unclosed quote hides the commas after it, so in that row the realm text becomes part of
// the nonce and GetRealm stays empty.
const CredentialCase kCredential[] = {
    {"empty value", "", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", "", kNone, " "},
    {"scheme alone stores nothing", "Digest", SIP_PARSE_ERR_INVALID_SIP_AUTHORIZATION, "", "", kNone, " "},
    {"scheme and blank keeps the scheme", "Digest ", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "Digest", "", kNone,
     "Digest "},
    // Commas and blanks hold no item: as empty as nothing after the blank.
    {"commas only", "Digest ,,,", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "Digest", "", kNone, "Digest "},
    {"commas and blanks only", "Digest , \t,", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "Digest", "", kNone, "Digest "},
    {"tabs around a name", "Digest nonce=n,\trealm\t=r", SIP_ERR_SUCCESS, "Digest", "r", kNone,
     "Digest realm=r,nonce=n"},
    // A value loses the blanks before the next comma, not those after "=".
    {"blanks around a value", "Digest realm= r \t, nonce=n", SIP_ERR_SUCCESS, "Digest", " r", kNone,
     "Digest realm= r,nonce=n"},
    {"leading blank gives an empty scheme", " realm=r", SIP_ERR_SUCCESS, "", "r", kNone, " realm=r"},
    {"names match case-sensitively", "Digest Username=\"u\", realm=r", SIP_ERR_SUCCESS, "Digest", "r", "Username=\"u\"",
     "Digest realm=r,Username=\"u\""},
    {"name trimmed, value not", "Digest realm = \"r\"", SIP_ERR_SUCCESS, "Digest", " \"r\"", kNone,
     "Digest realm= \"r\""},
    {"second realm replaces the first", "Digest realm=a, realm=b", SIP_ERR_SUCCESS, "Digest", "b", kNone,
     "Digest realm=b"},
    {"first of two unknown items kept", "Digest x=1, x=2", SIP_ERR_SUCCESS, "Digest", "", "x=1", "Digest x=1"},
    {"other items by name after the known ones", "Digest zeta=1, realm=r, alpha=2", SIP_ERR_SUCCESS, "Digest", "r",
     "alpha=2, zeta=1", "Digest realm=r,alpha=2, zeta=1"},
    {"quoted value keeps its comma", "Digest realm=\"a,b\", nonce=n", SIP_ERR_SUCCESS, "Digest", "\"a,b\"", kNone,
     "Digest realm=\"a,b\",nonce=n"},
    {"quoted value keeps a run of commas", "Digest realm=\"a,,b\", x=\",,\"", SIP_ERR_SUCCESS, "Digest", "\"a,,b\"",
     "x=\",,\"", "Digest realm=\"a,,b\",x=\",,\""},
    {"unclosed quote takes the rest", "Digest nonce=\"abc, realm=r", SIP_ERR_SUCCESS, "Digest", "", kNone,
     "Digest nonce=\"abc, realm=r"},
    {"bare item is its own value", "Digest realm=r,nc", SIP_ERR_SUCCESS, "Digest", "r", kNone, "Digest realm=r,nc=nc"},
    {"empty value stays present", "Digest nc=", SIP_ERR_SUCCESS, "Digest", "", kNone, "Digest nc="},
};

// With pooling on, a credential released by one row can be handed to the next, so each row also
// checks that no field or list of the row before it is left.
TYPED_TEST(CredentialClassTest, ParsesTheSchemeAndMatchesNamesExactly) {
  for (auto type : kPooling) {
    this->SetPooling(type);
    for (const CredentialCase& c : kCredential) {
      SCOPED_TRACE(std::string(c.name) + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      TypeParam* credential = TypeParam::GetAvailable();
      EXPECT_EQ(credential->Parse(c.text), c.code);
      EXPECT_EQ(credential->GetAuthorizationType(), c.scheme);
      EXPECT_EQ(credential->GetRealm(), c.realm);
      EXPECT_EQ(Others(credential->GetSIPOtherCredentialParameters()), c.others);
      EXPECT_EQ(credential->ToString(), c.written);
      credential->Release();
    }
  }
}

TYPED_TEST(CredentialClassTest, EmptyValueStaysPresentAndEveryByteIsKept) {
  TypeParam* credential = TypeParam::GetAvailable();
  // The s suffix builds a std::string of the full length. A const char* as in the table above
  // would end at the zero byte and cut the nonce to "a".
  ASSERT_EQ(credential->Parse("Digest nc=, nonce=a\0b"s), SIP_ERR_SUCCESS);
  EXPECT_EQ(credential->GetNonceCount(), "");
  EXPECT_EQ(credential->GetNonce(), "a\0b"s);
  // nonce precedes nc although the text has them the other way round: the order of writing is
  // fixed by the parser.
  EXPECT_EQ(credential->ToString(), "Digest nonce=a\0b,nc="s);
  credential->Release();
}

// ---------------------------------------------------------------------------
// WWW-Authenticate and Proxy-Authenticate

template <class T>
class ChallengeClassTest : public CredentialTest {};
using ChallengeClasses = ::testing::Types<CSIPWWWAuthenticateParser, CSIPProxyAuthenticateParser>;
TYPED_TEST_SUITE(ChallengeClassTest, ChallengeClasses);

TYPED_TEST(ChallengeClassTest, FullDigestChallengeFillsEveryField) {
  TypeParam* challenge = TypeParam::GetAvailable();
  ASSERT_EQ(challenge->Parse("Digest realm=\"lab.example\", domain=\"sip:lab.example\", nonce=\"5e1f0c\", "
                             "opaque=\"77ee\", stale=FALSE, algorithm=MD5, qop=\"auth\", charset=UTF-8"),
            SIP_ERR_SUCCESS);
  EXPECT_EQ(challenge->GetWWWAuthenticateType(), "Digest");
  EXPECT_EQ(challenge->GetRealm(), "\"lab.example\"");
  EXPECT_EQ(challenge->GetDomain(), "\"sip:lab.example\"");
  EXPECT_EQ(challenge->GetNonce(), "\"5e1f0c\"");
  EXPECT_EQ(challenge->GetOpaque(), "\"77ee\"");
  EXPECT_EQ(challenge->GetStale(), "FALSE");
  EXPECT_EQ(challenge->GetAlgorithm(), "MD5");
  EXPECT_EQ(challenge->GetQOPOptions(), "\"auth\"");
  ASSERT_NE(challenge->GetSIPOtherChallengeParameters(), nullptr);
  EXPECT_EQ(challenge->GetSIPOtherChallengeParameters()->GetParameterValue("charset"), "UTF-8");
  EXPECT_EQ(challenge->ToString(),
            "Digest realm=\"lab.example\",domain=\"sip:lab.example\",nonce=\"5e1f0c\",opaque=\"77ee\","
            "stale=FALSE,algorithm=MD5,qop=\"auth\",charset=UTF-8");
  challenge->Release();
}

struct ChallengeCase {
  const char* name;
  const char* text;
  long code;
  const char* scheme;
  const char* nonce;
  const char* qop;
  const char* others;
  const char* written;
};

// A challenge item goes to a field when its name contains the field's key, where a credential
// needs the exact name. cnonce=c1 contains "nonce", is stored as the nonce and is written back as
// nonce=c1; x-qop-list=auth becomes qop=auth. The name from the text is lost. Case still counts:
// Nonce does not contain "nonce" and stays among the other items under its own name.
const ChallengeCase kChallenge[] = {
    {"empty value", "", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", "", "", kNone, " "},
    {"scheme alone stores nothing", "Digest", SIP_PARSE_ERR_INVALID_SIP_PROXY_AUTHENTICATE, "", "", "", kNone, " "},
    {"scheme and blank keeps the scheme", "Digest ", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "Digest", "", "", kNone,
     "Digest "},
    {"quoted qop keeps its comma", "Digest realm=\"lab\", qop=\"auth,auth-int\", stale=FALSE", SIP_ERR_SUCCESS,
     "Digest", "", "\"auth,auth-int\"", kNone, "Digest realm=\"lab\",stale=FALSE,qop=\"auth,auth-int\""},
    {"quoted value keeps two commas", "Digest nonce=\"a,b,c\", realm=r", SIP_ERR_SUCCESS, "Digest", "\"a,b,c\"", "",
     kNone, "Digest realm=r,nonce=\"a,b,c\""},
    {"cnonce holds the key nonce", "Digest cnonce=c1", SIP_ERR_SUCCESS, "Digest", "c1", "", kNone, "Digest nonce=c1"},
    {"nextnonce holds the key nonce", "Digest nextnonce=n2", SIP_ERR_SUCCESS, "Digest", "n2", "", kNone,
     "Digest nonce=n2"},
    {"a key anywhere in the name", "Digest x-qop-list=auth", SIP_ERR_SUCCESS, "Digest", "", "auth", kNone,
     "Digest qop=auth"},
    {"containment is case-sensitive", "Digest Nonce=n", SIP_ERR_SUCCESS, "Digest", "", "", "Nonce=n", "Digest Nonce=n"},
    {"unknown item kept among the others", "Digest realm=r, charset=UTF-8", SIP_ERR_SUCCESS, "Digest", "", "",
     "charset=UTF-8", "Digest realm=r,charset=UTF-8"},
    {"bare stale is its own value", "Digest realm=r,stale", SIP_ERR_SUCCESS, "Digest", "", "", kNone,
     "Digest realm=r,stale=stale"},
};

TYPED_TEST(ChallengeClassTest, ParsesTheSchemeAndMatchesKeysWithinNames) {
  for (auto type : kPooling) {
    this->SetPooling(type);
    for (const ChallengeCase& c : kChallenge) {
      SCOPED_TRACE(std::string(c.name) + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      TypeParam* challenge = TypeParam::GetAvailable();
      EXPECT_EQ(challenge->Parse(c.text), c.code);
      EXPECT_EQ(challenge->GetWWWAuthenticateType(), c.scheme);
      EXPECT_EQ(challenge->GetNonce(), c.nonce);
      EXPECT_EQ(challenge->GetQOPOptions(), c.qop);
      EXPECT_EQ(Others(challenge->GetSIPOtherChallengeParameters()), c.others);
      EXPECT_EQ(challenge->ToString(), c.written);
      challenge->Release();
    }
  }
}

// ---------------------------------------------------------------------------
// Authentication-Info

struct AuthenticationInfoCase {
  const char* name;
  // This header has no scheme, so the items start at the first character and the written text has
  // no leading blank.
  const char* text;
  long code;
  const char* nonceCount;
  const char* written;
};

// Names match by containment here as well, and the keys overlap: "nextnonce" holds the letters
// "nc" yet fills its own field, while "nonce" holds none of the longer keys and falls to nc,
// giving nc=abc. Items that match no key are dropped rather than kept in a list. If nothing at all
// is kept, as with "realm=r, other=1", the parse fails with the code for an empty text.
const AuthenticationInfoCase kAuthenticationInfo[] = {
    {"empty value", "", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", ""},
    // A value that leaves nothing to write is as empty as "".
    {"commas only", ",,,", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", ""},
    {"nonce holds the key nc", "nonce=abc", SIP_ERR_SUCCESS, "abc", "nc=abc"},
    {"other names alone are dropped", "realm=r, other=1", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", ""},
    {"other names are dropped", "realm=r, nc=2, other=1", SIP_ERR_SUCCESS, "2", "nc=2"},
    {"bare item is its own value", "qop", SIP_ERR_SUCCESS, "", "qop=qop"},
    {"quoted value keeps its comma", "nextnonce=\"a,b\", nc=1", SIP_ERR_SUCCESS, "1", "nextnonce=\"a,b\",nc=1"},
    {"empty value stays present", "nc=", SIP_ERR_SUCCESS, "", "nc="},
};

// Blanks around a name do no harm to the match, since a key is found anywhere in the name: " nc"
// in "realm=r, nc=2" still fills the nonce count.
TEST_F(CredentialTest, AuthenticationInfoMatchesKeysWithinUntrimmedNames) {
  for (auto type : kPooling) {
    SetPooling(type);
    for (const AuthenticationInfoCase& c : kAuthenticationInfo) {
      SCOPED_TRACE(std::string(c.name) + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      CSIPAuthenticationInfoParser* info = CSIPAuthenticationInfoParser::GetAvailable();
      EXPECT_EQ(info->Parse(c.text), c.code);
      EXPECT_EQ(info->GetNonceCount(), c.nonceCount);
      EXPECT_EQ(info->ToString(), c.written);
      info->Release();
    }
  }
}

TEST_F(CredentialTest, AuthenticationInfoWritesTheFiveItemsInOrderWithoutBlanks) {
  CSIPAuthenticationInfoParser* info = CSIPAuthenticationInfoParser::GetAvailable();
  // cnonce and nextnonce both contain "nc", and the nonce count is still 00000001, not one of
  // theirs; each of the five values has to reach its own field.
  ASSERT_EQ(info->Parse("nextnonce=\"47364c23\", qop=auth, rspauth=\"6629fae4\", cnonce=\"0a4f113b\", nc=00000001"),
            SIP_ERR_SUCCESS);
  EXPECT_EQ(info->GetNextNonce(), "\"47364c23\"");
  EXPECT_EQ(info->GetMessageQOP(), "auth");
  EXPECT_EQ(info->GetResponseAuthorization(), "\"6629fae4\"");
  EXPECT_EQ(info->GetCNonce(), "\"0a4f113b\"");
  EXPECT_EQ(info->GetNonceCount(), "00000001");
  EXPECT_EQ(info->ToString(), "nextnonce=\"47364c23\",qop=auth,rspauth=\"6629fae4\",cnonce=\"0a4f113b\",nc=00000001");
  info->Release();
}

// ---------------------------------------------------------------------------
// Filling a credential from a challenge

template <class Credential, class Challenge>
void ExpectCredentialTakenFromChallenge() {
  // Takes the target and source types as parameters to run the same steps for both header pairs.
  // An ASSERT in here ends just this function; the calling test goes on.
  Challenge* challenge = Challenge::GetAvailable();
  ASSERT_EQ(challenge->Parse("Digest realm=\"lab\", domain=\"sip:lab\", nonce=\"n1\", opaque=\"o1\", "
                             "algorithm=MD5, stale=TRUE, qop=\"auth\", charset=UTF-8"),
            SIP_ERR_SUCCESS);
  // A value other than the 0 of a released and reused object, so the check below can tell a copied
  // status from an untouched one.
  challenge->SetMessageDataStatus(3);
  Credential* credential = Credential::GetAvailable();
  // The credential starts out full, with fields that the challenge lacks, such as username and
  // response, and with an item of its own. Whatever the assignment fails to clear would show in
  // the written text.
  ASSERT_EQ(credential->Parse("Basic username=\"u\", response=\"r\", uri=\"sip:u\", cnonce=c, qop=auth, nc=1, "
                              "digest=d, realm=\"old\", extra=1"),
            SIP_ERR_SUCCESS);

  *credential = *challenge;
  // Released before the checks, so the credential must hold its own values and not refer to the
  // challenge's.
  challenge->Release();
  EXPECT_EQ(credential->GetAuthorizationType(), "Digest");
  EXPECT_EQ(credential->GetRealm(), "\"lab\"");
  EXPECT_EQ(credential->GetNonce(), "\"n1\"");
  EXPECT_EQ(credential->GetAlgorithm(), "MD5");
  EXPECT_EQ(credential->GetOpaque(), "\"o1\"");
  // Neither side's other items survive: extra=1 is cleared, and charset is not taken over.
  EXPECT_EQ(credential->GetSIPOtherCredentialParameters(), nullptr);
  EXPECT_EQ(credential->GetMessageDataStatus(), 3);
  // Only the four taken over are present; the order is the credential's.
  EXPECT_EQ(credential->ToString(), "Digest realm=\"lab\",nonce=\"n1\",algorithm=MD5,opaque=\"o1\"");

  // Holds a scheme and a realm alone. Assignment also makes the absent fields absent in the
  // credential: n1, MD5 and o1 must be gone. This differs from a second Parse, which keeps fields
  // its text does not name.
  Challenge* partial = Challenge::GetAvailable();
  ASSERT_EQ(partial->Parse("Basic realm=\"r2\""), SIP_ERR_SUCCESS);
  *credential = *partial;
  partial->Release();
  EXPECT_EQ(credential->ToString(), "Basic realm=\"r2\"");
  credential->Release();
}

TEST_F(CredentialTest, CredentialAssignedFromChallengeTakesSchemeRealmNonceAlgorithmOpaque) {
  for (auto type : kPooling) {
    SCOPED_TRACE(type == OBJECT_ALLOCATION_POOL ? "pooled" : "not pooled");
    SetPooling(type);
    {
      SCOPED_TRACE("Authorization from WWW-Authenticate");
      ExpectCredentialTakenFromChallenge<CSIPAuthorizationParser, CSIPWWWAuthenticateParser>();
    }
    {
      SCOPED_TRACE("Proxy-Authorization from Proxy-Authenticate");
      ExpectCredentialTakenFromChallenge<CSIPProxyAuthorizationParser, CSIPProxyAuthenticateParser>();
    }
  }
}

// ---------------------------------------------------------------------------
// Other items, second parses and failures

TEST_F(CredentialTest, EmptyOtherListWritesNoTrailingComma) {
  CSIPAuthorizationParser* credential = CSIPAuthorizationParser::GetAvailable();
  // Null until the first query: reading the list does not create it, asking for it with
  // QuerySIPOtherCredentialParameters does.
  EXPECT_EQ(credential->GetSIPOtherCredentialParameters(), nullptr);
  CSIPParamListParser* others = nullptr;
  ASSERT_EQ(credential->QuerySIPOtherCredentialParameters(&others), SIP_ERR_SUCCESS);
  ASSERT_NE(others, nullptr);
  EXPECT_EQ(others->GetParametersDelimiter(), ",");
  EXPECT_EQ(others->GetParamAndValueDelimiter(), "=");
  CSIPParamListParser* again = nullptr;
  ASSERT_EQ(credential->QuerySIPOtherCredentialParameters(&again), SIP_ERR_SUCCESS);
  EXPECT_EQ(again, others);
  credential->SetAuthorizationType("Digest");
  EXPECT_EQ(credential->ToString(), "Digest ");
  credential->SetRealm("r");
  // The list exists but is empty. Testing for the list alone would write a separator for it,
  // "Digest realm=r,".
  EXPECT_EQ(credential->ToString(), "Digest realm=r");
  credential->Release();

  CSIPWWWAuthenticateParser* challenge = CSIPWWWAuthenticateParser::GetAvailable();
  // others still points to the list of the released credential, so it must be replaced here before
  // it is used.
  ASSERT_EQ(challenge->QuerySIPOtherChallengeParameters(&others), SIP_ERR_SUCCESS);
  ASSERT_NE(others, nullptr);
  EXPECT_EQ(others->GetParametersDelimiter(), ",");
  EXPECT_EQ(others->GetParamAndValueDelimiter(), "=");
  EXPECT_EQ(challenge->ToString(), " ");
  challenge->SetStale("TRUE");
  EXPECT_EQ(challenge->ToString(), " stale=TRUE");
  challenge->Release();
}

// Parse does not reset the object, so a caller that wants one text's content alone needs a fresh
// object.
TEST_F(CredentialTest, SecondParseReplacesNamedFieldsAndAddsOtherItems) {
  CSIPAuthorizationParser* credential = CSIPAuthorizationParser::GetAvailable();
  ASSERT_EQ(credential->Parse("Digest realm=a, nonce=n1, x=1"), SIP_ERR_SUCCESS);
  ASSERT_EQ(credential->Parse("Basic nonce=n2, y=2"), SIP_ERR_SUCCESS);
  // The scheme and nonce are replaced, realm=a stays because the second text has no realm, and y
  // joins x in the list.
  EXPECT_EQ(credential->ToString(), "Basic realm=a,nonce=n2,x=1, y=2");
  // A failing parse keeps what is held.
  EXPECT_EQ(credential->Parse("Digest"), SIP_PARSE_ERR_INVALID_SIP_AUTHORIZATION);
  EXPECT_EQ(credential->ToString(), "Basic realm=a,nonce=n2,x=1, y=2");
  credential->Release();
}

TEST_F(CredentialTest, NoListForAnUnknownItemStopsTheParseAndKeepsEarlierItems) {
  CSIPAuthorizationParser* credential = CSIPAuthorizationParser::GetAvailable();
  CSIPWWWAuthenticateParser* challenge = CSIPWWWAuthenticateParser::GetAvailable();
  {
    // One holder for the realm, then no list.
    PoolsRunDry dry(1);
    // The realm uses up the one request, x=1 needs a list and gets none, and the parse ends there;
    // the written text shows that nonce=n was not stored.
    EXPECT_EQ(credential->Parse("Digest realm=r, x=1, nonce=n"),
              SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
  }
  EXPECT_EQ(credential->GetSIPOtherCredentialParameters(), nullptr);
  EXPECT_EQ(credential->ToString(), "Digest realm=r");
  {
    PoolsRunDry dry(1);
    EXPECT_EQ(challenge->Parse("Digest realm=r, x=1, nonce=n"), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
  }
  EXPECT_EQ(challenge->GetSIPOtherChallengeParameters(), nullptr);
  EXPECT_EQ(challenge->ToString(), "Digest realm=r");
  challenge->Release();
  credential->Release();
}

// ---------------------------------------------------------------------------
// What all five share: header name, fresh text, copy, pooling

#define CREDENTIAL_TRAITS(Traits, Class, Header, Fresh, Sample, Lists) \
  struct Traits {                                                      \
    using Type = Class;                                                \
    static const char* Name() { return Header; }                       \
    static const char* FreshText() { return Fresh; }                   \
    static const char* SampleText() { return Sample; }                 \
    static int SampleLists() { return Lists; }                         \
  };

// FreshText is the blank after an empty scheme, or empty for Authentication-Info, which has no
// scheme. SampleText must be written exactly as ToString gives it back, without blanks after the
// commas. SampleLists is the number of parameter lists that parsing the sample makes: 1 where x=1
// is an unknown item, 0 for Authentication-Info, whose sample has named items alone.
CREDENTIAL_TRAITS(Authorization, CSIPAuthorizationParser, "Authorization", " ", "Digest realm=\"r\",x=1", 1)
CREDENTIAL_TRAITS(ProxyAuthorization, CSIPProxyAuthorizationParser, "Proxy-Authorization", " ",
                  "Digest realm=\"r\",x=1", 1)
CREDENTIAL_TRAITS(WWWAuthenticate, CSIPWWWAuthenticateParser, "WWW-Authenticate", " ", "Digest realm=\"r\",x=1", 1)
CREDENTIAL_TRAITS(ProxyAuthenticate, CSIPProxyAuthenticateParser, "Proxy-Authenticate", " ", "Digest realm=\"r\",x=1",
                  1)
CREDENTIAL_TRAITS(AuthenticationInfo, CSIPAuthenticationInfoParser, "Authentication-Info", "", "nextnonce=\"n\",nc=1",
                  0)

template <class Traits>
class AllCredentialClassesTest : public CredentialTest {
 protected:
  using T = typename Traits::Type;
  using Pool = CoreFW::CPoolObject<T>;
};

using AllCredentialClasses =
    ::testing::Types<Authorization, ProxyAuthorization, WWWAuthenticate, ProxyAuthenticate, AuthenticationInfo>;
// TypeParam is a traits struct here, not a parser as in the suites above; the parser class is
// TypeParam::Type.
TYPED_TEST_SUITE(AllCredentialClassesTest, AllCredentialClasses);

TYPED_TEST(AllCredentialClassesTest, NamesItsHeaderAndFreshObjectWritesNoItems) {
  auto* parser = TypeParam::Type::GetAvailable();
  EXPECT_EQ(parser->GetHeaderName(), TypeParam::Name());
  EXPECT_EQ(parser->ToString(), TypeParam::FreshText());
  parser->Release();
}

TYPED_TEST(AllCredentialClassesTest, CopyIsDeepAndKeepsTheStatus) {
  for (auto type : kPooling) {
    SCOPED_TRACE(type == OBJECT_ALLOCATION_POOL ? "pooled" : "not pooled");
    this->SetPooling(type);
    auto* parser = TypeParam::Type::GetAvailable();
    ASSERT_EQ(parser->Parse(TypeParam::SampleText()), SIP_ERR_SUCCESS);
    parser->SetMessageDataStatus(4);
    ASIPParser* copy = parser->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<typename TypeParam::Type*>(copy), nullptr);
    // The source goes first, so the copy must stand on its own values and, where the sample makes
    // one, its own list.
    parser->Release();
    EXPECT_EQ(copy->ToString(), TypeParam::SampleText());
    EXPECT_EQ(copy->GetMessageDataStatus(), 4);
    copy->Release();
  }
}

TYPED_TEST(AllCredentialClassesTest, PooledObjectComesBackEmptyAndGivesItsListBack) {
  this->SetPooling(OBJECT_ALLOCATION_POOL);
  auto* parser = TypeParam::Type::GetAvailable();
  ASSERT_EQ(parser->Parse(TypeParam::SampleText()), SIP_ERR_SUCCESS);
  parser->SetMessageDataStatus(2);
  parser->Release();
  // TearDown of the test before has emptied the list pool, so the count comes from this release
  // alone.
  EXPECT_EQ(ListPool::GetObjectPoolSize(), TypeParam::SampleLists());
  auto* again = TypeParam::Type::GetAvailable();
  // One object was in the pool, so the same one returns, and the checks after it see the used
  // object.
  EXPECT_EQ(again, parser);
  EXPECT_TRUE(again->IsPooled());
  EXPECT_EQ(again->ToString(), TypeParam::FreshText());
  EXPECT_EQ(again->GetMessageDataStatus(), 0);
  again->Release();
  // TestFixture:: is needed to reach Pool from the fixture template. The count is 1, not 2,
  // because both rounds used the same object.
  EXPECT_EQ(TestFixture::Pool::GetObjectPoolSize(), 1);
}

}  // namespace
