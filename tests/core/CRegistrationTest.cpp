/*
 * Tests a process-wide table that maps resource IDs to message handlers: what it stores, what it
 * refuses and logs, and how its single instance is created, shared and released. Instance creates
 * the table on first use and later calls return the same one until Release drops it. That state
 * outlives a test, so the fixture releases it on both sides of each test. A recording logger
 * captures the log lines, which lets the tests compare return codes, log IDs and exact text. The
 * last test lets threads race for the creation and for one common ID.
 */
#include "CRegistration.h"

#include <gtest/gtest.h>

#include <climits>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "support/MessagingHelpers.h"
#include "support/PoolsRunDry.h"
#include "support/RecordingLogger.h"

namespace {

using CoreFW::AMessageHandler;
using CoreFW::CRegistration;

// Every test starts and ends without a registry.
class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override { CRegistration::Release(); }
  // Runs before the fixture's members are destroyed, so the registry goes while the logger and
  // handlers it was given still exist.
  void TearDown() override { CRegistration::Release(); }

  RecordingLogger m_logger;
  RecordingHandler m_first;
  RecordingHandler m_second;
};

// A second registration of 7 also returns 0, yet the lookup still gives m_first: a duplicate is
// ignored, and the caller cannot tell from the code. To replace a handler, unregister its ID
// first.
TEST_F(RegistrationTest, FindsHandlersByIDAndKeepsTheFirstOfAnID) {
  CRegistration* registration = CRegistration::Instance(&m_logger);
  ASSERT_NE(registration, nullptr);
  EXPECT_EQ(registration->RegisterObject(7, &m_first), 0);
  EXPECT_EQ(registration->RegisterObject(7, &m_second), 0);
  EXPECT_EQ(registration->RegisterObject(8, &m_second), 0);
  // The largest ID is an ordinary key, not a reserved marker.
  EXPECT_EQ(registration->RegisterObject(ULONG_MAX, &m_second), 0);
  EXPECT_EQ(registration->GetResourceObject(7), &m_first);
  EXPECT_EQ(registration->GetResourceObject(8), &m_second);
  EXPECT_EQ(registration->GetResourceObject(ULONG_MAX), &m_second);

  EXPECT_EQ(registration->UnregisterObject(7), 0);
  EXPECT_EQ(registration->GetResourceObject(8), &m_second);
  // Free again for another handler.
  EXPECT_EQ(registration->RegisterObject(7, &m_second), 0);
  EXPECT_EQ(registration->GetResourceObject(7), &m_second);
  // The ignored duplicate is not logged either.
  EXPECT_TRUE(m_logger.lines.empty());
  // Registering, looking up and removing a handler send it no message.
  EXPECT_TRUE(m_first.SeenSoFar().empty());
}

