/*
 * Checks the application base class and its base state from the outside: state queries, Stop, the
 * bookkeeping of managed objects and message processors, and the handling of unknown messages.
 * Most tests build a TestApplication, drive it by direct calls and compare return codes with the
 * lines a RecordingLogger collected. States are entered through setters instead of a real
 * lifecycle, so only the processor test needs a worker. Two tables, one of states and one of
 * rejected commands, hold the expected values, and a loop runs each row against one shared object.
 */
#include "AApplication.h"

#include <gtest/gtest.h>

#include <string>

#include "AApplicationState.h"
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

using CoreFW::AManagedObject;

// One row per state: the setter that enters it and what the three queries must answer afterwards.
struct StateCase {
  const char* name;
  // A pointer to member, so the loop can call a different setter per row on the same application.
  long (TestApplication::*enter)();
  bool stopped;
  bool running;
  bool closing;
};

// At most one flag is true in a row. Starting, opening, opened and stopping have all three false,
// so the queries tell them apart from the other states but not from one another.
const StateCase kStates[] = {
    {"stopped", &TestApplication::SetStateToStopped, true, false, false},
    {"starting", &TestApplication::SetStateToStarting, false, false, false},
    {"opening", &TestApplication::SetStateToOpening, false, false, false},
    {"opened", &TestApplication::SetStateToOpened, false, false, false},
    {"running", &TestApplication::SetStateToRunning, false, true, false},
    {"closing", &TestApplication::SetStateToClosing, false, false, true},
    {"stopping", &TestApplication::SetStateToStopping, false, false, false},
};

TEST(AApplicationTest, StateQueriesNameTheCurrentState) {
  TestApplication application("Queries");
  EXPECT_EQ(application.GetResourceName(), "Queries");
  // A new application is uninitialised: none of the three.
  EXPECT_FALSE(application.IsStopped());
  EXPECT_FALSE(application.IsRunning());
  EXPECT_FALSE(application.IsClosing());
  // One application passes through all rows, so each setter is called from the state the row
  // before left behind and must still return 0.
  for (const StateCase& c : kStates) {
    SCOPED_TRACE(c.name);
    // The inner parentheses are needed: a call binds tighter than .* does.
    EXPECT_EQ((application.*c.enter)(), 0);
    EXPECT_EQ(application.IsStopped(), c.stopped);
    EXPECT_EQ(application.IsRunning(), c.running);
    EXPECT_EQ(application.IsClosing(), c.closing);
  }
}

// The logger is declared before the application so that it outlives the object holding a pointer
// to it.
TEST(AApplicationTest, StopInAnyStateEntersStoppingAndCallsOnStop) {
  RecordingLogger logger;
  TestApplication application;
  application.SetLogger(&logger);
  // An arbitrary value that shows up in Stop's return value only if the hook's result is passed
  // back unchanged.
  application.stopResult = 0x77;
  EXPECT_EQ(application.Stop(), 0x77);
  EXPECT_EQ(application.stops, 1);
  // Stopping and stopped are different states: a successful Stop does not by itself make IsStopped
  // true.
  EXPECT_FALSE(application.IsStopped());
  // The second Stop begins in Running, so the state change can be seen: IsRunning is true before
  // the call and must be false after it.
  application.SetStateToRunning();
  application.Stop();
  EXPECT_FALSE(application.IsRunning());
  ASSERT_FALSE(logger.lines.empty());
  // Index 0 is the line of the first Stop, made before the application had been put into any
  // state.
  EXPECT_EQ(logger.lines[0].logID, CoreFW::FW_LOG_APP_STOP);
  EXPECT_EQ(logger.lines[0].text, "AApplication::Stop()");
}

// A managed object that reports its own destruction through a flag of the caller, which must
// outlive the object. Without a flag the destructor does nothing.
class TestObject : public TestManagedObject {
 public:
  explicit TestObject(bool* deleted = nullptr) : m_deleted(deleted) {}
  ~TestObject() override {
    if (m_deleted != nullptr) *m_deleted = true;
  }
  long HandleMessage(CoreFW::CMessage*) override { return 0; }

 private:
  bool* m_deleted;
};

