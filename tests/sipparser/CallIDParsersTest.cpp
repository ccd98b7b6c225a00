// Call-ID values, their generation, and the In-Reply-To list of them.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <string>

#include "CPoolObject.h"
#include "CSIPCallIDParser.h"
#include "CSIPInReplyToParser.h"
#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using CallIDPool = CoreFW::CPoolObject<CSIPCallIDParser>;
using InReplyToPool = CoreFW::CPoolObject<CSIPInReplyToParser>;

// Checks how a Call-ID is split into id and host and written back, how new ones are generated, and
// how the In-Reply-To parser holds a comma list of them. Parsing starts with a table on fresh
// objects; the later tests reuse, copy, pool or generate values. Trimming is the list's work: a
// Call-ID parsed on its own keeps its blanks. Both classes have static pools and allocation modes,
// which TearDown empties and resets so that no test inherits them.
class CallIDTest : public ::testing::Test {
 protected:
  static void SetPooling(CoreFW::_EnumObjectAllocationType type) {
    CallIDPool::SetObjectAllocationType(type);
    InReplyToPool::SetObjectAllocationType(type);
  }

  // The list class goes first, because its objects own Call-ID elements that return to the second
  // pool.
  void TearDown() override {
    InReplyToPool::ReleaseAllocatedObjects();
    CallIDPool::ReleaseAllocatedObjects();
    SetPooling(OBJECT_ALLOCATION_NEW);
  }
};

// 8-4-4-4-12 lower-case hexadecimal groups, version nibble 4, variant bits 10.
bool IsVersion4UUID(const std::string& text) {
  // Checked first, since it keeps all the fixed indexes below within the string.
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = text[i];
    // Catches both errors at once: a missing dash at one of the four positions, and a dash
    // anywhere else.
    if (dash != (c == '-')) return false;
    if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  // Index 14 starts the third group and holds the version. Index 19 starts the fourth; 8, 9, a and
  // b are the hexadecimal digits whose top two bits are 10.
  return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

struct CallIDCase {
  const char* text;
  long code;
  const char* callID;
  // Empty for a missing host and for an empty one; the written text differs, "abc123" against
  // "abc@".
  const char* host;
  const char* written;
};

// The first "@" splits, so "a@b@c" gives id "a" and host "b@c". Neither part has to be non-empty,
// and blanks are kept.
const CallIDCase kCallID[] = {
    {"abc123@h1", SIP_ERR_SUCCESS, "abc123", "h1", "abc123@h1"},
    {"abc123", SIP_ERR_SUCCESS, "abc123", "", "abc123"},
    {"abc@", SIP_ERR_SUCCESS, "abc", "", "abc@"},  // an empty host is still written
    {"@h", SIP_ERR_SUCCESS, "", "h", "@h"},
    {"a@b@c", SIP_ERR_SUCCESS, "a", "b@c", "a@b@c"},
    {" x @ y ", SIP_ERR_SUCCESS, " x ", " y ", " x @ y "},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "", "", ""},
};

TEST_F(CallIDTest, SplitsAtTheFirstAtSignAndWritesBackUnchanged) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SetPooling(type);
    for (const CallIDCase& c : kCallID) {
      SCOPED_TRACE(std::string(c.text) + (type == OBJECT_ALLOCATION_POOL ? " (pooled)" : ""));
      CSIPCallIDParser* parser = CSIPCallIDParser::GetAvailable();
      EXPECT_EQ(parser->Parse(c.text), c.code);
      EXPECT_EQ(parser->GetCallID(), c.callID);
      EXPECT_EQ(parser->GetHost(), c.host);
      EXPECT_EQ(parser->ToString(), c.written);
      EXPECT_EQ(parser->GetHeaderName(), "Call-ID");
      parser->Release();
    }
  }
}

