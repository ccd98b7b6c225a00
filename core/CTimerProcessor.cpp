/*
 * Keeps pending timers in two containers that hold the same item pointers: a tree sorted by
 * expiry, which tells the timer thread what is due next, and an index sorted by handler and timer
 * ID, which serves the kills. SetTimer adds an item to both, and kills or the timer thread take it
 * out of both, under the processor's lock. The tree owns one reference to an item, and whoever
 * removes the item takes that reference over and must release it or pass it on. The run state
 * moves from stopped to running to stopping, and a separate mutex and condition variable serve the
 * thread's sleep.
 */
#include "CTimerProcessor.h"

#include <chrono>
#include <cinttypes>
#include <cstddef>
#include <new>
#include <optional>
#include <vector>

#include "AApplication.h"
#include "ALogger.h"
#include "AMessageData.h"
#include "AMessageHandler.h"
#include "CInOrderBinaryTreeIterator.h"
#include "CKvDateTime.h"
#include "CMessage.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "CTimerProcessorThreadFunction.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"
#include "platform/FWTime.h"

// The header declares these instantiations extern, so code that includes it links against the
// definitions made here. The two lists have to stay in step: a type declared there but not
// instantiated here ends in unresolved symbols.
template class CoreFW::CBinaryTreeNode<CoreFW::CTimerDataItem>;
template class CoreFW::CStack<CoreFW::CBinaryTreeNode<CoreFW::CTimerDataItem>*>;
template class CoreFW::ABinaryTreeIterator<CoreFW::CTimerDataItem>;
template class CoreFW::CPostOrderBinaryTreeIterator<CoreFW::CTimerDataItem>;
template class CoreFW::CSortedBinaryTree<CoreFW::CTimerDataItem>;

namespace CoreFW {

namespace {

const unsigned long kDefaultWaitTimeInMSec = 100;

// Serves the log lines and the ordering of handlers. Comparing integers gives a total order, which
// `<` on pointers to unrelated objects does not promise.
std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }
// IDs print as eight hexadecimal digits of their low 32 bits.
unsigned int Hex32(long value) { return static_cast<unsigned int>(value); }

// The entry and exit lines of SetTimer.
void TraceSetTimer(ALogger* logger, unsigned long logID, const char* stage, AMessageHandler* handler, long timerID,
                   std::int64_t intervalMs) {
  // A NULL logger means no trace, so callers can pass on what GetLogger returned without a check
  // of their own.
  if (logger == NULL) return;
  logger->LogMessage(logID, LOG_LEVEL_INFO,
                     "CTimerProcessor::SetTimer():%s\tTimer Handler: 0x%08" PRIxPTR
                     " \t Timer ID: 0x%08x \t "
                     "Elapsed Time: %" PRId64 " \t",
                     stage, Address(handler), Hex32(timerID), intervalMs);
}

// The trace lines of a kill of one item; the timer thread writes them too
// when a due timer leaves the tree.
void TraceKillTimerIn(ALogger* logger, AMessageHandler* handler, long timerID) {
  if (logger == NULL) return;
  logger->LogMessage(FW_LOG_TIMER_PROC_KILL_TIMER_IN, LOG_LEVEL_INFO,
                     "CTimerProcessor::KillTimer():IN\tTimer Handler: 0x%08" PRIxPTR " \t Timer ID: 0x%08x \t",
                     Address(handler), Hex32(timerID));
}

void TraceKillTimerOut(ALogger* logger, AMessageHandler* handler, long timerID, bool found) {
  if (logger == NULL) return;
  logger->LogMessage(FW_LOG_TIMER_PROC_KILL_TIMER_OUT, LOG_LEVEL_INFO,
                     "CTimerProcessor::KillTimer():OUT\tTimer Handler: 0x%08" PRIxPTR
                     " \t Timer ID: 0x%08x \t "
                     "TIMER_DATA_FOUND: %ld\t",
                     Address(handler), Hex32(timerID), found ? 1L : 0L);
}

// The processor owns the returned lock and deletes it in its destructor. NULL comes back when
// there is no factory or the factory could not make the lock.
ASyncronizationClass* CreateProcessorLock() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

// Returns by value, so a caller may use c_str() of the result within one logging call: the
// temporary lives until that call has finished.
std::string TimeText(const FWTimeB64& time) {
  std::string text;
  CKvDateTime::TimeBToString(time, text);
  return text;
}

// What a log line needs of an item, read while the item is safe to read.
struct TimerView {
  AMessageHandler* handler;
  long timerID;
  std::int64_t interval;
  FWTimeB64 requestTime;
  FWTimeB64 expiryTime;

