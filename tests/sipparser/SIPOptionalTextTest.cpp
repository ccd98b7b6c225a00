// Optional text fields: a text a holder cannot keep whole is refused.
#include "SIPOptionalText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "SIPParserErrorCodes.h"

namespace {

using namespace SIPParserFW;

// Lengths of 4 GiB and more, handed over with a buffer of a few bytes: the
// refusal must come before a byte is read, so no such text is ever built.
TEST(SIPOptionalTextTest, TextOfFourGibibytesOrMoreIsRefusedNotCut) {
  const char small[] = "kept";
  const std::size_t tooLong[] = {kMaxOptionalTextLength + 1, kMaxOptionalTextLength + 1 + sizeof small,
                                 static_cast<std::size_t>(-1)};
  for (std::size_t length : tooLong) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(FitsOptionalText(length));
    CoreFW::CMessageData* absent = nullptr;
    EXPECT_EQ(SetOptionalText(absent, small, length), SIP_PARSE_ERR_TEXT_TOO_LONG);
    EXPECT_EQ(absent, nullptr);  // still absent

    CoreFW::CMessageData* present = nullptr;
    ASSERT_EQ(SetOptionalText(present, std::string("before")), SIP_ERR_SUCCESS);
    EXPECT_EQ(SetOptionalText(present, small, length), SIP_PARSE_ERR_TEXT_TOO_LONG);
    EXPECT_EQ(GetOptionalText(present), "before");  // what was held stays
    ReleaseOptionalText(present);
  }
  EXPECT_TRUE(FitsOptionalText(kMaxOptionalTextLength));
  CoreFW::CMessageData* holder = nullptr;
  EXPECT_EQ(SetOptionalText(holder, small, 2), SIP_ERR_SUCCESS);
  EXPECT_EQ(GetOptionalText(holder), "ke");
  ReleaseOptionalText(holder);
}

}  // namespace
