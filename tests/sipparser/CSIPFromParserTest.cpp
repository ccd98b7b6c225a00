// Name-addr values: From and its two subclasses To and Reply-To.
#include <gtest/gtest.h>

#include <string>

#include "CMessageData.h"
#include "CPoolObject.h"
#include "CSIPFromParser.h"
#include "CSIPParamListParser.h"
#include "CSIPReplyToParser.h"
#include "CSIPToParser.h"
#include "CSIPURIParser.h"
#include "SIPParserErrorCodes.h"
#include "support/PoolSet.h"
#include "support/PoolsRunDry.h"

namespace {

using namespace SIPParserFW;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using testsupport::PoolsRunDry;

using Pools = PoolSet<CSIPFromParser, CSIPToParser, CSIPReplyToParser, CSIPURIParser, CSIPParamListParser, CSIPParam,
                      CoreFW::CMessageData>;

// The three structs give the typed tests what differs between the classes: the header name and the
// getter for the parameters, which each class names in its own way. They share their member names,
// so a test can use any of them as TypeParam.
struct FromHeader {
  using Type = CSIPFromParser;
  static const char* Name() { return "From"; }
  static CSIPParamListParser* Parameters(const Type* p) { return p->GetSIPFromParameters(); }
};
struct ToHeader {
  using Type = CSIPToParser;
  static const char* Name() { return "To"; }
  static CSIPParamListParser* Parameters(const Type* p) { return p->GetSIPToParameters(); }
};
struct ReplyToHeader {
  using Type = CSIPReplyToParser;
  static const char* Name() { return "Reply-To"; }
  static CSIPParamListParser* Parameters(const Type* p) { return p->GetSIPReplyToParameters(); }
};

template <class Header>
class NameAddrTest : public ::testing::Test {
 protected:
  using T = typename Header::Type;