  // Copies the values out so that a log line can be formatted after the lock is released, when
  // another thread may have killed the item and sent it back to its pool. The handler is kept for
  // its address and is not dereferenced through the view.
  explicit TimerView(const CTimerDataItem* item)
      : handler(item->GetTimerHandler()),
        timerID(item->GetTimerID()),
        interval(item->GetElapsedTimeInMSec()),
        requestTime(item->GetRequestTime()),
        expiryTime(item->GetElapsedTime()) {}
};

}  // namespace

// No thread runs yet; Start makes it. The state has to begin as STOPPED, because ProcessTimerData
// enters its loop only from that value. The callback handed to the worker sets the stopping state
// and wakes a sleeping loop, so a stop requested through the worker works like Stop.
CTimerProcessor::CTimerProcessor(unsigned long resourceID, const std::string& resourceName, unsigned long waitTimeMs,
                                 AApplication* application)
    : AMessageTarget(resourceID, resourceName, RESOURCE_TYPE_DEFAULT),
      AObserverSubject(),
      m_pSyncronizationObject(CreateProcessorLock()),
      m_eRunState(PROCESSOR_STATE_STOPPED),
      m_bThreadStarted(false),
      m_ulTimerWaitTimeInMSec(waitTimeMs),
      m_bEnableLogFromTimerProcessorThread(false),
      m_Worker([this] { SetStopping(PROCESSOR_STATE_STOPPING); }) {
  SetApplication(application);
}

CTimerProcessor::CTimerProcessor()
    : AMessageTarget(),
      AObserverSubject(),
      m_pSyncronizationObject(CreateProcessorLock()),
      m_eRunState(PROCESSOR_STATE_STOPPED),
      m_bThreadStarted(false),
      m_ulTimerWaitTimeInMSec(kDefaultWaitTimeInMSec),
      m_bEnableLogFromTimerProcessorThread(false),
      m_Worker([this] { SetStopping(PROCESSOR_STATE_STOPPING); }) {}

// The order matters: the thread is joined before the items are released, since the loop may still
// hold or look up one, and the lock goes last because ReleaseTimerDataItems takes it.
CTimerProcessor::~CTimerProcessor() {
  SetStopping(m_Worker.IsRunning() ? PROCESSOR_STATE_STOPPING : PROCESSOR_STATE_STOPPED);
  // The loop reads this processor: it must have ended before the storage
  // goes. Run on the timer thread (from the stopped notification, after the
  // loop) the join goes to the reaper.
  m_Worker.RequestStop();
  m_Worker.Join();
  ReleaseTimerDataItems();
  delete m_pSyncronizationObject;
  m_pSyncronizationObject = NULL;
}

