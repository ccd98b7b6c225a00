/*
 * Checks how a subject registers observers per message ID and notifies them, either by posting to
 * each target's processor or by calling the targets directly. Recording handlers keep what they
 * receive, and counted data shows whether copies are released. Posted messages arrive on another
 * thread, so those tests wait before they look; direct calls are finished on return and can be
 * checked at once. The last tests cover registration from many threads and a post that is refused.
 */
#include "AObserverSubject.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CMessageProcessor.h"
#include "FWErrorCodes.h"
#include "support/MessagingHelpers.h"

namespace {

using CoreFW::AMessageHandler;
using CoreFW::CMessageProcessor;

// Two distinct IDs, so that a test can listen to one and send the other.
constexpr long kID = 0x7001;
constexpr long kOtherID = 0x7002;

class Subject : public CoreFW::AObserverSubject {};

// Observers that run on one named processor, released at the end.
class ObserverSubjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_processor = CMessageProcessor::Instance(1, "ObserverTarget", nullptr);
    // A fatal failure here skips the test body, which could not work without a running processor.
    ASSERT_NE(m_processor, nullptr);
    ASSERT_EQ(m_processor->Start(), 0);
    for (RecordingHandler& observer : m_observers) observer.SetMessageProcessor(m_processor);
  }
  // Runs before the fixture's members are destroyed, so the processor is released while the
  // observers it delivers to still exist.
  void TearDown() override { EXPECT_EQ(CMessageProcessor::Release("ObserverTarget"), 0); }

  CMessageProcessor* m_processor = nullptr;
  RecordingHandler m_observers[3];
  Subject m_subject;
};

// The three observers must see the same text at three different addresses, none of them the
// caller's object.
TEST_F(ObserverSubjectTest, PostedNotificationGivesEachObserverItsOwnCopy) {
  for (RecordingHandler& observer : m_observers) m_subject.RegisterObserver(&observer, kID);
  CountingData* data = new CountingData("payload");
  m_subject.NotifyObservers(kID, data);
  // The addresses are only compared, not read through, because the copies go away with their
  // messages.
  std::set<const void*> copies;
  for (RecordingHandler& observer : m_observers) {
    ASSERT_TRUE(observer.WaitForCount(1));
    RecordingHandler::Seen seen = observer.SeenSoFar()[0];
    EXPECT_EQ(seen.id, kID);
    EXPECT_EQ(seen.type, CoreFW::MESSAGE_TYPE_NOTIFICATION);
    EXPECT_EQ(seen.handler, &observer);
    EXPECT_EQ(seen.source, &m_subject);
    EXPECT_EQ(seen.data, "payload");
    EXPECT_NE(seen.dataAddress, data);
    copies.insert(seen.dataAddress);
  }
  EXPECT_EQ(copies.size(), 3u);
  // The caller still owns its data; the copies went with their messages.
  EXPECT_TRUE(CountingData::WaitForLive(1));
  data->Release();
}

TEST_F(ObserverSubjectTest, NotificationWithoutDataAndUnknownIDs) {
  m_subject.RegisterObserver(&m_observers[0], kID);
  m_subject.NotifyObservers(kOtherID, nullptr);  // nobody listens
  m_subject.NotifyObservers(kID, nullptr);
  ASSERT_TRUE(m_observers[0].WaitForCount(1));
  // The text the handler records for a message that carries no data.
  EXPECT_EQ(m_observers[0].SeenSoFar()[0].data, "<none>");
  EXPECT_EQ(m_observers[0].SeenSoFar().size(), 1u);
}

