// The application's lifecycle: its eight states, APP_PROCESSOR, managed
// objects opened and closed in order, the trace lines, restart, destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AApplication.h"
#include "AApplicationState.h"
#include "AManagedObject.h"
#include "CLogger.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"
#include "support/MessagingHelpers.h"
#include "support/RecordingLogger.h"
#include "support/TestApplication.h"
#include "support/TestManagedObject.h"

namespace {

using namespace CoreFW;

// What the objects and the application did, in order, across threads.
class Journal {
 public:
  // Locked because the test thread and the processors' workers may add entries at the same time.
  void Add(const std::string& what) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.push_back(what);
  }
  // Returns a copy made under the lock, so the caller can compare it while others may still add.
  std::vector<std::string> Entries() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_entries;
  }

 private:
  std::mutex m_lock;
  std::vector<std::string> m_entries;
};

// A managed object on a processor of its own: it answers open and close by
// notifying, unless told to stay silent on open.
class TestObject : public TestManagedObject {
 public:
  // The processor is registered as "OBJ_" plus the name, so two objects alive at once need
  // different names. It is started here already, which lets the object take commands as soon as it
  // is listed. With opens false, the open command is accepted but never answered.
  TestObject(const std::string& name, Journal& journal, bool opens = true)
      : m_name(name), m_journal(journal), m_opens(opens) {
    m_processor = CMessageProcessor::Instance(50, "OBJ_" + name, nullptr);
    SetMessageProcessor(m_processor);
    m_processor->Start();
  }
  // Releases the processor under the name it was created with. This runs in the destructor's body,
  // while the name and the journal reference still exist.
  ~TestObject() override { CMessageProcessor::Release("OBJ_" + m_name); }

  // The application's commands are journaled as they are posted, so the
  // journal shows the order the application sends them in.
  long PostMsg(CMessage* message) override {
    // Only the three commands are journaled. Any other message passes through without an entry.
    switch (message->GetMessageID()) {
      case CMD_MANAGED_OBJECT_INITIALIZE:
        m_journal.Add("init " + m_name);
        break;
      case CMD_MANAGED_OBJECT_OPEN:
        m_journal.Add("open " + m_name);
        break;
      case CMD_MANAGED_OBJECT_CLOSE:
        m_journal.Add("close " + m_name);
        break;
    }
    // Every message still goes on to the base. Were it dropped here, HandleMessage would never see
    // the command and the application would wait for an answer in vain.
    return AManagedObject::PostMsg(message);
  }
  long HandleMessage(CMessage* message) override {
    // The notification is the answer the application waits for. A silent object still returns 0,
    // so from the result alone the command looks handled.
    if (message->GetMessageID() == CMD_MANAGED_OBJECT_OPEN && m_opens)
      NotifyObservers(NOTIFY_MANAGED_OBJECT_OPENED, NULL);
    // Close is answered whatever m_opens says, so a silent object does not hold up a shutdown.
    if (message->GetMessageID() == CMD_MANAGED_OBJECT_CLOSE) NotifyObservers(NOTIFY_MANAGED_OBJECT_CLOSED, NULL);
    return 0;
  }

 private:
  std::string m_name;
  // A reference, so the journal must be declared before the objects that write to it.
  Journal& m_journal;
  bool m_opens;
  CMessageProcessor* m_processor;
};

// The application under test: its hooks report to the test.
class LifecycleApplication : public TestApplication {
 public:
  // The logger is only pointed to. Tests that use a local one declare it before the application,
  // so that it is destroyed later.
  explicit LifecycleApplication(ALogger* logger = nullptr) : TestApplication("TestApplication") { SetLogger(logger); }
  // The worker may still be in a handler of ours: it is joined before any
  // part of this object goes.
  ~LifecycleApplication() override { ReleaseApplicationProcessor(); }

  // Has to be filled before Initialize, which is when the list is read. The pointers are not owned
  // here.
  std::vector<TestObject*> objects;
  // What OnStarted returns: 0 lets the application stay running, and anything else counts as a
  // failure.
  long startedResult = 0;
  long createResult = 0;
  // A promise can be set only once, and a second set_value throws. A test that starts the
  // application twice must therefore put in a new one for each round.
  std::promise<void> started;
  std::promise<void> stopped;