// The copying, the clock reading and the item's creation happen before the lock is taken, which
// keeps the locked part down to the insertion. The timer thread is not woken: it finds the new
// timer after its current sleep.
long CTimerProcessor::SetTimer(AMessageHandler* handler, long timerID, std::int64_t intervalMs, AMessageData* data) {
  ALogger* logger = GetLogger();
  // An interval that is not positive counts as success although no timer is set, so a caller
  // cannot tell the two apart by the result.
  if (intervalMs <= 0) {
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_TIMER_PROC_SET_TIMER_NOT_POSITIVE, LOG_LEVEL_WRN,
                         "CTimerProcessor::SetTimer():WRN\tElapsed Time in MSec are <= 0, Value is %" PRId64 " \t",
                         intervalMs);
    }
    return FW_ERR_SUCCESS;
  }
  TraceSetTimer(logger, FW_LOG_TIMER_PROC_SET_TIMER_IN, "IN", handler, timerID, intervalMs);
  // The clock as the log entries read it: the zone fields are worked out
  // once a second, not for every timer.
  FWTimeB64 requestTime;
  // The expiry is this moment plus the interval: a request at 10:00:00.200 with 1500 ms expires at
  // 10:00:01.700.
  FWGetTimeB64Often(requestTime);
  FWTimeB64 expiryTime;
  // An expiry that cannot be reckoned would fire at once: refused.
  if (CKvDateTime::AddDate(requestTime, 0, 0, 0, 0, 0, 0, intervalMs, expiryTime) != DATE_TIME_SUCCESS) {
    return FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_CREATED;
  }

  // The item takes this copy over. Until an item exists the copy belongs to this method, so the
  // failure path below releases it by hand.
  AMessageData* copy = data == NULL ? NULL : data->Copy();
  CTimerDataItem* item = CTimerDataItem::GetAvailable(handler, timerID, intervalMs, requestTime, expiryTime, copy);
  if (item == NULL) {
    if (copy != NULL) copy->Release();
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_TIMER_PROC_SET_TIMER_ITEM_NOT_CREATED, LOG_LEVEL_ERR,
                         "CTimerProcessor::SetTimer():ERR\tTimer Data Item Object Is NULL");
    }
    return FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_CREATED;
  }
  bool inserted = false;
  {
    // The item's one reference now belongs to the tree.
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    inserted = InsertPending(item);
  }
  if (!inserted) {
    // Without the insertion the one reference is still held here. Dropping it resets the item,
    // which releases the copied message data too, so the copy needs no release of its own.
    item->Release();
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_TIMER_PROC_SET_TIMER_ITEM_NOT_INSERTED, LOG_LEVEL_ERR,
                         "CTimerProcessor::SetTimer():ERR\tTimer Data Item Object Not Inserted");
    }
    return FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_INSERTED;
  }
  // Traces the arguments, not the item: once the lock is free the timer thread may already have
  // fired and released it.
  TraceSetTimer(logger, FW_LOG_TIMER_PROC_SET_TIMER_OUT, "OUT", handler, timerID, intervalMs);
  return FW_ERR_SUCCESS;
}

// The caller must pass an item that is still valid, as it is read before the lock is taken.
// Handler and ID are copied first because the release may send the item back to its pool before
// the closing trace line. Unlike the other kills, this one logs only when the per-timer trace is
// enabled.
long CTimerProcessor::KillTimer(CTimerDataItem* item) {
  ALogger* logger = GetEnableLogFromTimerProcessorThread() ? GetLogger() : NULL;
  AMessageHandler* handler = item == NULL ? NULL : item->GetTimerHandler();
  long timerID = item == NULL ? 0 : item->GetTimerID();
  TraceKillTimerIn(logger, handler, timerID);
  bool removed = false;
  {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    removed = RemovePending(item);
  }
  // The tree's reference; only the one who removed the item holds it.
  if (removed) item->Release();
  TraceKillTimerOut(logger, handler, timerID, removed);
  return removed ? FW_ERR_SUCCESS : FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND;
}

// The lock is held for the whole call, so the search, the removal and the release form one step
// for other threads.
long CTimerProcessor::KillTimer(AMessageHandler* handler, long timerID) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  return KillTimerWithoutSync(handler, timerID);
}

