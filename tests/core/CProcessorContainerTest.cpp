#include "CProcessorContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CMessageProcessor.h"
#include "CProcessorConfiguration.h"
#include "CProcessorContainerItem.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"
#include "support/MessagingHelpers.h"
#include "support/PoolsRunDry.h"
#include "support/RecordingLogger.h"
#include "support/TempFolder.h"
#include "support/TestApplication.h"

namespace {

using CoreFW::_EnumMessageProcessorType;
using CoreFW::AMessageSource;
using CoreFW::CMessageProcessor;
using CoreFW::CProcessorContainer;
using CoreFW::CProcessorContainerItem;
using CoreFW::MESSAGE_PROCESSOR_TYPE_CFP;
using CoreFW::MESSAGE_PROCESSOR_TYPE_DAT;
using CoreFW::MESSAGE_PROCESSOR_TYPE_DB;
using CoreFW::MESSAGE_PROCESSOR_TYPE_LGP;
using CoreFW::MESSAGE_PROCESSOR_TYPE_MAIN;
using CoreFW::MESSAGE_PROCESSOR_TYPE_OTR;
using CoreFW::MESSAGE_PROCESSOR_TYPE_SYS;
using CoreFW::MESSAGE_PROCESSOR_TYPE_TELE;
using CoreFW::MESSAGE_PROCESSOR_TYPE_THRD;
using CoreFW::NOTIFY_MESSAGE_PROCESSOR_STARTED;
using CoreFW::NOTIFY_MESSAGE_PROCESSOR_STOPPED;

// Kept as a long because it is compared with calls that return long, unlike the int of
// CreateProcessors.
const long kNotFound = CoreFW::FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND;
// CreateProcessors gives its codes in an int: their 32 bits.
const int kTypeNotFound = static_cast<int>(CoreFW::FW_ERR_PROCESSOR_TYPE_NOT_FOUND);

// Unchecked, so that tests can ask for types that have no name prefix, such as 21.
_EnumMessageProcessorType Type(int value) { return static_cast<_EnumMessageProcessorType>(value); }

// An application that records what reaches it: the start notifications
// (posted to its own processor) and the stop notifications (called on the
// stopping processor's worker).
class RecordingApplication : public TestApplication {
 public:
  RecordingApplication() : TestApplication("CONTAINER_TEST_APPLICATION") {}
  // Its handler uses the record: nothing may reach it once that goes.
  ~RecordingApplication() override { ReleaseApplicationProcessor(); }
  long HandleMessage(CoreFW::CMessage* message) override { return m_record.HandleMessage(message); }

  RecordingHandler& Record() { return m_record; }
  /// The subjects that sent notification `id`, in arrival order.
  std::vector<AMessageSource*> SourcesOf(long id) {
    std::vector<AMessageSource*> sources;
    // SeenSoFar holds only what has arrived by now. For notifications sent from a worker, wait for
    // them first or the list may be short.
    for (const RecordingHandler::Seen& seen : m_record.SeenSoFar()) {
      if (seen.id == id) sources.push_back(seen.source);
    }
    return sources;
  }

 private:
  RecordingHandler m_record;
};

// The implicit conversion yields the address of the AMessageSource part, the same kind of pointer
// that the record keeps. Comparing through this type stays right even if that part does not lie at
// the start of the processor.
AMessageSource* SourceOf(CMessageProcessor* processor) { return processor; }

// A running application processor for the notifications; every test leaves
// the container empty.
class ProcessorContainerTest : public ::testing::Test {
 protected:
  // The steps build on each other, so each is an ASSERT: the processor must exist before it can
  // start, and the application needs it before PostMsg can use it. A failure here keeps the test
  // body from running.
  void SetUp() override {
    m_appProcessor = CMessageProcessor::Instance(900, kAppProcessorName, nullptr);
    ASSERT_NE(m_appProcessor, nullptr);
    ASSERT_EQ(m_appProcessor->Start(), 0);
    m_app.SetMessageProcessor(m_appProcessor);
    // Once a message has run there, the worker has made its start event:
    // from now on only the test's own threads allocate.
    ASSERT_EQ(m_app.PostMsg(MakeMessage(kSetUpMessage, &m_app)), 0);
    ASSERT_TRUE(m_app.Record().WaitForCount(1));
  }
  // Runs before the fixture's members are destroyed, so the processors are gone before the logger
  // and the application they point to. Stopping comes before releasing, and the application's own
  // processor goes last. Both calls for all types give 0 on an empty container too, and the
  // release gives 0 even when it had processors to release, unlike ReleaseProcessors, which gives
  // their number.
  void TearDown() override {
    EXPECT_EQ(CProcessorContainer::StopProcessorsOfAllProcessorType(), 0);
    EXPECT_EQ(CProcessorContainer::ReleaseProcessorsOfAllProcessorType(), 0);
    EXPECT_EQ(CMessageProcessor::Release(kAppProcessorName), 0);
  }

