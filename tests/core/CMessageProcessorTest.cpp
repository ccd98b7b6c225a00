#include "CMessageProcessor.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "AApplication.h"
#include "CKvCoreMessageDefinition.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"
#include "support/Gate.h"
#include "support/MessagingHelpers.h"
#include "support/RecordingLogger.h"
#include "support/TestApplication.h"

namespace {

using CoreFW::CMessage;
using CoreFW::CMessageProcessor;

// One named processor per test, with a handler running on it and an observer
// of its stop called on the worker itself.
class MessageProcessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    m_processor = CMessageProcessor::Instance(7, m_name, nullptr);
    ASSERT_NE(m_processor, nullptr);
    m_handler.SetMessageProcessor(m_processor);
    m_processor->RegisterObserver(&m_handler, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED);
  }
  void TearDown() override {
    if (m_processor != nullptr) {
      EXPECT_EQ(CMessageProcessor::Release(m_name), 0);
    }
    EXPECT_TRUE(CountingData::WaitForLive(0));
  }

  std::vector<long> SeenIDs() {
    std::vector<long> ids;
    for (const RecordingHandler::Seen& seen : m_handler.SeenSoFar()) ids.push_back(seen.id);
    return ids;
  }

  std::string m_name;
  CMessageProcessor* m_processor = nullptr;
  RecordingHandler m_handler;
};

TEST_F(MessageProcessorTest, RunsMessagesInOrderOnOneThread) {
  ASSERT_EQ(m_processor->Start(), 0);
  constexpr long kCount = 500;
  for (long i = 1; i <= kCount; ++i) ASSERT_EQ(m_handler.PostMsg(MakeMessage(i, &m_handler, "x")), 0);
  ASSERT_TRUE(m_handler.WaitForCount(kCount));
  std::vector<RecordingHandler::Seen> seen = m_handler.SeenSoFar();
  for (long i = 0; i < kCount; ++i) {
    EXPECT_EQ(seen[i].id, i + 1);
    EXPECT_EQ(seen[i].thread, seen[0].thread);
  }
  EXPECT_NE(seen[0].thread, std::this_thread::get_id());
  EXPECT_TRUE(m_processor->IsRunning());
  EXPECT_GE(m_processor->GetProcessorIdleTimeInSec(), 0.0);
}

TEST_F(MessageProcessorTest, MessagesFromManyThreadsRunExactlyOnce) {
  ASSERT_EQ(m_processor->Start(), 0);
  constexpr int kThreads = 8;
  constexpr long kPerThread = 400;
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t) {
    producers.emplace_back([this, t] {
      for (long i = 0; i < kPerThread; ++i) m_handler.PostMsg(MakeMessage(t * 100000 + i, &m_handler));
    });
  }
  for (std::thread& producer : producers) producer.join();
  ASSERT_TRUE(m_handler.WaitForCount(kThreads * kPerThread));
  // Each producer's messages arrive once each, in its own order.
  std::map<long, long> next;
  std::set<long> ids;
  for (long id : SeenIDs()) {
    EXPECT_TRUE(ids.insert(id).second) << id;
    long producer = id / 100000;
    EXPECT_EQ(id % 100000, next[producer]++);
  }
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kThreads * kPerThread));
  EXPECT_GE(m_processor->GetNoOfMessageQueued(), static_cast<unsigned long>(kThreads * kPerThread));
}

TEST_F(MessageProcessorTest, StopRunsThePendingMessagesFirst) {
  Gate gate;
  m_handler.SetReaction([&gate](CMessage* message) {
    if (message->GetMessageID() == 1) gate.Pass();
  });
  ASSERT_EQ(m_processor->Start(), 0);
  for (long i = 1; i <= 3; ++i) m_handler.PostMsg(MakeMessage(i, &m_handler, "pending"));
  ASSERT_TRUE(m_handler.WaitForCount(1));
  std::future<long> stopped = std::async(std::launch::async, [this] { return m_processor->Stop(); });
  gate.Open();
  EXPECT_EQ(stopped.get(), 0);

  // Stop returned after the worker ended: the three, then the stop notice.
  const std::vector<long> expected = {1, 2, 3, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED};
  EXPECT_EQ(SeenIDs(), expected);
  EXPECT_EQ(m_processor->GetProcessorState(), CoreFW::PROCESSOR_STATE_STOPPING);
  EXPECT_EQ(m_processor->GetProcessorIdleTimeInSec(), -1.0);

  // Posted after the stop: never run, released with the processor.
  EXPECT_EQ(m_handler.PostMsg(MakeMessage(4, &m_handler, "late")), 0);
  EXPECT_EQ(m_processor->GetCurrentMessageQueueSize(), 1);
  EXPECT_EQ(CMessageProcessor::Release(m_name), 0);
  m_processor = nullptr;
  EXPECT_EQ(SeenIDs(), expected);
}