// The caller must hold the processor's lock, since both containers are searched and changed here.
long CTimerProcessor::KillTimerWithoutSync(AMessageHandler* handler, long timerID) {
  ALogger* logger = GetLogger();
  if (logger != NULL) {
    logger->LogMessage(FW_LOG_TIMER_PROC_KILL_TIMER_WITHOUT_SYNC_IN, LOG_LEVEL_INFO,
                       "CTimerProcessor::KillTimerWithoutSync():IN\tTimer Handler: 0x%08" PRIxPTR
                       " \t "
                       "Timer ID: 0x%08x \t",
                       Address(handler), Hex32(timerID));
  }
  // The first such timer in ascending order: the one that expires first.
  CTimerDataItem* found = NULL;
  // Timers are often killed in the order they were set: the first entry,
  // when it is the pair's, is where the search would end.
  OwnerIndex::iterator first = m_TimersByOwner.begin();
  // With entries (A,1), (A,2), (B,1), killing (A,1) matches the first entry at once, while killing
  // (B,1) goes through lower_bound. Should a pair have several timers, either way leads to the one
  // with the earliest expiry, because the index breaks ties by the tree's order.
  if (first == m_TimersByOwner.end() || (*first)->GetTimerHandler() != handler || (*first)->GetTimerID() != timerID) {
    first = m_TimersByOwner.lower_bound(TimerOwner{handler, timerID});
  }
  // lower_bound gives the first entry not below the pair, which may be another pair's or the end:
  // looking for (A,3) among the entries (A,1), (B,1) lands on (B,1). Hence the second comparison.
  if (first != m_TimersByOwner.end() && (*first)->GetTimerHandler() == handler && (*first)->GetTimerID() == timerID) {
    found = *first;
  }
  // The index entry is at hand: it goes without a second search.
  if (found != NULL && m_TimerTree.Remove(found)) {
    m_TimersByOwner.erase(first);
    // Comes after both removals: the last release resets the item, and its fields are what the
    // containers sort by.
    found->Release();
  }
  if (logger != NULL) {
    logger->LogMessage(FW_LOG_TIMER_PROC_KILL_TIMER_WITHOUT_SYNC_OUT, LOG_LEVEL_INFO,
                       "CTimerProcessor::KillTimerWithoutSync():OUT\tTimer Handler: 0x%08" PRIxPTR
                       " \t "
                       "Timer ID: 0x%08x \t TIMER_DATA_FOUND: %ld\t",
                       Address(handler), Hex32(timerID), found != NULL ? 1L : 0L);
  }
  return found != NULL ? FW_ERR_SUCCESS : FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND;
}

long CTimerProcessor::KillTimerAll(AMessageHandler* handler) {
  ALogger* logger = GetLogger();
  if (logger != NULL) {
    logger->LogMessage(FW_LOG_TIMER_PROC_KILL_TIMER_ALL_IN, LOG_LEVEL_INFO,
                       "CTimerProcessor::KillTimerAll():IN\tTimer Handler: 0x%08" PRIxPTR " \t", Address(handler));
  }
  std::vector<CTimerDataItem*> killed;
  {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    // HandlerOnly compares nothing but the handler's address, so the range covers the handler's
    // timers whatever their IDs and expiry times. They are neighbours because the index sorts by
    // handler first.
    std::pair<OwnerIndex::iterator, OwnerIndex::iterator> range = m_TimersByOwner.equal_range(HandlerOnly{handler});
    // The pointers are copied out before anything is removed, since RemovePending erases index
    // entries and would invalidate the iterators of the range.
    killed.assign(range.first, range.second);
    for (CTimerDataItem* item : killed) RemovePending(item);
  }
  // Released after the lock is given up, so freeing the message data does not hold up other users
  // of the processor. The removed items are reachable only through this list now.
  for (CTimerDataItem* item : killed) item->Release();
  long found = killed.empty() ? 0 : 1;
  if (logger != NULL) {
    logger->LogMessage(FW_LOG_TIMER_PROC_KILL_TIMER_ALL_OUT, LOG_LEVEL_INFO,
                       "CTimerProcessor::KillTimerAll():OUT\tTimer Handler: 0x%08" PRIxPTR
                       " \t TIMER_DATA_FOUND: %ld\t",
                       Address(handler), found);
  }
  return found != 0 ? FW_ERR_SUCCESS : FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_FOUND;
}