  /// Waits until `count` start notifications have reached the application:
  /// the workers' start events have run.
  bool WaitForStarts(std::size_t count) {
    // Starts are counted in a snapshot, and if there are too few the loop waits for one message
    // more than the snapshot held. A message that came in between satisfies that wait at once, so
    // none is missed. With the set-up message and one start seen, it waits for a third message and
    // counts again. It gives up when WaitForCount does.
    for (;;) {
      std::vector<RecordingHandler::Seen> seen = m_app.Record().SeenSoFar();
      std::size_t starts = 0;
      for (const RecordingHandler::Seen& one : seen) starts += one.id == NOTIFY_MESSAGE_PROCESSOR_STARTED ? 1 : 0;
      if (starts >= count) return true;
      if (!m_app.Record().WaitForCount(seen.size() + 1)) return false;
    }
  }

  /// True when the named processor was gone from the registry: a new one
  /// with another resource ID comes back (and is released again).
  static bool GoneFromRegistry(const std::string& name) {
    // Instance returns the existing processor when the name is registered, and that one keeps its
    // old ID, so 4242 can only come from a new one. The Release below removes the processor in
    // either case, so do not ask about a name that the container still holds.
    CMessageProcessor* processor = CMessageProcessor::Instance(4242, name, nullptr);
    bool fresh = processor != nullptr && processor->GetResourceID() == 4242;
    CMessageProcessor::Release(name);
    return fresh;
  }

