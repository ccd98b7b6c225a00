// The list-parser base: splitting, writing in both forms, element ownership,
// copies and failures part-way through a list.
#include "ASIPParserListParser.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "CSIPAuthorizationParser.h"
#include "CSIPCSeqParser.h"
#include "CSIPCallIDParser.h"
#include "CSIPContactParser.h"
#include "CSIPContentTypeParser.h"
#include "CSIPFromParser.h"
#include "CSIPProxyAuthorizationParser.h"
#include "CSIPRequireParser.h"
#include "CSIPStringDataParser.h"
#include "CSIPSupportedParser.h"
#include "CSIPToParser.h"
#include "CSIPURIParser.h"
#include "CSIPViaParmParser.h"
#include "CSIPWWWAuthenticateParser.h"
#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;

// Reads each element through its own ToString, so the result shows how the text was cut and in
// which order, whatever delimiter or output form the list would use for joining. The pointers are
// borrowed; the list keeps its elements.
std::vector<std::string> Items(const ASIPParserListParser& list) {
  std::vector<std::string> out;
  for (const ASIPParser* element : list.GetSIPParserList()) out.push_back(element->ToString());
  return out;
}

// A real list on the stack, with the protected reverse copy reachable.
struct ReversibleRequire : CSIPRequireParser {
  using ASIPParserListParser::ReverseCopy;
};

// One row of the splitting table. `items` is what the list must hold after Parse and `written`
// what ToString must join from it. A row that leaves `code` out expects success.
struct SplitCase {
  const char* name;
  const char* text;
  const char* delimiter;
  std::vector<std::string> items;
  const char* written;
  long code = SIP_ERR_SUCCESS;
};

// The delimiter string plays two parts: any one of its characters cuts the text, but the whole
// string plus a blank is written between items. So "a,b;c" with ",;" is cut into a, b and c, and
// comes back as "a,; b,; c".
const SplitCase kSplit[] = {
    {"blanks only after some commas", "INVITE,ACK, BYE", ",", {"INVITE", "ACK", "BYE"}, "INVITE, ACK, BYE"},
    {"runs and ends of separators", ",,INVITE,,", ",", {"INVITE"}, "INVITE"},
    {"blanks around items", "INVITE , ACK", ",", {"INVITE", "ACK"}, "INVITE, ACK"},
    {"item of blanks only is skipped", "INVITE, ,ACK", ",", {"INVITE", "ACK"}, "INVITE, ACK"},
    {"tabs around items", "INVITE\t,\tACK\t, \t BYE", ",", {"INVITE", "ACK", "BYE"}, "INVITE, ACK, BYE"},
    {"separators only hold no item", ",,,", ",", {}, "", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE},
    {"separators and blanks hold no item", " , \t,", ",", {}, "", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE},
    {"other delimiter", "a;b,c", ";", {"a", "b,c"}, "a; b,c"},
    {"every delimiter character separates", "a,b;c", ",;", {"a", "b", "c"}, "a,; b,; c"},
    {"quoted comma stays inside its item", "x=\"1,2\",y", ",", {"x=\"1,2\"", "y"}, "x=\"1,2\", y"},
    {"unclosed quote takes the rest", "a,\"b,c", ",", {"a", "\"b,c"}, "a, \"b,c"},
    {"later quoted string keeps its comma",
     "a;x=\"1\";y=\"2,3\",b",
     ",",
     {"a;x=\"1\";y=\"2,3\"", "b"},
     "a;x=\"1\";y=\"2,3\", b"},
    {"escaped quote inside a later quoted string",
     "a=\"x\",b=\"y\\\",z\",c",
     ",",
     {"a=\"x\"", "b=\"y\\\",z\"", "c"},
     "a=\"x\", b=\"y\\\",z\", c"},
    // Tokens read no address: a comma between "<" and ">" separates them.
    {"brackets keep no comma for tokens", "<a,b>", ",", {"<a", "b>"}, "<a, b>"},
    {"bracket inside quotes opens nothing", "\"a<b\" <sip:h>,c", ",", {"\"a<b\" <sip:h>", "c"}, "\"a<b\" <sip:h>, c"},
    // A quoted item is the stretch of the text it spans, every byte kept.
    {"quoted run of separators is kept", "\"a,,b\",c", ",", {"\"a,,b\"", "c"}, "\"a,,b\", c"},
    {"quoted pieces keep the separator between them", "\"a,b\";c", ",;", {"\"a,b\"", "c"}, "\"a,b\",; c"},
    {"joined item as long as the text", "\"a;;b", ";,", {"\"a;;b"}, "\"a;;b"},
    {"empty delimiter keeps the text whole", "one two", "", {"one two"}, "one two"},
};