long CTimerProcessor::Start() { return StartTimerThread(); }

// The flag is set only when the worker did start, so a failed start can be tried again. The check
// and the start share one lock, which keeps two simultaneous calls from both starting a thread.
long CTimerProcessor::StartTimerThread() {
  long result = FW_ERR_SUCCESS;
  {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    if (!m_bThreadStarted) {
      // Once only: a later Start, even after Stop, starts nothing.
      if (m_Worker.Start(CTimerProcessorThreadFunction(this))) {
        m_bThreadStarted = true;
      } else {
        result = FW_ERR_TIMER_PROC_PROCESSOR_NOT_CREATED;
      }
    }
  }
  ALogger* logger = GetLogger();
  if (result != FW_ERR_SUCCESS && logger != NULL) {
    logger->LogMessage(
        FW_LOG_TIMER_PROC_THREAD_NOT_CREATED, LOG_LEVEL_ERR,
        "CTimerProcessor::StartTimerThread():ERR\tTimer Processor not Created for Resource: %s ( %ld )\t",
        GetResourceName().c_str(), static_cast<long>(GetResourceID()));
  }
  return result;
}

// Does not wait for the thread; the join is in the destructor. A timer already taken out of the
// tree is still posted.
long CTimerProcessor::Stop() {
  SetStopping(PROCESSOR_STATE_STOPPING);
  return FW_ERR_SUCCESS;
}

// Without the mutex, a sleeper could read RUNNING, miss a store and notification that came right
// then, and sleep its full wait time before noticing the stop.
void CTimerProcessor::SetStopping(_EnumProcessorState state) {
  m_eRunState.store(state);
  // Taking the mutex orders the store before a sleeper's check of the state.
  { std::lock_guard<std::mutex> guard(m_WakeMutex); }
  m_WakeCondition.notify_all();
}

// The wait has no predicate: an early or spurious wake-up merely makes the loop look again.
// SetTimer does not notify, so with a wait time of 100 ms a 10 ms timer set just as a sleep begins
// fires about 90 ms late.
void CTimerProcessor::SleepWaitTime() {
  std::unique_lock<std::mutex> guard(m_WakeMutex);
  if (m_eRunState.load() != PROCESSOR_STATE_RUNNING) return;
  m_WakeCondition.wait_for(guard, std::chrono::milliseconds(GetTimerWaitTimeInMSec()));
}

// The stopped notification goes out even if the loop was never entered, so observers hear of the
// end in both cases.
void CTimerProcessor::ProcessTimerData() {
  // A Stop that came before the thread got here is kept: the loop never begins.
  int expected = PROCESSOR_STATE_STOPPED;
  // The exchange is atomic, so a concurrent Stop cannot be overwritten with RUNNING: either it
  // came first and the exchange fails, or it comes later and the loop sees it.
  if (m_eRunState.compare_exchange_strong(expected, PROCESSOR_STATE_RUNNING)) {
    NotifyObservers(NOTIFY_TIMER_PROCESSOR_STARTED, NULL);
    const std::string name = GetResourceName();
    const unsigned long id = GetResourceID();
    bool sleepNext = false;
    for (;;) {
      if (m_eRunState.load() != PROCESSOR_STATE_RUNNING) break;
      // sleepNext carries the last pass's verdict that nothing could fire. It buys one sleep and
      // is then cleared, and the `continue` makes the loop check the run state before it touches a
      // timer.
      if (sleepNext || m_TimerTree.IsEmpty()) {
        SleepWaitTime();
        sleepNext = false;
        continue;
      }
      if (m_eRunState.load() != PROCESSOR_STATE_RUNNING) break;
      AApplication* application = GetApplication();
      if (application != NULL && application->IsStopped()) {
        sleepNext = true;  // no timer fires while the application is stopped
        continue;
      }
      if (!ProcessEarliestTimer(sleepNext, name, id)) break;
    }
  }
  // Nothing of the processor is read after this.
  DirectNotifyObservers(NOTIFY_TIMER_PROCESSOR_STOPPED, NULL);
}