 protected:
  // Runs as part of Initialize, which hands createResult back to its caller. The objects are added
  // even when that result is a failure.
  long CreateManagedObjects() override {
    for (TestObject* object : objects) AddManagedObject(object);
    return createResult;
  }
  // The signal is given before the result is returned, so a test that wakes up here may still find
  // the application running even when startedResult is a failure.
  long OnStarted() override {
    started.set_value();
    return startedResult;
  }
  // The base goes first and the promise is set last. A test woken by it can therefore rely on the
  // application being stopped already.
  long OnMessageProcessorStopped(AObserverSubject* subject) override {
    const long result = AApplication::OnMessageProcessorStopped(subject);
    stopped.set_value();
    return result;
  }
};

// A bounded wait: an event that never comes fails the test after kTestWait instead of hanging it.
bool Ready(std::future<void>& future) { return future.wait_for(kTestWait) == std::future_status::ready; }

TEST(ApplicationLifecycleTest, RunsAndStopsWithoutManagedObjects) {
  RecordingLogger logger;
  LifecycleApplication application(&logger);
  std::future<void> started = application.started.get_future();
  std::future<void> stopped = application.stopped.get_future();
  EXPECT_EQ(application.Initialize(), 0);
  // A successful Initialize leads from uninitialised to Stopped, the state from which Start is
  // accepted.
  EXPECT_TRUE(application.IsStopped());
  EXPECT_EQ(application.Start(), 0);
  EXPECT_FALSE(application.IsStopped());
  EXPECT_EQ(application.Open(), 0);
  // Open returns before the application runs, so its 0 only means that the command was accepted.
  // Running is reached later, on the processor's worker.
  ASSERT_TRUE(Ready(started));
  // Stop has to come before Close, because a running application rejects Close.
  EXPECT_EQ(application.Stop(), 0);
  EXPECT_EQ(application.Close(), 0);
  ASSERT_TRUE(Ready(stopped));
  EXPECT_TRUE(application.IsStopped());
  // (APP_PROCESSOR's started notification may reach the application before
  // or after Open, so its line is not among these.)
  for (unsigned long id : {FW_LOG_APP_PRIM_START, FW_LOG_APP_PRIM_OPEN, FW_LOG_APP_INITIALIZE_MANAGED_OBJECTS,
                           FW_LOG_APP_OPEN_MANAGED_OBJECTS, FW_LOG_APP_MAKE_RUNNING, FW_LOG_APP_HANDLE_MESSAGE,
                           FW_LOG_APP_STOP, FW_LOG_APP_CLOSE, FW_LOG_APP_ON_MSG_PROC_STOPPING,
                           FW_LOG_APP_PRIM_ON_MSG_PROC_STOPPED, FW_LOG_APP_ON_MSG_PROC_STOPPED}) {
    // The ID is printed in hex to name the trace line that is missing.
    EXPECT_TRUE(logger.Has(id)) << std::hex << id;
  }
}

TEST(ApplicationLifecycleTest, OpensInOrderAndClosesInReverse) {
  Journal journal;
  // Declared first: the objects outlive the application that lists them.
  TestObject a("A", journal), b("B", journal);
  LifecycleApplication application;
  // The order of this list is the order of initialising and opening, and its reverse is the order
  // of closing.
  application.objects = {&a, &b};
  std::future<void> started = application.started.get_future();
  std::future<void> stopped = application.stopped.get_future();
  ASSERT_EQ(application.Initialize(), 0);
  ASSERT_EQ(application.Start(), 0);
  ASSERT_EQ(application.Open(), 0);
  ASSERT_TRUE(Ready(started));
  // No polling is needed: OnStarted is called in the Running state and returns 0 here, so the
  // application stays there.
  EXPECT_TRUE(application.IsRunning());
  EXPECT_TRUE(a.IsOpen() && b.IsOpen());
  application.Stop();
  application.Close();
  ASSERT_TRUE(Ready(stopped));
  EXPECT_FALSE(a.IsOpen() || b.IsOpen());
  // Both objects are initialised before the first one is opened. Closing runs backwards, so an
  // object is closed before those that were opened ahead of it.
  const std::vector<std::string> expected = {"init A", "init B", "open A", "open B", "close B", "close A"};
  // Compared only after the stop has been seen, when the close commands have been posted.
  EXPECT_EQ(journal.Entries(), expected);
}