TEST_F(MessageProcessorTest, StopSaysWhenTheWorkerDidNotEndInTime) {
  Gate inside, release;
  m_handler.SetReaction([&](CMessage* message) {
    if (message->GetMessageID() != 1) return;
    inside.Open();
    release.Pass();
  });
  ASSERT_EQ(m_processor->Start(), 0);
  ASSERT_EQ(m_handler.PostMsg(MakeMessage(1, &m_handler)), 0);
  ASSERT_TRUE(inside.Pass());
  // The handler holds the worker past the bounded wait.
  EXPECT_EQ(m_processor->Stop(), CoreFW::FW_ERR_MSG_PROC_PROCESSOR_NOT_STOPPED);
  release.Open();
  // The stop stays queued: the worker ends once the handler returns.
  ASSERT_TRUE(m_handler.WaitForCountOf(CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED, 1));
  EXPECT_EQ(m_processor->Stop(), 0);
  EXPECT_FALSE(m_processor->IsRunning());
}

TEST_F(MessageProcessorTest, MessagesBehindTheStopCommandStayQueued) {
  Gate gate;
  m_handler.SetReaction([&gate](CMessage* message) {
    if (message->GetMessageID() == 1) gate.Pass();
  });
  ASSERT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(1, &m_handler));
  ASSERT_TRUE(m_handler.WaitForCount(1));
  // Queued together while the worker is busy, so it meets them together.
  m_handler.PostMsg(MakeMessage(2, &m_handler));
  m_processor->PostMsg(CMessage::GetAvailable(CoreFW::CMD_MESSAGE_PROCESSOR_STOP, CoreFW::MESSAGE_TYPE_COMMAND,
                                              m_processor, nullptr, nullptr));
  m_handler.PostMsg(MakeMessage(3, &m_handler, "behind the stop"));
  gate.Open();
  ASSERT_TRUE(m_handler.WaitForCount(3));
  const std::vector<long> expected = {1, 2, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED};
  EXPECT_EQ(SeenIDs(), expected);
  EXPECT_EQ(m_processor->GetCurrentMessageQueueSize(), 1);
}

TEST_F(MessageProcessorTest, ConcurrentStartsMakeOneWorker) {
  RecordingHandler startWatcher;
  CMessageProcessor* other = CMessageProcessor::Instance(8, m_name + "-watch", nullptr);
  ASSERT_EQ(other->Start(), 0);
  startWatcher.SetMessageProcessor(other);
  m_processor->RegisterObserver(&startWatcher, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STARTED);

  Gate go;
  std::vector<std::future<long>> starts;
  for (int i = 0; i < 4; ++i) {
    starts.push_back(std::async(std::launch::async, [&] {
      go.Pass();
      return m_processor->Start();
    }));
  }
  go.Open();
  for (std::future<long>& start : starts) EXPECT_EQ(start.get(), 0);
  EXPECT_EQ(m_processor->Start(), 0);
  ASSERT_TRUE(startWatcher.WaitForCount(1));
  EXPECT_EQ(m_processor->Stop(), 0);
  EXPECT_EQ(startWatcher.CountOf(CoreFW::NOTIFY_MESSAGE_PROCESSOR_STARTED), 1u);
  EXPECT_EQ(m_handler.CountOf(CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED), 1u);
  EXPECT_EQ(CMessageProcessor::Release(m_name + "-watch"), 0);
}

TEST_F(MessageProcessorTest, StartAfterStopStartsANewWorker) {
  ASSERT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(1, &m_handler));
  ASSERT_TRUE(m_handler.WaitForCount(1));
  ASSERT_EQ(m_processor->Stop(), 0);
  ASSERT_EQ(m_handler.CountOf(CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED), 1u);

  EXPECT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(2, &m_handler));
  ASSERT_TRUE(m_handler.WaitForCount(3));
  EXPECT_EQ(SeenIDs().back(), 2);
  EXPECT_EQ(m_processor->Stop(), 0);
  EXPECT_EQ(m_handler.CountOf(CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED), 2u);
}

