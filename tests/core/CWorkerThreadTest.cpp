#include "CWorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "support/Gate.h"

namespace {

using CoreFW::CWorkerThread;

constexpr unsigned int kLimitMs = 20000;
// Longer than a test waits for anything: a wait that should not happen and
// does shows as a test that gives up first.
constexpr unsigned int kNeverMs = 3 * kLimitMs;

// A body that sleeps until it is told to stop, woken through the worker's
// waker.
class Sleeper {
 public:
  Sleeper() : worker([this] { Wake(); }) {}
  ~Sleeper() {
    worker.RequestStop();
    worker.Join();
  }

  void Body() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return worker.IsStopRequested(); });
    returned = true;
  }
  bool Start() {
    return worker.Start([this] { Body(); });
  }

  std::atomic<bool> returned{false};
  CWorkerThread worker;

 private:
  void Wake() {
    { std::lock_guard<std::mutex> guard(m_mutex); }
    m_changed.notify_all();
  }
  std::mutex m_mutex;
  std::condition_variable m_changed;
};

// Waits until `task` has run on the reaper, so everything handed to the
// reaper before it has been done.
bool ReaperPassed() {
  std::promise<void> passed;
  std::future<void> done = passed.get_future();
  CWorkerThread::Defer([&passed] { passed.set_value(); });
  return done.wait_for(Gate::kLimit) == std::future_status::ready;
}

