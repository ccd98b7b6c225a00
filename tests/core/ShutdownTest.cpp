// Every way a framework worker thread ends: stops and releases from handlers,
// restarts, processors that stop or release each other, timers deleted from
// their own notification. Each path runs many times; every wait is bounded
// and meets on a condition.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "CMessage.h"
#include "CMessageProcessor.h"
#include "CTimerProcessor.h"
#include "CWorkerThread.h"
#include "FWMessageIDs.h"
#include "support/Gate.h"
#include "support/MessagingHelpers.h"

namespace {

using namespace CoreFW;

constexpr long kWork = 0x00A10001;

long Post(AMessageHandler& handler, long id = kWork) {
  CMessage* message = CMessage::GetAvailable(id, MESSAGE_TYPE_COMMAND, &handler, NULL, NULL);
  long result = handler.PostMsg(message);
  if (result != 0) message->Release();
  return result;
}

bool Ready(std::future<void>& future) { return future.wait_for(kTestWait) == std::future_status::ready; }

// Waits until everything handed to the reaper so far has been done.
bool ReaperPassed() {
  std::promise<void> passed;
  std::future<void> done = passed.get_future();
  CWorkerThread::Defer([&passed] { passed.set_value(); });
  return Ready(done);
}

// A named processor of its own and a handler on it.
struct Bench {
  explicit Bench(const std::string& processorName) : name(processorName) {
    processor = CMessageProcessor::Instance(1, name, nullptr);
    handler.SetMessageProcessor(processor);
  }
  ~Bench() {
    if (processor != nullptr) CMessageProcessor::Release(name);
  }
  std::string name;
  CMessageProcessor* processor;
  RecordingHandler handler;
};

TEST(ShutdownTest, StartAfterAnyNumberOfStopsRunsWhatIsPosted) {
  Bench bench("RESTARTED");
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(bench.processor->Start(), 0);
    ASSERT_EQ(Post(bench.handler), 0);
    ASSERT_TRUE(bench.handler.WaitForCount(static_cast<std::size_t>(round) + 1));
    // Stopped more than once: the stale stop commands must not end the next
    // worker.
    const int stops = 1 + round % 3;
    for (int stop = 0; stop < stops; ++stop) EXPECT_EQ(bench.processor->Stop(), 0);
  }
  ASSERT_EQ(bench.processor->Start(), 0);
  ASSERT_EQ(Post(bench.handler), 0);
  EXPECT_TRUE(bench.handler.WaitForCount(51));
  EXPECT_TRUE(bench.processor->IsRunning());
}

// Two processors whose handlers act on each other by name, at once.
class ProcessorPairTest : public ::testing::Test {
 protected:
  void Run(const std::function<void(int self)>& act) {
    for (int round = 0; round < 20; ++round) {
      SCOPED_TRACE(round);
      names[0] = "PAIR_A_" + std::to_string(round);
      names[1] = "PAIR_B_" + std::to_string(round);
      RecordingHandler handlers[2];
      std::promise<void> done[2];
      std::future<void> finished[2] = {done[0].get_future(), done[1].get_future()};
      Gate inside[2];  // both handlers run before either acts
      for (int i = 0; i < 2; ++i) {
        CMessageProcessor* processor = CMessageProcessor::Instance(1, names[i], nullptr);
        ASSERT_NE(processor, nullptr);
        ASSERT_EQ(processor->Start(), 0);
        handlers[i].SetMessageProcessor(processor);
        handlers[i].SetReaction([&, i](CMessage*) {
          inside[i].Open();
          inside[1 - i].Pass();
          act(i);
          done[i].set_value();
        });
      }
      for (RecordingHandler& handler : handlers) ASSERT_EQ(Post(handler), 0);
      for (std::future<void>& future : finished) ASSERT_TRUE(Ready(future));
      ASSERT_TRUE(ReaperPassed());
      for (const std::string& name : names) CMessageProcessor::Release(name);
    }
  }
  std::string names[2];
};

TEST_F(ProcessorPairTest, HandlersThatReleaseEachOthersProcessorBothReturn) {
  Run([this](int self) { EXPECT_EQ(CMessageProcessor::Release(names[1 - self]), 0); });
}

TEST_F(ProcessorPairTest, HandlersThatStopEachOthersProcessorDoNotWait) {
  Run([this](int self) {
    CMessageProcessor* other = CMessageProcessor::Instance(1, names[1 - self], nullptr);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(other->Stop(), 0);
    // Far below the stop's wait: a worker does not wait for a worker.
    EXPECT_LT(std::chrono::steady_clock::now() - before,
              std::chrono::milliseconds(CMessageProcessor::STOP_WAIT_MILLISECONDS / 2));
  });
}

// An observer that deletes the subject that tells it `id`, from that very
// notification.
class Deleter : public AMessageHandler {
 public:
  Deleter(long id, std::function<void()> remove) : m_id(id), m_remove(std::move(remove)) {}
  long HandleMessage(CMessage* message) override {
    if (message->GetMessageID() == m_id) {
      m_remove();
      deleted.set_value();
    }
    return 0;
  }
  std::promise<void> deleted;

 private:
  long m_id;
  std::function<void()> m_remove;
};

TEST(ShutdownTest, TimerProcessorDeletedFromItsOwnStoppedNotification) {
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    CTimerProcessor* timers = new CTimerProcessor(1, "DELETED_TIMERS", 1, nullptr);
    Deleter deleter(NOTIFY_TIMER_PROCESSOR_STOPPED, [&timers] { delete timers; });
    std::future<void> deleted = deleter.deleted.get_future();
    timers->RegisterObserver(&deleter, NOTIFY_TIMER_PROCESSOR_STOPPED);
    ASSERT_EQ(timers->Start(), 0);
    ASSERT_EQ(timers->Stop(), 0);
    ASSERT_TRUE(Ready(deleted));
    ASSERT_TRUE(ReaperPassed());
  }
}

// Any subject may be deleted by one of its own direct notifications: the
// observers after it are not called.
class Subject : public AObserverSubject {
 public:
  Subject() {}
};

TEST(ShutdownTest, SubjectDeletedFromItsOwnDirectNotification) {
  Subject* subject = new Subject();
  Deleter deleter(kWork, [&subject] { delete subject; });
  std::future<void> deleted = deleter.deleted.get_future();
  RecordingHandler after;
  subject->RegisterObserver(&deleter, kWork);
  subject->RegisterObserver(&after, kWork);
  subject->DirectNotifyObservers(kWork, NULL);
  ASSERT_TRUE(Ready(deleted));
  EXPECT_EQ(after.SeenSoFar().size(), 0u);
}

}  // namespace
