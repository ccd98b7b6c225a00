#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "AMessageHandler.h"
#include "AObjectPoolClass.h"
#include "AObserverSubject.h"
#include "CWorkerThread.h"
#include "FWCountedSemaphore.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AApplication;
class ALogger;
class AMessage;
class ASyncronizationClass;
class CLogger;
class CMessage;
template <class T>
class CPoolObject;

/// The state of a message processor (and of a timer processor).
enum _EnumProcessorState { PROCESSOR_STATE_STOPPED = 0, PROCESSOR_STATE_RUNNING = 1, PROCESSOR_STATE_STOPPING = 2 };

/// A named resource with one worker thread and a first-in, first-out queue.
/// Any thread posts; the worker executes the messages one at a time, in
/// order, and releases them. The processor answers its own start event, stop
/// command and the failure and exception events, and tells its observers
/// when it has started (NOTIFY_MESSAGE_PROCESSOR_STARTED, posted) and stopped
/// (NOTIFY_MESSAGE_PROCESSOR_STOPPED: called directly on the worker by a
/// named processor, posted by a pooled one).
///
/// Two kinds:
/// 1. named processors, made and found through the registry (Instance) and
///    deleted by the static Release(name); they run until stopped;
/// 2. pooled processors (GetAvailable, virtual Release), started at once;
///    their worker serves one message besides its start event, then ends.
///
/// The worker is joined before the processor is freed or reused. A release
/// or a Stop asked for on any framework worker thread (a handler) never
/// waits for a worker: the worker is told to end and the release is carried
/// out by the reaper (CWorkerThread::Defer), which joins it.
class ORBELIN_API CMessageProcessor : public AObjectPoolClass, public AMessageHandler, public AObserverSubject {
  friend class CPoolObject<CMessageProcessor>;
  friend class AApplication;
  friend class CLogger;

 public:
  CMessageProcessor(const CMessageProcessor&) = delete;
  CMessageProcessor& operator=(const CMessageProcessor&) = delete;

  /// The registry's processor of that name, made (not started, no logger)
  /// when there is none; the ID and application of a later call are ignored.
  /// NULL on failure.
  static CMessageProcessor* Instance(unsigned long resourceID, const std::string& resourceName,
                                     AApplication* application);
  /// Removes the named processor from the registry and deletes it; 0 or
  /// FW_ERR_MSG_PROC_RESOURCE_NOT_FOUND.
  static long Release(const std::string& resourceName);
  /// A pooled processor with these values, already started; NULL when none
  /// can be had or its worker cannot be started.
  static CMessageProcessor* GetAvailable(unsigned long resourceID, const std::string& resourceName,
                                         AApplication* application, ALogger* logger);
  static void ReleaseStaticSyncronizationObject();

  /// Gives a pooled processor back: observers dropped, worker ended and
  /// joined, queued messages released unexecuted.
  void Release() override;

  /// Starts the worker. 0 when one runs afterwards (a second Start makes no
  /// second worker); after a Stop, waits for the old worker to end and starts
  /// a new one, which skips the stop commands queued before (however many).
  /// FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED when no worker could be started,
  /// or the old one had not ended (in time, or at all on a worker thread).
  long Start();
  /// Queues CMD_MESSAGE_PROCESSOR_STOP behind the waiting messages; then,
  /// on an ordinary thread and unless the application is stopped, waits up
  /// to STOP_WAIT_MILLISECONDS for the worker to end (on a framework worker
  /// thread it returns at once). The queue's result, or
  /// FW_ERR_MSG_PROC_PROCESSOR_NOT_STOPPED when the wait ran out while the
  /// worker still ran (the stop command stays queued and ends it later).
  long Stop();

  /// Queue on this processor itself.
  long PostMsg(CMessage* message) override;
  long PostCommand(AMessage* message) override;
  /// The processor's own messages; always 0.
  long HandleMessage(CMessage* message) override;

  /// The worker's body: records the thread, sets the state to running and
  /// runs the loop.
  void ProcessQueue();
  void ProcessQueueByCountedSemaphoreAlgorithm();

  _EnumProcessorState GetProcessorState() const {
    return static_cast<_EnumProcessorState>(m_eProcessorState.load(std::memory_order_acquire));
  }
  bool IsRunning() const { return GetProcessorState() == PROCESSOR_STATE_RUNNING; }
  unsigned long GetMessageProcessorThreadID() const { return m_ulThreadID.load(std::memory_order_relaxed); }
  /// Messages ever queued since the last reset.
  unsigned long GetNoOfMessageQueued() const { return m_ulMessagesQueued.load(std::memory_order_relaxed); }
  unsigned long GetNoOfMessageServed() const { return m_ulMessagesServed.load(std::memory_order_relaxed); }
  /// The messages waiting now.
  int GetCurrentMessageQueueSize();
  /// Idle seconds so far, -1.0 when not running.
  double GetProcessorIdleTimeInSec() const;

  /// How long Stop and a Start after Stop wait for the old worker to end.
  static constexpr unsigned int STOP_WAIT_MILLISECONDS = 5000;

