// The lock kinds, their factory, the scope guard and the platform wrappers.
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
  // Held as the type itself, as a caller's field would hold it: every int is
  // a value of the type, and the factory makes none of the unknown ones.
  const _EnumSyncronizationClassType unknown[] = {static_cast<_EnumSyncronizationClassType>(-1),
                                                  static_cast<_EnumSyncronizationClassType>(9)};
  for (_EnumSyncronizationClassType kind : unknown) {
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(CSyncronizationClassFactory::Instance()->CreateSyncronizationObject(kind, "x"), nullptr);
  }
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

// Cross-process checks. Each other process reports single bytes through a
// pipe: 'l' it holds the mutex, 'u' it let go, 'f' its Lock gave false.
const int kRefusalMs = 200;
const int kEventuallyMs = 10000;

// One byte from `fd` within `ms`, '\0' when none came.
char ReadReport(int fd, int ms) {
  pollfd p = {fd, POLLIN, 0};
  if (poll(&p, 1, ms) != 1) return '\0';
  char c = '\0';
  return read(fd, &c, 1) == 1 ? c : '\0';
}

void Report(int fd, char c) {
  if (write(fd, &c, 1) != 1) _exit(3);
}

struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() {
    if (pipe(fds) != 0) fds[0] = fds[1] = -1;
  }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  int in() const { return fds[0]; }
  int out() const { return fds[1]; }
};

// The exit status of `pid`, -1 when it did not exit normally.
int ExitStatus(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// What another process does with the mutex: "take" waits for it, holds it
// until a byte arrives on `go` (or the wait runs out) and lets go; "die"
// takes it and ends without letting go.
int PlayRole(const std::string& role, const std::string& name, int report, int go) {
  FWMutex mutex(name);
  if (!mutex.IsMutexCreated()) return 2;
  Report(report, mutex.Lock() ? 'l' : 'f');
  if (role == "die") _exit(0);
  ReadReport(go, kEventuallyMs);
  Report(report, 'u');
  return mutex.Unlock() ? 0 : 4;
}

// This test program started as the other process: play the part and end
// before any test runs.
const bool kRanAsOtherProcess = [] {
  const char* role = getenv("ORBELIN_TEST_MUTEX_ROLE");
  if (role == nullptr) return false;
  _exit(PlayRole(role, getenv("ORBELIN_TEST_MUTEX_NAME"), atoi(getenv("ORBELIN_TEST_REPORT_FD")),
                 atoi(getenv("ORBELIN_TEST_GO_FD"))));
}();

// Starts this program again as a separate process in `role`.
pid_t StartOtherProcess(const std::string& role, const std::string& name, const Pipe& report, const Pipe& go) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
  env.push_back("ORBELIN_TEST_MUTEX_ROLE=" + role);
  env.push_back("ORBELIN_TEST_MUTEX_NAME=" + name);
  env.push_back("ORBELIN_TEST_REPORT_FD=" + std::to_string(report.out()));
  env.push_back("ORBELIN_TEST_GO_FD=" + std::to_string(go.in()));
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(&e[0]);
  envp.push_back(nullptr);
  char program[] = "locks-test-other-process";
  char* argv[] = {program, nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()) != 0) return -1;
  return pid;
}

// `held` holds the mutex named `name`: a separate process waits for it until
// it is let go, then holds it while a thread of this process waits in turn.
void ExpectTakenInTurnBySeparateProcess(FWMutex& held, const std::string& name) {
  Pipe report;
  Pipe go;
  pid_t other = StartOtherProcess("take", name, report, go);
  ASSERT_GT(other, 0);
  EXPECT_EQ(ReadReport(report.in(), kRefusalMs), '\0') << "got in while this process held it";
  EXPECT_TRUE(held.Unlock());
  EXPECT_EQ(ReadReport(report.in(), kEventuallyMs), 'l');

  std::promise<bool> locked;
  std::future<bool> mine = locked.get_future();
  std::thread waiter([&] {
    FWMutex own(name);
    locked.set_value(own.Lock());
    own.Unlock();
  });
  EXPECT_EQ(mine.wait_for(std::chrono::milliseconds(kRefusalMs)), std::future_status::timeout);
  Report(go.out(), 'g');
  EXPECT_EQ(ReadReport(report.in(), kEventuallyMs), 'u');
  ASSERT_EQ(mine.wait_for(std::chrono::milliseconds(kEventuallyMs)), std::future_status::ready);
  EXPECT_TRUE(mine.get());
  waiter.join();
  EXPECT_EQ(ExitStatus(other), 0);
}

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

TEST(FWMutexAcrossProcessesTest, SeparateProcessTakesItInTurn) {
  const std::string name = UniqueName("orbelin-turns");
  FWMutex mutex(name);
  ASSERT_TRUE(mutex.Lock());
  ExpectTakenInTurnBySeparateProcess(mutex, name);
}