// Every row takes a list of its own, because Parse appends to what a list already holds and a
// shared one would carry items from row to row.
TEST(ASIPParserListParserTest, SplitsItemsAndWritesThemJoined) {
  for (const SplitCase& c : kSplit) {
    SCOPED_TRACE(c.name);
    CSIPSupportedParser* list = CSIPSupportedParser::GetAvailable();
    // Has to come before Parse, which cuts the text with it; ToString then joins with the same
    // string.
    list->SetParserStringDelimiter(c.delimiter);
    EXPECT_EQ(list->Parse(c.text), c.code);
    EXPECT_EQ(Items(*list), c.items);
    EXPECT_EQ(list->ToString(), c.written);
    list->Release();
  }
}

// A failed Parse leaves the earlier elements alone, and a successful one adds behind them: "A",
// then the rejected empty text, then "B" gives "A, B".
TEST(ASIPParserListParserTest, EmptyTextIsRejectedAndSecondParseAppends) {
  CSIPSupportedParser* list = CSIPSupportedParser::GetAvailable();
  ASSERT_EQ(list->Parse("A"), SIP_ERR_SUCCESS);
  EXPECT_EQ(list->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  EXPECT_EQ(list->ToString(), "A");
  ASSERT_EQ(list->Parse("B"), SIP_ERR_SUCCESS);
  EXPECT_EQ(list->ToString(), "A, B");
  list->Release();
}

// In this form each element gets the header name, a colon, a blank, its text and a line feed, and
// the delimiter is not written. The flag is looked at when the text is made, so switching it on a
// filled list needs no new Parse.
TEST(ASIPParserListParserTest, WritesOneHeaderLinePerElement) {
  CSIPRequireParser* list = CSIPRequireParser::GetAvailable();
  list->SetCreateStringInMultipleHeaderFormat(true);
  // With no element there is no bare "Require: " line either.
  EXPECT_EQ(list->ToString(), "");
  ASSERT_EQ(list->Parse("a, b"), SIP_ERR_SUCCESS);
  EXPECT_EQ(list->ToString(), "Require: a\nRequire: b\n");
  list->SetCreateStringInMultipleHeaderFormat(false);
  EXPECT_EQ(list->ToString(), "a, b");
  list->Release();
}

// No element means no separator to take back off the end. The ";;;" row matters for a writer that
// trims the last delimiter by length, since it would be trimming more characters than were
// written.
TEST(ASIPParserListParserTest, EmptyListWritesNothingWhateverTheDelimiter) {
  for (const char* delimiter : {",", "", ";;;"}) {
    SCOPED_TRACE(delimiter);
    CSIPSupportedParser* list = CSIPSupportedParser::GetAvailable();
    list->SetParserStringDelimiter(delimiter);
    EXPECT_EQ(list->ToString(), "");
    list->SetCreateStringInMultipleHeaderFormat(true);
    EXPECT_EQ(list->ToString(), "");
    list->Release();
  }
}

TEST(ASIPParserListParserTest, AddAndReleaseElements) {
  CSIPSupportedParser* list = CSIPSupportedParser::GetAvailable();
  CSIPSupportedParser* other = CSIPSupportedParser::GetAvailable();
  ASSERT_EQ(list->Parse("a,b,c"), SIP_ERR_SUCCESS);
  ASSERT_EQ(other->Parse("x"), SIP_ERR_SUCCESS);
  // Points at "b", the second of three elements. The list still owns it.
  ASIPParser* middle = *std::next(list->GetSIPParserList().begin());

  // A null element counts as success yet adds nothing, so the size stays at 3.
  EXPECT_EQ(list->AddSIPParser(NULL), SIP_ERR_SUCCESS);
  EXPECT_EQ(list->GetSIPParserList().size(), 3u);

  // From here on `middle` serves as a value to search for and must not be read through, as its
  // element has been given up.
  EXPECT_EQ(list->ReleaseSIPParser(middle), SIP_ERR_SUCCESS);
  EXPECT_EQ(Items(*list), (std::vector<std::string>{"a", "c"}));
  // The same pointer again, no pointer, and another list's element: nothing changes.
  EXPECT_EQ(list->ReleaseSIPParser(middle), SIP_PARSE_ERR_SIP_PARSER_OBJECT_NOT_FOUND);
  EXPECT_EQ(list->ReleaseSIPParser(NULL), SIP_PARSE_ERR_SIP_PARSER_OBJECT_NOT_FOUND);
  // The element is alive and valid but belongs to `other`. The list looks among its own elements
  // and must leave a stranger where it is, which the check of `other` below confirms.
  EXPECT_EQ(list->ReleaseSIPParser(other->GetSIPParserList().front()), SIP_PARSE_ERR_SIP_PARSER_OBJECT_NOT_FOUND);
  EXPECT_EQ(Items(*list), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(Items(*other), (std::vector<std::string>{"x"}));

  // An added element goes to the end and is released with the list.
  CSIPStringDataParser* added = CSIPStringDataParser::GetAvailable();
  // Gives the element its text directly, without going through Parse.
  added->SetStringData("z");
  EXPECT_EQ(list->AddSIPParser(added), SIP_ERR_SUCCESS);
  EXPECT_EQ(list->ToString(), "a, c, z");
  other->Release();
  list->Release();
}

// Gives the GetAvailable of each class one common signature that returns the base pointer, so that
// a single table can hold a maker for every class.
template <class T>
ASIPParser* Make() {
  return T::GetAvailable();
}

// `value` has to be text that the made class parses successfully, because the test stops at the
// first one that fails.
struct ForeignElementCase {
  const char* name;
  ASIPParser* (*make)();
  const char* value;
};

// Elements of other classes than the list's own, derived classes among
// them: each is written exactly as its own ToString writes it.
const ForeignElementCase kForeignElements[] = {
    {"address", Make<CSIPFromParser>, "\"Bo\" <sip:bo@h:5060;lr>;tag=1"},
    {"address under To", Make<CSIPToParser>, "<sip:al@h>;tag=2"},
    {"via-parm", Make<CSIPViaParmParser>, "SIP/2.0/UDP h:5060;branch=z9;rport"},
    {"call-id", Make<CSIPCallIDParser>, "abc@host"},
    {"cseq", Make<CSIPCSeqParser>, "7 INVITE"},
    {"uri", Make<CSIPURIParser>, "sip:u:p@h:1;b=2;a?x=1&y"},
    {"media type of a derived class", Make<CSIPContentTypeParser>, "text/plain;charset=utf-8"},
    {"credentials", Make<CSIPAuthorizationParser>, "Digest username=\"u\", realm=\"r\", opaque=\"o\""},
    {"credentials of a derived class", Make<CSIPProxyAuthorizationParser>, "Digest username=\"p\", nc=00000001"},
    {"challenge", Make<CSIPWWWAuthenticateParser>, "Digest realm=\"r\", nonce=\"n\", stale=FALSE"},
    {"list of addresses", Make<CSIPContactParser>, "<sip:a@h>, <sip:b@h>;q=0.5"},
    {"contact star", Make<CSIPContactParser>, "*"},
};

// Fills one list with elements of many classes, first for the joined form and then for the
// header-line form, and builds the expected text alongside. The joined form begins with the From
// address, a comma and a blank, then the To address.
TEST(ASIPParserListParserTest, ElementsOfAnyClassWriteTheirOwnText) {
  for (bool multiple : {false, true}) {
    CSIPSupportedParser* list = CSIPSupportedParser::GetAvailable();
    list->SetCreateStringInMultipleHeaderFormat(multiple);
    std::string expected;
    for (const ForeignElementCase& c : kForeignElements) {
      SCOPED_TRACE(c.name);
      ASIPParser* element = c.make();
      ASSERT_EQ(element->Parse(c.value), SIP_ERR_SUCCESS);
      // The expected text comes from the element and not from `c.value`, so the test stays right
      // where a class writes a value differently from how it read it.
      const std::string own = element->ToString();
      if (multiple) {
        // The name in front is that of the outer list, even when the element is an address, a
        // call-id or a list of another header.
        expected += list->GetHeaderName() + ": " + own + "\n";
      } else {
        // The separator goes before every element but the first. Empty `expected` marks the first
        // one, which holds as long as the first element writes some text.
        expected += (expected.empty() ? "" : ", ") + own;
      }
      // The list takes the element over, which is why the loop does not release it.
      list->AddSIPParser(element);
    }
    EXPECT_EQ(list->ToString(), expected);
    list->Release();
  }
}

// The flag and the status are set after Parse, so the copy has to carry over the present state of
// the list and not just its elements.
TEST(ASIPParserListParserTest, CopyKeepsDelimiterFlagOrderAndStatus) {
  CSIPSupportedParser* source = CSIPSupportedParser::GetAvailable();
  source->SetParserStringDelimiter(";");
  ASSERT_EQ(source->Parse("a;b;c"), SIP_ERR_SUCCESS);
  source->SetCreateStringInMultipleHeaderFormat(true);
  source->SetMessageDataStatus(7);

  ASIPParserListParser* copy = source->Copy();
  ASSERT_NE(copy, nullptr);
  // Copy returns the base type; the cast shows that the object behind it has the class of the
  // source.
  EXPECT_NE(dynamic_cast<CSIPSupportedParser*>(copy), nullptr);
  // Different first pointers mean the elements were copied and not shared.
  EXPECT_NE(copy->GetSIPParserList().front(), source->GetSIPParserList().front());
  // The source goes before the copy is read, so a copy that leaned on the source's elements would
  // fail in the checks below.
  source->Release();

  EXPECT_EQ(copy->GetParserStringDelimiter(), ";");
  EXPECT_TRUE(copy->GetCreateStringInMultipleHeaderFormat());
  EXPECT_EQ(copy->GetMessageDataStatus(), 7);
  EXPECT_EQ(Items(*copy), (std::vector<std::string>{"a", "b", "c"}));
  copy->Release();
}

// Works on stack objects, because the using-declaration in ReversibleRequire is what makes the
// protected method callable. These lists are not released by hand; their destructors end them.
TEST(ASIPParserListParserTest, ReverseCopyReversesOrderAndKeepsDelimiterAndFlag) {
  ReversibleRequire source;
  source.SetParserStringDelimiter(";");
  ASSERT_EQ(source.Parse("a;b;c"), SIP_ERR_SUCCESS);
  source.SetCreateStringInMultipleHeaderFormat(true);

  ReversibleRequire target;
  // Gives the target something to lose: "old" must be gone afterwards, as ReverseCopy replaces the
  // contents where Parse would append.
  ASSERT_EQ(target.Parse("old"), SIP_ERR_SUCCESS);
  target.ReverseCopy(source);
  EXPECT_EQ(Items(target), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(target.GetParserStringDelimiter(), ";");
  EXPECT_TRUE(target.GetCreateStringInMultipleHeaderFormat());
  EXPECT_EQ(Items(source), (std::vector<std::string>{"a", "b", "c"}));

  // Onto itself it reverses in place and loses nothing.
  source.ReverseCopy(source);
  EXPECT_EQ(Items(source), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(source.GetParserStringDelimiter(), ";");
}

// An element that rejects the text "bad" and counts the objects alive.
const long kRejected = 0x0BAD;
// Differs from kRejected, so a test can tell whether Parse passed on the code of the element or
// that of the query for a new element.
const long kNotCreated = 0x0C0DE;

// Both constructors count up and the destructor counts down, so `s_iAlive` is the number of probes
// in existence. The counters are static because the list creates the probes itself and the tests
// hold no pointer to them.
class ProbeElement : public ASIPParser {
 public:
  static int s_iAlive;
  static int s_iParsed;

  ProbeElement() { ++s_iAlive; }
  // Has to count as well: an uncounted copy would still lower the number when destroyed.
  ProbeElement(const ProbeElement& other) : ASIPParser(other), m_strText(other.m_strText) { ++s_iAlive; }
  ~ProbeElement() override { --s_iAlive; }

  // Deletes at once, with no pool in between, so a released probe shows in `s_iAlive` immediately.
  // It also means a probe must come from new.
  void Release() override { delete this; }
  ASIPParser* Copy() override { return new ProbeElement(*this); }
  long Parse(const std::string& text) override {
    // Counted before the text is looked at, so a rejected text is included.
    ++s_iParsed;
    if (text == "bad") return kRejected;
    m_strText = text;
    return SIP_ERR_SUCCESS;
  }
  std::string ToString() const override { return m_strText; }

 private:
  std::string m_strText;
};

// Static members need this one definition; the fixture sets both back to zero before each test.
int ProbeElement::s_iAlive = 0;
int ProbeElement::s_iParsed = 0;

// A list of probes whose pool runs dry after `queries` elements.
class ProbeList : public ASIPParserListParser {
 public:
  explicit ProbeList(int queries) : m_iQueriesLeft(queries) {}

  void Release() override { delete this; }
  ASIPParserListParser* Copy() override { return new ProbeList(*this); }
  std::string GetHeaderName() const override { return "Probe"; }
  // Clears the output before anything can fail, so the caller finds a null pointer next to the
  // error code and not a leftover one.
  long QueryAvailableParser(ASIPParser** out) override {
    *out = NULL;
    // Tests the old value and then lowers it. ProbeList(1) sees 1 on the first query and creates a
    // probe, sees 0 on the second and fails, and keeps failing below zero.
    if (m_iQueriesLeft-- <= 0) return kNotCreated;
    *out = new ProbeElement;
    return SIP_ERR_SUCCESS;
  }

 private:
  int m_iQueriesLeft;
};

// The counters outlive a single test, so the exact numbers expected below hold only if each test
// starts from zero.
class ListFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProbeElement::s_iAlive = 0;
    ProbeElement::s_iParsed = 0;
  }
};

TEST_F(ListFailureTest, FailingMiddleElementReturnsItsCodeAndKeepsEarlierOnes) {
  {
    // Lives in an inner block so that its destructor has run before the last check of `s_iAlive`.
    // Ten queries are more than the three used, so the failure comes from the element and not from
    // the supply.
    ProbeList list(10);
    ASSERT_EQ(list.Parse("held"), SIP_ERR_SUCCESS);
    EXPECT_EQ(list.Parse("one,bad,three"), kRejected);
    // There is no rollback: "held" from the first Parse and "one" from the failing Parse both
    // stay.
    EXPECT_EQ(Items(list), (std::vector<std::string>{"held", "one"}));
    EXPECT_EQ(ProbeElement::s_iParsed, 3);  // "three" is never looked at
    EXPECT_EQ(ProbeElement::s_iAlive, 2);   // the rejected element was given back
  }
  EXPECT_EQ(ProbeElement::s_iAlive, 0);
}

// The supply covers "one" alone. The query for the second element fails before there is a probe to
// parse "two", so a single parse is counted.
TEST_F(ListFailureTest, ElementThatCannotBeHadStopsTheParse) {
  ProbeList list(1);
  EXPECT_EQ(list.Parse("one,two,three"), kNotCreated);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"one"}));
  EXPECT_EQ(ProbeElement::s_iParsed, 1);
}

}  // namespace
