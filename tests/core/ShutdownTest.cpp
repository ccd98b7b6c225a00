// Every way a framework worker thread ends: stops and releases from handlers,
// restarts, processors that stop or release each other, timers deleted from
// their own notification. Each path runs many times; every wait is bounded
// and meets on a condition.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ALogger.h"
#include "AManagedObject.h"
#include "CLogger.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "CTimerProcessor.h"
#include "CWorkerThread.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"
#include "support/Gate.h"
#include "support/MessagingHelpers.h"
#include "support/TestApplication.h"
#include "support/TestManagedObject.h"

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
    Gate stopReturned;  // the test's Stop is done with the processor first
    Deleter deleter(NOTIFY_TIMER_PROCESSOR_STOPPED, [&] {
      stopReturned.Pass();
      delete timers;
    });
    std::future<void> deleted = deleter.deleted.get_future();
    timers->RegisterObserver(&deleter, NOTIFY_TIMER_PROCESSOR_STOPPED);
    ASSERT_EQ(timers->Start(), 0);
    ASSERT_EQ(timers->Stop(), 0);
    stopReturned.Open();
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

namespace {

// A managed object on a processor of its own that answers open and close by
// notifying; an open may be held at a gate.
class HeldObject : public TestManagedObject {
 public:
  explicit HeldObject(const std::string& name) : m_name("HELD_" + name) {
    CMessageProcessor* processor = CMessageProcessor::Instance(60, m_name, nullptr);
    SetMessageProcessor(processor);
    processor->Start();
  }
  ~HeldObject() override { CMessageProcessor::Release(m_name); }
  long HandleMessage(CMessage* message) override {
    if (message->GetMessageID() == CMD_MANAGED_OBJECT_OPEN) {
      opening.Open();
      release.Pass();
      NotifyObservers(NOTIFY_MANAGED_OBJECT_OPENED, NULL);
      notified.Open();
    }
    if (message->GetMessageID() == CMD_MANAGED_OBJECT_CLOSE) NotifyObservers(NOTIFY_MANAGED_OBJECT_CLOSED, NULL);
    return 0;
  }

  Gate opening, release, notified;

 private:
  std::string m_name;
};

// Two such objects that open and close at once.
struct ReadyObjects {
  explicit ReadyObjects(const std::string& tag) : a("A" + tag), b("B" + tag) {
    a.release.Open();
    b.release.Open();
  }
  std::vector<AManagedObject*> List() { return {&a, &b}; }
  HeldObject a, b;
};

// An application whose objects are given to it; a test waits for its states.
class WatchedApplication : public TestApplication {
 public:
  explicit WatchedApplication(std::vector<AManagedObject*> objects = {}) : m_objects(std::move(objects)) {}
  ~WatchedApplication() override { ReleaseApplicationProcessor(); }

  bool WaitUntil(const std::function<bool()>& reached) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, kTestWait, reached);
  }

 protected:
  long CreateManagedObjects() override {
    for (AManagedObject* object : m_objects) AddManagedObject(object);
    return 0;
  }
  long OnStarted() override {
    Changed();
    return 0;
  }
  long OnMessageProcessorStopped(AObserverSubject* subject) override {
    long result = AApplication::OnMessageProcessorStopped(subject);
    Changed();
    return result;
  }

 private:
  void Changed() {
    { std::lock_guard<std::mutex> guard(m_mutex); }
    m_changed.notify_all();
  }
  std::vector<AManagedObject*> m_objects;
  std::mutex m_mutex;
  std::condition_variable m_changed;
};

TEST(ApplicationShutdownTest, TwoApplicationsShareAppProcessorUntilTheLastGoes) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    std::unique_ptr<WatchedApplication> first(new WatchedApplication());
    WatchedApplication second;
    ASSERT_EQ(first->Initialize(), 0);
    ASSERT_EQ(second.Initialize(), 0);
    CMessageProcessor* shared = second.GetMessageProcessor();
    ASSERT_EQ(first->GetMessageProcessor(), shared);
    first.reset();
    // Still the registry's processor, alive for the second application.
    EXPECT_EQ(CMessageProcessor::Instance(0, "APP_PROCESSOR", nullptr), shared);
    ASSERT_EQ(second.Start(), 0);
    ASSERT_EQ(second.Open(), 0);
    ASSERT_TRUE(second.WaitUntil([&] { return second.IsRunning(); }));
    second.Stop();
    ASSERT_EQ(second.Close(), 0);
    ASSERT_TRUE(second.WaitUntil([&] { return second.IsStopped(); }));
  }
}

