// The comma-list headers of media ranges, codings, language ranges and info
// URIs: Accept, Accept-Encoding, Accept-Language, Alert-Info, Call-Info and
// Error-Info.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "CPoolObject.h"
#include "CSIPAcceptEncodingParser.h"
#include "CSIPAcceptLanguageParser.h"
#include "CSIPAcceptParser.h"
#include "CSIPAcceptRangeParser.h"
#include "CSIPAlertInfoParser.h"
#include "CSIPCallInfoParser.h"
#include "CSIPEncodingParser.h"
#include "CSIPErrorInfoParser.h"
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

// Per class: its element class, header name and not-created code, a value of
// two elements and how it is written, and an element its class rejects.
#define MEDIA_LIST_TRAITS(Traits, Class, ElementClass, Header, Code, SampleText, WrittenText, BadText, BadCode) \
  struct Traits {                                                                                               \
    using Type = Class;                                                                                         \
    using Element = ElementClass;                                                                               \
    static const char* Name() { return Header; }                                                                \
    static long NotCreated() { return Code; }                                                                   \
    static const char* Sample() { return SampleText; }                                                          \
    static const char* Written() { return WrittenText; }                                                        \
    static const char* Bad() { return BadText; }                                                                \
    static long BadResult() { return BadCode; }                                                                 \
  };

// Each sample must parse into two elements, and the first must contain no ", " of its own, because
// the multiple header test cuts the written text at the first ", ". Sample and written text may
// differ only in the blank after the comma. The bad element has to fail by itself with the given
// code: "text" has no "/", so the range parser reports a missing subtype, while ";" leaves a
// coding or language range with nothing to parse.
MEDIA_LIST_TRAITS(Accept, CSIPAcceptParser, CSIPAcceptRangeParser, "Accept",
                  SIP_PARSE_ERR_SIP_ACCEPT_RANGE_PARSER_OBJECT_NOT_CREATED, "application/sdp;level=1,text/*",
                  "application/sdp;level=1, text/*", "text", SIP_PARSE_ERR_MEDIA_SUB_TYPE_NOT_DEFINED)
MEDIA_LIST_TRAITS(AcceptEncoding, CSIPAcceptEncodingParser, CSIPEncodingParser, "Accept-Encoding",
                  SIP_PARSE_ERR_SIP_ENCODING_PARSER_OBJECT_NOT_CREATED, "gzip;q=1.0,identity", "gzip;q=1.0, identity",
                  ";", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE)
MEDIA_LIST_TRAITS(AcceptLanguage, CSIPAcceptLanguageParser, CSIPLanguageParser, "Accept-Language",
                  SIP_PARSE_ERR_SIP_LANGUAGE_PARSER_OBJECT_NOT_CREATED, "da,en-gb;q=0.8", "da, en-gb;q=0.8", ";",
                  SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE)
MEDIA_LIST_TRAITS(AlertInfo, CSIPAlertInfoParser, CSIPInfoParser, "Alert-Info",
                  SIP_PARSE_ERR_SIP_INFO_PARSER_OBJECT_NOT_CREATED, "<http://h/ring.wav>,<x:bell>;volume=2",
                  "<http://h/ring.wav>, <x:bell>;volume=2", "http://h/ring.wav", SIP_PARSE_ERR_INVALID_ABSOLUTE_URI)
MEDIA_LIST_TRAITS(CallInfo, CSIPCallInfoParser, CSIPInfoParser, "Call-Info",
                  SIP_PARSE_ERR_SIP_INFO_PARSER_OBJECT_NOT_CREATED, "<a>;purpose=icon, <b>;purpose=info",
                  "<a>;purpose=icon, <b>;purpose=info", "<>", SIP_PARSE_ERR_ABSOLUTE_URI_NOT_DEFINED)
MEDIA_LIST_TRAITS(ErrorInfo, CSIPErrorInfoParser, CSIPInfoParser, "Error-Info",
                  SIP_PARSE_ERR_SIP_INFO_PARSER_OBJECT_NOT_CREATED, "<sip:busy@h;transport=tcp>,<http://h/e.html>",
                  "<sip:busy@h;transport=tcp>, <http://h/e.html>", "sip:x;y", SIP_PARSE_ERR_INVALID_ABSOLUTE_URI)

template <class Traits>
class MediaListParserTest : public ::testing::Test {
 protected:
  using ElementPool = CoreFW::CPoolObject<typename Traits::Element>;
  // The list, its elements and their parameter lists with their pairs.
  using Pools = PoolSet<typename Traits::Type, typename Traits::Element, CSIPParamListParser, CSIPParam>;

  // The allocation mode is static, so it outlives a test. Without this reset, the tests that run
  // after the pooled one would also draw their objects from the pools.
  void TearDown() override {
    Pools::ReleaseAllocatedObjects();
    Pools::SetObjectAllocationType(OBJECT_ALLOCATION_NEW);
  }
};