// An observer is held once per ID, and the target given first stays. A null target means that the
// observer is called itself.
TEST_F(ObserverSubjectTest, RegistrationKeepsTheFirstPairPerObserver) {
  RecordingHandler target;
  // Again with another target, and the array form naming an ID twice.
  m_subject.RegisterObserver(&m_observers[0], kID, nullptr);
  // Has no effect: the pair from the line above stays, so "target" gets no message for kID.
  m_subject.RegisterObserver(&m_observers[0], kID, &target);
  const long ids[] = {kOtherID, kOtherID};
  // The repeated ID counts once, so one notification brings one call and not two.
  m_subject.RegisterObserver(&m_observers[1], ids, 2, &target);

  m_subject.DirectNotifyObservers(kID, nullptr);
  m_subject.DirectNotifyObservers(kOtherID, nullptr);
  ASSERT_EQ(m_observers[0].SeenSoFar().size(), 1u);  // called itself, once
  // The target is called with a message for the observer.
  ASSERT_EQ(target.SeenSoFar().size(), 1u);
  // The message names the observer as its handler even though another object receives it, so a
  // target can tell for whom it was called.
  EXPECT_EQ(target.SeenSoFar()[0].handler, &m_observers[1]);
  EXPECT_TRUE(m_observers[1].SeenSoFar().empty());
}

TEST_F(ObserverSubjectTest, UnregisterEverywhereLeavesEmptyLists) {
  m_subject.RegisterObserver(&m_observers[0], kID);
  m_subject.RegisterObserver(&m_observers[0], kOtherID);
  m_subject.RegisterObserver(&m_observers[1], kOtherID);
  // An ID of -1 removes the observer from every list it is in. The second observer's entry for
  // kOtherID has to survive that.
  m_subject.UnregisterObserver(&m_observers[0], -1);
  m_subject.UnregisterObserver(&m_observers[2], 0x7777);  // unknown ID: nothing
  m_subject.DirectNotifyObservers(kID, nullptr);
  m_subject.DirectNotifyObservers(kOtherID, nullptr);
  EXPECT_TRUE(m_observers[0].SeenSoFar().empty());
  EXPECT_EQ(m_observers[1].SeenSoFar().size(), 1u);
}

TEST_F(ObserverSubjectTest, DirectNotificationCopiesDataAndReleasesTheMessages) {
  m_subject.RegisterObserver(&m_observers[0], kID);
  m_subject.RegisterObserver(&m_observers[1], kID);
  CountingData* data = new CountingData("direct");
  m_subject.DirectNotifyObservers(kID, data);
  // A direct notification runs the handlers on the calling thread, which is why nothing waits
  // here.
  EXPECT_EQ(m_observers[0].SeenSoFar()[0].thread, std::this_thread::get_id());
  EXPECT_EQ(m_observers[1].SeenSoFar()[0].data, "direct");
  // Checked without waiting: the messages and their copies must already be released when the call
  // returns, leaving the caller's object alone.
  EXPECT_EQ(CountingData::LiveCount(), 1);
  data->Release();
}

// Handlers may change the list that is being walked. The walk must neither skip an observer that
// is still registered nor call one that was removed before its turn.
TEST_F(ObserverSubjectTest, ObserversMayUnregisterDuringDirectNotification) {
  for (RecordingHandler& observer : m_observers) m_subject.RegisterObserver(&observer, kID);
  // The first drops itself and the third; the second is still called, the
  // third no longer.
  m_observers[0].SetReaction([this](CoreFW::CMessage*) {
    m_subject.UnregisterObserver(&m_observers[0], kID);
    m_subject.UnregisterObserver(&m_observers[2], kID);
  });
  m_subject.DirectNotifyObservers(kID, nullptr);
  EXPECT_EQ(m_observers[0].SeenSoFar().size(), 1u);
  EXPECT_EQ(m_observers[1].SeenSoFar().size(), 1u);
  EXPECT_TRUE(m_observers[2].SeenSoFar().empty());

  // Releasing the whole map from inside a notification ends the walk.
  m_observers[1].SetReaction([this](CoreFW::CMessage*) { m_subject.ReleaseNotificationMap(); });
  // By now only the second observer is left, so the third is added behind it. The second is called
  // first and drops the map, and the third must not be reached.
  m_subject.RegisterObserver(&m_observers[2], kID);
  m_subject.DirectNotifyObservers(kID, nullptr);
  // One call from each of the two notifications.
  EXPECT_EQ(m_observers[1].SeenSoFar().size(), 2u);
  EXPECT_TRUE(m_observers[2].SeenSoFar().empty());
}