TEST_F(MessageProcessorTest, StartFromItsOwnStoppingWorkerIsRefused) {
  std::promise<long> result;
  m_handler.SetReaction([&](CMessage* message) {
    if (message->GetMessageID() != 1) return;
    m_processor->Stop();  // on the worker: queued, no wait
    result.set_value(m_processor->Start());
  });
  ASSERT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(1, &m_handler));
  std::future<long> started = result.get_future();
  ASSERT_EQ(started.wait_for(kTestWait), std::future_status::ready);
  EXPECT_EQ(started.get(), CoreFW::FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED);
}

TEST_F(MessageProcessorTest, ReleaseFromItsOwnWorkerWaitsForTheLoopToEnd) {
  // The first message waits until both are queued: once it has released the
  // processor, nothing may be posted to it any more.
  std::promise<void> bothQueued;
  std::shared_future<void> queued = bothQueued.get_future().share();
  m_handler.SetReaction([this, queued](CMessage* message) {
    if (message->GetMessageID() == 1) {
      queued.wait_for(kTestWait);
      EXPECT_EQ(CMessageProcessor::Release(m_name), 0);
    }
  });
  ASSERT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(1, &m_handler, "first"));
  m_handler.PostMsg(MakeMessage(2, &m_handler, "never run"));
  bothQueued.set_value();
  // The worker ends its loop, tells its observers and deletes the
  // processor, releasing what was still queued.
  ASSERT_TRUE(m_handler.WaitForCount(2));
  EXPECT_TRUE(CountingData::WaitForLive(0));
  const std::vector<long> expected = {1, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED};
  EXPECT_EQ(SeenIDs(), expected);
  EXPECT_EQ(CMessageProcessor::Release(m_name), CoreFW::FW_ERR_MSG_PROC_RESOURCE_NOT_FOUND);
  m_processor = nullptr;
}

// Holds the calling handler until the processor's state shows its release
// has begun; false when it did not within the test's limit.
bool WaitForStopping(CMessageProcessor* processor) {
  auto deadline = std::chrono::steady_clock::now() + kTestWait;
  while (processor->GetProcessorState() != CoreFW::PROCESSOR_STATE_STOPPING) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST_F(MessageProcessorTest, ReleaseJoinsTheWorkerWithoutHoldingTheRegistry) {
  // The worker, finishing its message while its processor is being given
  // back, still uses the registry.
  std::atomic<bool> usedRegistry(false);
  m_handler.SetReaction([this, &usedRegistry](CMessage* message) {
    if (message->GetMessageID() != 1 || !WaitForStopping(m_processor)) return;
    CMessageProcessor* other = CMessageProcessor::Instance(9, m_name + "-other", nullptr);
    usedRegistry = other != nullptr && CMessageProcessor::Release(m_name + "-other") == 0;
  });
  ASSERT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(1, &m_handler));
  ASSERT_TRUE(m_handler.WaitForCount(1));
  std::future<long> released = std::async(std::launch::async, [this] { return CMessageProcessor::Release(m_name); });
  ASSERT_EQ(released.wait_for(kTestWait), std::future_status::ready);
  EXPECT_EQ(released.get(), 0);
  EXPECT_TRUE(usedRegistry);
  m_processor = nullptr;
}

TEST_F(MessageProcessorTest, RegistryFindsByNameAndRejectsUnknownNames) {
  EXPECT_EQ(CMessageProcessor::Instance(99, m_name, nullptr), m_processor);
  EXPECT_EQ(m_processor->GetResourceID(), 7u);
  EXPECT_EQ(CMessageProcessor::Release(m_name + "-never-made"), CoreFW::FW_ERR_MSG_PROC_RESOURCE_NOT_FOUND);
  EXPECT_EQ(m_processor->PostMsg(nullptr), CoreFW::FW_ERR_MSG_PROC_NULL_MSG_OBJECT);
  EXPECT_EQ(m_processor->GetProcessorIdleTimeInSec(), -1.0);
}

// Lines of one log ID.
std::vector<std::string> LinesOf(const RecordingLogger& logger, unsigned long id) {
  std::vector<std::string> lines;
  for (const RecordingLogger::Line& line : logger.lines) {
    if (line.logID == id) lines.push_back(line.text);
  }
  return lines;
}