  static constexpr long kSetUpMessage = 1;
  const std::string kAppProcessorName = "CONTAINER_TEST_APP_PROCESSOR";
  // Outlives every processor the tests give it to.
  RecordingLogger m_logger;
  RecordingApplication m_app;
  CMessageProcessor* m_appProcessor = nullptr;
};

TEST_F(ProcessorContainerTest, CreatesTheProcessorsThatTheConfigurationFileAsksFor) {
  TempFolder folder;
  std::string path = folder.Write("processors.cfg",
                                  "$ type, name, channels per processor, alternate type, runtime allocation\n"
                                  "0, MAIN, 4, -1, 0\n"
                                  "1, CFP, 3, -1, 0\n"
                                  "4, DB, 16, -1, 0\n");
  CoreFW::CProcessorConfiguration configuration;
  ASSERT_EQ(configuration.Load(path, false), 3);

  // Ten channels: 10/4 and 10/3 rounded up, and one for a type with room to spare.
  const struct {
    _EnumMessageProcessorType type;
    const char* prefix;
    int processors;
  } kExpected[] = {{MESSAGE_PROCESSOR_TYPE_MAIN, "MAIN_", 3},
                   {MESSAGE_PROCESSOR_TYPE_CFP, "CFP_", 4},
                   {MESSAGE_PROCESSOR_TYPE_DB, "DB_", 1}};
  for (const auto& expected : kExpected) {
    SCOPED_TRACE(expected.prefix);
    // CreateProcessors gets only this number and never sees the configuration, so the caller has
    // to look it up for the type.
    int perProcessor = configuration.GetNoOfChannelPerProcessor(expected.type);
    ASSERT_EQ(CProcessorContainer::CreateProcessors(expected.type, 10, perProcessor, &m_logger, &m_app),
              expected.processors);
    std::vector<CMessageProcessor*> made;
    for (int i = 0; i < expected.processors; ++i) {
      CMessageProcessor* processor = CProcessorContainer::GetProcessor(expected.type, i);
      ASSERT_NE(processor, nullptr);
      // The index serves twice, as the end of the name and as the resource ID: index 3 of the CFP
      // type is CFP_3 with ID 3. GetProcessor finds processors by that name, so an index equal to
      // the count gives null.
      EXPECT_EQ(processor->GetResourceName(), expected.prefix + std::to_string(i));
      EXPECT_EQ(processor->GetResourceID(), static_cast<unsigned long>(i));
      EXPECT_EQ(processor->GetLogger(), &m_logger);
      EXPECT_EQ(processor->GetApplication(), &m_app);
      // Creating does not start anything; that takes a separate StartProcessors.
      EXPECT_EQ(processor->GetProcessorState(), CoreFW::PROCESSOR_STATE_STOPPED);
      made.push_back(processor);
    }
    EXPECT_EQ(CProcessorContainer::GetProcessor(expected.type, expected.processors), nullptr);

    // Again: the same processors, found by name, counted again.
    ASSERT_EQ(CProcessorContainer::CreateProcessors(expected.type, 10, perProcessor, nullptr, nullptr),
              expected.processors);
    for (int i = 0; i < expected.processors; ++i) {
      EXPECT_EQ(CProcessorContainer::GetProcessor(expected.type, i), made[i]);
      // The two null arguments of the second call act differently: the logger is replaced by null,
      // but the application given first stays.
      EXPECT_EQ(made[i]->GetLogger(), nullptr);
      EXPECT_EQ(made[i]->GetApplication(), &m_app);
    }
  }
  EXPECT_TRUE(m_logger.lines.empty());
}

TEST_F(ProcessorContainerTest, CountsThatAreNotPositiveMakeNothing) {
  // The division rounds up: 10 channels at 4 each need 3 processors, 8 need exactly 2, and 1 still
  // needs one. Zero or less on either side gives 0 processors, and a divisor of 0 must be caught
  // before the division.
  const struct {
    int channels;
    int perProcessor;
    int processors;
  } kCases[] = {{10, 4, 3}, {8, 4, 2}, {1, 4, 1}, {4, 4, 1}, {0, 4, 0}, {8, 0, 0}, {-3, 4, 0}, {8, -1, 0}, {0, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.perProcessor) + " per processor");
    EXPECT_EQ(
        CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_MAIN, c.channels, c.perProcessor, nullptr, &m_app),
        c.processors);
    // Without processors there is no item either.
    EXPECT_EQ(CProcessorContainer::StopProcessors(MESSAGE_PROCESSOR_TYPE_MAIN), c.processors == 0 ? kNotFound : 0);
    // ReleaseProcessors returns how many it released, so a type without an item gives 0 here,
    // where StopProcessors gives an error code. It also clears the type for the next case, which
    // would otherwise find these processors by name.
    EXPECT_EQ(CProcessorContainer::ReleaseProcessors(MESSAGE_PROCESSOR_TYPE_MAIN), c.processors);
    EXPECT_TRUE(GoneFromRegistry("MAIN_0"));
  }

  // The item's own CreateProcessors guards its division too.
  CProcessorContainerItem item;
  EXPECT_EQ(item.CreateProcessors(MESSAGE_PROCESSOR_TYPE_MAIN, 8, 0, nullptr, &m_app), 0);
  EXPECT_EQ(item.CreateProcessors(MESSAGE_PROCESSOR_TYPE_MAIN, -8, 2, nullptr, &m_app), 0);
  // An item without processors answers with null and 0, not with an error code.
  EXPECT_EQ(item.GetAvailableProcessor(), nullptr);
  EXPECT_EQ(item.ReleaseProcessors(), 0);
}

TEST_F(ProcessorContainerTest, TypesWithoutPrefixOrItemAreRefused) {
  // -2 and 21 lie just outside the range -1 to 20 that has prefixes. Without a prefix no name can
  // be built, and CreateProcessors returns the code in the same int that otherwise holds a count.
  for (int type : {21, -2, 1000}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(CProcessorContainer::CreateProcessors(Type(type), 4, 1, nullptr, &m_app), kTypeNotFound);
    EXPECT_EQ(CProcessorContainer::GetProcessor(Type(type), 0), nullptr);
  }
  CProcessorContainerItem item;
  EXPECT_EQ(item.CreateProcessors(Type(21), 4, 1, nullptr, &m_app), kTypeNotFound);
  EXPECT_EQ(item.GetProcessor(Type(21), 0), nullptr);

  // A type that was never given processors.
  CMessageProcessor* elsewhere = CMessageProcessor::Instance(1, "CONTAINER_TEST_ELSEWHERE", nullptr);
  ASSERT_NE(elsewhere, nullptr);
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_TELE), nullptr);
  EXPECT_EQ(CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_TELE, 0), nullptr);
  // A real processor is passed on purpose: a null one gives the same code, and the test could not
  // tell that the missing item was the reason.
  EXPECT_EQ(CProcessorContainer::RemoveProcessor(MESSAGE_PROCESSOR_TYPE_TELE, elsewhere), kNotFound);
  EXPECT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_TELE), kNotFound);
  EXPECT_EQ(CProcessorContainer::StopProcessors(MESSAGE_PROCESSOR_TYPE_TELE), kNotFound);
  EXPECT_EQ(CProcessorContainer::ReleaseProcessors(MESSAGE_PROCESSOR_TYPE_TELE), 0);
  // None of the refused calls may have touched the processor.
  EXPECT_EQ(elsewhere->GetProcessorState(), CoreFW::PROCESSOR_STATE_STOPPED);
  EXPECT_EQ(CMessageProcessor::Release("CONTAINER_TEST_ELSEWHERE"), 0);
}