  // The pools and the allocation type are shared by all tests, and some tests switch to pooled
  // objects. Emptying and resetting them lets the next test count from zero.
  void TearDown() override {
    Pools::ReleaseAllocatedObjects();
    Pools::SetObjectAllocationType(OBJECT_ALLOCATION_NEW);
  }
};

using NameAddrClasses = ::testing::Types<FromHeader, ToHeader, ReplyToHeader>;
// Each TYPED_TEST below is run once for each of the three headers, so the expectations have to
// hold for all of them.
TYPED_TEST_SUITE(NameAddrTest, NameAddrClasses);

// nullptr: the display name, URI object or parameter list is absent.
struct NameAddrCase {
  const char* text;
  long code;
  const char* displayName;
  // An empty string is not the same as nullptr: it expects a URI object that holds nothing, as
  // "<>" leaves behind.
  const char* uri;
  bool bracket;
  // Here too an empty string expects a list without parameters and nullptr expects no list.
  const char* params;
  const char* written;
};

// A ";" inside the brackets belongs to the URI: in <sip:u@h;transport=udp>;tag=1 only tag goes to
// the header's own list. Without brackets the first ";" ends the URI, so sip:u@h;tag=1 also gives
// tag to the header. A display name keeps the blank before "<" and is written as held. Parameters
// are written with "; " between them, so tag=1;x=2 comes back as tag=1; x=2.
const NameAddrCase kNameAddr[] = {
    {"sip:u@h;tag=1", SIP_ERR_SUCCESS, nullptr, "sip:u@h", false, "tag=1", "sip:u@h;tag=1"},
    {"sip:u@h", SIP_ERR_SUCCESS, nullptr, "sip:u@h", false, nullptr, "sip:u@h"},
    {"<sip:u@h;transport=udp>;tag=1", SIP_ERR_SUCCESS, nullptr, "sip:u@h;transport=udp", true, "tag=1",
     "<sip:u@h;transport=udp>;tag=1"},
    {"\"Bob\" <sip:u@h>;tag=1", SIP_ERR_SUCCESS, "\"Bob\" ", "sip:u@h", true, "tag=1", "\"Bob\" <sip:u@h>;tag=1"},
    {"Bob <sip:u@h>", SIP_ERR_SUCCESS, "Bob ", "sip:u@h", true, nullptr, "Bob <sip:u@h>"},
    {" <sip:u@h>", SIP_ERR_SUCCESS, " ", "sip:u@h", true, nullptr, " <sip:u@h>"},
    {"<sip:u@h>;tag=1;x=2", SIP_ERR_SUCCESS, nullptr, "sip:u@h", true, "tag=1; x=2", "<sip:u@h>;tag=1; x=2"},
    // Brackets and ";" inside quotes belong to the display name or the value.
    {"\"a <b> c\" <sip:u@h>", SIP_ERR_SUCCESS, "\"a <b> c\" ", "sip:u@h", true, nullptr, "\"a <b> c\" <sip:u@h>"},
    {"\"a>b\" <sip:x@h>", SIP_ERR_SUCCESS, "\"a>b\" ", "sip:x@h", true, nullptr, "\"a>b\" <sip:x@h>"},
    {"\"a;b\" <sip:x@h>;tag=1", SIP_ERR_SUCCESS, "\"a;b\" ", "sip:x@h", true, "tag=1", "\"a;b\" <sip:x@h>;tag=1"},
    {"\"say \\\"<hi>\\\"\" <sip:x@h>", SIP_ERR_SUCCESS, "\"say \\\"<hi>\\\"\" ", "sip:x@h", true, nullptr,
     "\"say \\\"<hi>\\\"\" <sip:x@h>"},
    {"\"Bob\" <sip:u@h>;tag=\"x;y\"", SIP_ERR_SUCCESS, "\"Bob\" ", "sip:u@h", true, "tag=\"x;y\"",
     "\"Bob\" <sip:u@h>;tag=\"x;y\""},
    {"<sip:a@h>;+sip.instance=\"<urn:uuid:x>\"", SIP_ERR_SUCCESS, nullptr, "sip:a@h", true,
     "+sip.instance=\"<urn:uuid:x>\"", "<sip:a@h>;+sip.instance=\"<urn:uuid:x>\""},
    {"sip:a@h;+sip.instance=\"<urn:uuid:x>\"", SIP_ERR_SUCCESS, nullptr, "sip:a@h", false,
     "+sip.instance=\"<urn:uuid:x>\"", "sip:a@h;+sip.instance=\"<urn:uuid:x>\""},
    // A quote that is never closed quotes nothing.
    {"\"open <sip:a@h>", SIP_ERR_SUCCESS, "\"open ", "sip:a@h", true, nullptr, "\"open <sip:a@h>"},
    // A bare URI: blanks and tabs around the URI are dropped.
    {"  sip:u@h\t ;tag=1", SIP_ERR_SUCCESS, nullptr, "sip:u@h", false, "tag=1", "sip:u@h;tag=1"},
    {"\tsips:u@h", SIP_ERR_SUCCESS, nullptr, "sips:u@h", false, nullptr, "sips:u@h"},
    // Text between ">" and the first ";" after it is not kept.
    {"<sip:a@h> x;tag=1", SIP_ERR_SUCCESS, nullptr, "sip:a@h", true, "tag=1", "<sip:a@h>;tag=1"},
    // Failures: the display name and flag set before a URI or parameter
    // failure stay, the URI as far as it was read too.
    {"<sip:u@h", SIP_PARSE_ERR_INVALID_SIP_URI, nullptr, nullptr, false, nullptr, ""},
    {"sip:u@h>", SIP_PARSE_ERR_INVALID_SIP_URI, nullptr, nullptr, false, nullptr, ""},
    {">x<sip:u@h", SIP_PARSE_ERR_INVALID_SIP_URI, nullptr, nullptr, false, nullptr, ""},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, nullptr, nullptr, false, nullptr, ""},
    {"<>", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, nullptr, "", true, nullptr, "<>"},
    {" \t ", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, nullptr, "", false, nullptr, ""},
    // An empty parameter item at the end is skipped like one in the middle;
    // a blank one makes an empty list, which writes no ";".
    {"sip:u@h;", SIP_ERR_SUCCESS, nullptr, "sip:u@h", false, nullptr, "sip:u@h"},
    {"<sip:u@h>;tag=1;", SIP_ERR_SUCCESS, nullptr, "sip:u@h", true, "tag=1", "<sip:u@h>;tag=1"},
    {"<sip:u@h>; ", SIP_ERR_SUCCESS, nullptr, "sip:u@h", true, "", "<sip:u@h>"},
    {"\"A\" <u@h>", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND, "\"A\" ", "", true, nullptr, "\"A\" <>"},
};