TEST(ApplicationLifecycleTest, AnObjectThatNeverOpensKeepsTheApplicationOpening) {
  Journal journal;
  RecordingLogger logger;
  // Declared first: the objects outlive the application that lists them.
  TestObject a("A", journal), silent("S", journal, false);
  LifecycleApplication application(&logger);
  // The silent object comes second, so A opens normally and the application is left waiting for S
  // alone.
  application.objects = {&a, &silent};
  ASSERT_EQ(application.Initialize(), 0);
  ASSERT_EQ(application.Start(), 0);
  std::future<void> stopped = application.stopped.get_future();
  ASSERT_EQ(application.Open(), 0);
  // The application marks A open when it handles A's opened notification.
  const auto deadline = std::chrono::steady_clock::now() + kTestWait;
  while (!a.IsOpen() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  // The loop above also ends at its deadline, so the result has to be checked again.
  ASSERT_TRUE(a.IsOpen());
  EXPECT_FALSE(silent.IsOpen());
  // One open object is not enough: the application runs only when its whole list is open.
  EXPECT_FALSE(application.IsRunning());
  // Stop and Close run behind that notification on APP_PROCESSOR: once the
  // application has stopped, it is known never to have been made running.
  application.Stop();
  application.Close();
  // Shows as well that an application still waiting for an object to open can be stopped and
  // closed.
  ASSERT_TRUE(Ready(stopped));
  EXPECT_FALSE(logger.Has(FW_LOG_APP_MAKE_RUNNING));  // MakeApplicationRunning never ran
}

TEST(ApplicationLifecycleTest, FailingOnStartedStaysOpenedWithoutNotifying) {
  RecordingLogger logger;
  LifecycleApplication application(&logger);
  // Any value other than 0 would do; it makes the hook report a failure.
  application.startedResult = 0x1234;
  RecordingHandler observer;
  // The observer gets a processor of its own, so a notification would be handled apart from the
  // application's worker and could be counted even while that one is shutting down.
  CMessageProcessor* observerProcessor = CMessageProcessor::Instance(60, "OBSERVER", nullptr);
  observer.SetMessageProcessor(observerProcessor);
  observerProcessor->Start();
  // Registered before Start, so a count of 0 cannot come from having registered too late.
  application.RegisterObserver(&observer, NOTIFY_APPLICATION_STARTED);
  std::future<void> started = application.started.get_future();
  std::future<void> stopped = application.stopped.get_future();
  ASSERT_EQ(application.Initialize(), 0);
  ASSERT_EQ(application.Start(), 0);
  ASSERT_EQ(application.Open(), 0);
  ASSERT_TRUE(Ready(started));
  // OnStarted runs in the Running state; its failure puts Opened back.
  const auto deadline = std::chrono::steady_clock::now() + kTestWait;
  while (application.IsRunning() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  // Repeated after the loop, which may also have ended at its deadline.
  ASSERT_FALSE(application.IsRunning());
  // Stop and Close are handled on APP_PROCESSOR after the started event;
  // stopping the observer's processor then runs whatever was posted to it.
  application.Stop();
  application.Close();
  ASSERT_TRUE(Ready(stopped));
  observerProcessor->Stop();
  // The count is read after the observer's processor has stopped, so a late delivery can no longer
  // change it.
  EXPECT_EQ(observer.CountOf(NOTIFY_APPLICATION_STARTED), 0u);
  // The observer is declared after the application and destroyed first, so it is taken off the
  // list here, before its processor is released too.
  application.UnregisterObserver(&observer, -1);
  CMessageProcessor::Release("OBSERVER");
}

TEST(ApplicationLifecycleTest, StartsAgainAfterAStop) {
  LifecycleApplication application;
  // Initialised once, outside the loop: the second round starts from the Stopped state that the
  // first one left, since Stopped rejects another Initialize.
  ASSERT_EQ(application.Initialize(), 0);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Both promises are replaced before Start and before their futures are taken. A promise used
    // in the first round could neither be set again nor give out a second future.
    application.started = std::promise<void>();
    application.stopped = std::promise<void>();
    std::future<void> started = application.started.get_future();
    std::future<void> stopped = application.stopped.get_future();
    ASSERT_EQ(application.Start(), 0);
    ASSERT_EQ(application.Open(), 0);
    ASSERT_TRUE(Ready(started));
    application.Stop();
    application.Close();
    ASSERT_TRUE(Ready(stopped));
    // An assertion, because the next round's Start depends on this state.
    ASSERT_TRUE(application.IsStopped());
  }
}

// There is no Stop and no Close: the inner scope ends while the application runs, and destruction
// alone has to end the worker. The logger stands outside the scope, so lines written during
// destruction still have a target.
TEST(ApplicationLifecycleTest, DestroyedWhileRunning) {
  RecordingLogger logger;
  {
    LifecycleApplication application(&logger);
    std::future<void> started = application.started.get_future();
    ASSERT_EQ(application.Initialize(), 0);
    ASSERT_EQ(application.Start(), 0);
    ASSERT_EQ(application.Open(), 0);
    ASSERT_TRUE(Ready(started));
  }  // APP_PROCESSOR is released with its worker joined
  // The not-found code proves that the destructor has already removed the processor from the
  // registry. A result of 0 would mean that it had been left behind.
  EXPECT_EQ(CMessageProcessor::Release("APP_PROCESSOR"), FW_ERR_MSG_PROC_RESOURCE_NOT_FOUND);
}

TEST(ApplicationLifecycleTest, AFileLoggerFromTheRegistryGoesWithItsApplication) {
  {
    LifecycleApplication application;
    // The logger comes from the registry under a name, not from the test's stack, so its end can
    // be checked through that name.
    CLogger* logger = CLogger::Instance("LifecycleTestLog", &application);
    ASSERT_NE(logger, nullptr);
    application.SetLogger(logger);
    ASSERT_EQ(application.Initialize(), 0);
  }
  // The application has released the logger along with itself. The pointer from the inner scope is
  // no longer valid here, which is why the check goes by name.
  EXPECT_NE(CLogger::Release("LifecycleTestLog"), 0);  // no longer registered
}

// Before Initialize both commands return 0, and the state they leave still accepts Initialize.
TEST(ApplicationLifecycleTest, StopAndCloseBeforeInitializeTouchNoProcessor) {
  LifecycleApplication application;
  EXPECT_EQ(application.Stop(), 0);
  EXPECT_EQ(application.Close(), 0);
  // Uninitialised is not the same as Stopped, and the two commands do not turn one into the other.
  EXPECT_FALSE(application.IsStopped());
  EXPECT_EQ(application.Initialize(), 0);  // still uninitialised, so it may be
  EXPECT_TRUE(application.IsStopped());
}

// Here Close follows a Stop and returns 0. In the table below, Close on an application put
// straight into Stopped is rejected.
TEST(ApplicationLifecycleTest, StopAndCloseAfterInitializeWithoutStart) {
  LifecycleApplication application;
  ASSERT_EQ(application.Initialize(), 0);
  EXPECT_EQ(application.Stop(), 0);
  EXPECT_EQ(application.Close(), 0);
  EXPECT_TRUE(application.IsStopped());
}

TEST(ApplicationLifecycleTest, FailingCreateManagedObjectsStaysUninitialized) {
  LifecycleApplication application;
  // Handed through from the hook: Initialize must return exactly this value and must not enter
  // Stopped.
  application.createResult = 0x77;
  EXPECT_EQ(application.Initialize(), 0x77);
  EXPECT_FALSE(application.IsStopped());
}

// Commands that a state does not accept: the base's code and line, no change.
struct RejectCase {
  // Matched by text in EnterState, as command is in the test. A misspelt state would leave the
  // application uninitialised, and a misspelt command would leave the code at 0, which no row
  // expects.
  const char* state;
  const char* command;
  long code;
  // The full text of the last line the rejection must leave in the log.
  const char* line;
};

// Rows exist for seven of the eight states, the uninitialised one being left out. Stop is not
// among the commands, and each state is tried with only some of those it refuses.
const RejectCase kRejects[] = {
    {"Stopped", "Initialize", FW_ERR_APP_STATE_INITIALIZE,
     "AApplicationState::Initialize():ERR\tInvalid Command For State"},
    {"Stopped", "Open", FW_ERR_APP_STATE_OPEN, "AApplicationState::Open():ERR\tInvalid Command For State"},
    {"Stopped", "Close", FW_ERR_APP_STATE_CLOSE, "AApplicationState::Close():ERR\tInvalid Command For State"},
    {"Starting", "Start", FW_ERR_APP_STATE_START, "AApplicationState::Start():ERR\tInvalid Command For State"},
    {"Starting", "Close", FW_ERR_APP_STATE_CLOSE, "AApplicationState::Close():ERR\tInvalid Command For State"},
    {"Opening", "Open", FW_ERR_APP_STATE_OPEN, "AApplicationState::Open():ERR\tInvalid Command For State"},
    {"Opened", "Start", FW_ERR_APP_STATE_START, "AApplicationState::Start():ERR\tInvalid Command For State"},
    {"Running", "Initialize", FW_ERR_APP_STATE_INITIALIZE,
     "AApplicationState::Initialize():ERR\tInvalid Command For State"},
    {"Running", "Open", FW_ERR_APP_STATE_OPEN, "AApplicationState::Open():ERR\tInvalid Command For State"},
    {"Running", "Close", FW_ERR_APP_STATE_CLOSE, "AApplicationState::Close():ERR\tInvalid Command For State"},
    {"Closing", "Close", FW_ERR_APP_STATE_CLOSE, "AApplicationState::Close():ERR\tInvalid Command For State"},
    {"Closing", "Start", FW_ERR_APP_STATE_START, "AApplicationState::Start():ERR\tInvalid Command For State"},
    {"Stopping", "Open", FW_ERR_APP_STATE_OPEN, "AApplicationState::Open():ERR\tInvalid Command For State"},
    {"Stopping", "Initialize", FW_ERR_APP_STATE_INITIALIZE,
     "AApplicationState::Initialize():ERR\tInvalid Command For State"},
};

// Jumps straight into a state through the setters, without Initialize or Start, so a row needs
// neither managed objects nor a wait.
void EnterState(LifecycleApplication& application, const std::string& state) {
  if (state == "Stopped") application.SetStateToStopped();
  if (state == "Starting") application.SetStateToStarting();
  if (state == "Opening") application.SetStateToOpening();
  if (state == "Opened") application.SetStateToOpened();
  if (state == "Running") application.SetStateToRunning();
  if (state == "Closing") application.SetStateToClosing();
  if (state == "Stopping") application.SetStateToStopping();
}

TEST(ApplicationLifecycleTest, StatesRejectWhatTheyDoNotAccept) {
  for (const RejectCase& c : kRejects) {
    SCOPED_TRACE(std::string(c.state) + " " + c.command);
    // Logger and application are new for each row, so no state or line of an earlier row can
    // satisfy a check.
    RecordingLogger logger;
    LifecycleApplication application(&logger);
    EnterState(application, c.state);
    // Remembered before the command, because a rejected command must leave all three answers as
    // they were.
    const bool running = application.IsRunning(), stopped = application.IsStopped(), closing = application.IsClosing();
    const std::string command = c.command;
    // Starts at 0, the success value, so a row whose command never ran fails the comparison below.
    long code = 0;
    if (command == "Initialize") code = application.Initialize();
    if (command == "Start") code = application.Start();
    if (command == "Open") code = application.Open();
    if (command == "Close") code = application.Close();
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(application.IsRunning(), running);
    EXPECT_EQ(application.IsStopped(), stopped);
    EXPECT_EQ(application.IsClosing(), closing);
    const std::vector<RecordingLogger::Line> lines = logger.Lines();
    ASSERT_FALSE(lines.empty());
    // Only the last line is compared. Lines written before the rejection are allowed and not
    // checked.
    EXPECT_EQ(lines.back().text, c.line);
    EXPECT_EQ(lines.back().level, LOG_LEVEL_ERR);
  }
}

}  // namespace
