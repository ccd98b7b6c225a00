// Parameter lists and their name/value pairs.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "CPoolObject.h"
#include "CSIPParam.h"
#include "CSIPParamListParser.h"
#include "SIPParserErrorCodes.h"
#include "support/PoolsRunDry.h"

namespace {

using namespace SIPParserFW;
using namespace std::string_literals;
using ListPool = CoreFW::CPoolObject<CSIPParamListParser>;
using ParamPool = CoreFW::CPoolObject<CSIPParam>;
using Entries = std::vector<std::pair<std::string, std::string>>;

using testsupport::PoolsRunDry;

// The pools are reached through static calls, so a test that switches them to pooling would change
// the tests that run after it. TearDown resets both, and googletest calls it even when a failed
// ASSERT ended the test body early.
class ParamListTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ListPool::ReleaseAllocatedObjects();
    ListPool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
    ParamPool::ReleaseAllocatedObjects();
    ParamPool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }

  // The size check rules out extra entries and the lookups check the expected ones. Both are
  // needed: a missing name reads as an empty value, so a lookup alone cannot tell a lost "lr" from
  // a held one. Order is not checked here; the tests compare ToString for that. The list must not
  // be null.
  static void ExpectEntries(const CSIPParamListParser* list, const Entries& entries) {
    EXPECT_EQ(list->GetParamListSize(), static_cast<int>(entries.size()));
    for (const auto& entry : entries) {
      SCOPED_TRACE("name \"" + entry.first + "\"");
      EXPECT_EQ(list->GetParameterValue(entry.first), entry.second);
    }
  }
};

struct ParseCase {
  const char* name;
  // A std::string rather than a C string, because one row holds a zero byte that would otherwise
  // end the text early.
  std::string text;
  const char* listDelimiter;
  const char* nameValueDelimiter;
  long code;
  Entries entries;
  std::string written;
};