TEST_F(RegistrationTest, RefusalsReturnTheirCodeAndLogALine) {
  CRegistration* registration = CRegistration::Instance(&m_logger);
  ASSERT_NE(registration, nullptr);
  // ID 7 goes in and out again, so that the "unregistered twice" row meets an ID that was once
  // known.
  ASSERT_EQ(registration->RegisterObject(7, &m_first), 0);
  ASSERT_EQ(registration->UnregisterObject(7), 0);

  // The lambdas capture nothing, so they convert to plain function pointers and get the registry
  // as their argument. A lookup has no error code, so its row turns the expected null into 0. The
  // last text is 2^64 - 1, which shows that IDs are printed unsigned and needs a 64-bit unsigned
  // long.
  const struct {
    const char* name;
    long (*call)(CRegistration*);
    long code;
    unsigned long logID;
    const char* text;
  } kCases[] = {
      {"NULL handler", [](CRegistration* r) { return r->RegisterObject(9, nullptr); },
       CoreFW::FW_ERR_REGISTRATION_NULL_MSG_HANDLER, CoreFW::FW_LOG_REGISTRATION_NULL_HANDLER,
       "CRegistration::RegisterObject():ERR\tNULL Message Handler for ResourceID : 9"},
      {"unregistered twice", [](CRegistration* r) { return r->UnregisterObject(7); },
       CoreFW::FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND, CoreFW::FW_LOG_REGISTRATION_UNREGISTER_NOT_FOUND,
       "CRegistration::UnregisterObject():ERR\tResourceID : 7 not Found"},
      {"lookup of an unknown ID", [](CRegistration* r) { return r->GetResourceObject(8) == nullptr ? 0L : 1L; }, 0,
       CoreFW::FW_LOG_REGISTRATION_RESOURCE_NOT_FOUND,
       "CRegistration::GetResourceObject():ERR\tResourceID : 8 not Found"},
      {"widest ID", [](CRegistration* r) { return r->UnregisterObject(ULONG_MAX); },
       CoreFW::FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND, CoreFW::FW_LOG_REGISTRATION_UNREGISTER_NOT_FOUND,
       "CRegistration::UnregisterObject():ERR\tResourceID : 18446744073709551615 not Found"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row must add exactly one line, which is then at index 0 whatever the row before it
    // logged.
    m_logger.lines.clear();
    EXPECT_EQ(c.call(registration), c.code);
    ASSERT_EQ(m_logger.lines.size(), 1u);
    EXPECT_EQ(m_logger.lines[0].logID, c.logID);
    EXPECT_EQ(m_logger.lines[0].level, CoreFW::LOG_LEVEL_ERR);
    EXPECT_EQ(m_logger.lines[0].text, c.text);
  }
  // The NULL handler was not stored.
  EXPECT_EQ(registration->UnregisterObject(9), CoreFW::FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND);
}

// The logger argument counts only in the call that creates the registry; later calls return the
// same pointer and ignore theirs, even a null one. The failing unregister is there to make the
// registry log once and so show which logger it holds.
TEST_F(RegistrationTest, TheFirstInstanceCallChoosesTheLogger) {
  RecordingLogger later;
  CRegistration* registration = CRegistration::Instance(&m_logger);
  ASSERT_NE(registration, nullptr);
  EXPECT_EQ(CRegistration::Instance(&later), registration);
  EXPECT_EQ(CRegistration::Instance(nullptr), registration);
  EXPECT_EQ(registration->UnregisterObject(1), CoreFW::FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND);
  EXPECT_EQ(m_logger.lines.size(), 1u);
  EXPECT_TRUE(later.lines.empty());
}

TEST_F(RegistrationTest, ReleaseThenInstanceGivesANewEmptyRegistry) {
  ASSERT_EQ(CRegistration::Instance(&m_logger)->RegisterObject(3, &m_first), 0);
  CRegistration::Release();
  CRegistration::Release();  // nothing left to release

  // The new object may get the address of the old one, so a pointer comparison would prove
  // nothing; the missing ID 3 and the silent logger show that it is new.
  CRegistration* fresh = CRegistration::Instance(nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetResourceObject(3), nullptr);
  EXPECT_EQ(fresh->UnregisterObject(3), CoreFW::FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND);
  EXPECT_EQ(fresh->RegisterObject(4, nullptr), CoreFW::FW_ERR_REGISTRATION_NULL_MSG_HANDLER);
  // Made without a logger: nothing reaches the old one.
  EXPECT_TRUE(m_logger.lines.empty());
}

// A failed creation returns null and leaves nothing behind that would block a later attempt. The
// line goes to the logger passed to the failing call, as there is no registry to hold one; the
// second call passes none, so two failures leave a single line.
TEST_F(RegistrationTest, ARegistryThatCannotBeMadeIsReportedToTheCaller) {
  {
    testsupport::PoolsRunDry noMemory(0);
    EXPECT_EQ(CRegistration::Instance(&m_logger), nullptr);
    EXPECT_EQ(CRegistration::Instance(nullptr), nullptr);
  }
  ASSERT_EQ(m_logger.lines.size(), 1u);
  EXPECT_EQ(m_logger.lines[0].logID, CoreFW::FW_LOG_REGISTRATION_NO_MEMORY);
  EXPECT_EQ(m_logger.lines[0].level, CoreFW::LOG_LEVEL_ERR);
  EXPECT_EQ(m_logger.lines[0].text,
            "CRegistration::Instance():ERR\tNot Enough Memory to Create the CRegistration Object");
  // Memory back: the next call makes it.
  EXPECT_NE(CRegistration::Instance(nullptr), nullptr);
}

TEST_F(RegistrationTest, ManyThreadsShareOneRegistry) {
  constexpr int kThreads = 8;
  constexpr unsigned long kIDs = 300;
  // Sized once and never grown, since the registry keeps the elements' addresses. It is declared
  // before the workers: their futures are destroyed first and wait for their threads, so an early
  // return cannot leave a thread using a dead handler.
  std::vector<RecordingHandler> handlers(kThreads);
  std::promise<void> go;
  std::shared_future<void> started = go.get_future().share();
  std::vector<std::future<CRegistration*>> workers;
  for (int t = 0; t < kThreads; ++t) {
    // The async policy matters: a deferred task would make wait_for below report deferred, not
    // ready. t is captured by value because the loop goes on changing it.
    workers.push_back(std::async(std::launch::async, [&, t] {
      started.wait();
      // The first use races with the others.
      CRegistration* registration = CRegistration::Instance(nullptr);
      // A null result is passed on rather than used, and the checks after the loop fail on it.
      if (registration == nullptr) return registration;
      AMessageHandler* own = &handlers[t];
      EXPECT_EQ(registration->RegisterObject(42, own), 0);
      // Gives each thread a range of its own, 100000 to 100299 for t = 0 and 800000 to 800299 for
      // t = 7. None contains 42, the one ID they all compete for.
      const unsigned long base = (t + 1) * 100000ul;
      for (unsigned long id = base; id < base + kIDs; ++id) EXPECT_EQ(registration->RegisterObject(id, own), 0);
      for (unsigned long id = base; id < base + kIDs; ++id) EXPECT_EQ(registration->GetResourceObject(id), own);
      // Takes out the even offsets, 150 of the 300 IDs.
      for (unsigned long id = base; id < base + kIDs; id += 2) EXPECT_EQ(registration->UnregisterObject(id), 0);
      return registration;
    }));
  }
  go.set_value();
  std::set<CRegistration*> seen;
  for (std::future<CRegistration*>& worker : workers) {
    ASSERT_EQ(worker.wait_for(kTestWait), std::future_status::ready);
    seen.insert(worker.get());
  }
  // One distinct pointer means that no thread got a registry of its own.
  ASSERT_EQ(seen.size(), 1u);
  CRegistration* registration = *seen.begin();
  ASSERT_NE(registration, nullptr);

  // One of the racing registrations of 42 won; each thread's own IDs are
  // there but for the ones it took out again.
  AMessageHandler* winner = registration->GetResourceObject(42);
  // Which thread won is open, but the handlers lie side by side in the vector, so the winner must
  // be between the first and the last. This also rules out null.
  EXPECT_TRUE(winner >= &handlers.front() && winner <= &handlers.back());
  for (int t = 0; t < kThreads; ++t) {
    const unsigned long base = (t + 1) * 100000ul;
    for (unsigned long id = base; id < base + kIDs; ++id) {
      // For t = 0, ID 100000 must be gone and 100001 must still give handlers[0].
      AMessageHandler* expected = (id - base) % 2 == 0 ? nullptr : &handlers[t];
      ASSERT_EQ(registration->GetResourceObject(id), expected) << id;
    }
  }
}

}  // namespace