using AllMediaListClasses = ::testing::Types<Accept, AcceptEncoding, AcceptLanguage, AlertInfo, CallInfo, ErrorInfo>;
// The five typed tests below run once for each of the six traits, which makes thirty tests. A new
// list class needs only a traits line and an entry in this type list.
TYPED_TEST_SUITE(MediaListParserTest, AllMediaListClasses);

// Covers both output forms: one comma-separated value, and one header line per element.
TYPED_TEST(MediaListParserTest, ParsesElementsOfItsClassUnderItsHeaderName) {
  auto* list = TypeParam::Type::GetAvailable();
  EXPECT_EQ(list->GetHeaderName(), TypeParam::Name());
  EXPECT_EQ(list->ToString(), "");
  ASSERT_EQ(list->Parse(TypeParam::Sample()), SIP_ERR_SUCCESS);
  ASSERT_EQ(list->GetSIPParserList().size(), 2u);
  // The elements carry an empty header name, so the name in the multiple header form below can
  // come only from the list.
  for (ASIPParser* element : list->GetSIPParserList()) {
    EXPECT_NE(dynamic_cast<typename TypeParam::Element*>(element), nullptr);
    EXPECT_EQ(element->GetHeaderName(), "");
  }
  const std::string written = TypeParam::Written();
  EXPECT_EQ(list->ToString(), written);
  // The flag changes only how the list is written. The elements parsed above are kept, so the same
  // object can be written in both forms.
  list->SetCreateStringInMultipleHeaderFormat(true);
  const std::string name = TypeParam::Name();
  // For Accept-Language the text is "da, en-gb;q=0.8", so comma is 2. The first line takes
  // characters 0 and 1, "da", and the second starts at 4, past the comma and its blank, giving
  // "en-gb;q=0.8".
  const std::string::size_type comma = written.find(", ");
  EXPECT_EQ(list->ToString(),
            name + ": " + written.substr(0, comma) + "\n" + name + ": " + written.substr(comma + 2) + "\n");
  list->Release();
}

// The bad element sits between two good samples, so five elements are offered. Parsing stops at
// the third and returns that element's own code. A size of 2 shows both that the earlier elements
// stay and that the two after the failure are not reached; carrying on would have given 4.
TYPED_TEST(MediaListParserTest, FailingElementIsDroppedAndEarlierOnesStay) {
  auto* list = TypeParam::Type::GetAvailable();
  const std::string sample = TypeParam::Sample();
  EXPECT_EQ(list->Parse(sample + "," + TypeParam::Bad() + "," + sample), TypeParam::BadResult());
  EXPECT_EQ(list->GetSIPParserList().size(), 2u);
  EXPECT_EQ(list->ToString(), TypeParam::Written());
  list->Release();
}

// The list itself is taken before the pools run dry, so only the request for an element can fail.
// Each list class reports this with the code of its own element class.
TYPED_TEST(MediaListParserTest, NoElementFromThePoolGivesTheListsCode) {
  auto* list = TypeParam::Type::GetAvailable();
  testsupport::PoolsRunDry dry(0);
  // Starting from a non-null pointer makes the nullptr check below meaningful: it passes only if
  // the failing query clears the output argument.
  ASIPParser* element = list;  // anything but NULL
  EXPECT_EQ(list->QueryAvailableParser(&element), TypeParam::NotCreated());
  EXPECT_EQ(element, nullptr);
  // Parse hands on the same code the query gave, and no half-made element is left in the list.
  EXPECT_EQ(list->Parse(TypeParam::Sample()), TypeParam::NotCreated());
  EXPECT_TRUE(list->GetSIPParserList().empty());
  list->Release();
}

// Copy returns the abstract list type, so the cast checks that the concrete class survives.
// Different first elements show that the copy has its own objects and does not share pointers.
TYPED_TEST(MediaListParserTest, CopyIsDeepAndOfTheSameClass) {
  auto* list = TypeParam::Type::GetAvailable();
  ASSERT_EQ(list->Parse(TypeParam::Sample()), SIP_ERR_SUCCESS);
  ASIPParserListParser* copy = list->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(dynamic_cast<typename TypeParam::Type*>(copy), nullptr);
  EXPECT_NE(copy->GetSIPParserList().front(), list->GetSIPParserList().front());
  // The source goes first, so the text written below must come from elements the copy holds
  // itself.
  list->Release();
  EXPECT_EQ(copy->ToString(), TypeParam::Written());
  EXPECT_EQ(copy->GetHeaderName(), TypeParam::Name());
  copy->Release();
}