// A text without "@" leaves the old host in place, so "y" is written as "y@h". "z@" does replace
// it, with an empty host, and a failed parse changes nothing.
TEST_F(CallIDTest, ReusedObjectKeepsTheHostTheNewTextLacks) {
  CSIPCallIDParser* parser = CSIPCallIDParser::GetAvailable();
  ASSERT_EQ(parser->Parse("x@h"), SIP_ERR_SUCCESS);
  ASSERT_EQ(parser->Parse("y"), SIP_ERR_SUCCESS);
  EXPECT_EQ(parser->ToString(), "y@h");
  ASSERT_EQ(parser->Parse("z@"), SIP_ERR_SUCCESS);
  EXPECT_EQ(parser->ToString(), "z@");
  EXPECT_EQ(parser->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
  EXPECT_EQ(parser->ToString(), "z@");
  parser->Release();
}

TEST_F(CallIDTest, CopyIsIndependentAndPooledObjectComesBackEmpty) {
  SetPooling(OBJECT_ALLOCATION_POOL);
  CSIPCallIDParser* parser = CSIPCallIDParser::GetAvailable();
  ASSERT_EQ(parser->Parse("id@host"), SIP_ERR_SUCCESS);
  ASIPParser* copy = parser->Copy();
  ASSERT_NE(copy, nullptr);
  parser->SetHost("changed");
  // Released before the copy is read; the changed host and the cleared object must not show in the
  // copy.
  parser->Release();
  EXPECT_EQ(copy->ToString(), "id@host");

  CSIPCallIDParser* again = CSIPCallIDParser::GetAvailable();
  EXPECT_EQ(again, parser);
  EXPECT_EQ(again->ToString(), "");
  ASSERT_EQ(again->Parse("fresh"), SIP_ERR_SUCCESS);
  EXPECT_EQ(again->ToString(), "fresh");  // no host left over from before
  again->Release();
  copy->Release();
}

// With no host the result is the bare 36-character UUID and has no "@". The set drops duplicates,
// so 64 entries mean that 64 calls gave 64 different values.
TEST_F(CallIDTest, GeneratedValuesAreVersion4UUIDsWithTheHost) {
  std::set<std::string> seen;
  for (int i = 0; i < 64; ++i) {
    std::string bare = CSIPCallIDParser::GenerateCallID("");
    EXPECT_TRUE(IsVersion4UUID(bare)) << bare;
    seen.insert(bare);
  }
  EXPECT_EQ(seen.size(), 64u);

  std::string withHost = CSIPCallIDParser::GenerateCallID("h");
  // 36 characters of UUID, the "@" and the one-letter host make 38.
  ASSERT_EQ(withHost.size(), 38u);
  EXPECT_TRUE(IsVersion4UUID(withHost.substr(0, 36))) << withHost;
  EXPECT_EQ(withHost.substr(36), "@h");

  CSIPCallIDParser* parser = CSIPCallIDParser::GetAvailable();
  ASSERT_EQ(parser->Parse(withHost), SIP_ERR_SUCCESS);
  EXPECT_EQ(parser->GetCallID(), withHost.substr(0, 36));
  EXPECT_EQ(parser->GetHost(), "h");
  parser->Release();
}

TEST_F(CallIDTest, InReplyToTrimsEachCallID) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SCOPED_TRACE(type);
    SetPooling(type);
    CSIPInReplyToParser* list = CSIPInReplyToParser::GetAvailable();
    EXPECT_EQ(list->GetHeaderName(), "In-Reply-To");
    EXPECT_EQ(list->Parse(""), SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE);
    // The list strips the blank before b and the tabs around the second comma before an element
    // sees its text; otherwise the host would be "h\t".
    ASSERT_EQ(list->Parse("a@h, b@h\t,\tc"), SIP_ERR_SUCCESS);
    ASSERT_EQ(list->GetSIPParserList().size(), 3u);
    auto* second = dynamic_cast<CSIPCallIDParser*>(*std::next(list->GetSIPParserList().begin()));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCallID(), "b");
    EXPECT_EQ(second->GetHost(), "h");
    EXPECT_EQ(list->ToString(), "a@h, b@h, c");

    ASIPParserListParser* copy = list->Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<CSIPInReplyToParser*>(copy), nullptr);
    list->Release();
    EXPECT_EQ(copy->ToString(), "a@h, b@h, c");
    copy->Release();
    if (type == OBJECT_ALLOCATION_POOL) {
      // Three elements from the parsed list and three from its copy. The copy was made while the
      // first three were still in use, so it could not reuse them.
      EXPECT_EQ(CallIDPool::GetObjectPoolSize(), 6);  // every element went back
    }
  }
}

}  // namespace