// Looks at one timer at most. A due one leaves the containers under the lock but is posted after
// the lock is released, so a handler's PostMsg does not run with the processor locked.
bool CTimerProcessor::ProcessEarliestTimer(bool& sleepNext, const std::string& name, unsigned long id) {
  CTimerDataItem* item = NULL;
  bool due = false;
  std::optional<TimerView> waiting;
  {
    // The look and the removal under one lock: a kill either comes before
    // and the timer does not fire, or after and finds nothing.
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    // Expiry is the first sort key, so if the minimum is not due, no other pending timer is.
    item = m_TimerTree.Minimum();
    if (item != NULL) {
      FWTimeB64 now;
      CKvDateTime::CurrentDateTime(now);
      // Counts the milliseconds left until expiry: with expiry at 12:00:00.500 and the clock at
      // 12:00:00.530 it is -30, and the timer is due. Exactly 0 counts as due as well.
      std::int64_t remaining = 0;
      CKvDateTime::GetDateTimeDifferenceInMSec(item->GetElapsedTime(), now, &remaining);
      // The tree's reference passes to this pass.
      due = remaining <= 0 && RemovePending(item);
      // The item stays in the tree and may be killed as soon as the lock is free, so what the log
      // needs is copied now, and only if the trace is on.
      if (!due && GetEnableLogFromTimerProcessorThread()) waiting.emplace(item);
    }
  }
  ALogger* logger = GetLogger();
  // A kill emptied the tree since the loop looked: the next pass, silently.
  if (item == NULL) return true;
  if (!due) {
    sleepNext = true;
    if (waiting && logger != NULL) {
      logger->LogMessage(FW_LOG_TIMER_PROC_WAITING_FOR_EVENT, LOG_LEVEL_INFO,
                         "CTimerProcessor::ProcessTimerData():\tWaiting for Timer Event on Timer Handler: "
                         "0x%08" PRIxPTR
                         " \t Timer ID: 0x%08x \tIn Resource: %s( %lu )\t TIMER_REQ_TIME: "
                         "%s\tTIMER_TO_ELAPSE_TIME: %s\t ELAPSED_IN_MSEC: %" PRId64 " \t",
                         Address(waiting->handler), Hex32(waiting->timerID), name.c_str(), id,
                         TimeText(waiting->requestTime).c_str(), TimeText(waiting->expiryTime).c_str(),
                         waiting->interval);
    }
    return true;
  }
  // No sleep after a fired timer: three overdue timers go out in three passes in a row, and the
  // sleep comes back once the earliest one is not yet due.
  sleepNext = false;
  if (GetEnableLogFromTimerProcessorThread()) {
    TraceKillTimerIn(logger, item->GetTimerHandler(), item->GetTimerID());
    TraceKillTimerOut(logger, item->GetTimerHandler(), item->GetTimerID(), true);
  }
  PostTimerEvent(item, name, id);
  return true;
}