TEST(CWorkerThreadTest, RunsTheBodyOnAThreadMarkedAsAWorker) {
  std::promise<std::vector<bool>> marks;
  std::future<std::vector<bool>> seen = marks.get_future();
  std::thread::id bodyThread;
  CWorkerThread worker;
  ASSERT_TRUE(worker.Start([&] {
    bodyThread = std::this_thread::get_id();
    marks.set_value({CWorkerThread::IsFrameworkWorkerThread(), worker.IsCurrentThread(), worker.IsRunning()});
  }));
  ASSERT_EQ(seen.wait_for(Gate::kLimit), std::future_status::ready);
  EXPECT_EQ(seen.get(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(worker.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
  EXPECT_NE(bodyThread, std::this_thread::get_id());
  EXPECT_FALSE(CWorkerThread::IsFrameworkWorkerThread());
  EXPECT_FALSE(worker.IsCurrentThread());
  EXPECT_FALSE(worker.IsRunning());
}

TEST(CWorkerThreadTest, StopFromAnOrdinaryThreadWaitsForTheBody) {
  Sleeper sleeper;
  ASSERT_TRUE(sleeper.Start());
  EXPECT_TRUE(sleeper.worker.IsRunning());
  EXPECT_EQ(sleeper.worker.Stop(kLimitMs), CWorkerThread::WORKER_ENDED);
  EXPECT_TRUE(sleeper.returned);
  EXPECT_FALSE(sleeper.worker.IsRunning());
  // Nothing runs: a second stop has nothing to wait for.
  EXPECT_EQ(sleeper.worker.Stop(kLimitMs), CWorkerThread::WORKER_ENDED);
}

TEST(CWorkerThreadTest, StopSaysWhenTheBodyDidNotEndInTime) {
  Gate gate;
  CWorkerThread worker;
  ASSERT_TRUE(worker.Start([&gate] { gate.Pass(); }));  // deaf to the stop request
  EXPECT_EQ(worker.Stop(1), CWorkerThread::WORKER_TIMED_OUT);
  EXPECT_TRUE(worker.IsRunning());
  gate.Open();
  EXPECT_EQ(worker.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
  EXPECT_FALSE(worker.IsRunning());
}

TEST(CWorkerThreadTest, StopOnAWorkerThreadAsksAndReturnsAtOnce) {
  Gate release;
  CWorkerThread target;
  ASSERT_TRUE(target.Start([&release] { release.Pass(); }));
  std::promise<CWorkerThread::_EnumWorkerWaitResult> result;
  std::future<CWorkerThread::_EnumWorkerWaitResult> stopped = result.get_future();
  std::atomic<bool> targetStillRan(false);
  CWorkerThread caller;
  ASSERT_TRUE(caller.Start([&] {
    CWorkerThread::_EnumWorkerWaitResult code = target.Stop(kNeverMs);
    targetStillRan = target.IsRunning();
    result.set_value(code);
  }));
  // The target ends only after the caller's Stop has returned.
  ASSERT_EQ(stopped.wait_for(Gate::kLimit), std::future_status::ready);
  EXPECT_EQ(stopped.get(), CWorkerThread::WORKER_NOT_WAITED);
  EXPECT_TRUE(targetStillRan);
  EXPECT_TRUE(target.IsStopRequested());
  release.Open();
  EXPECT_EQ(target.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
  EXPECT_EQ(caller.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
}

TEST(CWorkerThreadTest, WorkersThatStopEachOtherBothEnd) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    Sleeper a, b;
    Gate go;  // both run before either stops the other (Start clears a request)
    std::atomic<int> results[2] = {{-1}, {-1}};
    // Each body stops the other, then sleeps until it is stopped itself.
    ASSERT_TRUE(a.worker.Start([&] {
      go.Pass();
      results[0] = b.worker.Stop(kNeverMs);
      a.Body();
    }));
    ASSERT_TRUE(b.worker.Start([&] {
      go.Pass();
      results[1] = a.worker.Stop(kNeverMs);
      b.Body();
    }));
    go.Open();
    EXPECT_EQ(a.worker.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
    EXPECT_EQ(b.worker.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
    // A stop that found the other already ended has nothing to wait for.
    for (std::atomic<int>& code : results) {
      EXPECT_TRUE(code == CWorkerThread::WORKER_NOT_WAITED || code == CWorkerThread::WORKER_ENDED) << code;
    }
  }
}

TEST(CWorkerThreadTest, AnOwnerDeletedByItsOwnBodyIsSafe) {
  Gate go;
  std::promise<void> deleted;
  std::future<void> done = deleted.get_future();
  CWorkerThread* worker = new CWorkerThread();
  ASSERT_TRUE(worker->Start([worker, &go, &deleted] {
    go.Pass();
    delete worker;  // its join goes to the reaper
    deleted.set_value();
  }));
  go.Open();
  ASSERT_EQ(done.wait_for(Gate::kLimit), std::future_status::ready);
  EXPECT_TRUE(ReaperPassed());
}

TEST(CWorkerThreadTest, StartsAgainOnceTheBodyHasEnded) {
  Gate gate;
  std::atomic<int> runs(0);
  CWorkerThread worker;
  ASSERT_TRUE(worker.Start([&] {
    ++runs;
    gate.Pass();
  }));
  EXPECT_FALSE(worker.Start([&] { ++runs; }));  // one body at a time
  gate.Open();
  ASSERT_EQ(worker.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
  worker.RequestStop();
  ASSERT_TRUE(worker.Start([&] {
    EXPECT_FALSE(worker.IsStopRequested());  // a new run starts unstopped
    ++runs;
  }));
  EXPECT_EQ(worker.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
  EXPECT_EQ(runs, 2);
}

TEST(CWorkerThreadTest, JoinWaitsUntilTheBodyHasEnded) {
  Sleeper sleeper;
  ASSERT_TRUE(sleeper.Start());
  sleeper.worker.RequestStop();
  sleeper.worker.Join();
  EXPECT_TRUE(sleeper.returned);
  EXPECT_FALSE(sleeper.worker.IsRunning());
}

TEST(CWorkerThreadTest, TheReaperRunsTasksInOrderOffWorkerThreads) {
  std::mutex lock;
  std::vector<int> order;
  std::vector<bool> onWorker;
  auto task = [&](int id) {
    return [&, id] {
      std::lock_guard<std::mutex> guard(lock);
      order.push_back(id);
      onWorker.push_back(CWorkerThread::IsFrameworkWorkerThread());
    };
  };
  CWorkerThread::Defer(task(1));
  // Handed over from a worker, which must not wait for it.
  CWorkerThread worker;
  ASSERT_TRUE(worker.Start([&] { CWorkerThread::Defer(task(2)); }));
  ASSERT_EQ(worker.WaitForEnd(kLimitMs), CWorkerThread::WORKER_ENDED);
  CWorkerThread::Defer(task(3));
  ASSERT_TRUE(ReaperPassed());
  std::lock_guard<std::mutex> guard(lock);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(onWorker, (std::vector<bool>{false, false, false}));
}

}  // namespace
