/*
 * Runs the trimming, case and field-picking string helpers over tables of inputs and expected
 * results. The trimming and case helpers change their argument in place, so each call gets its own
 * copy of the input. A scoped trace prints the row in hand when a check on it fails.
 */
#include "CKvString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CoreFW::CKvString;

struct TrimCase {
  const char* text;
  const char* left;
  const char* right;
  const char* all;
};

// The space alone counts as a blank. Tabs and line ends stay, so " \r\n" loses just its first
// character.
const TrimCase kTrim[] = {
    {"", "", "", ""},
    {"word", "word", "word", "word"},
    {"   ", "", "", ""},
    {"  two words  ", "two words  ", "  two words", "two words"},
    {"\tword\t", "\tword\t", "\tword\t", "\tword\t"},
    {" a", "a", " a", "a"},
    {"a ", "a ", "a", "a"},
    {" \r\n", "\r\n", " \r\n", "\r\n"},
};

TEST(CKvStringTest, TrimsBlanksOnly) {
  for (const TrimCase& c : kTrim) {
    SCOPED_TRACE(std::string("[") + c.text + "]");
    std::string left = c.text, right = c.text, all = c.text;
    CKvString::TrimLeft(left);
    CKvString::TrimRight(right);
    CKvString::TrimAll(all);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(all, c.all);
  }
}

TEST(CKvStringTest, CaseChangesAsciiLettersAndKeepsHighBytes) {
  std::string text = "sip:Alice@Example.COM;lr=1 \xC3\xA9\xFF";
  std::string upper = text, lower = text;
  CKvString::ToUpper(upper);
  CKvString::ToLower(lower);
  EXPECT_EQ(upper, "SIP:ALICE@EXAMPLE.COM;LR=1 \xC3\xA9\xFF");
  EXPECT_EQ(lower, "sip:alice@example.com;lr=1 \xC3\xA9\xFF");
}

struct ParseCase {
  const char* text;
  const char* delimiter;
  int index;
  const char* field;
};

// The index counts the fields after the first delimiter: in "a, b ,c" index 0 gives "b" and index
// 1 gives "c", both without their spaces. A negative index acts as 0, and a field that does not
// exist gives an empty text.
const ParseCase kParse[] = {
    {"a, b ,c", ",", 0, "b"},
    {"a, b ,c", ",", 1, "c"},
    {"a, b ,c", ",", -5, "b"},
    {"a, b ,c", ",", 2, ""},   // past the last field
    {"a, b ,c", ",", 99, ""},  // far past it
    {"no delimiter", ",", 0, ""},
    {"name = value", "=", 0, "value"},
    {"trailing=", "=", 0, ""},
    {"a::b::c", "::", 1, "c"},
    {"a,b", "", 0, ""},  // empty delimiter
    {"", ",", 0, ""},
    {",,", ",", 0, ""},
};

TEST(CKvStringTest, ParsePicksTheTrimmedField) {
  for (const ParseCase& c : kParse) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.delimiter + " / " + std::to_string(c.index));
    EXPECT_EQ(CKvString::Parse(c.text, c.delimiter, c.index), c.field);
  }
}

}  // namespace
