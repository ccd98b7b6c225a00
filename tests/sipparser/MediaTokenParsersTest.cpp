// The classes whose value is a token followed by ";" parameters: media
// ranges (and Content-Type), codings, language ranges, info URIs and
// Content-Disposition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPoolObject.h"
#include "CSIPAcceptRangeParser.h"
#include "CSIPContentDispositionParser.h"
#include "CSIPContentTypeParser.h"
#include "CSIPEncodingParser.h"
#include "CSIPInfoParser.h"
#include "CSIPLanguageParser.h"
#include "CSIPParam.h"
#include "CSIPParamListParser.h"
#include "SIPParserErrorCodes.h"
#include "support/PoolSet.h"
#include "support/PoolsRunDry.h"

namespace {

using namespace SIPParserFW;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using ListPool = CoreFW::CPoolObject<CSIPParamListParser>;
using ParamPool = CoreFW::CPoolObject<CSIPParam>;

// One row describes the object after Parse, whether it succeeded or failed. The params column
// tells three states apart: nullptr means no list exists, "" means a list exists but holds no
// pair, and other text is what the list writes.
struct TokenCase {
  const char* text;
  // A failing code does not end the checks of a row; fields, params and written text are still
  // compared to show what the failure left behind.
  long code;
  const char* fields;  // the token fields, joined by "|"
  const char* params;  // the parameter list's own text; nullptr: no list made
  const char* written;
};

// Every object is preset to "was" in each token field, so a failing head
// check shows that nothing of the head was stored.
const std::vector<TokenCase> kMediaRange = {
    {"application/sdp", SIP_ERR_SUCCESS, "application|sdp", nullptr, "application/sdp"},
    {"*/*", SIP_ERR_SUCCESS, "*|*", nullptr, "*/*"},
    {"a/b/c", SIP_ERR_SUCCESS, "a|b/c", nullptr, "a/b/c"},
    {"text/html;level=1;q=0.5", SIP_ERR_SUCCESS, "text|html", "level=1; q=0.5", "text/html;level=1; q=0.5"},
    {"text/plain ; charset=utf-8", SIP_ERR_SUCCESS, "text|plain ", "charset=utf-8", "text/plain ;charset=utf-8"},
    // An empty parameter item at the end is skipped like one in the middle;
    // blank items make an empty list, which writes no ";".
    {"application/sdp;", SIP_ERR_SUCCESS, "application|sdp", nullptr, "application/sdp"},
    {"application/sdp; ", SIP_ERR_SUCCESS, "application|sdp", "", "application/sdp"},
    {"application/sdp \t; ", SIP_ERR_SUCCESS, "application|sdp", "", "application/sdp"},
    {"application/sdp;a=1;", SIP_ERR_SUCCESS, "application|sdp", "a=1", "application/sdp;a=1"},
    {"text", SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    {"text/", SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    // A subtype of blanks and tabs is none: the parameters or the line's end
    // would take them.
    {"application/ ;", SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    {"application/\t;q=1", SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    {"text/ \t", SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    {"text;x=a/b", SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    {"/plain", SIP_PARSE_ERR_MEDIA_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    {"/", SIP_PARSE_ERR_MEDIA_TYPE_NOT_DEFINED, "was|was", nullptr, "was/was"},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "was|was", nullptr, "was/was"},
};

// Codings and language ranges are stored unchecked.
const std::vector<TokenCase> kUncheckedToken = {
    {"gzip", SIP_ERR_SUCCESS, "gzip", nullptr, "gzip"},
    {"en-gb;q=0.8", SIP_ERR_SUCCESS, "en-gb", "q=0.8", "en-gb;q=0.8"},
    {";q=0.5", SIP_ERR_SUCCESS, "", "q=0.5", ";q=0.5"},
    {" gzip ;q=1", SIP_ERR_SUCCESS, " gzip ", "q=1", " gzip ;q=1"},
    // A ";" inside a quoted string does not start the parameters.
    {"\"a;b\";q=1", SIP_ERR_SUCCESS, "\"a;b\"", "q=1", "\"a;b\";q=1"},
    // A value that leaves nothing to write is as empty as "".
    {";", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", nullptr, ""},
    {"; ", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", "", ""},
    {"gzip; ", SIP_ERR_SUCCESS, "gzip", "", "gzip"},
    {"gzip ;", SIP_ERR_SUCCESS, "gzip", nullptr, "gzip"},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "was", nullptr, "was"},
};

// A missing type is an error here, even with parameters behind it, while the coding and language
// table accepts ";q=0.5". The check comes before anything is stored, so that row keeps "was" and
// gets no list. "icon;" and "icon; " write the same text, but only the second creates a list, an
// empty one.
const std::vector<TokenCase> kDisposition = {
    {"render;handling=required", SIP_ERR_SUCCESS, "render", "handling=required", "render;handling=required"},
    {"session", SIP_ERR_SUCCESS, "session", nullptr, "session"},
    {";handling=optional", SIP_PARSE_ERR_CONTENT_DISPOSITION_TYPE_NOT_DEFINED, "was", nullptr, "was"},
    {"icon;", SIP_ERR_SUCCESS, "icon", nullptr, "icon"},
    {"icon; ", SIP_ERR_SUCCESS, "icon", "", "icon"},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "was", nullptr, "was"},
};

// The head needs both a "<" and a ">" outside quotes. The URI starts after the "<" and ends at the
// next ">", or at the end of the head if the only ">" came earlier, as in "a>b<c", which gives
// "c". Text around the brackets is dropped. No bracket pair and an empty pair have different
// codes, and both leave the preset URI, written as "<was>".
const std::vector<TokenCase> kInfo = {
    {"<x:ring.wav>;purpose=icon", SIP_ERR_SUCCESS, "x:ring.wav", "purpose=icon", "<x:ring.wav>;purpose=icon"},
    {"x <a> y", SIP_ERR_SUCCESS, "a", nullptr, "<a>"},
    {"a>b<c", SIP_ERR_SUCCESS, "c", nullptr, "<c>"},
    {"a>b<c>", SIP_ERR_SUCCESS, "c", nullptr, "<c>"},
    // A ";" inside the brackets belongs to the URI.
    {"<sip:a@h;transport=tcp>;purpose=icon", SIP_ERR_SUCCESS, "sip:a@h;transport=tcp", "purpose=icon",
     "<sip:a@h;transport=tcp>;purpose=icon"},
    {"<sip:a;x=1>", SIP_ERR_SUCCESS, "sip:a;x=1", nullptr, "<sip:a;x=1>"},
    // Brackets inside a quoted string are no URI's.
    {"\"<x>\" <a>;p=1", SIP_ERR_SUCCESS, "a", "p=1", "<a>;p=1"},
    {"\"<x>\"", SIP_PARSE_ERR_INVALID_ABSOLUTE_URI, "was", nullptr, "<was>"},
    {"<a;b>c;d=1", SIP_ERR_SUCCESS, "a;b", "d=1", "<a;b>;d=1"},
    // Without a closing ">" the head ends at the first ";".
    {"<sip:a;x=1", SIP_PARSE_ERR_INVALID_ABSOLUTE_URI, "was", nullptr, "<was>"},
    {"x;<a>", SIP_PARSE_ERR_INVALID_ABSOLUTE_URI, "was", nullptr, "<was>"},
    {"x:ring.wav", SIP_PARSE_ERR_INVALID_ABSOLUTE_URI, "was", nullptr, "<was>"},
    {"<>", SIP_PARSE_ERR_ABSOLUTE_URI_NOT_DEFINED, "was", nullptr, "<was>"},
    {"<>;p=1", SIP_PARSE_ERR_ABSOLUTE_URI_NOT_DEFINED, "was", nullptr, "<was>"},
    {"<a>;", SIP_ERR_SUCCESS, "a", nullptr, "<a>"},
    {"<a>; ", SIP_ERR_SUCCESS, "a", "", "<a>"},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "was", nullptr, "<was>"},
};

// Per class: its name, how to preset and read its token fields, its
// parameter accessors, a value with parameters, and its case table.
#define TOKEN_TRAITS(Traits, Class, Header, PresetFields, ReadFields, PresetText, Role, SampleText, Cases) \
  struct Traits {                                                                                          \
    using Type = Class;                                                                                    \
    static const char* Name() { return Header; }                                                           \
    static void Preset(Class* p) { PresetFields; }                                                         \
    static std::string Fields(const Class* p) { return ReadFields; }                                       \
    static const char* PresetWritten() { return PresetText; }                                              \
    static CSIPParamListParser* Params(const Class* p) { return p->GetSIP##Role##Parameters(); }           \
    static long Query(Class* p, CSIPParamListParser** out) { return p->QuerySIP##Role##Parameters(out); }  \
    static const char* Sample() { return SampleText; }                                                     \
    static const std::vector<TokenCase>& Table() { return Cases; }                                         \
  };

// Role is pasted into the accessor names, so AcceptRange yields GetSIPAcceptRangeParameters. The
// two setter calls stand in parentheses to form one macro argument joined by the comma operator.
// The expressions refer to the p declared in the macro's functions, so that name must match.
// Samples have a single parameter, because the copy and assignment tests compare the written text
// with the sample, and a second parameter would be written after "; " and not ";".
TOKEN_TRAITS(AcceptRange, CSIPAcceptRangeParser, "", (p->SetMediaType("was"), p->SetMediaSubType("was")),
             p->GetMediaType() + "|" + p->GetMediaSubType(), "was/was", AcceptRange, "text/html;level=1", kMediaRange)
TOKEN_TRAITS(ContentType, CSIPContentTypeParser, "Content-Type", (p->SetMediaType("was"), p->SetMediaSubType("was")),
             p->GetMediaType() + "|" + p->GetMediaSubType(), "was/was", ContentType, "text/html;level=1", kMediaRange)
TOKEN_TRAITS(Encoding, CSIPEncodingParser, "", p->SetCoding("was"), p->GetCoding(), "was", Encoding, "gzip;q=0.5",
             kUncheckedToken)
TOKEN_TRAITS(Language, CSIPLanguageParser, "", p->SetLanguageRange("was"), p->GetLanguageRange(), "was", Language,
             "da;q=1", kUncheckedToken)
TOKEN_TRAITS(Disposition, CSIPContentDispositionParser, "Content-Disposition", p->SetDispositionType("was"),
             p->GetDispositionType(), "was", ContentDisposition, "render;handling=required", kDisposition)
TOKEN_TRAITS(Info, CSIPInfoParser, "", p->SetAbsoluteURI("was"), p->GetAbsoluteURI(), "<was>", Info,
             "<x:a>;purpose=icon", kInfo)

template <class Traits>
class TokenParametersTest : public ::testing::Test {
 protected:
  // The class, its parameter list and the list's pairs.
  using Pools = PoolSet<typename Traits::Type, CSIPParamListParser, CSIPParam>;

  // The pools of parameter lists and pairs are common to all six classes under test. Emptying them
  // here keeps one class's leftovers out of the pool sizes that the next one checks, and the mode
  // goes back to plain allocation.
  void TearDown() override {
    Pools::ReleaseAllocatedObjects();
    Pools::SetObjectAllocationType(OBJECT_ALLOCATION_NEW);
  }
};

using AllTokenClasses = ::testing::Types<AcceptRange, ContentType, Encoding, Language, Disposition, Info>;
// Each of the seven typed tests below runs for all six classes. Content-Type shares its case table
// with the media range, and language ranges share theirs with codings, so a changed row affects
// two classes.
TYPED_TEST_SUITE(TokenParametersTest, AllTokenClasses);

// Each row gets a new object, because parsing again into a used one would keep the parameters of
// the row before.
TYPED_TEST(TokenParametersTest, ParsesTheTableOfValues) {
  for (const TokenCase& c : TypeParam::Table()) {
    // Adds the row's input to any failure message; otherwise a failure in the loop would not say
    // which row it belongs to.
    SCOPED_TRACE(c.text);
    auto* p = TypeParam::Type::GetAvailable();
    // The preset must come before Parse. A row that expects "was" afterwards proves that a failing
    // head check wrote nothing, which empty fields could not show.
    TypeParam::Preset(p);
    EXPECT_EQ(p->Parse(c.text), c.code);
    EXPECT_EQ(TypeParam::Fields(p), c.fields);
    CSIPParamListParser* list = TypeParam::Params(p);
    if (c.params == nullptr) {
      EXPECT_EQ(list, nullptr);
    } else {
      // This has to be an assertion that stops the test, since the next line dereferences the
      // list.
      ASSERT_NE(list, nullptr);
      EXPECT_EQ(list->ToString(), c.params);
    }
    EXPECT_EQ(p->ToString(), c.written);
    p->Release();
  }
}

// With no value set, the separators are left out too: a media range writes "" and not "/", and an
// info URI writes "" and not "<>". A new object has no parameter list either; one appears only
// through Parse or a query.
TYPED_TEST(TokenParametersTest, FreshObjectWritesNothingUnderItsHeaderName) {
  auto* p = TypeParam::Type::GetAvailable();
  EXPECT_EQ(p->ToString(), "");
  EXPECT_EQ(TypeParam::Params(p), nullptr);
  EXPECT_EQ(p->GetHeaderName(), TypeParam::Name());
  p->Release();
}

// A list made through the API carries the delimiters a parse would give it.
TYPED_TEST(TokenParametersTest, QueriedListWritesNameEqualsValue) {
  auto* p = TypeParam::Type::GetAvailable();
  TypeParam::Preset(p);
  CSIPParamListParser* list = nullptr;
  // The first query creates the list and attaches it to the object, so the pointer handed out is
  // the one the getter returns. The object keeps using that list, and pairs added through the
  // pointer show up in its text.
  ASSERT_EQ(TypeParam::Query(p, &list), SIP_ERR_SUCCESS);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(TypeParam::Params(p), list);
  EXPECT_EQ(list->GetParametersDelimiter(), ";");
  EXPECT_EQ(list->GetParamAndValueDelimiter(), "=");
  ASSERT_EQ(list->AddParameter("q", "0.7"), SIP_ERR_SUCCESS);
  ASSERT_EQ(list->AddParameter("a", "1"), SIP_ERR_SUCCESS);
  CSIPParamListParser* again = nullptr;
  // A second query returns the existing list and does not replace it, so the pairs added above are
  // kept.
  ASSERT_EQ(TypeParam::Query(p, &again), SIP_ERR_SUCCESS);
  EXPECT_EQ(again, list);
  // The pairs are written in name order, not in the order they were added: q went in first but a=1
  // comes first. A media range gives "was/was;a=1; q=0.7", with a bare ";" before the list and ";
  // " between its pairs.
  EXPECT_EQ(p->ToString(), std::string(TypeParam::PresetWritten()) + ";a=1; q=0.7");
  p->Release();
}

// Unlike a failing head check, a failure to get the parameter list comes after the head has been
// stored, so the object ends up with its token fields but no parameters.
TYPED_TEST(TokenParametersTest, NoListFromThePoolKeepsTheHead) {
  auto* p = TypeParam::Type::GetAvailable();
  auto* whole = TypeParam::Type::GetAvailable();
  // Parsed while allocation still works, so that its fields can serve as the expected head for p
  // further down.
  ASSERT_EQ(whole->Parse(TypeParam::Sample()), SIP_ERR_SUCCESS);
  {
    // Both objects are taken before this scope, so only the request for a list fails inside it.
    // The block ends the shortage before the results are compared.
    testsupport::PoolsRunDry dry(0);
    // The cast only supplies a non-null value, which is never dereferenced. The check below shows
    // that a failing query overwrites it with nullptr.
    CSIPParamListParser* list = reinterpret_cast<CSIPParamListParser*>(p);  // anything but NULL
    EXPECT_EQ(TypeParam::Query(p, &list), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
    EXPECT_EQ(list, nullptr);
    // For "text/html;level=1" this stores "text" and "html" and then fails on the list, so p
    // writes no ";" afterwards.
    EXPECT_EQ(p->Parse(TypeParam::Sample()), SIP_PARSE_ERR_SIP_PARAM_LIST_PARSER_OBJECT_NOT_CREATED);
  }
  EXPECT_EQ(TypeParam::Fields(p), TypeParam::Fields(whole));
  EXPECT_EQ(TypeParam::Params(p), nullptr);
  EXPECT_EQ(p->ToString().find(';'), std::string::npos);
  whole->Release();
  p->Release();
}

TYPED_TEST(TokenParametersTest, CopyIsDeepAndKeepsStatus) {
  auto* p = TypeParam::Type::GetAvailable();
  ASSERT_EQ(p->Parse(TypeParam::Sample()), SIP_ERR_SUCCESS);
  // An arbitrary non-zero status, so that finding it in the copy cannot be mistaken for the 0 a
  // reset object has.
  p->SetMessageDataStatus(5);
  ASIPParser* copy = p->Copy();
  ASSERT_NE(copy, nullptr);
  // Copy returns the base type. For Content-Type the cast also catches a copy made as its base
  // class, the media range, which would write the same text.
  auto* typed = dynamic_cast<typename TypeParam::Type*>(copy);
  ASSERT_NE(typed, nullptr);
  ASSERT_NE(TypeParam::Params(typed), nullptr);
  EXPECT_NE(TypeParam::Params(typed), TypeParam::Params(p));
  // Releasing the source before reading the copy shows that the copy does not depend on the
  // source's parameter list.
  p->Release();
  EXPECT_EQ(copy->ToString(), TypeParam::Sample());
  EXPECT_EQ(copy->GetMessageDataStatus(), 5);
  copy->Release();
}

// Reaches the protected assignment to assign an object to itself.
template <class T>
struct Assignable : T {
  // A derived class may call a protected member of its base on itself, which is why the call sits
  // in this wrapper. Naming T explicitly selects the parser's own operator and not the one
  // generated for the wrapper.
  void AssignFromSelf() { T::operator=(*this); }
};

// An assignment that dropped the target's parameter list before reading the source would lose the
// parameters here, as both are the same object.
TYPED_TEST(TokenParametersTest, AssigningToItselfKeepsTheParameters) {
  // A local object, not taken from GetAvailable, so it is destroyed at the end of the test and
  // must not be released.
  Assignable<typename TypeParam::Type> object;
  ASSERT_EQ(object.Parse(TypeParam::Sample()), SIP_ERR_SUCCESS);
  object.AssignFromSelf();
  EXPECT_EQ(object.ToString(), TypeParam::Sample());
}

TYPED_TEST(TokenParametersTest, PooledObjectComesBackEmpty) {
  TestFixture::Pools::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  auto* p = TypeParam::Type::GetAvailable();
  ASSERT_EQ(p->Parse(TypeParam::Sample()), SIP_ERR_SUCCESS);
  // Changed from its default so that the 0 expected after reuse proves the status is reset
  // together with the fields and the list.
  p->SetMessageDataStatus(2);
  p->Release();
  // The list and its pair went back to their own pools.
  EXPECT_EQ(ListPool::GetObjectPoolSize(), 1);
  EXPECT_EQ(ParamPool::GetObjectPoolSize(), 1);

  auto* again = TypeParam::Type::GetAvailable();
  // Getting the same object back is what makes the checks below a test of the reset.
  EXPECT_EQ(again, p);
  EXPECT_TRUE(again->IsPooled());
  EXPECT_EQ(again->ToString(), "");
  EXPECT_EQ(TypeParam::Params(again), nullptr);
  EXPECT_EQ(again->GetMessageDataStatus(), 0);
  again->Release();
}

// The two halves of a value behave differently on a second Parse. The token fields are
// overwritten, while the parameter list is kept and extended.
TEST(CSIPAcceptRangeParserTest, SecondParseReplacesTheRangeAndAddsParameters) {
  CSIPAcceptRangeParser* range = CSIPAcceptRangeParser::GetAvailable();
  ASSERT_EQ(range->Parse("a/b;x=1"), SIP_ERR_SUCCESS);
  ASSERT_EQ(range->Parse("c/d;x=2;y=3"), SIP_ERR_SUCCESS);
  EXPECT_EQ(range->GetMediaType(), "c");
  EXPECT_EQ(range->GetMediaSubType(), "d");
  // x keeps its first value: the x=2 of the second text does not replace x=1, and only the new
  // name y is added. A caller who wants just the second text's parameters has to start from an
  // empty object.
  EXPECT_EQ(range->GetSIPAcceptRangeParameters()->GetParameterValue("x"), "1");
  EXPECT_EQ(range->GetSIPAcceptRangeParameters()->GetParameterValue("y"), "3");
  EXPECT_EQ(range->ToString(), "c/d;x=1; y=3");
  range->Release();
}

TEST(CSIPInfoParserTest, FailedParseKeepsUriAndParameters) {
  CSIPInfoParser* info = CSIPInfoParser::GetAvailable();
  ASSERT_EQ(info->Parse("<http://h/a.png>;purpose=icon"), SIP_ERR_SUCCESS);
  // The empty URI is rejected before the parameters are read. The extra=1 is there to reveal a
  // wrong order: a repeated purpose would keep its old value anyway, but a new name would raise
  // the list size to 2.
  EXPECT_EQ(info->Parse("<>;purpose=info;extra=1"), SIP_PARSE_ERR_ABSOLUTE_URI_NOT_DEFINED);
  EXPECT_EQ(info->GetAbsoluteURI(), "http://h/a.png");
  EXPECT_EQ(info->GetSIPInfoParameters()->GetParamListSize(), 1);
  EXPECT_EQ(info->ToString(), "<http://h/a.png>;purpose=icon");
  info->Release();
}

// Fields set directly and a queried list must write the same text that parsing would produce, with
// no Parse call involved.
TEST(CSIPContentTypeParserTest, BuiltThroughTheApiWritesItsParameters) {
  CSIPContentTypeParser* type = CSIPContentTypeParser::GetAvailable();
  type->SetMediaType("text");
  type->SetMediaSubType("plain");
  CSIPParamListParser* params = nullptr;
  ASSERT_EQ(type->QuerySIPContentTypeParameters(&params), SIP_ERR_SUCCESS);
  ASSERT_EQ(params->AddParameter("charset", "utf-8"), SIP_ERR_SUCCESS);
  EXPECT_EQ(type->ToString(), "text/plain;charset=utf-8");
  // The same object seen as its base.
  CSIPAcceptRangeParser* range = type;
  // The Content-Type accessor and the one inherited from the media range return the same list, so
  // parameters added through either name are seen by both.
  EXPECT_EQ(range->GetSIPAcceptRangeParameters(), params);
  EXPECT_EQ(range->GetMediaSubType(), "plain");
  type->Release();
}

}  // namespace
