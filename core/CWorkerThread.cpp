#include "CWorkerThread.h"

#include <boost/thread/thread.hpp>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <new>
#include <utility>

namespace CoreFW {

// One run of a body: what the thread still touches after its body has
// returned, shared so that it outlives an owner deleted meanwhile.
struct CWorkerThread::Run {
  std::mutex mutex;
  std::condition_variable ended;
  std::atomic<bool> running{true};
};

namespace {

// The run whose body the calling thread executes; NULL off worker threads.
thread_local const void* t_pWorkerRun = NULL;

// A thread of the library's own that joins worker threads and carries out
// releases that a worker may not wait for, one after the other in the order
// they came. It is made when first needed and drained and joined when the
// library's statics go.
class Reaper {
 public:
  static Reaper& Instance() {
    static Reaper reaper;
    return reaper;
  }

  void Add(const std::function<void()>& task) {
    {
      std::lock_guard<std::mutex> guard(m_Lock);
      if (!m_bQuit) {
        m_Tasks.push_back(task);
        if (m_pThread == NULL) StartThread();
        if (m_pThread != NULL) {
          m_Changed.notify_all();
          return;
        }
        // No thread could be made: the task waits for the next attempt.
        return;
      }
    }
    // The library is going away: nobody is left to hand it to.
    RunTask(task);
  }

  ~Reaper() {
    boost::thread* thread = NULL;
    {
      std::lock_guard<std::mutex> guard(m_Lock);
      m_bQuit = true;
      thread = m_pThread;
    }
    m_Changed.notify_all();
    if (thread != NULL) {
      thread->join();
      delete thread;
    }
    // Whatever no thread took is done here.
    std::deque<std::function<void()>> left;
    {
      std::lock_guard<std::mutex> guard(m_Lock);
      left.swap(m_Tasks);
    }
    for (const std::function<void()>& task : left) RunTask(task);
  }

 private:
  Reaper() : m_bQuit(false), m_pThread(NULL) {}

  static void RunTask(const std::function<void()>& task) {
    try {
      task();
    } catch (...) {
    }
  }

  // Called with the lock held.
  void StartThread() {
    try {
      m_pThread = new (std::nothrow) boost::thread([this] { Loop(); });
    } catch (...) {
      m_pThread = NULL;
    }
  }

  void Loop() {
    std::unique_lock<std::mutex> lock(m_Lock);
    for (;;) {
      m_Changed.wait(lock, [this] { return m_bQuit || !m_Tasks.empty(); });
      if (m_Tasks.empty()) return;  // told to quit, nothing left
      std::function<void()> task = std::move(m_Tasks.front());
      m_Tasks.pop_front();
      lock.unlock();
      RunTask(task);
      task = std::function<void()>();
      lock.lock();
    }
  }

  std::mutex m_Lock;
  std::condition_variable m_Changed;
  std::deque<std::function<void()>> m_Tasks;
  bool m_bQuit;
  boost::thread* m_pThread;
};

}  // namespace

CWorkerThread::CWorkerThread(std::function<void()> waker)
    : m_Waker(std::move(waker)), m_pThread(NULL), m_pRun(), m_pRunAddress(NULL), m_bStopRequested(false) {}

CWorkerThread::~CWorkerThread() {
  m_bStopRequested.store(true, std::memory_order_release);
  Join();
}

bool CWorkerThread::Start(const std::function<void()>& body) {
  boost::thread* ended = NULL;
  bool started = false;
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    if (m_pRun && m_pRun->running.load(std::memory_order_acquire)) return false;
    ended = m_pThread;
    m_pThread = NULL;
    std::shared_ptr<Run> run;
    try {
      run = std::make_shared<Run>();
    } catch (...) {
      run.reset();
    }
    if (run) {
      m_bStopRequested.store(false, std::memory_order_release);
      m_pRun = run;
      m_pRunAddress.store(run.get(), std::memory_order_release);
      // The thread holds the run and the body; after the body it touches
      // nothing else.
      auto thread = [run, body = std::function<void()>(body)]() mutable {
        t_pWorkerRun = run.get();
        try {
          body();
        } catch (...) {
        }
        body = std::function<void()>();
        {
          std::lock_guard<std::mutex> guard(run->mutex);
          run->running.store(false, std::memory_order_release);
        }
        run->ended.notify_all();
        t_pWorkerRun = NULL;
      };
      try {
        m_pThread = new (std::nothrow) boost::thread(thread);
      } catch (...) {
        m_pThread = NULL;
      }
      if (m_pThread == NULL) {
        m_pRun.reset();
        m_pRunAddress.store(NULL, std::memory_order_release);
      } else {
        started = true;
      }
    }
  }
  if (ended != NULL) Collect(ended);
  return started;
}

void CWorkerThread::RequestStop() {
  m_bStopRequested.store(true, std::memory_order_release);
  if (m_Waker) m_Waker();
}

bool CWorkerThread::IsRunning() const {
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_pRun && m_pRun->running.load(std::memory_order_acquire);
}

bool CWorkerThread::IsCurrentThread() const {
  return t_pWorkerRun != NULL && t_pWorkerRun == m_pRunAddress.load(std::memory_order_acquire);
}

boost::thread* CWorkerThread::TakeEndedThread() {
  std::lock_guard<std::mutex> guard(m_Lock);
  if (m_pThread == NULL) return NULL;
  if (m_pRun && m_pRun->running.load(std::memory_order_acquire)) return NULL;
  boost::thread* thread = m_pThread;
  m_pThread = NULL;
  return thread;
}

CWorkerThread::_EnumWorkerWaitResult CWorkerThread::WaitForEnd(unsigned int timeoutMs) {
  std::shared_ptr<Run> run;
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    run = m_pRun;
  }
  if (run && run->running.load(std::memory_order_acquire)) {
    if (IsFrameworkWorkerThread()) return WORKER_NOT_WAITED;
    std::unique_lock<std::mutex> lock(run->mutex);
    bool ended = run->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&run] { return !run->running.load(std::memory_order_acquire); });
    if (!ended) return WORKER_TIMED_OUT;
  }
  boost::thread* thread = TakeEndedThread();
  if (thread != NULL) Collect(thread);
  return WORKER_ENDED;
}

CWorkerThread::_EnumWorkerWaitResult CWorkerThread::Stop(unsigned int timeoutMs) {
  RequestStop();
  return WaitForEnd(timeoutMs);
}

void CWorkerThread::Join() {
  boost::thread* thread = NULL;
  std::shared_ptr<Run> run;
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    thread = m_pThread;
    m_pThread = NULL;
    run = m_pRun;
  }
  if (thread == NULL) return;
  if (run && run.get() == t_pWorkerRun) {
    // A thread cannot join itself: the reaper does once it has left.
    Defer([thread] {
      thread->join();
      delete thread;
    });
    return;
  }
  if (run) {
    std::unique_lock<std::mutex> lock(run->mutex);
    run->ended.wait(lock, [&run] { return !run->running.load(std::memory_order_acquire); });
  }
  Collect(thread);
}

void CWorkerThread::Collect(boost::thread* thread) {
  if (IsFrameworkWorkerThread()) {
    Defer([thread] {
      thread->join();
      delete thread;
    });
    return;
  }
  thread->join();
  delete thread;
}

bool CWorkerThread::IsFrameworkWorkerThread() { return t_pWorkerRun != NULL; }

void CWorkerThread::Defer(const std::function<void()>& task) { Reaper::Instance().Add(task); }

}  // namespace CoreFW