const ParseCase kParse[] = {
    {"empty text", "", ";", "=", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, {}, ""},
    // A text that holds no item is as empty as "" (owners skip it).
    {"delimiters only", ";;;", ";", "=", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, {}, ""},
    {"delimiters and blanks only", " ; \t;= ", ";", "=", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, {}, ""},
    {"empty items skipped", ";;a=1;;", ";", "=", SIP_ERR_SUCCESS, {{"a", "1"}}, "a=1"},
    {"lr drops its value", "lr=on", ";", "=", SIP_ERR_SUCCESS, {{"lr", ""}}, "lr"},
    {"flag holds its name", "maddr", ";", "=", SIP_ERR_SUCCESS, {{"maddr", "maddr"}}, "maddr"},
    {"empty value", "a=", ";", "=", SIP_ERR_SUCCESS, {{"a", ""}}, "a="},
    {"empty name", "=x", ";", "=", SIP_ERR_SUCCESS, {{"", "x"}}, "=x"},
    {"value equal to name", "a=a", ";", "=", SIP_ERR_SUCCESS, {{"a", "a"}}, "a"},
    {"value holds the delimiter", "a=b=c", ";", "=", SIP_ERR_SUCCESS, {{"a", "b=c"}}, "a=b=c"},
    {"escaped equals", "tag%3Dabc", ";", "=", SIP_ERR_SUCCESS, {{"tag", "abc"}}, "tag=abc"},
    {"escaped equals only with =", "tag%3Dabc", ";", ":", SIP_ERR_SUCCESS, {{"tag%3Dabc", "tag%3Dabc"}}, "tag%3Dabc"},
    {"blanks around name and value", " b = 2 ", ";", "=", SIP_ERR_SUCCESS, {{"b", "2"}}, "b=2"},
    // Tabs count as blanks, so a value written last on a header line reads
    // back the same when the line's end is trimmed.
    {"tabs are trimmed like blanks", "\tb=2\t;c\t", ";", "=", SIP_ERR_SUCCESS, {{"b", "2"}, {"c", "c"}}, "b=2; c"},
    {"duplicate keeps the first", "a=1;a=2", ";", "=", SIP_ERR_SUCCESS, {{"a", "1"}}, "a=1"},
    {"duplicate after trimming", "a=1; a =2", ";", "=", SIP_ERR_SUCCESS, {{"a", "1"}}, "a=1"},
    {"empty value keeps its entry", "a=;a=2", ";", "=", SIP_ERR_SUCCESS, {{"a", ""}}, "a="},
    {"names are case-sensitive", "A=1;a=2", ";", "=", SIP_ERR_SUCCESS, {{"A", "1"}, {"a", "2"}}, "A=1; a=2"},
    {"byte order of names",
     "b=1;B=2;a=3",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"B", "2"}, {"a", "3"}, {"b", "1"}},
     "B=2; a=3; b=1"},
    {"lr and flags in name order",
     "transport=udp;lr;maddr",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"lr", ""}, {"maddr", "maddr"}, {"transport", "udp"}},
     "lr; maddr; transport=udp"},
    {"quoted value holds a delimiter",
     "x=\"p;q\";y=1",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"x", "\"p;q\""}, {"y", "1"}},
     "x=\"p;q\"; y=1"},
    {"quoted value holds two delimiters",
     "x=\"p;q;r\";y=1",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"x", "\"p;q;r\""}, {"y", "1"}},
     "x=\"p;q;r\"; y=1"},
    {"unclosed quote takes the rest", "x=\"p;y=1", ";", "=", SIP_ERR_SUCCESS, {{"x", "\"p;y=1"}}, "x=\"p;y=1"},
    // A quoted value is the stretch of the text it spans, every byte kept.
    {"quoted run of delimiters is kept",
     "x=\"p;;q\";y=1",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"x", "\"p;;q\""}, {"y", "1"}},
     "x=\"p;;q\"; y=1"},
    {"quoted pieces keep the delimiter between them",
     "x=\"p,q\";y=1",
     ",;",
     "=",
     SIP_ERR_SUCCESS,
     {{"x", "\"p,q\""}, {"y", "1"}},
     "x=\"p,q\",; y=1"},
    {"quoted mixed run of delimiters is kept",
     "x=\"p;,;q\",y=1",
     ",;",
     "=",
     SIP_ERR_SUCCESS,
     {{"x", "\"p;,;q\""}, {"y", "1"}},
     "x=\"p;,;q\",; y=1"},
    {"backslash escapes the joined delimiter",
     "x=\"p\\;q\";y=1",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"x", "\"p\\;q\""}, {"y", "1"}},
     "x=\"p\\;q\"; y=1"},
    {"escaped quote does not close",
     "x=\"a\\\";b\";c=1",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"c", "1"}, {"x", "\"a\\\";b\""}},
     "c=1; x=\"a\\\";b\""},
    {"lr value takes its quoted pieces, then is dropped", "lr=\"a;b=2", ";", "=", SIP_ERR_SUCCESS, {{"lr", ""}}, "lr"},
    {"later quoted string keeps its delimiter",
     "a=\"x\" \"y;z\";b=1",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"a", "\"x\" \"y;z\""}, {"b", "1"}},
     "a=\"x\" \"y;z\"; b=1"},
    {"flag with a quoted delimiter stays one flag",
     "\"p;q\";b=1",
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"\"p;q\"", "\"p;q\""}, {"b", "1"}},
     "\"p;q\"; b=1"},
    {"items of blanks and tabs are skipped", " ;\t; = ;a=1; ", ";", "=", SIP_ERR_SUCCESS, {{"a", "1"}}, "a=1"},
    {"header list",
     "subject=x&priority=urgent",
     "&",
     "=",
     SIP_ERR_SUCCESS,
     {{"priority", "urgent"}, {"subject", "x"}},
     "priority=urgent& subject=x"},
    {"comma list with quoted comma",
     "realm=\"a,b\",nonce=1",
     ",",
     "=",
     SIP_ERR_SUCCESS,
     {{"nonce", "1"}, {"realm", "\"a,b\""}},
     "nonce=1, realm=\"a,b\""},
    {"zero byte inside a value",
     "a=x\0y;b=2"s,
     ";",
     "=",
     SIP_ERR_SUCCESS,
     {{"a", "x\0y"s}, {"b", "2"}},
     "a=x\0y; b=2"s},
    {"no name/value delimiter", "a=1;b", ";", "", SIP_ERR_SUCCESS, {{"a=1", "a=1"}, {"b", "b"}}, "a=1; b"},
    {"no list delimiter", "a=1;b=2", "", "=", SIP_ERR_SUCCESS, {{"a", "1;b=2"}}, "a=1;b=2"},
};