 protected:
  CMessageProcessor();
  CMessageProcessor(unsigned long resourceID, const std::string& resourceName, AApplication* application);
  ~CMessageProcessor() override;

  /// Appends a message; 0 or FW_ERR_MSG_PROC_NULL_MSG_OBJECT. On 0 the
  /// processor owns the message.
  long QueueMessage(AMessage* message);
  long QueueMessageByCountedSemaphoreAlgorithm(AMessage* message);
  /// Appends without waking the worker; nothing uses it.
  long QueueMessageByBusyWaitAlgorithm(AMessage* message);
  long StartProcessorThread();
  /// Ends and joins the worker, then empties the queue (releasing the
  /// messages when `releaseMessages`) and drops the application and logger.
  void ReleaseThreadAndQueueResources();
  void ReleaseThreadAndQueueResources(bool releaseMessages);

 private:
  void ReleaseParameters() override;
  void ReleaseCMessageProcessorData();

  bool OnWorkerThread() const { return m_Worker.IsCurrentThread(); }
  bool LoopGoesOn() const;
  bool IsStopping() const;
  long LaunchWorker();
  void JoinWorker();
  void ReleaseQueuedMessages(bool releaseMessages);
  /// The pooled release's work once no worker may run the processor any more.
  void FinishPoolRelease();
  /// Appends; with `stopCommand` the stop is marked pending under the same
  /// lock; with `onlyWhileRunning` the message is refused (non-zero) unless
  /// a worker runs and no stop is pending, so that the caller does its work
  /// itself.
  long Enqueue(AMessage* message, bool stopCommand, bool onlyWhileRunning);
  /// Posts the logger's entries: refused once the worker would not reach them.
  long PostWhileRunning(AMessage* message) { return Enqueue(message, false, true); }
  /// Queues the stop command without waiting for the worker.
  long RequestStop();
  /// Forgets a handler that is going away: its waiting messages are released
  /// unexecuted, the application and logger links are dropped when they are
  /// these, and (off the worker's own thread) the call returns once the
  /// worker runs no message of the handler any more.
  void ForgetHandler(AMessageHandler* handler, AApplication* application, ALogger* logger);
  /// For the applications sharing a registry processor: takes (and makes)
  /// the named processor and counts the taker; gives back one use, freeing
  /// the processor with the last.
  static CMessageProcessor* TakeShared(unsigned long resourceID, const std::string& resourceName,
                                       AApplication* application);
  static void GiveBackShared(CMessageProcessor* processor);
  void ExecuteMessage(AMessage* message, long messageID, const std::string& name, unsigned long id);
  void ReleaseMessage(AMessage* message, long messageID, const std::string& name, unsigned long id);
  void NotifyStopped();
  void StartIdleSpan(std::int64_t now);
  /// The front message, or false after a wait when the queue was empty.
  /// The message comes with `pass` locked.
  bool TakeMessage(AMessage*& message, std::unique_lock<std::mutex>& pass);
  /// Puts the messages the worker took but did not run back in the queue.
  void ReturnWorkerBatch();

  static ASyncronizationClass* CreateRegistryLock();

  std::atomic<int> m_eProcessorState;
  std::atomic<unsigned long> m_ulThreadID;
  std::deque<AMessage*> m_MessageQueue;
  // The queue's length, for the worker's look before it sleeps; changed
  // under the queue lock.
  std::atomic<std::size_t> m_uiQueueLength;
  // The messages the worker has taken off the queue in one go and not yet
  // run, oldest first; only the worker touches them. Whatever is left when
  // its loop ends goes back to the front of the queue.
  std::deque<AMessage*> m_WorkerBatch;
  std::atomic<std::size_t> m_uiBatchLength;
  // Set under the queue lock by a worker about to sleep: only then does a
  // post wake it, so a busy worker costs the posters no system call.
  bool m_bWorkerSleeping;
  FWCountedSemaphore m_CountedSemaphore;
  ASyncronizationClass* m_pQueueSyncronizationObject;
  std::atomic<unsigned long> m_ulMessagesQueued;
  std::atomic<unsigned long> m_ulMessagesServed;
  std::atomic<std::int64_t> m_llIdleStartSeconds;
  std::atomic<double> m_dIdleSeconds;

  // The worker's lifetime. The quit flag ends the loop for a release; the
  // stop flag says a stop command is queued (set and cleared under the
  // queue lock). The start lock serialises the launch of workers and is
  // never held while waiting for one.
  std::atomic<bool> m_bQuitRequested;
  std::atomic<bool> m_bStopRequested;
  std::atomic<bool> m_bThreadMade;
  std::mutex m_StartLock;
  // Held by the worker while it reads the application and runs a message;
  // ForgetHandler takes it (then the queue lock) to know the worker is not
  // inside a message of the handler it forgets.
  std::mutex m_PassLock;
  // Applications using this registry processor (TakeShared); under the
  // registry lock.
  int m_iSharedUsers;
  CWorkerThread m_Worker;

  static std::map<std::string, CMessageProcessor*> m_MessageProcessorResourceNameMap;
  static ASyncronizationClass* m_pSingletonMessageProcessorSyncObject;
};

}  // namespace CoreFW
