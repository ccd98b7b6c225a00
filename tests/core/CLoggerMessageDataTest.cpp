/*
 * Checks the reference-counted log entry: its count, its fields, who owns its text, and the names
 * of the levels. An entry starts with one reference, Copy adds one and Release gives one back.
 * DeepCopy instead makes a separate entry with its own text and a count of one.
 */
#include "CLoggerMessageData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using CoreFW::CLoggerMessageData;
using CoreFW::FWTimeB64;

const FWTimeB64 kReceived = {1700000000, 123, 0, 0};

TEST(CLoggerMessageDataTest, CopyIsOneMoreReferenceToTheSameEntry) {
  CLoggerMessageData* entry = CLoggerMessageData::GetAvailable(0xFF01, CoreFW::LOG_LEVEL_WRN, "text", kReceived, 42);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetRetentionCount(), 1);
  EXPECT_EQ(entry->Copy(), entry);
  EXPECT_EQ(entry->GetRetentionCount(), 2);
  entry->Release();
  EXPECT_EQ(entry->GetRetentionCount(), 1);
  EXPECT_STREQ(entry->GetLogMessage(), "text");
  entry->Release();  // the last reference: back to the pool (here: deleted)
}

TEST(CLoggerMessageDataTest, FieldsTextAndDeepCopy) {
  FWTimeB64 before;
  CoreFW::FWGetTimeB64(before);
  char* buffer = new char[6];
  std::memcpy(buffer, "taken", 6);
  // The size 6 includes the closing zero, so the message length below is 5. The entry now owns the
  // buffer, and the test must not delete it.
  CLoggerMessageData* entry = CLoggerMessageData::GetAvailable(7, CoreFW::LOG_LEVEL_STEP, buffer, 6, kReceived, 9);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetLogMessage(), buffer) << "the buffer is taken over";
  EXPECT_EQ(entry->GetLogMessageLength(), 5u);
  EXPECT_EQ(entry->GetLogID(), 7u);
  EXPECT_EQ(entry->GetLogLevelType(), CoreFW::LOG_LEVEL_STEP);
  EXPECT_EQ(entry->GetThreadID(), 9u);
  EXPECT_EQ(entry->GetLogMessageReceivedTime().time, kReceived.time);
  EXPECT_EQ(entry->GetLogMessageReceivedTime().millitm, kReceived.millitm);
  EXPECT_GE(entry->GetLogObjectCreationTime().time, before.time);

  CLoggerMessageData* copy = static_cast<CLoggerMessageData*>(entry->DeepCopy());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, entry);
  EXPECT_EQ(copy->GetRetentionCount(), 1) << "the count is not copied";
  EXPECT_NE(copy->GetLogMessage(), entry->GetLogMessage());
  EXPECT_STREQ(copy->GetLogMessage(), "taken");
  EXPECT_EQ(copy->GetLogID(), 7u);
  EXPECT_EQ(copy->GetThreadID(), 9u);
  entry->Release();
  // Read after the original is released: a text shared between the two would be gone by now.
  EXPECT_STREQ(copy->GetLogMessage(), "taken");

  // Texts set later; NULL and the zero alone hold no text.
  copy->SetLogMessage("again");
  EXPECT_STREQ(copy->GetLogMessage(), "again");
  copy->SetLogMessage(nullptr);
  EXPECT_EQ(copy->GetLogMessage(), nullptr);
  // A buffer of size 1 with just the closing zero counts as no text, so the getter gives NULL and
  // not "".
  copy->SetLogMessageAddress(new char[1](), 1);
  EXPECT_EQ(copy->GetLogMessage(), nullptr);
  copy->Release();
}

TEST(CLoggerMessageDataTest, LevelTexts) {
  struct LevelCase {
    int level;
    const char* text;
  };
  // Level 5 takes the text passed in, and the levels above it give an empty one. "ERR" and "WRN"
  // are padded to four characters.
  const LevelCase cases[] = {{0, "NONE"}, {1, " ERR"},  {2, " WRN"}, {3, "ERR&WRN"},
                             {4, "STEP"}, {5, "given"}, {6, ""},     {7, ""}};
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(CLoggerMessageData::GetLogLevelTypeString(static_cast<CoreFW::_EnumLogLevelType>(c.level), "given"),
              c.text);
  }
}

}  // namespace