TEST_F(ProcessorContainerTest, StartsAndStopsTheTypesProcessorsTogether) {
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_CFP, 6, 2, nullptr, &m_app), 3);
  // The workers run side by side, so their start notifications can arrive in any order. Sets make
  // the comparison independent of it.
  std::set<AMessageSource*> processors;
  for (int i = 0; i < 3; ++i)
    processors.insert(SourceOf(CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_CFP, i)));

  ASSERT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_CFP), 0);
  ASSERT_TRUE(WaitForStarts(3));
  std::vector<AMessageSource*> started = m_app.SourcesOf(NOTIFY_MESSAGE_PROCESSOR_STARTED);
  EXPECT_EQ(std::set<AMessageSource*>(started.begin(), started.end()), processors);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_CFP, i)->IsRunning());

  // Each Stop returns once its worker has ended and told the application.
  ASSERT_EQ(CProcessorContainer::StopProcessors(MESSAGE_PROCESSOR_TYPE_CFP), 0);
  std::vector<AMessageSource*> stopped = m_app.SourcesOf(NOTIFY_MESSAGE_PROCESSOR_STOPPED);
  std::vector<AMessageSource*> inNameOrder;
  for (int i = 0; i < 3; ++i) {
    CMessageProcessor* processor = CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_CFP, i);
    EXPECT_FALSE(processor->IsRunning());
    inNameOrder.push_back(SourceOf(processor));
  }
  // Here the order is fixed: the walk goes by name and waits for each worker to end before it
  // stops the next, so the lists are compared element by element.
  EXPECT_EQ(stopped, inNameOrder);
  // A set hides duplicates, so the number is checked as well: each processor reported its start
  // once, and stopping added no more.
  EXPECT_EQ(m_app.SourcesOf(NOTIFY_MESSAGE_PROCESSOR_STARTED).size(), 3u);

  // Released through the registry: the names are free again.
  EXPECT_EQ(CProcessorContainer::ReleaseProcessors(MESSAGE_PROCESSOR_TYPE_CFP), 3);
  EXPECT_EQ(CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_CFP, 0), nullptr);
  // After the release the type is treated like one that never had processors, so starting it is an
  // error and not an empty success.
  EXPECT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_CFP), kNotFound);
  for (const char* name : {"CFP_0", "CFP_1", "CFP_2"}) EXPECT_TRUE(GoneFromRegistry(name)) << name;
}

TEST_F(ProcessorContainerTest, AFailedStartEndsTheWalk) {
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_DAT, 2, 1, &m_logger, &m_app), 2);
  CMessageProcessor* first = CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_DAT, 0);
  CMessageProcessor* second = CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_DAT, 1);
  {
    testsupport::PoolsFailNext noThread(1);  // the first worker's thread object
    EXPECT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_DAT),
              CoreFW::FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED);
    EXPECT_EQ(noThread.Left(), 0);
  }
  ASSERT_EQ(m_logger.lines.size(), 1u);
  EXPECT_EQ(m_logger.lines[0].logID, CoreFW::FW_LOG_MSG_PROC_THREAD_NOT_CREATED);
  EXPECT_NE(m_logger.lines[0].text.find("Resource: DAT_0 ( 0 )"), std::string::npos);

  // The first was registered before its start failed; the second neither
  // registered nor started.
  first->DirectNotifyObservers(NOTIFY_MESSAGE_PROCESSOR_STARTED, nullptr);
  second->DirectNotifyObservers(NOTIFY_MESSAGE_PROCESSOR_STARTED, nullptr);
  EXPECT_EQ(m_app.SourcesOf(NOTIFY_MESSAGE_PROCESSOR_STARTED), std::vector<AMessageSource*>{SourceOf(first)});
  EXPECT_EQ(second->GetProcessorState(), CoreFW::PROCESSOR_STATE_STOPPED);
  EXPECT_EQ(second->GetMessageProcessorThreadID(), 0ul);
}

