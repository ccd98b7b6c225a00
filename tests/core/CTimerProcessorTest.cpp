#include "CTimerProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AMessageData.h"
#include "AMessageHandler.h"
#include "CKvDateTime.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "CPoolObject.h"
#include "CTimerDataItem.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"
#include "support/RecordingLogger.h"
#include "support/TestApplication.h"

namespace {

using CoreFW::AMessageData;
using CoreFW::CMessage;
using CoreFW::CMessageProcessor;
using CoreFW::CTimerDataItem;
using CoreFW::CTimerProcessor;
using CoreFW::FWTimeB64;

const auto kPatience = std::chrono::seconds(10);  // a bound, never a wait that is hoped to suffice
const long kProbe = 0x7E570001;                   // a message of the test's own

// Message data that counts the copies taken of it and their releases.
class CountedData : public AMessageData {
 public:
  // Hands back itself, so the data an item holds can be compared by address with the object the
  // test passed in.
  AMessageData* Copy() override {
    ++copies;
    return this;
  }
  void Release() override { ++releases; }
  // Atomic because SetTimer() copies on the caller's thread while a release can come from another
  // one.
  std::atomic<int> copies{0};
  std::atomic<int> releases{0};
};

// What a handler saw of one message.
struct Seen {
  long messageID;
  int type;
  long timerID;
  CoreFW::AMessageHandler* itemHandler;
  std::int64_t interval;
  AMessageData* data;
  std::thread::id thread;
  std::int64_t lateByMs;  // handled this long after the item's expiry
  long killResult;        // of killing the fired item from the handler
  std::chrono::steady_clock::time_point at;
};

// A handler that records every message it handles, on whichever thread
// handles it.
class RecordingHandler : public CoreFW::AMessageHandler {
 public:
  explicit RecordingHandler(CMessageProcessor* processor) { SetMessageProcessor(processor); }