// Each row gets a list of its own, because a parse adds to the entries already held and would mix
// the rows. Rows that expect an error code check the contents too: the list must have stayed
// empty.
TEST_F(ParamListTest, ParsesStoresAndWrites) {
  for (const ParseCase& c : kParse) {
    SCOPED_TRACE(c.name);
    CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Parse(c.text, c.listDelimiter, c.nameValueDelimiter), c.code);
    ExpectEntries(list, c.entries);
    EXPECT_EQ(list->ToString(), c.written);
    list->Release();
  }
}

TEST_F(ParamListTest, NewListIsEmptyAndNamesNoHeader) {
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  EXPECT_EQ(list->GetParamListSize(), 0);
  EXPECT_EQ(list->GetParametersDelimiter(), "");
  EXPECT_EQ(list->GetParamAndValueDelimiter(), "");
  EXPECT_TRUE(list->IsBlankAfterParametersDelimiter());
  EXPECT_EQ(list->ToString(), "");
  EXPECT_EQ(list->GetHeaderName(), "");
  list->Release();
}

// Parse with the text alone splits with the delimiters the list holds, here those given to the
// first call.
TEST_F(ParamListTest, LaterParsesAddWithTheHeldDelimiters) {
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  ASSERT_EQ(list->Parse("a=1;b=2", ";", "="), SIP_ERR_SUCCESS);
  EXPECT_EQ(list->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  // "b" is already held with 2, so "b=3" is dropped without an error and "c=4" is added.
  // AddParameter reports such a duplicate; Parse does not.
  EXPECT_EQ(list->Parse("b=3;c=4"), SIP_ERR_SUCCESS);
  ExpectEntries(list, {{"a", "1"}, {"b", "2"}, {"c", "4"}});

  // Entries already stored are not split anew. With "&" the next text has no place to split, so it
  // is one item that parts at its first "=" into "d" and "5;e=6".
  list->SetParametersDelimiter("&");
  EXPECT_EQ(list->Parse("d=5;e=6"), SIP_ERR_SUCCESS);
  ExpectEntries(list, {{"a", "1"}, {"b", "2"}, {"c", "4"}, {"d", "5;e=6"}});
  list->Release();
}

// One AddParameter call and the state expected right after it. Rows run in order on one list and
// may build on each other: "b" is accepted with 5, then refused with 6.
struct AddCase {
  const char* name;
  const char* value;
  long code;
  const char* key;     // the name as stored
  const char* stored;  // the value held under it afterwards
};

// Added, in order, to a list parsed from "a=1;lr;f;e=".
const AddCase kAdd[] = {
    {"a", "3", SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER, "a", "1"},
    {" a ", "3", SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER, "a", "1"},
    {"f", "g", SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER, "f", "f"},
    {"lr", "x", SIP_ERR_SUCCESS, "lr", ""},
    {"e", "9", SIP_ERR_SUCCESS, "e", ""},
    {"A", "1", SIP_ERR_SUCCESS, "A", "1"},
    {" b ", " 5 ", SIP_ERR_SUCCESS, "b", "5"},
    {"b", "6", SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER, "b", "5"},
};

// A name is refused when it is held with a non-empty value. "f" is refused because a flag holds
// its own name as value; "lr" and "e" hold nothing, so adding them succeeds yet leaves the entry
// as it was. A success code is therefore no proof that the given value was stored.
TEST_F(ParamListTest, AddParameterRejectsNamesHeldWithAValue) {
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  ASSERT_EQ(list->Parse("a=1;lr;f;e=", ";", "="), SIP_ERR_SUCCESS);
  for (const AddCase& c : kAdd) {
    SCOPED_TRACE(std::string("add \"") + c.name + "\" = \"" + c.value + "\"");
    EXPECT_EQ(list->AddParameter(c.name, c.value), c.code);
    EXPECT_EQ(list->GetParameterValue(c.key), c.stored);
  }
  // The parse gives four names, and of the additions only "A" and "b" bring new ones: 4 + 2 = 6.
  EXPECT_EQ(list->GetParamListSize(), 6);
  // Lookups take the name exactly as given.
  EXPECT_EQ(list->GetParameterValue(" a"), "");
  EXPECT_EQ(list->GetParameterValue("B"), "");
  // Uppercase sorts first by byte value. "e" keeps its "=" before an empty value, while "lr" is
  // written bare.
  EXPECT_EQ(list->ToString(), "A=1; a=1; b=5; e=; f; lr");
  list->Release();
}

TEST_F(ParamListTest, OwnerCanJoinItemsWithoutBlanks) {
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  // Parse takes delimiters but leaves this setting alone, so it can be made before the first text
  // is read.
  list->SetBlankAfterParametersDelimiter(false);
  ASSERT_EQ(list->Parse("transport=udp;lr;maddr", ";", "="), SIP_ERR_SUCCESS);
  EXPECT_FALSE(list->IsBlankAfterParametersDelimiter());
  EXPECT_EQ(list->ToString(), "lr;maddr;transport=udp");

  // The copy has to take over the blank setting; with the default it would write "lr; maddr;
  // transport=udp". It is an object of its own and needs its own Release.
  CSIPParamListParser* copy = static_cast<CSIPParamListParser*>(list->Copy());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ToString(), "lr;maddr;transport=udp");
  copy->Release();
  list->Release();

  CSIPParamListParser* headers = CSIPParamListParser::GetAvailable();
  headers->SetBlankAfterParametersDelimiter(false);
  headers->Parse("subject=x&priority=urgent", "&", "=");
  EXPECT_EQ(headers->ToString(), "priority=urgent&subject=x");
  headers->Release();
}