TEST_F(MessageProcessorTest, ThrowingHandlersAreLoggedAndTheLoopGoesOn) {
  constexpr long kThrowsText = 0x7101;
  constexpr long kThrowsOther = 0x7102;
  // A message name that would break a format if it were taken for one.
  CoreFW::CKvCoreMessageDefinition::SetMessageMapString(kThrowsText, "THROWS_TEXT");
  CoreFW::CKvCoreMessageDefinition::SetMessageMapString(kThrowsOther, "THROWS_%s_%n");
  RecordingLogger logger;
  m_processor->SetLogger(&logger);
  m_handler.SetReaction([](CMessage* message) {
    if (message->GetMessageID() == kThrowsText) throw "bad input";
    if (message->GetMessageID() == kThrowsOther) throw 42;
  });
  ASSERT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(kThrowsText, &m_handler, "text data"));
  m_handler.PostMsg(MakeMessage(kThrowsOther, &m_handler, "other data"));
  m_handler.PostMsg(MakeMessage(3, &m_handler, "fine data"));
  ASSERT_TRUE(m_handler.WaitForCount(3));  // the start event is queued by now
  ASSERT_EQ(m_processor->Stop(), 0);

  const std::vector<long> expected = {kThrowsText, kThrowsOther, 3, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED};
  EXPECT_EQ(SeenIDs(), expected);
  EXPECT_EQ(CountingData::StatusAtRelease("text data"), -1);
  EXPECT_EQ(CountingData::StatusAtRelease("other data"), -1);
  EXPECT_EQ(CountingData::StatusAtRelease("fine data"), 0);

  std::vector<std::string> text = LinesOf(logger, CoreFW::FW_LOG_MSG_PROC_EXECUTE_THREW_TEXT);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0],
            "CMessageProcessor::ProcessQueue():Execute():ERR\tMSG_ID: 0x00007101\tMSG_NAME: THROWS_TEXT\t "
            "bad input \tIn Resource: " +
                m_name + " ( 7 )\t");
  std::vector<std::string> other = LinesOf(logger, CoreFW::FW_LOG_MSG_PROC_EXECUTE_THREW_UNKNOWN);
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0],
            "CMessageProcessor::ProcessQueue():Execute():ERR\tMSG_ID: 0x00007102\tMSG_NAME: THROWS_%s_%n\t"
            "Caught unknown C++ Exception! \t In Resource: " +
                m_name + " ( 7 )\t");
  EXPECT_EQ(m_processor->GetNoOfMessageServed(), 5u);  // with the start event and the stop command
  CoreFW::CKvCoreMessageDefinition::ReleaseCoreMessageDefinitionMap();
}

TEST_F(MessageProcessorTest, OwnEventsBecomeNotificationsAndUnknownOnesAreLogged) {
  RecordingLogger logger;
  m_processor->SetLogger(&logger);
  const long ids[] = {CoreFW::NOTIFY_FAILURE, CoreFW::NOTIFY_EXCEPTION};
  m_processor->RegisterObserver(&m_handler, ids, 2);
  ASSERT_EQ(m_processor->Start(), 0);
  CountingData* failure = new CountingData("what failed");
  m_processor->PostMsg(
      CMessage::GetAvailable(CoreFW::EVENT_FAILURE, CoreFW::MESSAGE_TYPE_EVENT, m_processor, nullptr, nullptr));
  m_processor->PostMsg(
      CMessage::GetAvailable(CoreFW::EVENT_EXCEPTION, CoreFW::MESSAGE_TYPE_EVENT, m_processor, failure, nullptr));
  m_processor->PostMsg(CMessage::GetAvailable(0x7203, CoreFW::MESSAGE_TYPE_EVENT, m_processor, nullptr, nullptr));
  // A message without a handler is released and counted all the same.
  m_processor->PostMsg(
      CMessage::GetAvailable(0x7204, CoreFW::MESSAGE_TYPE_EVENT, nullptr, new CountingData("x"), nullptr));
  ASSERT_TRUE(m_handler.WaitForCount(2));
  ASSERT_EQ(m_processor->Stop(), 0);

  std::vector<RecordingHandler::Seen> seen = m_handler.SeenSoFar();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].id, CoreFW::NOTIFY_FAILURE);
  EXPECT_EQ(seen[0].data, "<none>");
  EXPECT_EQ(seen[0].source, static_cast<CoreFW::AMessageSource*>(m_processor));
  EXPECT_EQ(seen[1].id, CoreFW::NOTIFY_EXCEPTION);
  EXPECT_EQ(seen[1].data, "what failed");
  EXPECT_NE(seen[1].dataAddress, failure);
  std::vector<std::string> unknown = LinesOf(logger, CoreFW::FW_LOG_MSG_PROC_UNKNOWN_MESSAGE);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0], "CMessageProcessor::HandleMessage():ERR\t Unknown Message of ID: 0x00007203 In Resource: " +
                            m_name + " ( 7 )\t");
  EXPECT_EQ(LinesOf(logger, CoreFW::FW_LOG_MSG_PROC_STARTED).size(), 1u);  // started
  EXPECT_EQ(LinesOf(logger, CoreFW::FW_LOG_MSG_PROC_STOP).size(), 1u);     // stopped
  // The four posted, the start event, the two notifications it queued to
  // itself and the stop command.
  EXPECT_EQ(m_processor->GetNoOfMessageServed(), 8u);
}