// Takes over the caller's reference to the item. Each path either releases it or hands it on with
// the message. Handler and ID are copied at the start because the item may be gone once the
// message is posted.
void CTimerProcessor::PostTimerEvent(CTimerDataItem* item, const std::string& name, unsigned long id) {
  ALogger* logger = GetLogger();
  ALogger* trace = GetEnableLogFromTimerProcessorThread() ? logger : NULL;
  AMessageHandler* handler = item->GetTimerHandler();
  long timerID = item->GetTimerID();
  if (handler == NULL) {
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_TIMER_PROC_NULL_TIMER_HANDLER, LOG_LEVEL_ERR,
                         "CTimerProcessor::ProcessTimerData():ERR\tTimer Handler is NULL In Timer Data Object "
                         "0x%08" PRIxPTR " \t Timer ID: 0x%08x \t In Resource: %s( %lu )\t",
                         Address(item), Hex32(timerID), name.c_str(), id);
    }
    item->Release();
    return;
  }
  if (trace != NULL) {
    trace->LogMessage(FW_LOG_TIMER_PROC_POSTING_EVENT, LOG_LEVEL_INFO,
                      "CTimerProcessor::ProcessTimerData():\tPosting Event on Timer Handler: 0x%08" PRIxPTR
                      " \t Timer ID: 0x%08x \tIn Resource: %s( %lu )\t",
                      Address(handler), Hex32(timerID), name.c_str(), id);
  }
  // The message takes over this pass's reference to the item.
  CMessage* message =
      CMessage::GetAvailable(EVENT_TIMER_PROCESSOR_TIME_ELAPSED, MESSAGE_TYPE_EVENT, handler, item, NULL);
  // Starts as an error, so a message that could not be made is logged below like one the handler
  // refused.
  long result = FW_ERR_TIMER_PROC_TIMER_DATA_ITEM_NOT_CREATED;
  if (message == NULL) {
    item->Release();
  } else {
    // The item holds a plain pointer to its handler, so the handler must still exist when its
    // timer fires. After a result of 0 neither the message nor the item may be used here.
    result = handler->PostMsg(message);
    // A message that was not queued is still ours: releasing it releases the item.
    if (result != 0) message->Release();
  }
  if (result != 0 && logger != NULL) {
    logger->LogMessage(FW_LOG_TIMER_PROC_EVENT_NOT_POSTED, LOG_LEVEL_ERR,
                       "CTimerProcessor::ProcessTimerData():ERR\tTimer Event Not Posted in Timer Handler: "
                       "0x%08" PRIxPTR " \t %s for Timer ID %ld\tfrom Resource: %s( %lu )\t",
                       Address(handler), handler->GetResourceName().c_str(), timerID, name.c_str(), id);
  }
  if (trace != NULL) {
    trace->LogMessage(FW_LOG_TIMER_PROC_POSTED_EVENT, LOG_LEVEL_INFO,
                      "CTimerProcessor::ProcessTimerData():\tPosted Event on Timer Handler: 0x%08" PRIxPTR
                      " \t Timer ID: 0x%08x \tIn Resource: %s( %lu )\t",
                      Address(handler), Hex32(timerID), name.c_str(), id);
  }
}

// The lock is held for the whole walk, so the logged size matches the listed timers; setting and
// killing timers wait meanwhile. The in-order walk lists them by ascending expiry.
long CTimerProcessor::GetTimerUsage(ALogger* logger) {
  if (logger == NULL) return FW_ERR_SUCCESS;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  logger->LogMessage(FW_LOG_TIMER_PROC_USAGE, LOG_LEVEL_INFO,
                     "CTimerProcessor::Resource: %s( %lu )\tTIMER_Q_SIZE: %ld\t", GetResourceName().c_str(),
                     GetResourceID(), static_cast<long>(m_TimerTree.Size()));
  CInOrderBinaryTreeIterator<CTimerDataItem> it(m_TimerTree);
  for (it.Begin(); !it.IsEnd(); ++it) {
    TimerView view(*it);
    logger->LogMessage(FW_LOG_TIMER_PROC_USAGE_TIMER, LOG_LEVEL_INFO,
                       "Timer Handler: 0x%08" PRIxPTR
                       " \t Timer ID: 0x%08x \tTIMER_REQ_TIME: %s\t"
                       "TIMER_TO_ELAPSE_TIME: %s\t ELAPSED_IN_MSEC: %" PRId64 " \t",
                       Address(view.handler), Hex32(view.timerID), TimeText(view.requestTime).c_str(),
                       TimeText(view.expiryTime).c_str(), view.interval);
  }
  return FW_ERR_SUCCESS;
}