// A sub-object's text; nullptr expects no sub-object.
template <class Part>
void ExpectPart(const Part* part, const char* expected, const char* what) {
  if (expected == nullptr) {
    EXPECT_EQ(part, nullptr) << what;
  } else if (part == nullptr) {
    // Reports a missing part as a failure instead of calling ToString through a null pointer, so
    // the remaining rows still run.
    ADD_FAILURE() << "no " << what;
  } else {
    EXPECT_EQ(part->ToString(), expected) << what;
  }
}

TYPED_TEST(NameAddrTest, FieldsWrittenTextAndRoundTrip) {
  using T = typename TestFixture::T;
  // In the pooled pass the rows reuse the objects that earlier rows gave back, so a field that is
  // not reset on release shows up in a later row.
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    Pools::SetObjectAllocationType(type);
    for (const NameAddrCase& c : kNameAddr) {
      SCOPED_TRACE(std::string("'") + c.text + "'" + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      T* p = T::GetAvailable();
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->Parse(c.text), c.code);
      // The name is returned as a string, so an absent name and an empty one look alike here.
      EXPECT_EQ(p->GetDisplayName(), c.displayName == nullptr ? "" : c.displayName);
      ExpectPart(p->GetSIPURIParser(), c.uri, "URI");
      EXPECT_EQ(p->GetURLAngularBracket(), c.bracket);
      ExpectPart(TypeParam::Parameters(p), c.params, "parameter list");
      EXPECT_EQ(p->ToString(), c.written);
      EXPECT_EQ(p->GetHeaderName(), TypeParam::Name());

      // Writing must settle after one round: the written text parses and gives itself again.
      // Failed rows are left out, since what they write, such as "<>", is no valid address.
      if (c.code == SIP_ERR_SUCCESS) {
        T* again = T::GetAvailable();
        EXPECT_EQ(again->Parse(c.written), SIP_ERR_SUCCESS);
        EXPECT_EQ(again->ToString(), c.written);
        again->Release();
      }
      p->Release();
    }
  }
}

// Odd texts return a code and leave a usable object; none throws.
struct RobustCase {
  const char* text;
  long code;
};

// In "<" with both quotes the bracket is quoted, so the whole text is taken as a bare URI and
// fails for want of a scheme. In "<\" the last quote is escaped and closes nothing, so the bracket
// counts as a real one and fails for want of its ">".
const RobustCase kRobust[] = {
    {"\"<\"", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND}, {"\">\" <sip:a@h>", SIP_ERR_SUCCESS},
    {"\"a<b\" <sip:x@h>", SIP_ERR_SUCCESS},        {"<", SIP_PARSE_ERR_INVALID_SIP_URI},
    {">", SIP_PARSE_ERR_INVALID_SIP_URI},          {"<>", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE},
    {"><", SIP_PARSE_ERR_INVALID_SIP_URI},         {"\"", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND},
    {"\"\\", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND},  {"\"<\\\"", SIP_PARSE_ERR_INVALID_SIP_URI},
    {"\"<\" >", SIP_PARSE_ERR_INVALID_SIP_URI},    {";", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE},
    {"<;>;", SIP_PARSE_ERR_SIP_SCHEME_NOT_FOUND},  {"<sip:a@h>;", SIP_ERR_SUCCESS},
};