TEST_F(ProcessorContainerTest, StopReportsTheFirstFailureAndStillStopsTheRest) {
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_SYS, 2, 1, nullptr, &m_app), 2);
  ASSERT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_SYS), 0);
  // The wait has to come before the pool is made to fail. A worker still making its start event
  // could take the failure that is meant for the stop command.
  ASSERT_TRUE(WaitForStarts(2));
  CMessageProcessor* first = CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_SYS, 0);
  CMessageProcessor* second = CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_SYS, 1);
  {
    testsupport::PoolsFailNext noMessage(1);  // the first stop command
    // SYS_0 gets no stop message and keeps running, but the walk goes on and stops SYS_1. The code
    // returned is that of the failure, not of the later success. Starting differs: there the walk
    // ends at the first failure.
    EXPECT_EQ(CProcessorContainer::StopProcessors(MESSAGE_PROCESSOR_TYPE_SYS), CoreFW::FW_ERR_MSG_PROC_NULL_MSG_OBJECT);
    EXPECT_EQ(noMessage.Left(), 0);
  }
  EXPECT_TRUE(first->IsRunning());
  EXPECT_FALSE(second->IsRunning());
  EXPECT_EQ(m_app.SourcesOf(NOTIFY_MESSAGE_PROCESSOR_STOPPED), std::vector<AMessageSource*>{SourceOf(second)});

  // SYS_1 has already stopped by now, and stopping it once more is no error: the whole call gives
  // 0.
  EXPECT_EQ(CProcessorContainer::StopProcessors(MESSAGE_PROCESSOR_TYPE_SYS), 0);
  EXPECT_FALSE(first->IsRunning());
}

TEST_F(ProcessorContainerTest, HandsOutTheProcessorWithFewestMessagesEverQueued) {
  RecordingHandler handler;
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_MAIN, 3, 1, nullptr, &m_app), 3);
  CMessageProcessor* main[3];
  for (int i = 0; i < 3; ++i) main[i] = CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_MAIN, i);
  // The processors are not started yet, so posted messages stay in their queues. A failed
  // ASSERT_EQ leaves only the lambda and not the test, and it needs a function that returns void,
  // as this one does.
  auto post = [&handler](CMessageProcessor* processor, int count) {
    for (int i = 0; i < count; ++i) ASSERT_EQ(processor->PostMsg(MakeMessage(i, &handler)), 0);
  };

  // Equal counts: the first in name order.
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_MAIN), main[0]);
  post(main[0], 12);
  post(main[1], 3);
  post(main[2], 3);
  // The counts are 12, 3 and 3. The second and third are equal, so name order decides for the
  // second. One more message makes it 12, 4 and 3, and the third is next.
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_MAIN), main[1]);
  post(main[1], 1);
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_MAIN), main[2]);

  // Served and gone from the queues, the counts still decide.
  ASSERT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_MAIN), 0);
  // 12, 4 and 3 messages were posted, 19 together.
  ASSERT_TRUE(handler.WaitForCount(19));
  // Each worker's start event was queued behind the posted messages.
  ASSERT_TRUE(WaitForStarts(3));
  for (CMessageProcessor* processor : main) EXPECT_EQ(processor->GetCurrentMessageQueueSize(), 0);
  // All queues are empty now, so a choice by current length would be a tie and give the first
  // processor. The third is still chosen because the totals ever queued are compared, and the
  // start events add the same to each.
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_MAIN), main[2]);
  // Ends the workers while `handler`, a local of this test, still exists; TearDown would run only
  // after it is gone.
  EXPECT_EQ(CProcessorContainer::StopProcessors(MESSAGE_PROCESSOR_TYPE_MAIN), 0);
}

