/*
 * Checks how a message keeps its fields, runs its handler and owns its payload. Each test takes a
 * message from GetAvailable and ends it with Release, then reads the payload's fate from the count
 * of living CountingData objects. That count is shared, so a payload left alive by one test would
 * upset the exact numbers in another.
 */
#include "CMessage.h"

#include <gtest/gtest.h>

#include "AMessageSource.h"
#include "FWErrorCodes.h"
#include "support/MessagingHelpers.h"

namespace {

using CoreFW::CMessage;

class Source : public CoreFW::AMessageSource {};

// Drops the base class's result for a distinctive value, so Execute returning 0x5150 shows that
// the override's answer was passed through.
class AnsweringHandler : public RecordingHandler {
 public:
  long HandleMessage(CMessage* message) override {
    RecordingHandler::HandleMessage(message);
    return 0x5150;
  }
};

TEST(CMessageTest, GetAvailableSetsTheFieldsAndExecuteCallsTheHandler) {
  AnsweringHandler handler;
  Source source;
  CMessage* message =
      CMessage::GetAvailable(0x42, CoreFW::MESSAGE_TYPE_EVENT, &handler, new CountingData("d"), &source);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetMessageID(), 0x42);
  EXPECT_EQ(message->GetMessageType(), CoreFW::MESSAGE_TYPE_EVENT);
  EXPECT_EQ(message->GetMessageSource(), static_cast<CoreFW::AMessageSource*>(&source));
  EXPECT_EQ(message->Execute(), 0x5150);  // the handler's own result
  ASSERT_EQ(handler.SeenSoFar().size(), 1u);
  EXPECT_EQ(handler.SeenSoFar()[0].data, "d");
  EXPECT_EQ(handler.SeenSoFar()[0].source, static_cast<CoreFW::AMessageSource*>(&source));
  // The message owns its data: releasing the message releases it.
  message->Release();
  EXPECT_EQ(CountingData::LiveCount(), 0);
}

TEST(CMessageTest, ExecuteWithoutHandlerCallsNothing) {
  CMessage* message = CMessage::GetAvailable(0x43, CoreFW::MESSAGE_TYPE_COMMAND, nullptr, nullptr, nullptr);
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Execute(), CoreFW::FW_ERR_MSG_EXECUTE_NULL_MSG_HANDLER_OBJECT);
  message->Release();
}

TEST(CMessageTest, SetMessageDataKeepsTheOldPayloadWithTheCaller) {
  CMessage* message = CMessage::GetAvailable(0x44, CoreFW::MESSAGE_TYPE_COMMAND, nullptr, nullptr, nullptr);
  CountingData* first = new CountingData("first");
  message->SetMessageData(first);
  message->SetMessageData(new CountingData("second"));
  // Replacing the payload released nothing: "first" and "second" both live.
  EXPECT_EQ(CountingData::LiveCount(), 2);
  message->Release();
  // Only "second", held at the time, went with the message, so 2 drops to 1.
  EXPECT_EQ(CountingData::LiveCount(), 1);
  first->Release();
}

}  // namespace
