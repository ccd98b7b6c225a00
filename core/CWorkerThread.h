#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "OrbelinExport.h"

namespace boost {
class thread;
}

namespace CoreFW {

/// The lifetime of one worker thread of the framework (a message
/// processor's, the timer's, a socket notifier's, the RPC listen thread),
/// written once so that every owner keeps the same rules:
/// 1. The thread runs the owner's body and is marked, for its whole life, as
///    a framework worker (IsFrameworkWorkerThread).
/// 2. A framework worker never waits for another thread's end: on a worker,
///    Stop and WaitForEnd ask and return at once, and a thread that still
///    has to be joined is handed to the reaper, a thread of the library's
///    own that may wait (Defer).
/// 3. Elsewhere Stop and WaitForEnd wait up to their limit and say when the
///    body did not end in time; Join waits until it has ended.
/// 4. After its body returns the thread touches nothing of its owner: an
///    owner may be deleted by its own body, as long as the body uses nothing
///    of it afterwards; Join from the thread itself leaves the join to the
///    reaper.
/// The owner's destructor asks its body to end and calls Join before any
/// member the body uses goes; the destructor here only does the same again.
class ORBELIN_API CWorkerThread {
 public:
  /// What a wait for the body's end came to.
  enum _EnumWorkerWaitResult {
    WORKER_ENDED = 0,       // no thread runs the body (any more)
    WORKER_NOT_WAITED = 1,  // asked on a framework worker thread: not waited for
    WORKER_TIMED_OUT = 2,   // the limit passed while the body still ran
  };

  /// `waker` rouses a body that sleeps, so that it sees a stop request; it
  /// may be empty.
  explicit CWorkerThread(std::function<void()> waker = std::function<void()>());
  ~CWorkerThread();

  CWorkerThread(const CWorkerThread&) = delete;
  CWorkerThread& operator=(const CWorkerThread&) = delete;

  /// Runs `body` on a new thread; false when a thread still runs a body, or
  /// no thread could be made. A thread whose body has ended is collected
  /// first. The stop request is cleared.
  bool Start(const std::function<void()>& body);

  /// Asks the body to end (IsStopRequested) and wakes it; never waits.
  void RequestStop();
  bool IsStopRequested() const { return m_bStopRequested.load(std::memory_order_acquire); }
  /// A thread runs the body (from Start until the body has returned).
  bool IsRunning() const;
  /// The calling thread is this worker's thread.
  bool IsCurrentThread() const;

  /// Waits up to `timeoutMs` for the body to end and collects its thread;
  /// on a framework worker thread it does not wait.
  _EnumWorkerWaitResult WaitForEnd(unsigned int timeoutMs);
  /// RequestStop, then WaitForEnd.
  _EnumWorkerWaitResult Stop(unsigned int timeoutMs);
  /// Waits until the body has ended and collects the thread. On the thread
  /// itself it returns at once and the reaper joins the thread once it has
  /// left. (A destructor on another worker thread waits too: the storage the
  /// body uses cannot outlive it.)
  void Join();

  /// The calling thread runs the body of a CWorkerThread.
  static bool IsFrameworkWorkerThread();
  /// Runs `task` on the reaper thread, after the tasks handed over before
  /// it. The reaper is no framework worker: it may wait for worker threads.
  static void Defer(const std::function<void()>& task);

 private:
  struct Run;

  /// Takes a thread whose body has ended; NULL when there is none.
  boost::thread* TakeEndedThread();
  /// Joins here, or on the reaper when this is a framework worker.
  static void Collect(boost::thread* thread);

  std::function<void()> m_Waker;
  mutable std::mutex m_Lock;  // guards the thread and the run; never held while waiting
  boost::thread* m_pThread;
  std::shared_ptr<Run> m_pRun;
  std::atomic<const Run*> m_pRunAddress;
  std::atomic<bool> m_bStopRequested;
};

}  // namespace CoreFW