TEST_F(MessageProcessorTest, NothingRunsWhileTheApplicationIsStopped) {
  TestApplication application;
  application.SetStateToStopped();
  m_processor->SetApplication(&application);
  ASSERT_EQ(m_processor->Start(), 0);
  m_handler.PostMsg(MakeMessage(1, &m_handler, "waits"));
  // Not a wait for something to happen: the message must stay queued.
  EXPECT_FALSE(m_handler.WaitForCount(1, std::chrono::milliseconds(100)));
  EXPECT_GE(m_processor->GetCurrentMessageQueueSize(), 1);

  application.SetStateToRunning();
  ASSERT_TRUE(m_handler.WaitForCount(1));
  EXPECT_EQ(m_handler.SeenSoFar()[0].id, 1);
  ASSERT_EQ(m_processor->Stop(), 0);
}

// Processors from GetAvailable. The processor pool stays inside the library
// and pools nothing by default, so these processors are not marked pooled and
// run until they are given back.
class PooledProcessorTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(CountingData::WaitForLive(0)); }

  RecordingHandler m_watcher;
  RecordingHandler m_handler;
};

TEST_F(PooledProcessorTest, ComesStartedAndReleaseDropsWhatIsLeft) {
  CMessageProcessor* pooled = CMessageProcessor::GetAvailable(3, "pooled", nullptr, nullptr);
  ASSERT_NE(pooled, nullptr);
  EXPECT_EQ(pooled->GetResourceName(), "pooled");
  EXPECT_EQ(pooled->GetResourceID(), 3u);
  // The first message holds the worker until the release has begun, which
  // shows as the stopping state.
  std::atomic<bool> sawStopping(false);
  m_handler.SetReaction([pooled, &sawStopping](CMessage* message) {
    if (message->GetMessageID() != 1) return;
    auto deadline = std::chrono::steady_clock::now() + kTestWait;
    while (pooled->GetProcessorState() != CoreFW::PROCESSOR_STATE_STOPPING &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    sawStopping = pooled->GetProcessorState() == CoreFW::PROCESSOR_STATE_STOPPING;
  });
  pooled->RegisterObserver(&m_watcher, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED);
  m_handler.SetMessageProcessor(pooled);
  m_handler.PostMsg(MakeMessage(1, &m_handler, "served"));
  m_handler.PostMsg(MakeMessage(2, &m_handler, "left over"));
  ASSERT_TRUE(m_handler.WaitForCount(1));
  EXPECT_TRUE(pooled->IsRunning());
  // Given back while the first message runs: the worker finishes it and
  // ends; the second is released unexecuted. The observers went first.
  pooled->Release();
  EXPECT_TRUE(sawStopping);
  EXPECT_EQ(m_handler.SeenSoFar().size(), 1u);
  EXPECT_TRUE(m_watcher.SeenSoFar().empty());
}

TEST_F(PooledProcessorTest, ReleaseFromItsOwnWorkerIsCarriedOutWhenTheLoopEnds) {
  CMessageProcessor* pooled = CMessageProcessor::GetAvailable(4, "pooled", nullptr, nullptr);
  ASSERT_NE(pooled, nullptr);
  m_handler.SetMessageProcessor(pooled);
  // The first message waits until both are queued: once it has released the
  // processor, nothing may be posted to it any more.
  std::promise<void> bothQueued;
  std::shared_future<void> queued = bothQueued.get_future().share();
  m_handler.SetReaction([pooled, queued](CMessage* message) {
    if (message->GetMessageID() != 1) return;
    queued.wait_for(kTestWait);
    pooled->Release();
  });
  m_handler.PostMsg(MakeMessage(1, &m_handler, "releases"));
  m_handler.PostMsg(MakeMessage(2, &m_handler, "queued behind"));
  bothQueued.set_value();
  // Both payloads go: the first with its message, the second with the queue.
  EXPECT_TRUE(CountingData::WaitForLive(0));
  EXPECT_EQ(m_handler.SeenSoFar().size(), 1u);
}

}  // namespace