// Stopped and closed, then started and opened again: every round reaches
// Running (the closed notifications and stops of the first run must not end
// the second run's APP_PROCESSOR).
TEST(ApplicationShutdownTest, StartAfterStopAndCloseReachesRunning) {
  struct Case {
    const char* name;
    bool openedFirst;
  };
  const Case cases[] = {{"never opened", false}, {"opened first", true}};
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    for (int round = 0; round < 50; ++round) {
      SCOPED_TRACE(round);
      ReadyObjects objects("R" + std::to_string(round));
      WatchedApplication application(objects.List());
      ASSERT_EQ(application.Initialize(), 0);
      ASSERT_EQ(application.Start(), 0);
      if (run.openedFirst) {
        ASSERT_EQ(application.Open(), 0);
        ASSERT_TRUE(application.WaitUntil([&] { return application.IsRunning(); }));
      }
      application.Stop();
      ASSERT_EQ(application.Close(), 0);
      ASSERT_TRUE(application.WaitUntil([&] { return application.IsStopped(); }));
      ASSERT_EQ(application.Start(), 0);
      ASSERT_EQ(application.Open(), 0);
      ASSERT_TRUE(application.WaitUntil([&] { return application.IsRunning(); }));
      application.Stop();
      ASSERT_EQ(application.Close(), 0);
      ASSERT_TRUE(application.WaitUntil([&] { return application.IsStopped(); }));
    }
  }
}

TEST(ApplicationShutdownTest, ApplicationDestroyedWhileAnObjectOpens) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    HeldObject object(std::to_string(round));
    {
      WatchedApplication application({&object});
      ASSERT_EQ(application.Initialize(), 0);
      ASSERT_EQ(application.Start(), 0);
      ASSERT_EQ(application.Open(), 0);
      ASSERT_TRUE(object.opening.Pass());
    }
    // The object's notification finds nobody left to post to.
    object.release.Open();
    ASSERT_TRUE(object.notified.Pass());
  }
}

// The tests' own application, as it stands: its destructor must keep the
// worker out of it, or OnStarted is called on a part that is gone.
TEST(ApplicationShutdownTest, ApplicationsDestroyedWithMessagesInFlight) {
  for (int round = 0; round < 1000; ++round) {
    TestApplication application;
    ASSERT_EQ(application.Initialize(), 0);
    ASSERT_EQ(application.Start(), 0);
    // Its started event is queued: the destructor meets it in flight.
    ASSERT_EQ(application.Open(), 0);
  }
}

// A logger that holds APP_PROCESSOR's worker inside the application's
// handling of its started event (at the event's trace line) until a gate
// opens.
class StartedEventHolder : public ALogger {
 public:
  StartedEventHolder() {
    std::snprintf(m_event, sizeof(m_event), "0x%08x", static_cast<unsigned int>(EVENT_APPLICATION_STARTED));
  }
  void Release() override {}
  long Start() override { return 0; }
  long Stop() override { return 0; }
  long HandleMessage(CMessage*) override { return 0; }
  long LogMessage(unsigned long logID, _EnumLogLevelType, const char* format, ...) override
      __attribute__((format(printf, 4, 5))) {
    if (logID != FW_LOG_APP_HANDLE_MESSAGE) return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    if (std::strstr(text, m_event) == nullptr) return 0;
    inside.Open();
    released = release.Pass();
    return 0;
  }

  Gate inside, release;
  std::atomic<bool> released{false};

 private:
  char m_event[16];
};

// Opens the gate as the concrete part of its application goes: the held
// worker then runs on while the rest of the application is destroyed.
struct GateOpener {
  Gate& gate;
  ~GateOpener() { gate.Open(); }
};