// Puts the item into both containers or into neither. On false the reference stays with the
// caller, who has to release it.
bool CTimerProcessor::InsertPending(CTimerDataItem* item) {
  if (!m_TimerTree.Insert(item)) return false;
  try {
    // Timers of one handler often come with rising IDs: then the new one
    // belongs at the end, which the hint finds with one comparison.
    m_TimersByOwner.insert(m_TimersByOwner.end(), item);
  } catch (const std::bad_alloc&) {
    // The index could not allocate its entry. Left in the tree alone, the timer would fire but
    // could not be found by handler and ID.
    m_TimerTree.Remove(item);
    return false;
  }
  return true;
}

// The tree's answer decides whether the item was pending. The reference is not released here; on
// true it passes to the caller.
bool CTimerProcessor::RemovePending(CTimerDataItem* item) {
  if (!m_TimerTree.Remove(item)) return false;
  // Equal items are neighbours in the index too: the one sought is among them.
  std::pair<OwnerIndex::iterator, OwnerIndex::iterator> range = m_TimersByOwner.equal_range(item);
  for (OwnerIndex::iterator it = range.first; it != range.second; ++it) {
    // Compares pointers, not values: two timers set with the same handler, ID and expiry are equal
    // to the index, and erasing by value would drop both entries.
    if (*it == item) {
      m_TimersByOwner.erase(it);
      break;
    }
  }
  return true;
}

namespace {

// Handler addresses compare as unsigned numbers, timer IDs as signed ones.
int OwnerOrder(const AMessageHandler* aHandler, long aID, const AMessageHandler* bHandler, long bID) {
  // The handler decides before the ID: (0x10, 7) comes before (0x20, 1), and under one handler ID
  // -1 comes before ID 3.
  if (aHandler != bHandler) return Address(aHandler) < Address(bHandler) ? -1 : 1;
  if (aID != bID) return aID < bID ? -1 : 1;
  return 0;
}

}  // namespace

// The full order, used for inserting and for finding equal items. Timers of one handler and ID
// fall back on the item's own order, so the one that expires first stands first.
bool CTimerProcessor::ByOwner::operator()(const CTimerDataItem* a, const CTimerDataItem* b) const {
  int order = OwnerOrder(a->GetTimerHandler(), a->GetTimerID(), b->GetTimerHandler(), b->GetTimerID());
  return order != 0 ? order < 0 : *a < *b;
}

// Leaves the expiry out, so the timers of one pair are equivalent to the key. That agrees with the
// full order because handler and ID are its leading keys; a change to the order there must be
// matched in these overloads.
bool CTimerProcessor::ByOwner::operator()(const CTimerDataItem* a, const TimerOwner& b) const {
  return OwnerOrder(a->GetTimerHandler(), a->GetTimerID(), b.handler, b.timerID) < 0;
}

bool CTimerProcessor::ByOwner::operator()(const TimerOwner& a, const CTimerDataItem* b) const {
  return OwnerOrder(a.handler, a.timerID, b->GetTimerHandler(), b->GetTimerID()) < 0;
}

bool CTimerProcessor::ByOwner::operator()(const CTimerDataItem* a, const HandlerOnly& b) const {
  return Address(a->GetTimerHandler()) < Address(b.handler);
}

// The mirror of the overload above: equal_range compares element with key and key with element, so
// KillTimerAll needs both.
bool CTimerProcessor::ByOwner::operator()(const HandlerOnly& a, const CTimerDataItem* b) const {
  return Address(a.handler) < Address(b->GetTimerHandler());
}

// Takes the lock so that the count is not read in the middle of an insertion or a removal.
int CTimerProcessor::GetSize() {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  return m_TimerTree.Size();
}

// The containers hold plain pointers, so emptying them alone would leak the items: the tree's
// reference to each is dropped first. Clearing the index does not call its comparison, so the
// released items are not read again for it.
void CTimerProcessor::ReleaseTimerDataItems() {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  CInOrderBinaryTreeIterator<CTimerDataItem> it(m_TimerTree);
  for (it.Begin(); !it.IsEnd(); ++it) (*it)->Release();
  m_TimerTree.RemoveAll();
  m_TimersByOwner.clear();
}

}  // namespace CoreFW
