#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "AMessageTarget.h"
#include "AObserverSubject.h"
#include "CMessageProcessor.h"
#include "CSortedBinaryTree.h"
#include "CTimerDataItem.h"
#include "CWorkerThread.h"
#include "OrbelinExport.h"

// The tree of timer items and its exported helpers are instantiated once, in
// this library; the in-order iterator stays inside it.
extern template class ORBELIN_API CoreFW::CBinaryTreeNode<CoreFW::CTimerDataItem>;
extern template class ORBELIN_API CoreFW::CStack<CoreFW::CBinaryTreeNode<CoreFW::CTimerDataItem>*>;
extern template class ORBELIN_API CoreFW::ABinaryTreeIterator<CoreFW::CTimerDataItem>;
extern template class ORBELIN_API CoreFW::CPostOrderBinaryTreeIterator<CoreFW::CTimerDataItem>;
extern template class ORBELIN_API CoreFW::CSortedBinaryTree<CoreFW::CTimerDataItem>;

namespace CoreFW {

class AApplication;
class ALogger;
class AMessageData;
class AMessageHandler;

/// One-shot timers for message handlers, fired by a thread of the
/// processor's own.
///
/// A timer names a handler, a timer ID, an interval in milliseconds and
/// optional message data. When it is due, the thread takes it out of the
/// pending timers and posts EVENT_TIMER_PROCESSOR_TIME_ELAPSED to the
/// handler, whose processor runs it; the message's data is the timer item.
/// Due timers fire in ascending order of (expiry, handler address, timer ID),
/// one per pass; while nothing is due the thread sleeps its wait time, so a
/// timer fires up to one wait time late. While the application is stopped no
/// timer fires.
///
/// A timer is taken out of the pending ones under the processor's lock by
/// whichever comes first, a kill or the thread: a killed timer never fires,
/// and a fired one cannot be killed.
///
/// Observers hear NOTIFY_TIMER_PROCESSOR_STARTED (posted) and
/// NOTIFY_TIMER_PROCESSOR_STOPPED (called on the timer thread as it ends).
/// The destructor stops the thread and waits for it.
class ORBELIN_API CTimerProcessor : public AMessageTarget, public AObserverSubject {
 public:
  CTimerProcessor(unsigned long resourceID, const std::string& resourceName, unsigned long waitTimeMs,
                  AApplication* application);
  ~CTimerProcessor() override;

  CTimerProcessor(const CTimerProcessor&) = delete;
  CTimerProcessor& operator=(const CTimerProcessor&) = delete;

  /// Sets a timer; `data` is copied (its own Copy) and stays the caller's.
  /// An interval of 0 or below sets nothing and returns 0.
  long SetTimer(AMessageHandler* handler, long timerID, std::int64_t intervalMs, AMessageData* data);
  /// Kills this very pending item; FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND
  /// when it is not pending.
  long KillTimer(CTimerDataItem* item);
  /// Kills the handler's timer with this ID that expires first.
  long KillTimer(AMessageHandler* handler, long timerID);
  /// Kills every timer of the handler.
  long KillTimerAll(AMessageHandler* handler);

  /// Starts the thread once; a later call, even after Stop, starts nothing.
  long Start();
  /// Asks the thread to end; returns at once. Always 0.
  long Stop();
  /// The thread's loop; run only by the processor's thread.
  void ProcessTimerData();

  /// Logs the pending timers into `logger`; nothing when it is NULL. Always 0.
  long GetTimerUsage(ALogger* logger);
  /// The number of pending timers.
  int GetSize();
  bool IsRunning() const { return m_eRunState.load() == PROCESSOR_STATE_RUNNING; }

  unsigned long GetTimerWaitTimeInMSec() const { return m_ulTimerWaitTimeInMSec.load(); }
  void SetTimerWaitTimeInMSec(unsigned long waitTimeMs) { m_ulTimerWaitTimeInMSec.store(waitTimeMs); }
  /// Whether the per-timer trace lines are logged.
  bool GetEnableLogFromTimerProcessorThread() const { return m_bEnableLogFromTimerProcessorThread.load(); }
  void SetEnableLogFromTimerProcessorThread(bool enable) { m_bEnableLogFromTimerProcessorThread.store(enable); }

 protected:
  /// No ID, name or application; a wait time of 100 ms.
  CTimerProcessor();

  long StartTimerThread();

 private:
  // The pending timers again, ordered by handler address and timer ID first
  // and then as in the tree: a kill by the pair or by the handler finds its
  // timers at once instead of walking every pending timer.
  struct TimerOwner {
    AMessageHandler* handler;
    long timerID;
  };
  struct HandlerOnly {
    AMessageHandler* handler;
  };
  struct ByOwner {
    typedef void is_transparent;
    bool operator()(const CTimerDataItem* a, const CTimerDataItem* b) const;
    bool operator()(const CTimerDataItem* a, const TimerOwner& b) const;
    bool operator()(const TimerOwner& a, const CTimerDataItem* b) const;
    bool operator()(const CTimerDataItem* a, const HandlerOnly& b) const;
    bool operator()(const HandlerOnly& a, const CTimerDataItem* b) const;
  };
  typedef std::multiset<CTimerDataItem*, ByOwner> OwnerIndex;

  /// Adds the item to the tree and the index; call with the processor's lock.
  bool InsertPending(CTimerDataItem* item);
  /// Takes this very item out of both; false when it is not pending.
  bool RemovePending(CTimerDataItem* item);

  long KillTimerWithoutSync(AMessageHandler* handler, long timerID);
  void ReleaseTimerDataItems();

  /// One pass of the loop over a due or pending timer; false to leave the loop.
  bool ProcessEarliestTimer(bool& sleepNext, const std::string& name, unsigned long id);
  void PostTimerEvent(CTimerDataItem* item, const std::string& name, unsigned long id);
  /// Sleeps up to the wait time; Stop and the destructor cut it short.
  void SleepWaitTime();
  void SetStopping(_EnumProcessorState state);

  ASyncronizationClass* m_pSyncronizationObject;
  std::atomic<int> m_eRunState;
  // Set once the thread is made, under the processor's lock.
  bool m_bThreadStarted;
  std::atomic<unsigned long> m_ulTimerWaitTimeInMSec;
  CSortedBinaryTree<CTimerDataItem> m_TimerTree;
  OwnerIndex m_TimersByOwner;
  std::atomic<bool> m_bEnableLogFromTimerProcessorThread;
  std::mutex m_WakeMutex;
  std::condition_variable m_WakeCondition;
  CWorkerThread m_Worker;
};

}  // namespace CoreFW