TEST(AApplicationTest, ManagedObjectsAreOpenOrClosedTogether) {
  TestApplication application;
  TestObject a;
  TestObject b;
  EXPECT_TRUE(application.AreManagedObjectsOpen());  // vacuously, with none
  // With no objects, both queries are true at once. Neither is the negation of the other.
  EXPECT_TRUE(application.AreManagedObjectsClosed());
  EXPECT_EQ(application.AddManagedObject(&a), 0);
  EXPECT_EQ(application.AddManagedObject(&b), 0);
  EXPECT_EQ(application.GetManagedObjectsCount(), 2);
  a.SetOpen(true);
  // With a open and b closed the answer is mixed, so both queries are false. Each demands that the
  // whole list agree.
  EXPECT_FALSE(application.AreManagedObjectsOpen());
  EXPECT_FALSE(application.AreManagedObjectsClosed());
  b.SetOpen(true);
  EXPECT_TRUE(application.AreManagedObjectsOpen());
  // Passing false only empties the list. It must be false here, because a and b live on the stack
  // and may not be deleted.
  application.ReleaseManagedObjects(false);
  EXPECT_EQ(application.GetManagedObjectsCount(), 0);
}

TEST(AApplicationTest, ReleasingManagedObjectsMayDeleteThem) {
  TestApplication application;
  bool deleted = false;
  // No pointer is kept: after this call, the application is the only way to reach the object, and
  // the release with true has to delete it.
  application.AddManagedObject(new TestObject(&deleted));
  application.ReleaseManagedObjects(true);
  // The flag is a local of the test, so it can still be read after the object that wrote it is
  // gone.
  EXPECT_TRUE(deleted);
  EXPECT_EQ(application.GetManagedObjectsCount(), 0);
}

TEST(AApplicationTest, TrackedProcessorsAreStoppedWhenNoneRuns) {
  TestApplication application;
  CoreFW::CMessageProcessor* processor = CoreFW::CMessageProcessor::Instance(5, "Tracked", nullptr);
  RecordingHandler started;
  started.SetMessageProcessor(processor);
  // Registered before Start, since a notification sent while nobody observes would be missed and
  // the wait below would run out.
  processor->RegisterObserver(&started, CoreFW::NOTIFY_MESSAGE_PROCESSOR_STARTED);
  application.AddMessageProcessor(processor);
  // The processor is tracked but not yet started, which counts as stopped.
  EXPECT_TRUE(application.AreMessageProcessorsStopped());
  ASSERT_EQ(processor->Start(), 0);
  // Start alone is not taken as proof that the worker is up. The query below is asked only once
  // the started notification has been handled.
  ASSERT_TRUE(started.WaitForCount(1));  // its worker runs
  EXPECT_FALSE(application.AreMessageProcessorsStopped());
  ASSERT_EQ(processor->Stop(), 0);
  EXPECT_TRUE(application.AreMessageProcessorsStopped());
  application.ReleaseMessageProcessorList();
  // The result 0 shows that emptying the application's list left the processor registered under
  // its name. The test that created it has to release it.
  EXPECT_EQ(CoreFW::CMessageProcessor::Release("Tracked"), 0);
}

// An unknown message is no failure for the caller: the result is 0, and only the log tells of it.
TEST(AApplicationTest, UnknownMessagesAreLogged) {
  RecordingLogger logger;
  TestApplication application;
  application.SetLogger(&logger);
  CoreFW::CMessage* message =
      CoreFW::CMessage::GetAvailable(0x7301, CoreFW::MESSAGE_TYPE_EVENT, &application, nullptr, nullptr);
  EXPECT_EQ(application.HandleMessage(message), 0);
  message->Release();
  // Two lines are expected in this order: the trace of the call, then the error. Both print the ID
  // as eight hex digits, so 0x7301 reads 0x00007301.
  ASSERT_EQ(logger.lines.size(), 2u);
  EXPECT_EQ(logger.lines[0].logID, CoreFW::FW_LOG_APP_HANDLE_MESSAGE);
  EXPECT_EQ(logger.lines[0].text, "AApplication::HandleMessage(): 0x00007301, ");
  EXPECT_EQ(logger.lines[1].logID, CoreFW::FW_LOG_APP_UNKNOWN_MESSAGE);
  EXPECT_EQ(logger.lines[1].level, CoreFW::LOG_LEVEL_ERR);
  EXPECT_EQ(logger.lines[1].text, "AApplication::HandleMessage():ERR\tUnknown Message Of ID: 0x00007301 ");
}

TEST(AManagedObjectTest, FunctionCallTypeNames) {
  // Held as the type itself, as a caller's field would hold it: every int is
  // a value of the type.
  struct CallTypeCase {
    CoreFW::_EnumFunctionCallType type;
    const char* text;
  };
  // The two named values give their names. 2 and -1 lie just outside them on either side and must
  // give an empty text.
  const CallTypeCase cases[] = {{CoreFW::FUNCTION_CALL_SYNCRONOUS, "Syncronous"},
                                {CoreFW::FUNCTION_CALL_ASYNCRONOUS, "Asyncronous"},
                                {static_cast<CoreFW::_EnumFunctionCallType>(2), ""},
                                {static_cast<CoreFW::_EnumFunctionCallType>(-1), ""}};
  for (const CallTypeCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AManagedObject::GetFunctionCallTypeString(c.type), c.text);
  }
}

