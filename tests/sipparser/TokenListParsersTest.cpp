// The seven token-list headers and their element, the string-data parser.
#include <gtest/gtest.h>

#include <string>

#include "CPoolObject.h"
#include "CSIPAllowParser.h"
#include "CSIPContentEncodingParser.h"
#include "CSIPContentLanguageParser.h"
#include "CSIPProxyRequireParser.h"
#include "CSIPRequireParser.h"
#include "CSIPStringDataParser.h"
#include "CSIPSupportedParser.h"
#include "CSIPUnSupportedParser.h"
#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;
using CoreFW::OBJECT_ALLOCATION_NEW;
using CoreFW::OBJECT_ALLOCATION_POOL;
using ElementPool = CoreFW::CPoolObject<CSIPStringDataParser>;

// Runs one typed suite over the token-list headers, each of which splits its text at a delimiter
// and keeps one string-data element per token. Lists and elements come from separate pools, so the
// fixture switches and empties both together. The tests follow a list from Parse through writing,
// copying and release to reuse. A table then checks the element alone, because the trimming of
// tokens is its work.
#define TOKEN_LIST_TRAITS(Traits, Class, Header) \
  struct Traits {                                \
    using Type = Class;                          \
    static const char* Name() { return Header; } \
  };

// The header text must be spelled as it is written in a message, since the multiple-header form
// prints it. That is why UnSupported carries "Unsupported".
TOKEN_LIST_TRAITS(Allow, CSIPAllowParser, "Allow")
TOKEN_LIST_TRAITS(ContentEncoding, CSIPContentEncodingParser, "Content-Encoding")
TOKEN_LIST_TRAITS(ContentLanguage, CSIPContentLanguageParser, "Content-Language")
TOKEN_LIST_TRAITS(ProxyRequire, CSIPProxyRequireParser, "Proxy-Require")
TOKEN_LIST_TRAITS(Require, CSIPRequireParser, "Require")
TOKEN_LIST_TRAITS(Supported, CSIPSupportedParser, "Supported")
TOKEN_LIST_TRAITS(UnSupported, CSIPUnSupportedParser, "Unsupported")

template <class Traits>
class TokenListParserTest : public ::testing::Test {
 protected:
  using T = typename Traits::Type;
  using Pool = CoreFW::CPoolObject<T>;

  // Changing only one of the two pools would leave lists and their elements allocated in different
  // ways, and the element count checked below would no longer hold.
  static void SetPooling(CoreFW::_EnumObjectAllocationType type) {
    Pool::SetObjectAllocationType(type);
    ElementPool::SetObjectAllocationType(type);
  }

  void TearDown() override {
    Pool::ReleaseAllocatedObjects();
    ElementPool::ReleaseAllocatedObjects();
    SetPooling(OBJECT_ALLOCATION_NEW);
  }
};

using AllTokenListClasses =
    ::testing::Types<Allow, ContentEncoding, ContentLanguage, ProxyRequire, Require, Supported, UnSupported>;
TYPED_TEST_SUITE(TokenListParserTest, AllTokenListClasses);

TYPED_TEST(TokenListParserTest, ParsesTrimmedTokensUnderItsHeaderName) {
  auto* list = TypeParam::Type::GetAvailable();
  EXPECT_EQ(list->GetHeaderName(), TypeParam::Name());
  ASSERT_EQ(list->Parse("first , second"), SIP_ERR_SUCCESS);
  ASSERT_EQ(list->GetSIPParserList().size(), 2u);
  // The list holds its elements through a base pointer, so the cast also proves which class Parse
  // created.
  auto* element = dynamic_cast<CSIPStringDataParser*>(list->GetSIPParserList().back());
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->GetStringData(), "second");
  EXPECT_EQ(list->ToString(), "first, second");
  // Switches ToString from one joined value without a name to a full line per token, each with the
  // header name and a line end.
  list->SetCreateStringInMultipleHeaderFormat(true);
  const std::string name = TypeParam::Name();
  EXPECT_EQ(list->ToString(), name + ": first\n" + name + ": second\n");
  list->Release();
}

TYPED_TEST(TokenListParserTest, CopyIsDeepAndOfTheSameClass) {
  auto* list = TypeParam::Type::GetAvailable();
  ASSERT_EQ(list->Parse("a,b"), SIP_ERR_SUCCESS);
  ASIPParserListParser* copy = list->Copy();
  ASSERT_NE(copy, nullptr);
  // Copy returns the list base type; a copy made by the base class alone would lose the header
  // name.
  EXPECT_NE(dynamic_cast<typename TypeParam::Type*>(copy), nullptr);
  list->Release();
  EXPECT_EQ(copy->ToString(), "a, b");
  EXPECT_EQ(copy->GetHeaderName(), TypeParam::Name());
  copy->Release();
}