// Adds nothing its handlers use, so the helper's destructor is enough.
class ReleasingApplication : public TestApplication {
 public:
  explicit ReleasingApplication(Gate& gate) : m_opener{gate} {}

 private:
  GateOpener m_opener;
};

TEST(ApplicationShutdownTest, ApplicationDestroyedWhileItsStartedEventRuns) {
#if defined(__SANITIZE_THREAD__)
  // The worker is let go on purpose while the destructors begin: each one
  // first stores its class's vtable pointer, which the worker's virtual
  // call reads unordered with it. ThreadSanitizer reports that store; it is
  // harmless here (the tables hold the same functions) and cannot be
  // avoided by a destructor. What this test guards, that no call reaches a
  // part that is gone, AddressSanitizer checks.
  GTEST_SKIP() << "provokes the vtable store race on purpose";
#endif
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    StartedEventHolder logger;
    {
      ReleasingApplication application(logger.release);
      application.SetLogger(&logger);
      ASSERT_EQ(application.Initialize(), 0);
      ASSERT_EQ(application.Start(), 0);
      ASSERT_EQ(application.Open(), 0);
      ASSERT_TRUE(logger.inside.Pass());
    }
    EXPECT_TRUE(logger.released);
  }
}

TEST(ApplicationShutdownTest, ConcurrentStopAndCloseEndStopped) {
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    ReadyObjects objects(std::to_string(round));
    WatchedApplication application(objects.List());
    ASSERT_EQ(application.Initialize(), 0);
    ASSERT_EQ(application.Start(), 0);
    ASSERT_EQ(application.Open(), 0);
    ASSERT_TRUE(application.WaitUntil([&] { return application.IsRunning(); }));
    Gate go;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        go.Pass();
        application.Stop();
        application.Close();
      });
    }
    go.Open();
    for (std::thread& thread : threads) thread.join();
    EXPECT_TRUE(application.WaitUntil([&] { return application.IsStopped(); }));
  }
}

TEST(ApplicationShutdownTest, ConcurrentStartsRunTheStartStepOnce) {
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    WatchedApplication application;
    ASSERT_EQ(application.Initialize(), 0);
    Gate go;
    std::atomic<int> started(0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
      threads.emplace_back([&] {
        go.Pass();
        if (application.Start() == 0) ++started;
      });
    }
    go.Open();
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(started, 1);
  }
}

}  // namespace

namespace {

std::size_t LinesWith(const std::string& path, const std::string& text) {
  std::ifstream in(path);
  std::size_t count = 0;
  for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

// Entries logged while the logger's processor is being stopped are written
// (by the worker before its stop, or by the logging thread after it).
TEST(LoggerShutdownTest, EveryEntryLoggedAcrossAProcessorStopIsWritten) {
  char pattern[] = "/tmp/shutdownlogXXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = std::string(pattern) + "/";
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const std::string name = "BURST_" + std::to_string(round);
    CMessageProcessor* processor = CMessageProcessor::Instance(70, "LOG_" + name, nullptr);
    ASSERT_EQ(processor->Start(), 0);
    CLogger* logger = CLogger::Instance(name, nullptr);
    logger->SetLogFolderPath(folder);
    logger->SetMessageProcessor(processor);
    ASSERT_EQ(logger->Start(), 0);
    std::atomic<int> logged(0);
    std::atomic<int> refused(0);
    Gate go;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([&, t] {
        go.Pass();
        for (int i = 0; i < 500; ++i) {
          if (logger->LogMessage(1, LOG_LEVEL_ERR, "burst %d %d", t, i) == 0) {
            ++logged;
          } else {
            ++refused;
          }
        }
      });
    }
    go.Open();
    while (logged.load() < 400) std::this_thread::yield();
    processor->Stop();
    for (std::thread& thread : threads) thread.join();
    const std::string path = logger->GetLogFilePath();
    logger->Stop();
    EXPECT_EQ(LinesWith(path, "burst "), static_cast<std::size_t>(logged.load()));
    EXPECT_EQ(logged + refused, 2000);
    CLogger::Release(name);
    CMessageProcessor::Release("LOG_" + name);
  }
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
}

}  // namespace