// The base state rejects every command and event with its own line and code.
struct RejectCase {
  // Serves as trace label and as part of the expected line: "Open" yields
  // "AApplicationState::Open():ERR", a tab and "Invalid Command For State".
  const char* name;
  // A plain function pointer, which lambdas without captures convert to. The application is a
  // parameter so that the same row can also be called with null.
  long (*call)(CoreFW::AApplicationState&, CoreFW::AApplication*);
  unsigned long logID;
  long code;
};

// The rows for events pass null as the event's second argument, so the rejection has to work
// without looking at it.
const RejectCase kRejections[] = {
    {"Initialize", [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.Initialize(a); },
     CoreFW::FW_LOG_APP_STATE_INVALID_INITIALIZE, CoreFW::FW_ERR_APP_STATE_INITIALIZE},
    {"Start", [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.Start(a); },
     CoreFW::FW_LOG_APP_STATE_INVALID_START, CoreFW::FW_ERR_APP_STATE_START},
    {"Open", [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.Open(a); },
     CoreFW::FW_LOG_APP_STATE_INVALID_OPEN, CoreFW::FW_ERR_APP_STATE_OPEN},
    {"Close", [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.Close(a); },
     CoreFW::FW_LOG_APP_STATE_INVALID_CLOSE, CoreFW::FW_ERR_APP_STATE_CLOSE},
    {"Stop", [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.Stop(a); },
     CoreFW::FW_LOG_APP_STATE_INVALID_STOP, CoreFW::FW_ERR_APP_STATE_STOP},
    {"OnMessageProcessorStarted",
     [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.OnMessageProcessorStarted(a, nullptr); },
     CoreFW::FW_LOG_APP_STATE_INVALID_MSG_PROC_STARTED, CoreFW::FW_ERR_APP_STATE_MSG_PROC_STARTED},
    {"OnMessageProcessorStopped",
     [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.OnMessageProcessorStopped(a, nullptr); },
     CoreFW::FW_LOG_APP_STATE_INVALID_MSG_PROC_STOPPED, CoreFW::FW_ERR_APP_STATE_MSG_PROC_STOPPED},
    {"OnManagedObjectOpened",
     [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.OnManagedObjectOpened(a, nullptr); },
     CoreFW::FW_LOG_APP_STATE_INVALID_MANAGED_OBJ_OPENED, CoreFW::FW_ERR_APP_STATE_MANAGED_OBJ_OPENED},
    {"OnManagedObjectClosed",
     [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.OnManagedObjectClosed(a, nullptr); },
     CoreFW::FW_LOG_APP_STATE_INVALID_MANAGED_OBJ_CLOSED, CoreFW::FW_ERR_APP_STATE_MANAGED_OBJ_CLOSED},
    {"OnApplicationStarted",
     [](CoreFW::AApplicationState& s, CoreFW::AApplication* a) { return s.OnApplicationStarted(a, nullptr); },
     CoreFW::FW_LOG_APP_STATE_INVALID_APP_STARTED, CoreFW::FW_ERR_APP_STATE_APP_STARTED},
};

// Calls the base state directly, with no application state in between, so that what is seen is the
// default a concrete state inherits when it does not override a command.
TEST(AApplicationStateTest, BaseRejectsEveryCommandWithItsCode) {
  CoreFW::AApplicationState state;
  RecordingLogger logger;
  TestApplication application;
  application.SetLogger(&logger);
  for (const RejectCase& c : kRejections) {
    SCOPED_TRACE(c.name);
    // Cleared per row, so that the count of one and index 0 below refer to this command alone.
    logger.lines.clear();
    EXPECT_EQ(c.call(state, &application), c.code);
    // An assertion that ends the test, because the checks below index the first line.
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_EQ(logger.lines[0].logID, c.logID);
    EXPECT_EQ(logger.lines[0].level, CoreFW::LOG_LEVEL_ERR);
    EXPECT_EQ(logger.lines[0].text, std::string("AApplicationState::") + c.name + "():ERR\tInvalid Command For State");
    // Without a logger or an application only the code comes back.
    EXPECT_EQ(c.call(state, nullptr), c.code);
  }
}

}  // namespace