  // Timer fields keep their zeros unless the message is an elapsed timer whose data is a timer
  // item. The entry is added last, after the kill attempt, so a waiter that sees the count also
  // sees a complete entry, and the lock is not held while calling into the timer processor.
  long HandleMessage(CMessage* message) override {
    Seen seen{message->GetMessageID(),
              static_cast<int>(message->GetMessageType()),
              0,
              nullptr,
              0,
              nullptr,
              std::this_thread::get_id(),
              0,
              0,
              std::chrono::steady_clock::now()};
    if (message->GetMessageID() == CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED) {
      CTimerDataItem* item = dynamic_cast<CTimerDataItem*>(message->GetMessageData());
      if (item != nullptr) {
        seen.timerID = item->GetTimerID();
        seen.itemHandler = item->GetTimerHandler();
        seen.interval = item->GetElapsedTimeInMSec();
        seen.data = item->GetMessageData();
        FWTimeB64 now;
        CoreFW::CKvDateTime::CurrentDateTime(now);
        // GetElapsedTime() is the moment of expiry, while GetElapsedTimeInMSec() is the interval.
        // With expiry 100.500 and now 100.503 the result is 3; a negative one means the timer
        // fired early.
        CoreFW::CKvDateTime::GetDateTimeDifferenceInMSec(now, item->GetElapsedTime(), &seen.lateByMs);
        CTimerProcessor* timers = killFrom.load();
        if (timers != nullptr) seen.killResult = timers->KillTimer(item);
      }
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    m_seen.push_back(seen);
    m_changed.notify_all();
    return 0;
  }

  /// Waits until `count` messages with this ID were handled; false on timeout.
  bool WaitFor(long messageID, size_t count, std::chrono::milliseconds patience = kPatience) {
    std::unique_lock<std::mutex> guard(m_mutex);
    // The predicate is checked before sleeping, so messages handled earlier count too and a wakeup
    // cannot be missed. It runs with m_mutex held, hence CountLocked(): Count() would lock the
    // same mutex twice. Counts run over the handler's whole life, so a caller that wants a new
    // message asks for the earlier count plus one.
    return m_changed.wait_for(guard, patience, [&] { return CountLocked(messageID) >= count; });
  }

  /// Posts a probe to the handler's processor and waits for it: everything
  /// posted to it before has been handled by then.
  bool Flush() {
    // Counted before posting, or a probe handled at once would be taken for an old one and the
    // wait would run out. Do not call this from the handler's own thread, which would then wait
    // for a message that it has to handle itself.
    size_t before = Count(kProbe);
    CMessage* probe = CMessage::GetAvailable(kProbe, CoreFW::MESSAGE_TYPE_EVENT, this, nullptr, nullptr);
    if (probe == nullptr || PostMsg(probe) != 0) return false;
    return WaitFor(kProbe, before + 1);
  }

  size_t Count(long messageID) {
    std::lock_guard<std::mutex> guard(m_mutex);
    return CountLocked(messageID);
  }

  std::vector<Seen> Of(long messageID) {
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<Seen> out;
    for (const Seen& seen : m_seen) {
      if (seen.messageID == messageID) out.push_back(seen);
    }
    return out;
  }

  std::vector<long> FiredIDs() {
    std::vector<long> ids;
    for (const Seen& seen : Of(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED)) ids.push_back(seen.timerID);
    return ids;
  }

  // Null turns the kill attempt off. The processor it points to must stay alive until the last
  // elapsed message has been handled.
  std::atomic<CTimerProcessor*> killFrom{nullptr};

 private:
  // The caller holds m_mutex.
  size_t CountLocked(long messageID) const {
    return static_cast<size_t>(
        std::count_if(m_seen.begin(), m_seen.end(), [&](const Seen& seen) { return seen.messageID == messageID; }));
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Seen> m_seen;
};

// A running message processor for the handlers, and the timer processor
// under test with a short wait time.
class CTimerProcessorTest : public ::testing::Test {
 protected:
  // The timer processor is built but not started, so a test can set timers, observers or a logger
  // before the thread exists.
  void SetUp() override {
    m_processor = CMessageProcessor::Instance(11, "TIMER_TEST_HANDLERS", nullptr);
    ASSERT_NE(m_processor, nullptr);
    ASSERT_EQ(m_processor->Start(), 0);
    handler.reset(new RecordingHandler(m_processor));
    other.reset(new RecordingHandler(m_processor));
    timers.reset(new CTimerProcessor(12, "TIMR_TEST", 2, nullptr));
  }

  // The order matters: the timer thread posts to the handlers, and messages queued in the message
  // processor point to them, so both processors are shut down before the handlers go. The pointer
  // is null if SetUp() gave up early; resetting an already empty pointer does nothing.
  void TearDown() override {
    timers.reset();
    if (m_processor != nullptr) {
      m_processor->Stop();
      CMessageProcessor::Release("TIMER_TEST_HANDLERS");
    }
    handler.reset();
    other.reset();
  }

  CMessageProcessor* m_processor = nullptr;
  std::unique_ptr<RecordingHandler> handler;
  std::unique_ptr<RecordingHandler> other;
  std::unique_ptr<CTimerProcessor> timers;
};

TEST_F(CTimerProcessorTest, FiresOnceEachInExpiryOrderOnTheHandlersThread) {
  CountedData data;
  ASSERT_TRUE(handler->Flush());
  const std::thread::id handlerThread = handler->Of(kProbe).front().thread;
  ASSERT_EQ(timers->Start(), 0);
  // Set in the order 3, 1, 2 but due after 60, 20 and 40 ms, so firing in the order of setting
  // would give the wrong sequence.
  ASSERT_EQ(timers->SetTimer(handler.get(), 3, 60, nullptr), 0);
  ASSERT_EQ(timers->SetTimer(handler.get(), 1, 20, &data), 0);
  ASSERT_EQ(timers->SetTimer(handler.get(), 2, 40, nullptr), 0);
  EXPECT_EQ(data.copies, 1);
  ASSERT_TRUE(handler->WaitFor(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED, 3));
  timers.reset();  // no timer thread is left to fire anything more
  ASSERT_TRUE(handler->Flush());

  std::vector<Seen> fired = handler->Of(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED);
  ASSERT_EQ(fired.size(), 3u);
  const long order[] = {1, 2, 3};
  for (size_t i = 0; i < fired.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fired[i].timerID, order[i]);
    EXPECT_EQ(fired[i].type, CoreFW::MESSAGE_TYPE_EVENT);
    EXPECT_EQ(fired[i].itemHandler, handler.get());
    EXPECT_EQ(fired[i].interval, order[i] * 20);
    EXPECT_EQ(fired[i].thread, handlerThread);
    EXPECT_GE(fired[i].lateByMs, 0) << "fired before its expiry";
  }
  EXPECT_EQ(fired[0].data, &data);
  EXPECT_EQ(data.releases, 1) << "the item's copy of the data goes with the item";
}

TEST_F(CTimerProcessorTest, SetTimerLogsAndSetsNothingForIntervalsOfZeroOrBelow) {
  RecordingLogger logger;
  timers->SetLogger(&logger);
  for (std::int64_t interval : {0, -5}) {
    SCOPED_TRACE(interval);
    logger.lines.clear();
    EXPECT_EQ(timers->SetTimer(handler.get(), 1, interval, nullptr), 0);
    EXPECT_EQ(timers->GetSize(), 0);
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_EQ(logger.lines[0].logID, CoreFW::FW_LOG_TIMER_PROC_SET_TIMER_NOT_POSITIVE);
    EXPECT_EQ(logger.lines[0].level, CoreFW::LOG_LEVEL_WRN);
    EXPECT_EQ(logger.lines[0].text, "CTimerProcessor::SetTimer():WRN\tElapsed Time in MSec are <= 0, Value is " +
                                        std::to_string(interval) + " \t");
  }

  // A timer that is set logs its way in and out, the handler's full address
  // in hexadecimal.
  logger.lines.clear();
  EXPECT_EQ(timers->SetTimer(handler.get(), -2, 90000, nullptr), 0);
  char address[32];
  std::snprintf(address, sizeof(address), "0x%08" PRIxPTR, reinterpret_cast<std::uintptr_t>(handler.get()));
  ASSERT_EQ(logger.lines.size(), 2u);
  EXPECT_EQ(logger.lines[0].logID, CoreFW::FW_LOG_TIMER_PROC_SET_TIMER_IN);
  EXPECT_EQ(logger.lines[0].text, std::string("CTimerProcessor::SetTimer():IN\tTimer Handler: ") + address +
                                      " \t Timer ID: 0xfffffffe \t Elapsed Time: 90000 \t");
  EXPECT_EQ(logger.lines[1].logID, CoreFW::FW_LOG_TIMER_PROC_SET_TIMER_OUT);
  EXPECT_EQ(logger.lines[1].text.substr(0, 31), "CTimerProcessor::SetTimer():OUT");
  timers->SetLogger(nullptr);
  EXPECT_EQ(timers->GetTimerUsage(nullptr), 0);
}

// A timer is known to its caller by (handler, ID), which may be shared: a
// kill by the pair takes the one that expires first.
TEST_F(CTimerProcessorTest, KillsByHandlerAndIDTheTimerThatExpiresFirst) {
  ASSERT_EQ(timers->SetTimer(handler.get(), 5, 200000, nullptr), 0);
  ASSERT_EQ(timers->SetTimer(handler.get(), 5, 100000, nullptr), 0);
  ASSERT_EQ(timers->SetTimer(other.get(), 5, 50000, nullptr), 0);
  EXPECT_EQ(timers->KillTimer(handler.get(), 5), 0);
  RecordingLogger usage;
  EXPECT_EQ(timers->GetTimerUsage(&usage), 0);
  ASSERT_EQ(usage.lines.size(), 3u);
  EXPECT_EQ(usage.lines[0].logID, CoreFW::FW_LOG_TIMER_PROC_USAGE);
  EXPECT_EQ(usage.lines[0].text, "CTimerProcessor::Resource: TIMR_TEST( 12 )\tTIMER_Q_SIZE: 2\t");
  EXPECT_NE(usage.lines[1].text.find("ELAPSED_IN_MSEC: 50000 \t"), std::string::npos) << usage.lines[1].text;
  EXPECT_NE(usage.lines[2].text.find("ELAPSED_IN_MSEC: 200000 \t"), std::string::npos) << usage.lines[2].text;
  EXPECT_EQ(timers->KillTimer(handler.get(), 5), 0);
  EXPECT_EQ(timers->KillTimer(handler.get(), 5), CoreFW::FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND);
  EXPECT_EQ(timers->GetSize(), 1);
}

TEST_F(CTimerProcessorTest, KillAllTakesEveryTimerOfTheHandlerOnly) {
  CountedData data;
  // All four timers share one data object that copies to itself, so its release count adds up over
  // the timers: 3 after the kill, 4 at the end.
  for (long id : {1, 2, 3}) ASSERT_EQ(timers->SetTimer(handler.get(), id, 100000 + id, &data), 0);
  ASSERT_EQ(timers->SetTimer(other.get(), 1, 100000, &data), 0);
  EXPECT_EQ(timers->KillTimerAll(handler.get()), 0);
  EXPECT_EQ(timers->GetSize(), 1);
  EXPECT_EQ(data.releases, 3);
  EXPECT_EQ(timers->KillTimerAll(handler.get()), CoreFW::FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND);
  for (long id : {1, 2, 3}) {
    EXPECT_EQ(timers->KillTimer(handler.get(), id), CoreFW::FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND);
  }
  EXPECT_EQ(timers->KillTimer(other.get(), 1), 0);
  EXPECT_EQ(data.releases, 4);
}

// A timer is either killed or fired, never both and never neither; a fired
// item handed back to KillTimer is not pending any more.
TEST_F(CTimerProcessorTest, KillRacingTheExpiryEndsEachTimerOnce) {
  const long count = 300;
  const long spread = 30;  // intervals of 1 to 30 ms
  handler->killFrom = timers.get();
  ASSERT_EQ(timers->Start(), 0);
  const auto start = std::chrono::steady_clock::now();
  // ID 31 gets 1 + 31 % 30 = 2 ms; each interval is shared by ten IDs.
  for (long id = 0; id < count; ++id) ASSERT_EQ(timers->SetTimer(handler.get(), id, 1 + id % spread, nullptr), 0);
  // Each kill is paced to come just after its timer is due, so that kills
  // and expiries meet; the pacing decides nothing the test checks.
  std::set<long> killed;
  for (long interval = 1; interval <= spread; ++interval) {
    std::this_thread::sleep_until(start + std::chrono::milliseconds(interval + 1));
    // Visits the IDs set with this interval: for 2 ms these are 1, 31, 61 and so on up to 271.
    for (long id = interval - 1; id < count; id += spread) {
      if (timers->KillTimer(handler.get(), id) == 0) killed.insert(id);
    }
  }
  // If 40 kills succeeded, 260 timers must fire. Waiting here also keeps the processor that
  // killFrom points to alive while these messages are handled.
  ASSERT_TRUE(handler->WaitFor(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED, count - killed.size()));
  // Fired timers are gone by every way of looking for them.
  EXPECT_EQ(timers->GetSize(), 0);
  EXPECT_EQ(timers->KillTimerAll(handler.get()), CoreFW::FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND);
  timers.reset();
  ASSERT_TRUE(handler->Flush());
  std::vector<long> fired = handler->FiredIDs();
  EXPECT_EQ(fired.size() + killed.size(), static_cast<size_t>(count));
  std::set<long> firedOnce(fired.begin(), fired.end());
  EXPECT_EQ(firedOnce.size(), fired.size()) << "a timer fired twice";
  for (long id : killed) EXPECT_EQ(firedOnce.count(id), 0u) << "killed timer " << id << " fired";
  for (const Seen& seen : handler->Of(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED)) {
    EXPECT_EQ(seen.killResult, CoreFW::FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND);
  }
}

TEST_F(CTimerProcessorTest, ManyThreadsSetAndKillAtOnce) {
  const int threads = 6;
  const long perThread = 150;
  ASSERT_EQ(timers->Start(), 0);
  std::atomic<long> killed{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (long i = 0; i < perThread; ++i) {
        // Unique over all threads as long as perThread is at most 1000: thread 2 uses 2000 to
        // 2149.
        long id = t * 1000 + i;
        timers->SetTimer(handler.get(), id, 1 + i % 20, nullptr);
        // Attempted on every third timer; a kill that comes after the expiry fails and is not
        // counted, so that timer still belongs to those expected to fire.
        if (i % 3 == 0 && timers->KillTimer(handler.get(), id) == 0) ++killed;
        // The other handler has no timers, so this searches the pending timers under load without
        // taking any away; the expected count of 900 less the kills stays right.
        if (i % 50 == 49) timers->KillTimerAll(other.get());
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  const size_t expected = threads * perThread - killed.load();
  ASSERT_TRUE(handler->WaitFor(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED, expected));
  timers.reset();
  ASSERT_TRUE(handler->Flush());
  std::vector<long> fired = handler->FiredIDs();
  EXPECT_EQ(fired.size(), expected);
  EXPECT_EQ(std::set<long>(fired.begin(), fired.end()).size(), fired.size()) << "a timer fired twice";
}

TEST_F(CTimerProcessorTest, StopKeepsPendingTimersAndNotifiesOnTheTimerThread) {
  CountedData data;
  timers->RegisterObserver(handler.get(), CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED);
  timers->RegisterObserver(handler.get(), CoreFW::NOTIFY_TIMER_PROCESSOR_STOPPED);
  ASSERT_EQ(timers->Start(), 0);
  ASSERT_TRUE(handler->WaitFor(CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED, 1));
  EXPECT_TRUE(timers->IsRunning());
  ASSERT_EQ(timers->SetTimer(handler.get(), 1, 100000, &data), 0);
  EXPECT_EQ(timers->Stop(), 0);
  ASSERT_TRUE(handler->WaitFor(CoreFW::NOTIFY_TIMER_PROCESSOR_STOPPED, 1));
  EXPECT_FALSE(timers->IsRunning());
  EXPECT_EQ(timers->GetSize(), 1);
  ASSERT_TRUE(handler->Flush());
  const std::thread::id handlerThread = handler->Of(kProbe).front().thread;
  // The two notices arrive differently: the one for the start is handled on the handler's thread,
  // the one for the stop directly on a third thread, neither the handler's nor the test's. An
  // observer of the stop must therefore be able to run on the timer thread; this one guards its
  // records with a mutex.
  EXPECT_EQ(handler->Of(CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED).front().thread, handlerThread);
  std::thread::id timerThread = handler->Of(CoreFW::NOTIFY_TIMER_PROCESSOR_STOPPED).front().thread;
  EXPECT_NE(timerThread, handlerThread);
  EXPECT_NE(timerThread, std::this_thread::get_id());

  // A stopped timer processor is not started again.
  EXPECT_EQ(timers->Start(), 0);
  EXPECT_FALSE(timers->IsRunning());
  timers.reset();
  EXPECT_EQ(data.releases, 1) << "the pending timer goes with the processor";
  ASSERT_TRUE(handler->Flush());
  EXPECT_EQ(handler->Count(CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED), 1u);
  EXPECT_EQ(handler->Count(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED), 0u);
}

TEST_F(CTimerProcessorTest, StopBeforeTheThreadBeginsIsKept) {
  timers->RegisterObserver(handler.get(), CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED);
  timers->RegisterObserver(handler.get(), CoreFW::NOTIFY_TIMER_PROCESSOR_STOPPED);
  ASSERT_EQ(timers->SetTimer(handler.get(), 1, 1, nullptr), 0);
  // The stop is remembered although no thread exists yet. The later Start() still returns 0, but
  // its thread ends without firing anything: it announces the stop without a start, and the timer
  // of 1 ms stays pending.
  EXPECT_EQ(timers->Stop(), 0);
  ASSERT_EQ(timers->Start(), 0);
  ASSERT_TRUE(handler->WaitFor(CoreFW::NOTIFY_TIMER_PROCESSOR_STOPPED, 1));
  EXPECT_FALSE(timers->IsRunning());
  ASSERT_TRUE(handler->Flush());
  EXPECT_EQ(handler->Count(CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED), 0u);
  EXPECT_EQ(handler->Count(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED), 0u);
  EXPECT_EQ(timers->GetSize(), 1);
}

// A due timer that cannot reach a handler is dropped with its item and the
// item's data, and logged; the timers after it still fire.
TEST_F(CTimerProcessorTest, DueTimersThatCannotBeDeliveredAreDropped) {
  RecordingHandler unattached(nullptr);  // no processor: every post is refused
  struct Case {
    const char* name;
    CoreFW::AMessageHandler* target;
    unsigned long logID;
  };
  const Case cases[] = {
      {"no handler", nullptr, CoreFW::FW_LOG_TIMER_PROC_NULL_TIMER_HANDLER},
      {"handler without a processor", &unattached, CoreFW::FW_LOG_TIMER_PROC_EVENT_NOT_POSTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountedData data;
    RecordingLogger logger;
    timers.reset(new CTimerProcessor(15, "TIMR_DROP", 1, nullptr));
    timers->SetLogger(&logger);
    ASSERT_EQ(timers->SetTimer(c.target, 1, 1, &data), 0);
    size_t before = handler->Count(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED);
    ASSERT_EQ(timers->SetTimer(handler.get(), 2, 3, nullptr), 0);  // expires after the first
    ASSERT_EQ(timers->Start(), 0);
    ASSERT_TRUE(handler->WaitFor(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED, before + 1));
    timers.reset();  // the thread has ended: the logger is ours again
    EXPECT_EQ(data.releases, 1);
    EXPECT_EQ(std::count_if(logger.lines.begin(), logger.lines.end(),
                            [&](const RecordingLogger::Line& line) { return line.logID == c.logID; }),
              1);
  }
}

TEST_F(CTimerProcessorTest, NoTimerFiresWhileTheApplicationIsStopped) {
  TestApplication application;
  application.SetStateToStopped();
  timers.reset(new CTimerProcessor(14, "TIMR_APP", 2, &application));
  ASSERT_EQ(timers->Start(), 0);
  ASSERT_EQ(timers->SetTimer(handler.get(), 1, 5, nullptr), 0);
  // Held well past its expiry: not a wait for something to happen, the
  // timer must not fire while the application is stopped.
  EXPECT_FALSE(handler->WaitFor(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED, 1, std::chrono::milliseconds(40)));
  // Taken before the state changes, so a correct firing cannot have an earlier time.
  const auto resumed = std::chrono::steady_clock::now();
  application.SetStateToRunning();
  ASSERT_TRUE(handler->WaitFor(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED, 1));
  EXPECT_GE(handler->Of(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED).front().at, resumed);
  // Ends the thread while the application it was given still exists.
  timers.reset();
}

// The destructor ends the thread and waits for it, also while the thread
// sleeps a long wait time or has timers pending.
TEST_F(CTimerProcessorTest, DestroyingARunningProcessorEndsItsThread) {
  CountedData data;
  for (unsigned long waitTime : {1ul, 60000ul}) {
    SCOPED_TRACE(waitTime);
    std::unique_ptr<CTimerProcessor> running(new CTimerProcessor(13, "TIMR_GOING", waitTime, nullptr));
    running->RegisterObserver(handler.get(), CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED);
    size_t started = handler->Count(CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED);
    ASSERT_EQ(running->Start(), 0);
    ASSERT_TRUE(handler->WaitFor(CoreFW::NOTIFY_TIMER_PROCESSOR_STARTED, started + 1));
    ASSERT_EQ(running->SetTimer(handler.get(), 1, 100000, &data), 0);
    // This one is due almost at once, so the thread may be in the middle of firing it when the
    // destructor runs.
    ASSERT_EQ(running->SetTimer(handler.get(), 2, 1, nullptr), 0);
    // Destroyed on a thread of its own so that the test can limit how long it waits.
    std::future<void> destroyed = std::async(std::launch::async, [&] { running.reset(); });
    ASSERT_EQ(destroyed.wait_for(kPatience), std::future_status::ready);
  }
  EXPECT_EQ(data.releases, 2);
}

}  // namespace

namespace {

// An interval whose expiry cannot be reckoned is refused: such a timer would
// otherwise fire at once. When the clock's milliseconds are 0 just then, the
// expiry of INT64_MAX ms can be reckoned (some 292 million years away): the
// timer is then kept, and never fires either.
TEST_F(CTimerProcessorTest, SetTimerRefusesAnIntervalWhoseExpiryOverflows) {
  ASSERT_EQ(timers->Start(), 0);
  const long refused = timers->SetTimer(handler.get(), 7, INT64_MAX, nullptr);
  EXPECT_EQ(timers->GetSize(), refused != 0 ? 0 : 1);
  // A timer set after it fires first, and alone.
  ASSERT_EQ(timers->SetTimer(handler.get(), 8, 1, nullptr), 0);
  ASSERT_TRUE(handler->WaitFor(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED, 1));
  ASSERT_TRUE(handler->Flush());
  std::vector<Seen> fired = handler->Of(CoreFW::EVENT_TIMER_PROCESSOR_TIME_ELAPSED);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].timerID, 8);
}

// A kill that empties the tree between the thread's look and its lock is no
// error: the next pass starts silently.
TEST_F(CTimerProcessorTest, KillsThatEmptyTheTreeLogNoError) {
  RecordingLogger logger;
  timers->SetLogger(&logger);
  ASSERT_EQ(timers->Start(), 0);
  for (int pair = 0; pair < 30000; ++pair) {
    ASSERT_EQ(timers->SetTimer(handler.get(), 1, 3600000, nullptr), 0);
    ASSERT_EQ(timers->KillTimer(handler.get(), 1), 0);
    if (pair % 1000 == 0) logger.lines.clear();
    ASSERT_FALSE(logger.Has(CoreFW::FW_LOG_TIMER_PROC_NULL_TIMER_DATA)) << pair;
  }
  timers.reset();
  EXPECT_FALSE(logger.Has(CoreFW::FW_LOG_TIMER_PROC_NULL_TIMER_DATA));
}

}  // namespace