TEST_F(ObserverSubjectTest, NotificationToATargetWithoutProcessorIsReleased) {
  // Registered ahead of a working observer, so the refused post must not keep the next one from
  // being served.
  RecordingHandler stranded;  // has no processor
  m_subject.RegisterObserver(&stranded, kID);
  m_subject.RegisterObserver(&m_observers[0], kID);
  CountingData* data = new CountingData("kept");
  m_subject.NotifyObservers(kID, data);
  ASSERT_TRUE(m_observers[0].WaitForCount(1));
  // The refused message and its copy are gone; the delivered copy too.
  EXPECT_TRUE(CountingData::WaitForLive(1));
  EXPECT_TRUE(stranded.SeenSoFar().empty());
  data->Release();
}

// Eight threads with 50 observers each change the same two lists at once. Afterwards all 400 must
// be registered for kID and none for kOtherID, with no entry lost or doubled.
TEST(ObserverSubjectThreadsTest, ManyThreadsRegisterAtOnce) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 50;
  Subject subject;
  std::vector<std::unique_ptr<RecordingHandler>> observers;
  for (int i = 0; i < kThreads * kPerThread; ++i) observers.emplace_back(new RecordingHandler());

  std::mutex mutex;
  std::condition_variable go;
  bool started = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop goes on changing it; what is
    // captured by reference lives until the threads are joined.
    threads.emplace_back([&, t] {
      {
        std::unique_lock<std::mutex> lock(mutex);
        // The flag is tested under the lock, so a thread that gets here after notify_all goes
        // straight on, and a spurious wake-up starts nothing early.
        go.wait(lock, [&] { return started; });
      }
      for (int i = 0; i < kPerThread; ++i) {
        // Each thread has a slice of its own: thread 2 takes observers 100 to 149. Only the
        // subject is contended.
        RecordingHandler* observer = observers[t * kPerThread + i].get();
        subject.RegisterObserver(observer, kID);
        subject.RegisterObserver(observer, kOtherID);
        subject.UnregisterObserver(observer, kOtherID);
      }
    });
  }
  {
    std::lock_guard<std::mutex> guard(mutex);
    started = true;
  }
  go.notify_all();
  // Registration has to be over before the notifications below, or the counts would depend on
  // timing.
  for (std::thread& thread : threads) thread.join();

  subject.DirectNotifyObservers(kID, nullptr);
  subject.DirectNotifyObservers(kOtherID, nullptr);
  for (const std::unique_ptr<RecordingHandler>& observer : observers) {
    ASSERT_EQ(observer->SeenSoFar().size(), 1u);
    EXPECT_EQ(observer->SeenSoFar()[0].id, kID);
  }
}

// A refused post does not take over the message. It can be offered again, executed and finally
// released by the caller, and that single release also frees its data.
TEST(MessageHandlerTest, PostWithoutProcessorLeavesTheMessageWithTheCaller) {
  RecordingHandler handler;
  CoreFW::CMessage* message = MakeMessage(kID, &handler, "mine");
  EXPECT_EQ(handler.PostMsg(message), CoreFW::FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED);
  EXPECT_EQ(handler.PostCommand(message), CoreFW::FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED);
  // A missing message has its own code, reported even though this handler has no processor either.
  EXPECT_EQ(handler.PostMsg(nullptr), CoreFW::FW_ERR_MSG_PROC_NULL_MSG_OBJECT);
  EXPECT_EQ(message->Execute(), 0);  // still whole
  message->Release();
  EXPECT_EQ(CountingData::LiveCount(), 0);
}

}  // namespace