TEST_F(ProcessorContainerTest, WalksTheProcessorsInByteWiseNameOrder) {
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_LGP, 11, 1, nullptr, &m_app), 11);
  RecordingHandler handler;
  for (int i : {0, 1}) {
    ASSERT_EQ(CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_LGP, i)->PostMsg(MakeMessage(i, &handler)), 0);
  }
  // LGP_10 comes before LGP_2.
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_LGP)->GetResourceName(), "LGP_10");

  RecordingLogger usage;
  ASSERT_EQ(CProcessorContainer::GetProcessorUsage(&usage), 0);
  std::vector<std::string> names;
  for (const RecordingLogger::Line& line : usage.lines) {
    if (line.logID == CoreFW::FW_LOG_PROC_CONTAINER_ITEM_USAGE)
      names.push_back(line.text.substr(0, line.text.find(':')));
  }
  const std::vector<std::string> expected = {"LGP_0", "LGP_1", "LGP_10", "LGP_2", "LGP_3", "LGP_4",
                                             "LGP_5", "LGP_6", "LGP_7",  "LGP_8", "LGP_9"};
  EXPECT_EQ(names, expected);
}

TEST_F(ProcessorContainerTest, UsageLogsEveryTypeAndProcessor) {
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_DB, 2, 1, nullptr, &m_app), 2);
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_MAIN, 1, 1, nullptr, &m_app), 1);
  RecordingHandler handler;
  ASSERT_EQ(CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_DB, 1)->PostMsg(MakeMessage(1, &handler)), 0);
  ASSERT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_MAIN), 0);
  ASSERT_TRUE(WaitForStarts(1));
  CMessageProcessor* running = CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_MAIN, 0);

  RecordingLogger usage;
  ASSERT_EQ(CProcessorContainer::GetProcessorUsage(&usage), 0);
  // Ascending type order; processors not running report -1 idle seconds.
  const std::vector<std::pair<unsigned long, std::string>> expected = {
      {CoreFW::FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE, "Processor MAIN_\r\n"},
      {CoreFW::FW_LOG_PROC_CONTAINER_ITEM_USAGE, "MAIN_0:\t\t PROC_THREAD_ID: 0x"},
      {CoreFW::FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE_END, "\r\n"},
      {CoreFW::FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE, "Processor DB_\r\n"},
      {CoreFW::FW_LOG_PROC_CONTAINER_ITEM_USAGE,
       "DB_0:\t\t PROC_THREAD_ID: 0x00000000\t\t Queued: 0\t\t Served: 0\t\tIdle In Sec: -1( -0.00 hrs ) "},
      {CoreFW::FW_LOG_PROC_CONTAINER_ITEM_USAGE,
       "DB_1:\t\t PROC_THREAD_ID: 0x00000000\t\t Queued: 1\t\t Served: 0\t\tIdle In Sec: -1( -0.00 hrs ) "},
      {CoreFW::FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE_END, "\r\n"},
  };
  ASSERT_EQ(usage.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(usage.lines[i].logID, expected[i].first);
    EXPECT_EQ(usage.lines[i].level, CoreFW::LOG_LEVEL_INFO);
    if (i == 1) {
      char threadID[16];
      std::snprintf(threadID, sizeof(threadID), "%08x",
                    static_cast<unsigned int>(running->GetMessageProcessorThreadID()));
      EXPECT_EQ(usage.lines[i].text.rfind(expected[i].second + threadID + "\t\t Queued: ", 0), 0u)
          << usage.lines[i].text;
    } else {
      EXPECT_EQ(usage.lines[i].text, expected[i].second);
    }
  }
  EXPECT_NE(running->GetMessageProcessorThreadID(), 0ul);
}