TEST_F(ParamListTest, CopyIsIndependentOfItsSource) {
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  // The list delimiter is a comma, so the whole text is one item: name "a", value "1;lr;maddr".
  ASSERT_EQ(list->Parse("a=1;lr;maddr", ",", "="), SIP_ERR_SUCCESS);
  list->SetMessageDataStatus(4);
  CSIPParamListParser* copy = static_cast<CSIPParamListParser*>(list->Copy());
  ASSERT_NE(copy, nullptr);
  // The source is changed and released before the copy is read, so entries shared by the two would
  // show as an extra "z" or a lost value.
  list->AddParameter("z", "26");
  list->Release();

  ExpectEntries(copy, {{"a", "1;lr;maddr"}});
  EXPECT_EQ(copy->GetParametersDelimiter(), ",");
  EXPECT_EQ(copy->GetParamAndValueDelimiter(), "=");
  EXPECT_EQ(copy->GetMessageDataStatus(), 4);
  // No delimiters are passed, so the text splits into "b" and "c" through the copied comma.
  EXPECT_EQ(copy->Parse("b=2,c=3"), SIP_ERR_SUCCESS);
  EXPECT_EQ(copy->ToString(), "a=1;lr;maddr, b=2, c=3");
  copy->Release();
}

TEST_F(ParamListTest, PairCopyIsDeep) {
  CSIPParam* param = CSIPParam::GetAvailable("ttl", "16");
  ASSERT_NE(param, nullptr);
  CSIPParam* copy = static_cast<CSIPParam*>(param->Copy());
  ASSERT_NE(copy, nullptr);
  // Changing the source first would expose a copy that merely points at the same name and value.
  param->SetParameter("ttl", "1");
  param->Release();
  EXPECT_EQ(copy->GetParameterName(), "ttl");
  EXPECT_EQ(copy->GetParameterValue(), "16");
  copy->Release();
}