// A process that ends holding the mutex leaves it to the next one, whose
// Lock acquires it and says false; from then on it works as before.
TEST(FWMutexAcrossProcessesTest, HolderThatDiedLeavesItToTheNext) {
  const std::string name = UniqueName("orbelin-died");
  FWMutex mutex(name);
  Pipe report;
  Pipe go;
  pid_t other = StartOtherProcess("die", name, report, go);
  ASSERT_GT(other, 0);
  EXPECT_EQ(ReadReport(report.in(), kEventuallyMs), 'l');
  EXPECT_EQ(ExitStatus(other), 0);
  EXPECT_FALSE(mutex.Lock());
  EXPECT_TRUE(mutex.Unlock());
  ASSERT_TRUE(mutex.Lock());
  ExpectTakenInTurnBySeparateProcess(mutex, name);
}

// A forked child holds none of its parent's holds, and its parent none of
// the child's, although the child runs a copy of the forking thread.
TEST(FWMutexAcrossProcessesTest, ForkedChildAndParentTakeItInTurn) {
  const std::string name = UniqueName("orbelin-fork");
  FWMutex mutex(name);
  ASSERT_TRUE(mutex.Lock());
  Pipe report;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Report(report.out(), mutex.Lock() ? 'l' : 'f');
    // Held a moment, so a parent that walked in at once is caught.
    poll(nullptr, 0, kRefusalMs);
    Report(report.out(), 'u');
    _exit(mutex.Unlock() ? 0 : 4);
  }
  EXPECT_EQ(ReadReport(report.in(), kRefusalMs), '\0') << "the child got in while the parent held it";
  EXPECT_TRUE(mutex.Unlock());
  EXPECT_EQ(ReadReport(report.in(), kEventuallyMs), 'l');
  // The forking thread itself waits until the child lets go.
  EXPECT_TRUE(mutex.Lock());
  pollfd p = {report.in(), POLLIN, 0};
  EXPECT_EQ(poll(&p, 1, 0), 1) << "the parent got in while the child held it";
  EXPECT_EQ(ReadReport(report.in(), 0), 'u');
  EXPECT_TRUE(mutex.Unlock());
  EXPECT_EQ(ExitStatus(child), 0);
}

// A child that closes the handle it inherited leaves the name to the parent:
// another process still finds the parent's mutex.
TEST(FWMutexAcrossProcessesTest, ForkedChildsCloseKeepsTheName) {
  const std::string name = UniqueName("orbelin-fork-close");
  std::unique_ptr<FWMutex> mutex(new FWMutex(name));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    mutex.reset();
    _exit(0);
  }
  EXPECT_EQ(ExitStatus(child), 0);
  ASSERT_TRUE(mutex->Lock());
  ExpectTakenInTurnBySeparateProcess(*mutex, name);
}

// Starts `role` in a child that is the first process of a PID namespace of
// its own, so its thread ID is 1 like that of any other such process.
// 0 when no namespace can be made here.
pid_t StartInOwnPidNamespace(const std::string& role, const std::string& name, const Pipe& report, const Pipe& go) {
  Pipe ready;
  pid_t outer = fork();
  if (outer != 0) {
    if (outer < 0) return -1;
    if (ReadReport(ready.in(), kEventuallyMs) == 'n') {
      ExitStatus(outer);
      return 0;
    }
    return outer;
  }
  if (unshare(CLONE_NEWPID) != 0) {
    Report(ready.out(), 'n');
    _exit(0);
  }
  pid_t inner = fork();
  if (inner < 0) _exit(5);
  if (inner == 0) {
    Report(ready.out(), 'y');
    _exit(PlayRole(role, name, report.out(), go.in()));
  }
  _exit(ExitStatus(inner));
}

TEST(FWMutexAcrossProcessesTest, ProcessesInSeparatePidNamespacesTakeItInTurn) {
  const std::string name = UniqueName("orbelin-pidns");
  Pipe firstReport, firstGo, secondReport, secondGo;
  pid_t first = StartInOwnPidNamespace("take", name, firstReport, firstGo);
  if (first == 0) GTEST_SKIP() << "no PID namespace can be made here";
  ASSERT_GT(first, 0);
  ASSERT_EQ(ReadReport(firstReport.in(), kEventuallyMs), 'l');
  pid_t second = StartInOwnPidNamespace("take", name, secondReport, secondGo);
  ASSERT_GT(second, 0);
  EXPECT_EQ(ReadReport(secondReport.in(), kRefusalMs), '\0') << "both got in";
  Report(firstGo.out(), 'g');
  EXPECT_EQ(ReadReport(firstReport.in(), kEventuallyMs), 'u');
  EXPECT_EQ(ReadReport(secondReport.in(), kEventuallyMs), 'l');
  Report(secondGo.out(), 'g');
  EXPECT_EQ(ReadReport(secondReport.in(), kEventuallyMs), 'u');
  EXPECT_EQ(ExitStatus(first), 0);
  EXPECT_EQ(ExitStatus(second), 0);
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