TYPED_TEST(NameAddrTest, OddTextsGiveACodeAndNeverThrow) {
  using T = typename TestFixture::T;
  for (const RobustCase& c : kRobust) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    T* p = T::GetAvailable();
    long code = SIP_ERR_SUCCESS;
    EXPECT_NO_THROW(code = p->Parse(c.text));
    EXPECT_EQ(code, c.code);
    // A failed parse may leave the object half filled. It must still be possible to write, copy
    // and release it.
    EXPECT_NO_THROW(p->ToString());
    ASIPParser* copy = p->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ToString(), p->ToString());
    copy->Release();
    p->Release();
  }
}

TYPED_TEST(NameAddrTest, ZeroBytesAreKeptWhole) {
  using T = typename TestFixture::T;
  // The length is passed because the constructor would otherwise stop at the first zero byte. The
  // text has 21 characters, and 22 takes in the literal's closing zero, so the tag's value ends in
  // a zero byte and has to survive as well.
  const std::string text("\"a\0b\" <sip:u@h>;tag=1", 22);
  T* p = T::GetAvailable();
  ASSERT_EQ(p->Parse(text), SIP_ERR_SUCCESS);
  EXPECT_EQ(p->GetDisplayName(), std::string("\"a\0b\" ", 6));
  EXPECT_EQ(p->ToString(), text);
  p->Release();
}