// Pair counts traced: "a", "b" and "lr" take three, and the second "lr" takes a fourth that is not
// kept, so four are allocated and one is free. Releasing the list gives back its three pairs as
// well, which makes four free.
TEST_F(ParamListTest, PooledListsAndPairsComeBackEmpty) {
  ListPool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  ParamPool::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  ASSERT_TRUE(list->IsPooled());
  // Settings unlike the defaults, so the checks on the reused list can tell a real reset from
  // values left over.
  list->SetBlankAfterParametersDelimiter(false);
  list->SetMessageDataStatus(7);
  ASSERT_EQ(list->Parse("a=1;b=2;lr", ";", "="), SIP_ERR_SUCCESS);
  // The pair made for a second "lr" goes back to its pool at once.
  EXPECT_EQ(list->AddParameter("lr", ""), SIP_ERR_SUCCESS);
  EXPECT_EQ(ParamPool::GetObjectAllocatedSize(), 4);
  EXPECT_EQ(ParamPool::GetObjectPoolSize(), 1);
  list->Release();
  EXPECT_EQ(ListPool::GetObjectPoolSize(), 1);
  EXPECT_EQ(ParamPool::GetObjectPoolSize(), 4);

  CSIPParamListParser* again = CSIPParamListParser::GetAvailable();
  // The pool holds a single list, so the next request must return that object; the checks below
  // thus look at a reused list, not a new one.
  EXPECT_EQ(again, list);
  EXPECT_EQ(again->GetParamListSize(), 0);
  EXPECT_EQ(again->GetParametersDelimiter(), "");
  EXPECT_EQ(again->GetParamAndValueDelimiter(), "");
  EXPECT_TRUE(again->IsBlankAfterParametersDelimiter());
  EXPECT_EQ(again->GetMessageDataStatus(), 0);

  CSIPParam* pair = CSIPParam::GetAvailable();
  EXPECT_TRUE(pair->IsPooled());
  EXPECT_EQ(pair->GetParameterName(), "");
  EXPECT_EQ(pair->GetParameterValue(), "");
  pair->Release();

  // Pairs are taken from the pool again, not made anew.
  ASSERT_EQ(again->Parse("x=1;y=2", ";", "="), SIP_ERR_SUCCESS);
  EXPECT_EQ(again->ToString(), "x=1; y=2");
  EXPECT_EQ(ParamPool::GetObjectAllocatedSize(), 4);
  again->Release();
}

// PoolsRunDry takes the number of objects that can still be had. With 1, "b" gets its pair and "c"
// is left out, though Parse reports success. AddParameter does report the missing pair.
TEST_F(ParamListTest, NoPairFromThePoolSkipsTheItem) {
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  ASSERT_EQ(list->Parse("a=1", ";", "="), SIP_ERR_SUCCESS);
  {
    PoolsRunDry dry(1);
    EXPECT_EQ(list->Parse("b=2;c=3"), SIP_ERR_SUCCESS);
    EXPECT_EQ(list->AddParameter("d", "4"), SIP_PARSE_ERR_SIP_PARAM_OBJECT_NOT_CREATED);
    // The duplicate check comes before a pair is asked for.
    EXPECT_EQ(list->AddParameter("a", "5"), SIP_PARSE_ERR_SIP_DUPLICATE_PARAMETER);
    EXPECT_EQ(CSIPParam::GetAvailable("e", "5"), nullptr);
  }
  ExpectEntries(list, {{"a", "1"}, {"b", "2"}});
  EXPECT_EQ(list->ToString(), "a=1; b=2");
  list->Release();
}

// Copy returns null when no list can be had. When the list is made but its pairs are not, it
// returns a list of bare names: the size is still 2, lookups give empty values and ToString writes
// nothing. Comparing sizes would not reveal the loss.
TEST_F(ParamListTest, CopyWithoutPairsKeepsTheirNamesOnly) {
  CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
  ASSERT_EQ(list->Parse("a=1;b=2", ";", "="), SIP_ERR_SUCCESS);
  {
    PoolsRunDry dry(0);
    EXPECT_EQ(list->Copy(), nullptr);
  }
  CSIPParamListParser* copy = NULL;
  {
    // The list itself, then no pairs.
    PoolsRunDry dry(1);
    copy = static_cast<CSIPParamListParser*>(list->Copy());
  }
  ASSERT_NE(copy, nullptr);
  ExpectEntries(copy, {{"a", ""}, {"b", ""}});
  EXPECT_EQ(copy->ToString(), "");
  copy->Release();
  list->Release();
}

// An exhausted pool shows as a null pointer, so callers have to test the result before using it.
TEST_F(ParamListTest, NoListFromThePool) {
  PoolsRunDry dry(0);
  EXPECT_EQ(CSIPParamListParser::GetAvailable(), nullptr);
  EXPECT_EQ(CSIPParam::GetAvailable(), nullptr);
}

}  // namespace
