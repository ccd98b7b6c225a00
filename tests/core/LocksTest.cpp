// The lock kinds, their factory, the scope guard and the platform wrappers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "ASyncronizationClass.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWCountedSemaphore.h"
#include "FWCriticalSection.h"
#include "FWMutex.h"

namespace {

using namespace CoreFW;

// How long a thread that must stay blocked is watched, and how long one that
// must get through may take.
const std::chrono::milliseconds kRefusal(200);
const std::chrono::seconds kEventually(10);

std::unique_ptr<ASyncronizationClass> Make(int kind, const std::string& name = "") {
  return std::unique_ptr<ASyncronizationClass>(CSyncronizationClassFactory::Instance()->CreateSyncronizationObject(
      static_cast<_EnumSyncronizationClassType>(kind), name));
}

// Whether another thread can take `lock` right now, found without blocking
// the test: the other thread tries and reports back.
bool FreeForOtherThread(const FWCriticalSection& section) {
  bool entered = false;
  std::thread other([&] {
    entered = section.Lock_Try();
    if (entered) section.Unlock();
  });
  other.join();
  return entered;
}

TEST(CSyncronizationClassFactoryTest, MakesEachKindAndNothingElse) {
  for (int kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    std::unique_ptr<ASyncronizationClass> lock = Make(kind);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->Lock());
    EXPECT_TRUE(lock->Unlock());
  }
  EXPECT_EQ(Make(5, "x"), nullptr);
  EXPECT_EQ(Make(-1, "x"), nullptr);
}

TEST(CSyncronizationClassFactoryTest, InstanceIsOneObjectUntilReleased) {
  CSyncronizationClassFactory* first = CSyncronizationClassFactory::Instance();
  EXPECT_EQ(CSyncronizationClassFactory::Instance(), first);
  CSyncronizationClassFactory::Release();
  CSyncronizationClassFactory* second = CSyncronizationClassFactory::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CSyncronizationClassFactory::Instance(), second);
}

TEST(CSyncronizationClassFactoryTest, InstanceFromManyThreadsGivesOneObject) {
  CSyncronizationClassFactory::Release();
  const int kThreads = 8;
  CSyncronizationClassFactory* seen[kThreads];
  std::atomic<bool> go(false);
  std::thread threads[kThreads];
  for (int i = 0; i < kThreads; ++i) {
    threads[i] = std::thread([&, i] {
      while (!go.load()) std::this_thread::yield();
      seen[i] = CSyncronizationClassFactory::Instance();
    });
  }
  go.store(true);
  for (std::thread& t : threads) t.join();
  for (int i = 1; i < kThreads; ++i) EXPECT_EQ(seen[i], seen[0]);
}

TEST(LockKindTest, NoLockingSucceedsInAnyOrder) {
  std::unique_ptr<ASyncronizationClass> lock = Make(SYNC_FW_NO_SYNCRONIZATION);
  EXPECT_TRUE(lock->Unlock());
  EXPECT_TRUE(lock->Unlock());
  EXPECT_TRUE(lock->Lock());
  EXPECT_TRUE(lock->Lock());
}

// Kinds 1, 2 and 4 are re-entrant: a thread holding the lock twice frees it
// for others only after two unlocks.
TEST(LockKindTest, ReentrantKindsNeedOneUnlockPerLock) {
  for (int kind : {SYNC_FW_CRITICAL_SECTION, SYNC_BOOST_RECURSIVE_MUTEX, SYNC_FW_MUTEX}) {
    SCOPED_TRACE(kind);
    std::unique_ptr<ASyncronizationClass> lock = Make(kind);
    ASSERT_TRUE(lock->Lock());
    ASSERT_TRUE(lock->Lock());
    std::promise<void> trying;
    std::promise<void> gotIt;
    std::future<void> otherHasIt = gotIt.get_future();
    std::thread other([&] {
      trying.set_value();
      lock->Lock();
      gotIt.set_value();
      lock->Unlock();
    });
    trying.get_future().wait();
    lock->Unlock();
    // Still held once: the other thread, already trying, must not get in.
    EXPECT_EQ(otherHasIt.wait_for(kRefusal), std::future_status::timeout);
    lock->Unlock();
    EXPECT_EQ(otherHasIt.wait_for(kEventually), std::future_status::ready);
    other.join();
  }
}