TYPED_TEST(MediaListParserTest, PooledListComesBackEmpty) {
  // The mode has to be switched before the first GetAvailable, since it decides where the list and
  // its elements come from.
  TestFixture::Pools::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  auto* list = TypeParam::Type::GetAvailable();
  ASSERT_EQ(list->Parse(TypeParam::Sample()), SIP_ERR_SUCCESS);
  // Set to the non-default value so that the check after reuse proves that going back to the pool
  // resets the flag as well as the elements.
  list->SetCreateStringInMultipleHeaderFormat(true);
  list->Release();
  // Both elements went back to their own pool.
  EXPECT_EQ(TestFixture::ElementPool::GetObjectPoolSize(), 2);

  // The same address must come back. Only then do the checks below speak about a reset object and
  // not about a newly made one.
  auto* again = TypeParam::Type::GetAvailable();
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->IsPooled());
  EXPECT_TRUE(again->GetSIPParserList().empty());
  EXPECT_FALSE(again->GetCreateStringInMultipleHeaderFormat());
  EXPECT_EQ(again->ToString(), "");
  again->Release();
}

// Elements that read a URI in "<" and ">" keep a comma there; only the first
// "<" of an element, before its parameters, opens such brackets.
TEST(CSIPCallInfoParserTest, CommaInsideTheBracketsIsTheURIs) {
  CSIPCallInfoParser* info = CSIPCallInfoParser::GetAvailable();
  ASSERT_EQ(info->Parse("<http://www.example.com/cgi?a=1,2>;purpose=info,<http://h/b>"), SIP_ERR_SUCCESS);
  ASSERT_EQ(info->GetSIPParserList().size(), 2u);
  auto* first = dynamic_cast<CSIPInfoParser*>(info->GetSIPParserList().front());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetAbsoluteURI(), "http://www.example.com/cgi?a=1,2");
  EXPECT_EQ(info->ToString(), "<http://www.example.com/cgi?a=1,2>;purpose=info, <http://h/b>");
  info->Release();

  // A run of commas inside the brackets is the URI's too, every one of them.
  CSIPAlertInfoParser* run = CSIPAlertInfoParser::GetAvailable();
  ASSERT_EQ(run->Parse("<http://x.example.com/a,,b>, <http://h/c,;,d>"), SIP_ERR_SUCCESS);
  ASSERT_EQ(run->GetSIPParserList().size(), 2u);
  EXPECT_EQ(dynamic_cast<CSIPInfoParser*>(run->GetSIPParserList().front())->GetAbsoluteURI(),
            "http://x.example.com/a,,b");
  EXPECT_EQ(run->ToString(), "<http://x.example.com/a,,b>, <http://h/c,;,d>");
  run->Release();

  // A "<" that no ">" closes keeps no comma: "<c" is an element of its own,
  // not a parameter value of the one before.
  CSIPCallInfoParser* unclosed = CSIPCallInfoParser::GetAvailable();
  EXPECT_EQ(unclosed->Parse("a><b;p=1,<c"), SIP_PARSE_ERR_INVALID_ABSOLUTE_URI);
  EXPECT_EQ(unclosed->ToString(), "<b>;p=1");
  unclosed->Release();

  CSIPCallInfoParser* later = CSIPCallInfoParser::GetAvailable();
  ASSERT_EQ(later->Parse("<http://h/a>;x=<b,<http://h/c>;y=1"), SIP_ERR_SUCCESS);
  EXPECT_EQ(later->ToString(), "<http://h/a>;x=<b, <http://h/c>;y=1");
  later->Release();
}

// The blanks after a comma are no part of the next range, so writing and
// parsing again gives the same text; a quoted parameter keeps its comma.
TEST(CSIPAcceptParserTest, RangesLoseTheBlanksAroundThemAndKeepQuotedCommas) {
  CSIPAcceptParser* accept = CSIPAcceptParser::GetAvailable();
  // Three commas give three ranges, not four, because the one in "2,3" is quoted. A space follows
  // the first separator and a tab the last, and both are dropped.
  ASSERT_EQ(accept->Parse("a/b, c/d;x=\"1\";y=\"2,3\",\te/f"), SIP_ERR_SUCCESS);
  ASSERT_EQ(accept->GetSIPParserList().size(), 3u);
  auto* second = dynamic_cast<CSIPAcceptRangeParser*>(*std::next(accept->GetSIPParserList().begin()));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetMediaType(), "c");
  // The value is stored with its quotes, which is what lets the written text protect the comma
  // when it is parsed again.
  EXPECT_EQ(second->GetSIPAcceptRangeParameters()->GetParameterValue("y"), "\"2,3\"");
  const std::string written = accept->ToString();
  EXPECT_EQ(written, "a/b, c/d;x=\"1\"; y=\"2,3\", e/f");
  CSIPAcceptParser* again = CSIPAcceptParser::GetAvailable();
  // The written form puts "; " between parameters where the input had ";". A second round must
  // accept that blank and change nothing more.
  ASSERT_EQ(again->Parse(written), SIP_ERR_SUCCESS);
  EXPECT_EQ(again->ToString(), written);
  again->Release();
  accept->Release();
}

}  // namespace