TEST_F(ProcessorContainerTest, InsertedProcessorsAreListedButNotOwned) {
  CMessageProcessor* elsewhere = CMessageProcessor::Instance(3, "CONTAINER_TEST_INSERTED", nullptr);
  ASSERT_NE(elsewhere, nullptr);
  EXPECT_EQ(CProcessorContainer::InsertProcessor(MESSAGE_PROCESSOR_TYPE_OTR, elsewhere), 0);
  // Inserting the same processor again is not an error, and neither is removing it again further
  // down; each gives 0.
  EXPECT_EQ(CProcessorContainer::InsertProcessor(MESSAGE_PROCESSOR_TYPE_OTR, elsewhere), 0);
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_OTR), elsewhere);
  EXPECT_EQ(CProcessorContainer::GetProcessor(MESSAGE_PROCESSOR_TYPE_OTR, 3), nullptr);  // not named OTR_3
  EXPECT_EQ(elsewhere->GetProcessorState(), CoreFW::PROCESSOR_STATE_STOPPED);

  // Beside processors the container made, in name order.
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_OTR, 1, 1, nullptr, &m_app), 1);
  RecordingHandler handler;
  // CONTAINER_TEST_INSERTED sorts before OTR_0 and would be picked while the counts are equal.
  // This message gives it a count of 1, so OTR_0 with none is handed out.
  ASSERT_EQ(elsewhere->PostMsg(MakeMessage(1, &handler)), 0);
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_OTR)->GetResourceName(), "OTR_0");

  EXPECT_EQ(CProcessorContainer::RemoveProcessor(MESSAGE_PROCESSOR_TYPE_OTR, elsewhere), 0);
  EXPECT_EQ(CProcessorContainer::RemoveProcessor(MESSAGE_PROCESSOR_TYPE_OTR, elsewhere), 0);
  // Only OTR_0 is counted, since the inserted processor has left the list.
  EXPECT_EQ(CProcessorContainer::ReleaseProcessors(MESSAGE_PROCESSOR_TYPE_OTR), 1);
  // Removed before the release: still in the registry, and still whole.
  EXPECT_EQ(elsewhere->GetCurrentMessageQueueSize(), 1);
  // The test got this processor from Instance itself, so it also gives it back; TearDown releases
  // only what the container holds and the application's own processor.
  EXPECT_EQ(CMessageProcessor::Release("CONTAINER_TEST_INSERTED"), 0);
}

TEST_F(ProcessorContainerTest, NullProcessorsAndLoggersAreRefused) {
  ASSERT_EQ(CProcessorContainer::CreateProcessors(MESSAGE_PROCESSOR_TYPE_THRD, 1, 1, nullptr, &m_app), 1);
  CProcessorContainerItem item;
  // Null is tried on a type with an item, THRD, on one without, TELE, and on an item used
  // directly, as each takes its own way to the same code. The lambdas on the static container need
  // no capture, while the others refer to the local item.
  const struct {
    const char* name;
    std::function<long()> call;
  } kCases[] = {
      {"insert into a type without item",
       [] { return CProcessorContainer::InsertProcessor(MESSAGE_PROCESSOR_TYPE_TELE, nullptr); }},
      {"insert into a type with item",
       [] { return CProcessorContainer::InsertProcessor(MESSAGE_PROCESSOR_TYPE_THRD, nullptr); }},
      {"remove", [] { return CProcessorContainer::RemoveProcessor(MESSAGE_PROCESSOR_TYPE_THRD, nullptr); }},
      {"usage", [] { return CProcessorContainer::GetProcessorUsage(nullptr); }},
      {"item insert", [&item] { return item.InsertProcessor(nullptr); }},
      {"item remove", [&item] { return item.RemoveProcessor(nullptr); }},
      {"item usage", [&item] { return item.GetProcessorUsage(nullptr); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), kNotFound);
  }
  // Nothing was made or changed.
  EXPECT_EQ(CProcessorContainer::StartProcessors(MESSAGE_PROCESSOR_TYPE_TELE), kNotFound);
  // A refused insert must leave nothing behind: TELE still has no item, and the item used directly
  // is still empty.
  EXPECT_EQ(item.GetAvailableProcessor(), nullptr);
  EXPECT_EQ(CProcessorContainer::GetAvailableProcessor(MESSAGE_PROCESSOR_TYPE_THRD)->GetResourceName(), "THRD_0");
  // One released processor, THRD_0, shows that the null insert was not added to the list as an
  // entry.
  EXPECT_EQ(CProcessorContainer::ReleaseProcessors(MESSAGE_PROCESSOR_TYPE_THRD), 1);
}

TEST_F(ProcessorContainerTest, AnItemReleasesItsProcessorsWhenDeleted) {
  {
    // The inner braces end the item's life before the checks, so its destructor has run by the
    // time the registry is asked.
    CProcessorContainerItem item;
    ASSERT_EQ(item.CreateProcessors(MESSAGE_PROCESSOR_TYPE_THRD, 4, 2, nullptr, &m_app), 2);
    ASSERT_EQ(item.StartProcessors(), 0);
    ASSERT_TRUE(WaitForStarts(2));
    // The workers have ended before the destructor releases their processors.
    EXPECT_EQ(item.StopProcessors(), 0);
  }
  // This item was never part of the container, so TearDown would not release its processors. If
  // the destructor left them, their names would stay taken for later tests.
  EXPECT_TRUE(GoneFromRegistry("THRD_0"));
  EXPECT_TRUE(GoneFromRegistry("THRD_1"));
}

}  // namespace