TEST(LockKindTest, BoostMutexExcludesOtherThreads) {
  std::unique_ptr<ASyncronizationClass> lock = Make(SYNC_BOOST_MUTEX);
  int counter = 0;
  std::thread threads[4];
  for (std::thread& t : threads) {
    t = std::thread([&] {
      for (int i = 0; i < 10000; ++i) {
        CScopeLockSyncronization guard(lock.get());
        ++counter;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(counter, 40000);
}

// Many threads, each entering twice per step, keep a shared counter exact:
// the waits in the kernel and the wake-ups lose no step and let no two in.
TEST(LockKindTest, CriticalSectionExcludesOtherThreadsUnderContention) {
  std::unique_ptr<ASyncronizationClass> lock = Make(SYNC_FW_CRITICAL_SECTION);
  const int kThreads = 6;
  const int kSteps = 5000;
  long counter = 0;
  std::mutex m;
  std::condition_variable cv;
  bool go = false;
  std::thread threads[kThreads];
  for (std::thread& t : threads) {
    t = std::thread([&] {
      {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return go; });
      }
      for (int i = 0; i < kSteps; ++i) {
        CScopeLockSyncronization outer(lock.get());
        CScopeLockSyncronization inner(lock.get());
        long seen = counter;
        std::this_thread::yield();  // others arrive and wait meanwhile
        counter = seen + 1;
      }
    });
  }
  {
    std::lock_guard<std::mutex> g(m);
    go = true;
  }
  cv.notify_all();
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(counter, static_cast<long>(kThreads) * kSteps);
}

// Records the calls it gets.
class CountingLock : public ASyncronizationClass {
 public:
  CountingLock() : ASyncronizationClass("counting") {}
  bool Lock() override {
    ++locks;
    return true;
  }
  bool Unlock() override {
    ++unlocks;
    return true;
  }
  int locks = 0;
  int unlocks = 0;
};

TEST(CScopeLockSyncronizationTest, HoldsForTheScopeAndToleratesNull) {
  CountingLock lock;
  {
    CScopeLockSyncronization guard(&lock);
    EXPECT_EQ(lock.locks, 1);
    EXPECT_EQ(lock.unlocks, 0);
  }
  EXPECT_EQ(lock.unlocks, 1);
  try {
    CScopeLockSyncronization guard(&lock);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(lock.unlocks, 2);
  { CScopeLockSyncronization guard(nullptr); }
}

TEST(FWCriticalSectionTest, TryFailsAtOnceWhileAnotherThreadHolds) {
  FWCriticalSection section;
  EXPECT_TRUE(FreeForOtherThread(section));
  section.Lock();
  section.Lock();
  EXPECT_TRUE(section.Lock_Try());  // the holder may enter again
  section.Unlock();
  EXPECT_FALSE(FreeForOtherThread(section));
  section.Unlock();
  EXPECT_FALSE(FreeForOtherThread(section));
  section.Unlock();
  EXPECT_TRUE(FreeForOtherThread(section));
}

// Leaving a section one does not hold neither frees it nor upsets its
// holder's count.
TEST(FWCriticalSectionTest, UnlockByAThreadThatDoesNotHoldItChangesNothing) {
  FWCriticalSection section;
  section.Unlock();  // held by nobody
  EXPECT_TRUE(FreeForOtherThread(section));
  section.Lock();
  std::thread other([&] { section.Unlock(); });
  other.join();
  EXPECT_FALSE(FreeForOtherThread(section));
  section.Unlock();
  EXPECT_TRUE(FreeForOtherThread(section));
}

std::string UniqueName(const std::string& stem) { return stem + "-" + std::to_string(getpid()); }

TEST(FWMutexTest, SecondOpenOfANameFindsTheFirst) {
  const std::string name = UniqueName("orbelin test/mutex");
  FWMutex first(name);
  ASSERT_TRUE(first.IsMutexCreated());
  EXPECT_FALSE(first.IsMutexAlreadyExist());
  FWMutex second(name);
  EXPECT_TRUE(second.IsMutexCreated());
  EXPECT_TRUE(second.IsMutexAlreadyExist());

  // One mutex behind both handles: taken through one, it is given back
  // through the other.
  ASSERT_TRUE(first.Lock());
  EXPECT_TRUE(second.Unlock());
  EXPECT_FALSE(first.Unlock());  // nothing left to give back
}

TEST(FWMutexTest, UnnamedMutexIsLocalAndReentrant) {
  FWMutex mutex;
  EXPECT_TRUE(mutex.IsMutexCreated());
  EXPECT_FALSE(mutex.IsMutexAlreadyExist());
  EXPECT_TRUE(mutex.Lock());
  EXPECT_TRUE(mutex.Lock());
  EXPECT_TRUE(mutex.Unlock());
  EXPECT_TRUE(mutex.Unlock());
  EXPECT_FALSE(mutex.Unlock());
}

TEST(FWMutexTest, NameCannotReachOutsideItsNamespace) {
  // A name shaped like a path still makes a mutex of its own.
  FWMutex mutex(UniqueName("../../etc/passwd"));
  EXPECT_TRUE(mutex.IsMutexCreated());
  EXPECT_FALSE(mutex.IsMutexAlreadyExist());
  // A name too long for the system gives no handle rather than a cut name.
  FWMutex tooLong(std::string(300, 'n'));
  EXPECT_FALSE(tooLong.IsMutexCreated());
  EXPECT_EQ(tooLong.GetMutexCreationErrorCode(), 6u);
  EXPECT_FALSE(tooLong.Lock());
  EXPECT_FALSE(tooLong.Unlock());
}

TEST(FWMutexTest, DestructorLeavesAnotherThreadsHoldAlone) {
  FWMutex mutex(UniqueName("orbelin-hold"));
  std::mutex m;
  std::condition_variable cv;
  int stage = 0;
  std::thread holder([&] {
    FWMutex own(UniqueName("orbelin-hold"));
    own.Lock();
    {
      std::lock_guard<std::mutex> g(m);
      stage = 1;
    }
    cv.notify_all();
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return stage == 2; });
    own.Unlock();
  });
  {
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return stage == 1; });
  }
  {
    // Closing a handle on this thread must not release the holder's lock.
    FWMutex closing(UniqueName("orbelin-hold"));
    EXPECT_FALSE(closing.Unlock());
  }
  {
    std::lock_guard<std::mutex> g(m);
    stage = 2;
  }
  cv.notify_all();
  holder.join();
  EXPECT_TRUE(mutex.Lock());
  EXPECT_TRUE(mutex.Unlock());
}

TEST(FWCountedSemaphoreTest, CountsPostsAcrossThreads) {
  FWCountedSemaphore semaphore;
  semaphore.Post();
  semaphore.Post();
  EXPECT_EQ(semaphore.Wait(), 0);
  EXPECT_EQ(semaphore.Wait(), 0);
  std::promise<void> woke;
  std::future<void> waiterWoke = woke.get_future();
  std::thread waiter([&] {
    semaphore.Wait();
    woke.set_value();
  });
  // The third Wait finds the count at zero and stays until the next Post.
  EXPECT_EQ(waiterWoke.wait_for(kRefusal), std::future_status::timeout);
  semaphore.Post();
  EXPECT_EQ(waiterWoke.wait_for(kEventually), std::future_status::ready);
  waiter.join();
}

}  // namespace