TYPED_TEST(NameAddrTest, SecondParseAddsToWhatIsHeld) {
  using T = typename TestFixture::T;
  T* p = T::GetAvailable();
  ASSERT_EQ(p->Parse("\"A\" <sip:a@h>;tag=1"), SIP_ERR_SUCCESS);
  // Kept to show below that the second parse fills the same objects. Pointers that a caller got
  // earlier stay good across a Parse.
  CSIPURIParser* uri = p->GetSIPURIParser();
  CSIPParamListParser* params = TypeParam::Parameters(p);

  // A bare URI: the display name and the flag stay, the URI object and the
  // list are reused.
  ASSERT_EQ(p->Parse("sip:b@k;x=2"), SIP_ERR_SUCCESS);
  EXPECT_EQ(p->GetSIPURIParser(), uri);
  EXPECT_EQ(TypeParam::Parameters(p), params);
  // Only the URI was replaced. The brackets and the name "A" come from the first text, and x=2
  // joins the tag already held, so the result matches neither of the two texts.
  EXPECT_EQ(p->ToString(), "\"A\" <sip:b@k>;tag=1; x=2");

  // Failing texts change nothing before the URI is reached.
  EXPECT_EQ(p->Parse("\"B\" <sip:c@m"), SIP_PARSE_ERR_INVALID_SIP_URI);
  EXPECT_EQ(p->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  EXPECT_EQ(p->ToString(), "\"A\" <sip:b@k>;tag=1; x=2");

  // A new display name replaces the old one; a held parameter is kept.
  ASSERT_EQ(p->Parse("C <sip:c@m>;tag=9"), SIP_ERR_SUCCESS);
  EXPECT_EQ(p->ToString(), "C <sip:c@m>;tag=1; x=2");
  p->Release();
}

TYPED_TEST(NameAddrTest, BuiltThroughTheApi) {
  using T = typename TestFixture::T;
  T* p = T::GetAvailable();
  EXPECT_EQ(p->ToString(), "");
  p->SetURLAngularBracket(true);
  EXPECT_EQ(p->ToString(), "");  // no URI object: no brackets either

  // The pointer starts with a value that is not null, to show that the query overwrites it. It is
  // never followed.
  CSIPURIParser* uri = reinterpret_cast<CSIPURIParser*>(1);
  ASSERT_EQ(p->QuerySIPURIParser(&uri), SIP_ERR_SUCCESS);
  ASSERT_NE(uri, nullptr);
  // The new URI object holds nothing and writes no text, but its presence is enough for the
  // brackets to appear.
  EXPECT_EQ(p->ToString(), "<>");
  uri->SetScheme("sip");
  uri->SetHostName("example.net");
  // The name is written exactly as set, so the quotes and the blank before "<" have to be part of
  // it.
  p->SetDisplayName("\"Carol\" ");
  EXPECT_EQ(p->ToString(), "\"Carol\" <sip:example.net>");
  p->SetURLAngularBracket(false);
  p->SetDisplayName("");
  EXPECT_EQ(p->ToString(), "sip:example.net");

  CSIPParamListParser* params = reinterpret_cast<CSIPParamListParser*>(1);
  // To and Reply-To inherit this call under the From name, although their getters have names of
  // their own. Both lead to the same list.
  ASSERT_EQ(p->QuerySIPFromParameters(&params), SIP_ERR_SUCCESS);
  ASSERT_NE(params, nullptr);
  EXPECT_EQ(TypeParam::Parameters(p), params);
  EXPECT_EQ(p->ToString(), "sip:example.net");  // an empty list writes nothing
  ASSERT_EQ(params->AddParameter("tag", "7"), SIP_ERR_SUCCESS);
  ASSERT_EQ(params->AddParameter("epid", "e1"), SIP_ERR_SUCCESS);
  // epid is written before tag although tag was added first, so the written order must not be
  // taken for the order of the calls.
  EXPECT_EQ(p->ToString(), "sip:example.net;epid=e1; tag=7");

  CSIPURIParser* uriAgain = nullptr;
  CSIPParamListParser* paramsAgain = nullptr;
  // A second query creates nothing and returns the object already held, so the pointers taken
  // above stay valid.
  ASSERT_EQ(p->QuerySIPURIParser(&uriAgain), SIP_ERR_SUCCESS);
  ASSERT_EQ(p->QuerySIPFromParameters(&paramsAgain), SIP_ERR_SUCCESS);
  EXPECT_EQ(uriAgain, uri);
  EXPECT_EQ(paramsAgain, params);
  p->Release();
}

TYPED_TEST(NameAddrTest, CopiesAreDeepAndKeepTheirClass) {
  using T = typename TestFixture::T;
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SCOPED_TRACE(type);
    Pools::SetObjectAllocationType(type);
    T* p = T::GetAvailable();
    ASSERT_EQ(p->Parse("\"Dan\" <sip:d@h;lr>;tag=5"), SIP_ERR_SUCCESS);
    ASIPParser* copied = p->Copy();
    T* copy = dynamic_cast<T*>(copied);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetHeaderName(), TypeParam::Name());
    EXPECT_NE(copy->GetSIPURIParser(), p->GetSIPURIParser());
    EXPECT_NE(TypeParam::Parameters(copy), TypeParam::Parameters(p));
    // Each part of the source is changed and the source then released. Had the copy shared a part,
    // the name "x", the host "other" or the parameter "more" would appear in its text.
    p->SetDisplayName("x");
    p->SetURLAngularBracket(false);
    p->GetSIPURIParser()->SetHostName("other");
    TypeParam::Parameters(p)->AddParameter("more", "1");
    p->Release();
    EXPECT_EQ(copy->ToString(), "\"Dan\" <sip:d@h;lr>;tag=5");

    // What the source lacks, the copy lacks too.
    T* bare = T::GetAvailable();
    ASSERT_EQ(bare->Parse("sip:h"), SIP_ERR_SUCCESS);
    T* bareCopy = dynamic_cast<T*>(bare->Copy());
    ASSERT_NE(bareCopy, nullptr);
    // The list stays null in the copy and is not replaced by an empty one, so a caller has to
    // check for null on a copy as on its source.
    EXPECT_EQ(TypeParam::Parameters(bareCopy), nullptr);
    EXPECT_FALSE(bareCopy->GetURLAngularBracket());
    EXPECT_EQ(bareCopy->ToString(), "sip:h");
    bare->Release();
    bareCopy->Release();
    copy->Release();
  }
}