// Each setting is moved off its default before Release, so a missed reset shows. A leftover ";"
// delimiter, for example, would make the next "a,b" a single token.
TYPED_TEST(TokenListParserTest, ReleaseResetsTheListWithPoolingOnAndOff) {
  for (auto type : {OBJECT_ALLOCATION_NEW, OBJECT_ALLOCATION_POOL}) {
    SCOPED_TRACE(type);
    TestFixture::SetPooling(type);
    auto* list = TypeParam::Type::GetAvailable();
    list->SetParserStringDelimiter(";");
    ASSERT_EQ(list->Parse("x;y"), SIP_ERR_SUCCESS);
    list->SetCreateStringInMultipleHeaderFormat(true);
    list->SetMessageDataStatus(4);
    list->Release();

    auto* again = TypeParam::Type::GetAvailable();
    EXPECT_EQ(again->IsPooled(), type == OBJECT_ALLOCATION_POOL);
    if (type == OBJECT_ALLOCATION_POOL) {
      // Holds because the pool was empty before this round, so the released list is the only one
      // to hand out.
      EXPECT_EQ(again, list);
      // Both elements went back to their own pool.
      EXPECT_EQ(ElementPool::GetObjectPoolSize(), 2);
    }
    // Checked in both modes: a new object and a reused one must look the same to the caller.
    EXPECT_TRUE(again->GetSIPParserList().empty());
    EXPECT_EQ(again->GetParserStringDelimiter(), ",");
    EXPECT_FALSE(again->GetCreateStringInMultipleHeaderFormat());
    EXPECT_EQ(again->GetMessageDataStatus(), 0);
    ASSERT_EQ(again->Parse("z"), SIP_ERR_SUCCESS);
    EXPECT_EQ(again->ToString(), "z");
    again->Release();
  }
}

// The target starts with "BYE" to show that assignment replaces its tokens and does not append.
// Assigning it to itself must not empty the list before copying from it, and releasing the source
// first shows that the elements are the target's own.
TEST(CSIPAllowParserTest, PublicAssignmentCopiesDeeply) {
  CSIPAllowParser* source = CSIPAllowParser::GetAvailable();
  CSIPAllowParser* target = CSIPAllowParser::GetAvailable();
  ASSERT_EQ(source->Parse("INVITE,ACK"), SIP_ERR_SUCCESS);
  ASSERT_EQ(target->Parse("BYE"), SIP_ERR_SUCCESS);
  *target = *source;
  *target = *target;
  source->Release();
  EXPECT_EQ(target->ToString(), "INVITE, ACK");
  target->Release();
}

// The data field is the text held after Parse, which for a refused text is the value set before
// it.
struct StringDataCase {
  const char* text;
  long code;
  const char* data;
};

// Trimming touches the ends only: "a b" keeps its inner blank, so an element does not check that
// its text is a single token.
const StringDataCase kStringData[] = {
    {"INVITE", SIP_ERR_SUCCESS, "INVITE"},
    {"  100rel  ", SIP_ERR_SUCCESS, "100rel"},
    // Blanks alone hold no token: as empty as "", nothing changes.
    {"   ", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "kept"},
    {"\ttimer ", SIP_ERR_SUCCESS, "\ttimer"},  // only spaces are trimmed
    {"a b", SIP_ERR_SUCCESS, "a b"},
    {"", SIP_PARSE_ERR_EMPTY_STRING_TO_PARSE, "kept"},
};

TEST(CSIPStringDataParserTest, StoresTheTextTrimmedOfSpaces) {
  for (const StringDataCase& c : kStringData) {
    SCOPED_TRACE(c.text);
    CSIPStringDataParser* data = CSIPStringDataParser::GetAvailable();
    data->SetStringData("kept");
    EXPECT_EQ(data->Parse(c.text), c.code);
    EXPECT_EQ(data->GetStringData(), c.data);
    EXPECT_EQ(data->ToString(), c.data);
    // An element has no header name of its own; the list supplies it when writing.
    EXPECT_EQ(data->GetHeaderName(), "");
    data->Release();
  }
}

}  // namespace