TYPED_TEST(NameAddrTest, PooledObjectComesBackEmpty) {
  using T = typename TestFixture::T;
  Pools::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  T* p = T::GetAvailable();
  ASSERT_EQ(p->Parse("\"E\" <sip:e@h>;tag=1"), SIP_ERR_SUCCESS);
  p->Release();
  // Releasing the header also gives its URI and its parameter list back, each to the pool of its
  // own class.
  EXPECT_EQ(CoreFW::CPoolObject<T>::GetObjectPoolSize(), 1);
  EXPECT_EQ(CoreFW::CPoolObject<CSIPURIParser>::GetObjectPoolSize(), 1);
  EXPECT_EQ(CoreFW::CPoolObject<CSIPParamListParser>::GetObjectPoolSize(), 1);

  T* again = T::GetAvailable();
  // The same address proves that the used object was handed out again, so the checks below show a
  // reset and not a newly made object.
  EXPECT_EQ(again, p);
  EXPECT_TRUE(again->IsPooled());
  EXPECT_EQ(again->ToString(), "");
  EXPECT_EQ(again->GetDisplayName(), "");
  EXPECT_FALSE(again->GetURLAngularBracket());
  EXPECT_EQ(again->GetSIPURIParser(), nullptr);
  EXPECT_EQ(TypeParam::Parameters(again), nullptr);
  ASSERT_EQ(again->Parse("sip:f@h"), SIP_ERR_SUCCESS);
  EXPECT_EQ(again->ToString(), "sip:f@h");
  again->Release();
}

TYPED_TEST(NameAddrTest, NoObjectFromThePoolGivesTheNotCreatedCodes) {
  using T = typename TestFixture::T;
  // Taken before the pools run dry, as this object has to exist for its parts to fail.
  T* p = T::GetAvailable();
  {
    // The number says how many more objects can be had before requests fail, and the effect lasts
    // to the end of the block. With 0, even the first part cannot be made.
    PoolsRunDry dry(0);
    CSIPURIParser* uri = reinterpret_cast<CSIPURIParser*>(1);
    EXPECT_EQ(p->QuerySIPURIParser(&uri), SIP_PARSE_ERR_SIP_URI_PARSER_OBJECT_NOT_CREATED);
    // A failed query must set the pointer to null, so a caller that overlooks the code does not go
    // on with an old value.
    EXPECT_EQ(uri, nullptr);
    CSIPParamListParser* params = reinterpret_cast<CSIPParamListParser*>(1);
    EXPECT_EQ(p->QuerySIPFromParameters(&params), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
    EXPECT_EQ(params, nullptr);
    EXPECT_EQ(p->Parse("<sip:h>"), SIP_PARSE_ERR_SIP_URI_PARSER_OBJECT_NOT_CREATED);
    // The flag is set before the URI object is asked for and is not taken back when that fails.
    // Without a URI it has no effect on the written text.
    EXPECT_TRUE(p->GetURLAngularBracket());
    EXPECT_EQ(p->ToString(), "");
  }
  {
    // The URI object, then no list: the URI is kept.
    PoolsRunDry dry(1);
    // The one object goes to the URI, which is filled before the parameters are looked at. The
    // request for the list then fails and gives this code.
    EXPECT_EQ(p->Parse("<sip:h>;tag=1"), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
  }
  EXPECT_EQ(p->ToString(), "<sip:h>");
  EXPECT_EQ(TypeParam::Parameters(p), nullptr);
  {
    // Without a copy of its URI a copy writes no address.
    PoolsRunDry dry(1);
    // The one object is used for the copy itself and none is left for its URI. Copy still returns
    // an object, so a result that is not null does not mean that the copy is complete.
    ASIPParser* copy = p->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ToString(), "");
    copy->Release();
  }
  p->Release();
}

}  // namespace
