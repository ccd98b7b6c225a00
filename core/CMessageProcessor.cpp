/*
 * Runs messages one after another on a worker thread that each processor owns, and keeps a
 * registry of processors by resource name. Posters append to m_MessageQueue under the queue lock;
 * the worker swaps the whole queue into m_WorkerBatch, then takes, executes and releases each
 * message under m_PassLock. That second lock lets ForgetHandler withdraw a handler's messages from
 * another thread without meeting one in mid-run. Ending is cooperative: a stop command travels
 * through the queue behind earlier messages, while the quit flag ends the loop before its next
 * message. The worker hands unserved messages back to the queue before it ends, so a later start
 * or the final release finds them there.
 */
#include "CMessageProcessor.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <new>
#include <utility>

#include "AApplication.h"
#include "ALogger.h"
#include "AMessageData.h"
#include "CKvCoreMessageDefinition.h"
#include "CMessage.h"
#include "CMessageProcessorThreadFunction.h"
#include "CPoolObject.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWDiagnostic.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"

namespace CoreFW {

namespace {

// How long the loop rests while its application is stopped before it looks
// again; a post or a release wakes it earlier.
const unsigned int kStoppedApplicationPauseMilliseconds = 10;

// How often a worker that found its queue empty looks again before it
// sleeps: a post arriving meanwhile then needs no wake-up.
const int kLooksBeforeSleep = 256;

// Idle time counts whole seconds only, so the coarse clock suffices.
std::int64_t NowSeconds() {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  // The fraction is dropped, so spans are coarse: from 10.9 to 11.1 counts as one second, from
  // 10.1 to 10.9 as none.
  return static_cast<std::int64_t>(now.tv_sec);
}

// The kernel's thread number, not the pthread handle, so it matches what system tools show for the
// thread.
unsigned long CurrentThreadID() { return static_cast<unsigned long>(syscall(SYS_gettid)); }

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats in two passes, the first only measuring. For "%d" with 42 the length is 2, the string
// grows to 3 to make room for the terminating zero, then shrinks back to 2. An empty result or a
// formatting error gives an empty string.
std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy, taken beforehand.
  va_copy(again, args);
  int length = std::vsnprintf(NULL, 0, format, args);
  va_end(args);
  std::string text;
  if (length > 0) {
    text.resize(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(&text[0], text.size(), format, again);
    text.resize(static_cast<std::size_t>(length));
  }
  va_end(again);
  return text;
}

std::string MessageName(long messageID) { return CKvCoreMessageDefinition::GetMessageMapString(messageID); }

// Records the failure in the payload's status; a message without a payload has nowhere to carry it
// and is left as it is.
void MarkFailed(AMessage* message) {
  AMessageData* data = message->GetMessageData();
  if (data != NULL) data->SetMessageDataStatus(-1);
}

}  // namespace

std::map<std::string, CMessageProcessor*> CMessageProcessor::m_MessageProcessorResourceNameMap;
// Initialised after the map above, since statics of one source file are set up in the order of
// their definitions. The registry functions need both.
ASyncronizationClass* CMessageProcessor::m_pSingletonMessageProcessorSyncObject =
    CMessageProcessor::CreateRegistryLock();

// Besides the registry lock, this also makes the queue lock of each processor, so the two are of
// the same kind. The result is NULL when there is no factory.
ASyncronizationClass* CMessageProcessor::CreateRegistryLock() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

// No thread is started here; that is left to Start. The callback given to m_Worker posts the
// semaphore, because a worker asleep in Wait sees a changed flag only once it has been woken.
CMessageProcessor::CMessageProcessor()
    : AObjectPoolClass(),
      AMessageHandler(),
      AObserverSubject(),
      m_eProcessorState(PROCESSOR_STATE_STOPPED),
      m_ulThreadID(0),
      m_MessageQueue(),
      m_uiQueueLength(0),
      m_WorkerBatch(),
      m_uiBatchLength(0),
      m_bWorkerSleeping(false),
      m_CountedSemaphore(),
      m_pQueueSyncronizationObject(CreateRegistryLock()),
      m_ulMessagesQueued(0),
      m_ulMessagesServed(0),
      m_llIdleStartSeconds(0),
      m_dIdleSeconds(0.0),
      m_bQuitRequested(false),
      m_bStopRequested(false),
      m_bThreadMade(false),
      m_iSharedUsers(0),
      m_Worker([this] { m_CountedSemaphore.Post(); }) {
  ReleaseCMessageProcessorData();
}

// Delegating first means the object counts as constructed when the setters run, so an exception
// from one of them still runs the destructor.
CMessageProcessor::CMessageProcessor(unsigned long resourceID, const std::string& resourceName,
                                     AApplication* application)
    : CMessageProcessor() {
  SetResourceID(resourceID);
  SetResourceName(resourceName);
  SetResourceType(RESOURCE_TYPE_DEFAULT);
  SetApplication(application);
}

// The join has to come before the queue lock is deleted: the ending worker takes that lock in
// ReturnWorkerBatch, and so does the emptying of the queue that follows.
CMessageProcessor::~CMessageProcessor() {
  m_CountedSemaphore.Post();
  ReleaseThreadAndQueueResources();
  delete m_pQueueSyncronizationObject;
  m_pQueueSyncronizationObject = NULL;
}

// Resets this class's own state first, then the base's. The queue, the batch and the count of
// shared users are not touched.
void CMessageProcessor::ReleaseParameters() {
  ReleaseCMessageProcessorData();
  AObjectPoolClass::ReleaseParameters();
}

// Only ever run while no worker exists (construction, or after the join).
void CMessageProcessor::ReleaseCMessageProcessorData() {
  m_eProcessorState.store(PROCESSOR_STATE_STOPPED);
  m_bThreadMade.store(false);
  m_ulThreadID.store(0);
  m_ulMessagesQueued.store(0);
  m_ulMessagesServed.store(0);
  m_llIdleStartSeconds.store(NowSeconds());
  m_dIdleSeconds.store(0.0);
  m_bQuitRequested.store(false);
  m_bStopRequested.store(false);
}

// Registry ---------------------------------------------------------------

CMessageProcessor* CMessageProcessor::Instance(unsigned long resourceID, const std::string& resourceName,
                                               AApplication* application) {
  // Held over both the lookup and the insertion, so two threads asking for the same new name
  // cannot each create a processor.
  CScopeLockSyncronization guard(m_pSingletonMessageProcessorSyncObject);
  std::map<std::string, CMessageProcessor*>::iterator found = m_MessageProcessorResourceNameMap.find(resourceName);
  // The name alone decides. For a known name the given ID and application are ignored, and the
  // processor keeps those it was created with.
  if (found != m_MessageProcessorResourceNameMap.end()) return found->second;

  CMessageProcessor* processor = NULL;
  // The nothrow form covers only the allocation itself; the constructor can still throw, for
  // instance when copying the name, and both failures are turned into NULL.
  try {
    processor = new (std::nothrow) CMessageProcessor(resourceID, resourceName, application);
  } catch (...) {
    processor = NULL;
  }
  if (processor == NULL) {
    FWPrintDiagnostic(
        "CMessageProcessor::Instance():ERR\tNot Enough memory to create CMessageProcessor for Resource %s ( %lu ) "
        "\t\r\n",
        resourceName.c_str(), resourceID);
    return NULL;
  }
  try {
    m_MessageProcessorResourceNameMap.insert(std::make_pair(resourceName, processor));
  } catch (...) {
    FWPrintDiagnostic(
        "CMessageProcessor::Instance():ERR\tCMessageProcessor not inserted for Resource %s ( %lu ) \t\r\n",
        resourceName.c_str(), resourceID);
    // Not in the map, so nobody else can reach it, and its worker was never started: deleting it
    // under the registry lock waits for nothing.
    delete processor;
    return NULL;
  }
  return processor;
}

// Removes the processor whatever its count of shared users. Erasing the entry first means a later
// Instance with this name creates a new processor instead of finding one that is being deleted.
long CMessageProcessor::Release(const std::string& resourceName) {
  CMessageProcessor* processor = NULL;
  {
    CScopeLockSyncronization guard(m_pSingletonMessageProcessorSyncObject);
    std::map<std::string, CMessageProcessor*>::iterator found = m_MessageProcessorResourceNameMap.find(resourceName);
    if (found == m_MessageProcessorResourceNameMap.end()) {
      FWPrintDiagnostic("CMessageProcessor::Release():ERR\t CMessageProcessor of Resource %s Not Found \r\n",
                        resourceName.c_str());
      return FW_ERR_MSG_PROC_RESOURCE_NOT_FOUND;
    }
    processor = found->second;
    m_MessageProcessorResourceNameMap.erase(found);
  }
  if (CWorkerThread::IsFrameworkWorkerThread()) {
    // A worker never waits for a worker (its own, or another that may be
    // releasing this one's): the loop is told to end and the reaper deletes
    // the processor, joining its worker.
    processor->m_bQuitRequested.store(true);
    // The quit flag is set before this request, so a loop woken by it already finds the reason to
    // end.
    processor->m_Worker.RequestStop();
    CWorkerThread::Defer([processor] { delete processor; });
    return 0;
  }
  // Deleted outside the registry lock: the destructor joins the worker.
  delete processor;
  return 0;
}

// Counts a user on top of Instance. Callers of plain Instance are not counted, so they do not keep
// the processor alive once the last shared user has given it back.
CMessageProcessor* CMessageProcessor::TakeShared(unsigned long resourceID, const std::string& resourceName,
                                                 AApplication* application) {
  CScopeLockSyncronization guard(m_pSingletonMessageProcessorSyncObject);
  // Instance takes the registry lock again on the same thread, so that lock must be recursive.
  // Keeping it across both steps prevents the processor from being given back and deleted between
  // lookup and count.
  CMessageProcessor* processor = Instance(resourceID, resourceName, application);
  if (processor != NULL) ++processor->m_iSharedUsers;
  return processor;
}

void CMessageProcessor::GiveBackShared(CMessageProcessor* processor) {
  if (processor == NULL) return;
  {
    CScopeLockSyncronization guard(m_pSingletonMessageProcessorSyncObject);
    // With two users the first return brings the count from 2 to 1 and stops here; the second
    // brings it to 0 and goes on to remove the processor.
    if (--processor->m_iSharedUsers > 0) return;
    std::map<std::string, CMessageProcessor*>::iterator found =
        m_MessageProcessorResourceNameMap.find(processor->GetResourceName());
    // Released by name meanwhile: not ours to free any more.
    if (found == m_MessageProcessorResourceNameMap.end() || found->second != processor) return;
    m_MessageProcessorResourceNameMap.erase(found);
  }
  if (CWorkerThread::IsFrameworkWorkerThread()) {
    processor->m_bQuitRequested.store(true);
    processor->m_Worker.RequestStop();
    CWorkerThread::Defer([processor] { delete processor; });
    return;
  }
  delete processor;
}

// Belongs after the last use of the registry, whose functions all guard themselves with this
// object.
void CMessageProcessor::ReleaseStaticSyncronizationObject() {
  delete m_pSingletonMessageProcessorSyncObject;
  m_pSingletonMessageProcessorSyncObject = NULL;
}

// Pool -------------------------------------------------------------------

CMessageProcessor* CMessageProcessor::GetAvailable(unsigned long resourceID, const std::string& resourceName,
                                                   AApplication* application, ALogger* logger) {
  CMessageProcessor* processor = CPoolObject<CMessageProcessor>::GetAvailable();
  if (processor == NULL) return NULL;
  processor->SetResourceID(resourceID);
  processor->SetResourceName(resourceName);
  processor->SetResourceType(RESOURCE_TYPE_DEFAULT);
  processor->SetApplication(application);
  processor->SetLogger(logger);
  // A processor without a worker would never serve what is posted to it.
  if (processor->Start() != 0) {
    processor->Release();
    return NULL;
  }
  return processor;
}

void CMessageProcessor::Release() {
  ReleaseNotificationMap();
  if (CWorkerThread::IsFrameworkWorkerThread()) {
    // Carried out by the reaper, which may wait for the worker to end.
    m_bQuitRequested.store(true);
    m_Worker.RequestStop();
    CWorkerThread::Defer([this] { FinishPoolRelease(); });
    return;
  }
  FinishPoolRelease();
}

// The order matters: the join makes it legal to reset the fields, and the reset must be done
// before the pool gets the object, which it may then hand to somebody else. Nothing may touch the
// object after the last call.
void CMessageProcessor::FinishPoolRelease() {
  ReleaseThreadAndQueueResources();
  ReleaseParameters();
  CPoolObject<CMessageProcessor>::Release(this);
}

// Worker lifetime ----------------------------------------------------------

bool CMessageProcessor::LoopGoesOn() const {
  return m_eProcessorState.load(std::memory_order_acquire) == PROCESSOR_STATE_RUNNING &&
         !m_bQuitRequested.load(std::memory_order_acquire);
}

// Already true from the moment a stop command is queued, well before the state changes, so that
// Start does not mistake a worker about to end for one that will go on serving.
bool CMessageProcessor::IsStopping() const {
  return m_bStopRequested.load() || m_bQuitRequested.load() || m_eProcessorState.load() == PROCESSOR_STATE_STOPPING;
}

long CMessageProcessor::Start() { return StartProcessorThread(); }

// A worker that runs and is not stopping makes this a successful no-op. For one that is stopping
// it waits a limited time, without holding m_StartLock, and only then launches the next.
long CMessageProcessor::StartProcessorThread() {
  long result = 0;
  if (m_Worker.IsRunning()) {
    if (!IsStopping()) return 0;
    // The old worker is on its way out. A worker thread may not wait for it
    // (it may be that very worker).
    if (CWorkerThread::IsFrameworkWorkerThread() ||
        m_Worker.WaitForEnd(STOP_WAIT_MILLISECONDS) != CWorkerThread::WORKER_ENDED) {
      result = FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED;
    }
  }
  if (result == 0) result = LaunchWorker();
  ALogger* logger = GetLogger();
  if (result != 0 && logger != NULL) {
    logger->LogMessage(
        FW_LOG_MSG_PROC_THREAD_NOT_CREATED, LOG_LEVEL_ERR,
        "CMessageProcessor::StartProcessorThread():ERR\tMessage Processor not Created for Resource: %s ( %ld )\t",
        GetResourceName().c_str(), static_cast<long>(GetResourceID()));
  }
  return result;
}

long CMessageProcessor::LaunchWorker() {
  // Starts are serialised from here on, and the running check is repeated because the one in
  // StartProcessorThread was made without this lock.
  std::lock_guard<std::mutex> guard(m_StartLock);
  // Another Start won meanwhile.
  if (m_Worker.IsRunning()) return IsStopping() ? FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED : 0;
  std::deque<AMessage*> stale;
  {
    // The stop commands still queued were meant for the worker that has
    // ended: the new one must not end on them.
    CScopeLockSyncronization queue(m_pQueueSyncronizationObject);
    std::deque<AMessage*> kept;
    // With A, stop, B queued, A and B are kept in that order and the stop is set aside. Only stops
    // addressed to this processor go. Those the old worker had in its batch are found too, because
    // ReturnWorkerBatch put them back.
    for (AMessage* message : m_MessageQueue) {
      if (message != NULL && message->GetMessageID() == CMD_MESSAGE_PROCESSOR_STOP &&
          message->GetMessageHandler() == this) {
        stale.push_back(message);
      } else {
        kept.push_back(message);
      }
    }
    m_MessageQueue.swap(kept);
    m_uiQueueLength.store(m_MessageQueue.size(), std::memory_order_release);
    // Cleared under the queue lock, where Enqueue sets it, so a new stop request falls either
    // wholly before this clean-up or wholly after it.
    m_bStopRequested.store(false);
  }
  for (AMessage* message : stale) message->Release();
  m_bQuitRequested.store(false);
  // ProcessQueue moves to running only from the stopped state. The stopping state left by the
  // previous worker would keep the new loop from ever beginning.
  m_eProcessorState.store(PROCESSOR_STATE_STOPPED);
  StartIdleSpan(NowSeconds());
  if (!m_Worker.Start(CMessageProcessorThreadFunction(this))) return FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED;
  m_bThreadMade.store(true);
  return 0;
}

// Does nothing harmful when no worker was started. Otherwise the state ends as stopping, not
// stopped, and LaunchWorker resets it before another worker can run.
void CMessageProcessor::JoinWorker() {
  // Read once, so that the state stored before the join and the one stored after it rest on the
  // same answer.
  const bool made = m_bThreadMade.load();
  m_bQuitRequested.store(true);
  if (made) m_eProcessorState.store(PROCESSOR_STATE_STOPPING);
  m_Worker.RequestStop();
  m_Worker.Join();
  m_eProcessorState.store(made ? PROCESSOR_STATE_STOPPING : PROCESSOR_STATE_STOPPED);
}

// Takes a handler's waiting messages out of both lists and clears the application and logger if
// they are the ones given. The message being run is in neither list, so a handler may call this
// from its own message, which the loop still releases afterwards.
void CMessageProcessor::ForgetHandler(AMessageHandler* handler, AApplication* application, ALogger* logger) {
  std::deque<AMessage*> dropped;
  const bool own = OnWorkerThread();
  std::unique_lock<std::mutex> pass(m_PassLock, std::defer_lock);
  // Off the worker's thread this waits until the worker is between
  // messages; on it, the worker is this very call.
  if (!own) pass.lock();
  {
    CScopeLockSyncronization queue(m_pQueueSyncronizationObject);
    std::deque<AMessage*>* lists[] = {&m_MessageQueue, &m_WorkerBatch};
    for (std::deque<AMessage*>* list : lists) {
      std::deque<AMessage*> kept;
      for (AMessage* message : *list) {
        if (message != NULL && message->GetMessageHandler() == handler) {
          dropped.push_back(message);
        } else {
          kept.push_back(message);
        }
      }
      list->swap(kept);
    }
    m_uiQueueLength.store(m_MessageQueue.size(), std::memory_order_release);
    m_uiBatchLength.store(m_WorkerBatch.size(), std::memory_order_release);
    if (application != NULL && GetApplication() == application) SetApplication(NULL);
    if (logger != NULL && GetLogger() == logger) SetLogger(NULL);
  }
  if (pass.owns_lock()) pass.unlock();
  // Released with both locks dropped, so that the clean-up of a message does not hold up posters
  // or the worker.
  for (AMessage* message : dropped) message->Release();
}

void CMessageProcessor::ReleaseThreadAndQueueResources() { ReleaseThreadAndQueueResources(true); }

// The join comes first: once it returns the worker has put its batch back, so the queue holds all
// that was left unserved. Only then are the application and logger cleared, as the worker reads
// both.
void CMessageProcessor::ReleaseThreadAndQueueResources(bool releaseMessages) {
  JoinWorker();
  ReleaseQueuedMessages(releaseMessages);
  SetApplication(NULL);
  SetLogger(NULL);
  m_CountedSemaphore.Post();
}

void CMessageProcessor::ReleaseQueuedMessages(bool releaseMessages) {
  std::deque<AMessage*> left;
  {
    CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
    // The swap empties the queue in one step and leaves the releasing to be done outside the lock.
    // When releaseMessages is false the pointers are just dropped.
    left.swap(m_MessageQueue);
    m_uiQueueLength.store(0, std::memory_order_relaxed);
  }
  if (!releaseMessages) return;
  for (std::deque<AMessage*>::iterator it = left.begin(); it != left.end(); ++it) {
    if (*it != NULL) (*it)->Release();
  }
}

// Posting ----------------------------------------------------------------

long CMessageProcessor::RequestStop() {
  return Enqueue(CMessage::GetAvailable(CMD_MESSAGE_PROCESSOR_STOP, MESSAGE_TYPE_COMMAND, this, NULL, NULL), true,
                 false);
}

// A result of 0 means the command was queued, not necessarily that the worker has ended: where no
// wait is possible it returns at once. Only a wait that times out is reported as not stopped.
long CMessageProcessor::Stop() {
  long result = RequestStop();
  if (result != 0) return result;
  // No wait on a worker thread (a worker never waits for a worker), nor
  // while the application is stopped: the worker runs no message then, the
  // stop command included.
  AApplication* application = GetApplication();
  bool applicationStopped = application != NULL && application->IsStopped();
  if (applicationStopped || CWorkerThread::IsFrameworkWorkerThread()) return result;
  if (m_Worker.WaitForEnd(STOP_WAIT_MILLISECONDS) == CWorkerThread::WORKER_TIMED_OUT) {
    return FW_ERR_MSG_PROC_PROCESSOR_NOT_STOPPED;
  }
  return result;
}

long CMessageProcessor::PostMsg(CMessage* message) { return QueueMessage(message); }

long CMessageProcessor::PostCommand(AMessage* message) { return QueueMessage(message); }

long CMessageProcessor::QueueMessage(AMessage* message) { return QueueMessageByCountedSemaphoreAlgorithm(message); }

long CMessageProcessor::QueueMessageByCountedSemaphoreAlgorithm(AMessage* message) {
  return Enqueue(message, false, false);
}

// On success the queue takes over the message, which the worker will release; on an error it is
// still the caller's.
long CMessageProcessor::Enqueue(AMessage* message, bool stopCommand, bool onlyWhileRunning) {
  if (message == NULL) return FW_ERR_MSG_PROC_NULL_MSG_OBJECT;
  bool wake = false;
  {
    CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
    // Checked under the same lock that sets m_bStopRequested, so a message of this kind cannot
    // slip in behind a stop command.
    if (onlyWhileRunning && (m_bStopRequested.load() || !LoopGoesOn())) return FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED;
    if (stopCommand) m_bStopRequested.store(true);
    m_MessageQueue.push_back(message);
    m_uiQueueLength.store(m_MessageQueue.size(), std::memory_order_release);
    m_ulMessagesQueued.fetch_add(1, std::memory_order_relaxed);
    wake = m_bWorkerSleeping;
    // Cleared by the post that takes on the waking. Of ten posts made while the worker sleeps, the
    // first posts the semaphore and the other nine skip it.
    m_bWorkerSleeping = false;
  }
  // Posted after the lock is dropped, so the woken worker does not run straight into a lock still
  // held.
  if (wake) m_CountedSemaphore.Post();
  return 0;
}

long CMessageProcessor::QueueMessageByBusyWaitAlgorithm(AMessage* message) {
  if (message == NULL) return FW_ERR_MSG_PROC_NULL_MSG_OBJECT;
  CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
  m_MessageQueue.push_back(message);
  m_uiQueueLength.store(m_MessageQueue.size(), std::memory_order_release);
  m_ulMessagesQueued.fetch_add(1, std::memory_order_relaxed);
  return 0;
}

int CMessageProcessor::GetCurrentMessageQueueSize() {
  CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
  // Adds what the worker has fetched but not begun: 2 queued and 3 in the batch give 5, and the
  // message being run is not counted. The batch length is read as an atomic because the worker
  // shortens the batch without the queue lock.
  return static_cast<int>(m_MessageQueue.size() + m_uiBatchLength.load(std::memory_order_acquire));
}

double CMessageProcessor::GetProcessorIdleTimeInSec() const {
  // A negative value cannot be confused with a running processor that has not been idle, which
  // gives 0.0.
  if (!IsRunning()) return -1.0;
  return m_dIdleSeconds.load() + static_cast<double>(NowSeconds() - m_llIdleStartSeconds.load());
}

void CMessageProcessor::StartIdleSpan(std::int64_t now) { m_llIdleStartSeconds.store(now, std::memory_order_relaxed); }

// The worker ---------------------------------------------------------------

void CMessageProcessor::ProcessQueue() {
  m_ulThreadID.store(CurrentThreadID());
  // A release that came first is kept: the loop never begins.
  int stopped = PROCESSOR_STATE_STOPPED;
  // The exchange succeeds only from stopped. If JoinWorker has already set stopping, that state
  // stands and the loop below ends before its first message.
  if (!m_bQuitRequested.load()) m_eProcessorState.compare_exchange_strong(stopped, PROCESSOR_STATE_RUNNING);
  ProcessQueueByCountedSemaphoreAlgorithm();
}

void CMessageProcessor::ProcessQueueByCountedSemaphoreAlgorithm() {
  // Queued like any other message, so those posted before the start are served ahead of this
  // event, and observers hear of the start from the worker's thread.
  PostMsg(CMessage::GetAvailable(EVENT_MESSAGE_PROCESSOR_STARTED, MESSAGE_TYPE_EVENT, this, NULL, NULL));
  const unsigned long id = GetResourceID();
  const std::string name = GetResourceName();
  bool idleUnset = true;
  std::int64_t idleStart = 0;

  while (LoopGoesOn()) {
    // A span begins after a message has been served and lasts over rounds that find nothing, so
    // several sleeps in a row count as one idle span.
    if (idleUnset) {
      idleStart = NowSeconds();
      StartIdleSpan(idleStart);
      idleUnset = false;
    }
    // The application pointer is read and used under this lock because ForgetHandler clears it
    // while holding it. It is released again before any wait, which would otherwise block
    // ForgetHandler.
    std::unique_lock<std::mutex> pass(m_PassLock);
    AApplication* application = GetApplication();
    if (application != NULL && application->IsStopped()) {
      pass.unlock();
      // Nothing runs while the application is stopped; look again shortly.
      m_CountedSemaphore.TimedWait(kStoppedApplicationPauseMilliseconds);
      continue;
    }
    pass.unlock();
    AMessage* message = NULL;
    // A false return comes without the pass lock and leads back to the loop's checks. A true one
    // comes with the lock held, and it stays held until the message has been run and released.
    if (!TakeMessage(message, pass)) continue;
    if (message == NULL) {
      pass.unlock();
      if (!LoopGoesOn()) break;
      ALogger* logger = GetLogger();
      if (logger != NULL) {
        logger->LogMessage(FW_LOG_MSG_PROC_NULL_MESSAGE, LOG_LEVEL_ERR,
                           "CMessageProcessor::ProcessQueue():ERR\tNULL Message In Resource: %s ( %lu )\t",
                           name.c_str(), id);
      }
      continue;
    }
    // Only this thread writes the idle seconds and the served count.
    m_dIdleSeconds.store(m_dIdleSeconds.load(std::memory_order_relaxed) + static_cast<double>(NowSeconds() - idleStart),
                         std::memory_order_relaxed);
    idleUnset = true;
    // Read now because the message is gone after ReleaseMessage, while the ID is still needed for
    // the logs and the check at the end of the loop.
    long messageID = message->GetMessageID();
    ExecuteMessage(message, messageID, name, id);
    ReleaseMessage(message, messageID, name, id);
    pass.unlock();
    m_ulMessagesServed.store(m_ulMessagesServed.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    // A pooled processor serves one message besides its start event. With started, A, B in the
    // batch, it runs the first two and B goes back to the queue.
    if (IsPooled() && messageID != EVENT_MESSAGE_PROCESSOR_STARTED) break;
  }
  ReturnWorkerBatch();
  NotifyStopped();
}

bool CMessageProcessor::TakeMessage(AMessage*& message, std::unique_lock<std::mutex>& pass) {
  // Outside the locks the batch is only looked at through its length:
  // ForgetHandler may change it under both.
  if (m_uiBatchLength.load(std::memory_order_acquire) == 0) {
    // Reads only atomics, so looking does not slow the posters at the lock. Each look also checks
    // whether the loop should end.
    for (int look = 0; look < kLooksBeforeSleep && m_uiQueueLength.load(std::memory_order_acquire) == 0; ++look) {
      if (!LoopGoesOn()) return false;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    bool empty = false;
    {
      CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
      if (!m_WorkerBatch.empty()) {
        // Nothing to fetch.
      } else if (m_MessageQueue.empty()) {
        // Still empty: the next post wakes this worker.
        m_bWorkerSleeping = true;
        empty = true;
      } else {
        // Everything waiting at once: the posters meet the worker at the lock
        // once per batch instead of once per message.
        m_WorkerBatch.swap(m_MessageQueue);
        m_uiBatchLength.store(m_WorkerBatch.size(), std::memory_order_release);
        m_uiQueueLength.store(0, std::memory_order_release);
      }
    }
    if (empty) {
      m_CountedSemaphore.Wait();
      // Nothing is taken right after waking, since the reason may have been a request to end. A
      // leftover semaphore count costs just one more round.
      return false;
    }
  }
  // The message is taken and run under the pass lock (ForgetHandler may
  // have emptied the batch meanwhile).
  pass.lock();
  if (m_WorkerBatch.empty()) {
    pass.unlock();
    return false;
  }
  message = m_WorkerBatch.front();
  m_WorkerBatch.pop_front();
  m_uiBatchLength.store(m_WorkerBatch.size(), std::memory_order_release);
  return true;
}

void CMessageProcessor::ReturnWorkerBatch() {
  CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
  if (m_WorkerBatch.empty()) return;
  // The batch was fetched before anything now in the queue was posted, so it goes in front: batch
  // B, C and queue D become B, C, D.
  m_MessageQueue.insert(m_MessageQueue.begin(), m_WorkerBatch.begin(), m_WorkerBatch.end());
  m_WorkerBatch.clear();
  m_uiBatchLength.store(0, std::memory_order_release);
  m_uiQueueLength.store(m_MessageQueue.size(), std::memory_order_release);
}

// Exceptions stop here, so that one failing handler does not end the worker for the messages
// behind it. Thrown text is logged; anything else, std::exception included, is logged as unknown.
// The result of Execute is not looked at.
void CMessageProcessor::ExecuteMessage(AMessage* message, long messageID, const std::string& name, unsigned long id) {
  try {
    message->Execute();
  } catch (const char* text) {
    MarkFailed(message);
    ALogger* logger = GetLogger();
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_MSG_PROC_EXECUTE_THREW_TEXT, LOG_LEVEL_ERR,
                         "CMessageProcessor::ProcessQueue():Execute():ERR\tMSG_ID: 0x%08x\tMSG_NAME: %s\t %s \tIn "
                         "Resource: %s ( %lu )\t",
                         static_cast<unsigned int>(messageID), MessageName(messageID).c_str(), text == NULL ? "" : text,
                         name.c_str(), id);
    }
  } catch (...) {
    MarkFailed(message);
    ALogger* logger = GetLogger();
    if (logger != NULL) {
      std::string text = FormatText(
          "CMessageProcessor::ProcessQueue():Execute():ERR\tMSG_ID: 0x%08x\tMSG_NAME: %s\tCaught unknown C++ "
          "Exception! \t In Resource: %s ( %lu )\t",
          static_cast<unsigned int>(messageID), MessageName(messageID).c_str(), name.c_str(), id);
      // The finished text goes through "%s", so a percent sign in a name is not read as a format.
      logger->LogMessage(FW_LOG_MSG_PROC_EXECUTE_THREW_UNKNOWN, LOG_LEVEL_ERR, "%s", text.c_str());
    }
  }
}

// Works from the ID passed in and does not touch the message after Release, not even to mark it
// failed, since it may already be back in the pool.
void CMessageProcessor::ReleaseMessage(AMessage* message, long messageID, const std::string& name, unsigned long id) {
  try {
    message->Release();
  } catch (const char* text) {
    ALogger* logger = GetLogger();
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_MSG_PROC_RELEASE_THREW_TEXT, LOG_LEVEL_ERR,
                         "CMessageProcessor::ProcessQueue():Release():ERR\tMSG_ID: 0x%08x\tMSG_NAME: %s\t %s \tIn "
                         "Resource: %s ( %lu )\t",
                         static_cast<unsigned int>(messageID), MessageName(messageID).c_str(), text == NULL ? "" : text,
                         name.c_str(), id);
    }
  } catch (...) {
    ALogger* logger = GetLogger();
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_MSG_PROC_RELEASE_THREW_UNKNOWN, LOG_LEVEL_ERR,
                         "CMessageProcessor::ProcessQueue():Release():ERR\tMSG_ID: 0x%08x\tMSG_NAME: %s\tCaught "
                         "unknown C++ Exception! In Resource: %s ( %lu )\t",
                         static_cast<unsigned int>(messageID), MessageName(messageID).c_str(), name.c_str(), id);
    }
  }
}

// The last thing the worker does. An exception from an observer is reduced to a diagnostic line so
// that it does not leave the thread's function.
void CMessageProcessor::NotifyStopped() {
  try {
    if (IsPooled()) {
      NotifyObservers(NOTIFY_MESSAGE_PROCESSOR_STOPPED, NULL);
    } else {
      DirectNotifyObservers(NOTIFY_MESSAGE_PROCESSOR_STOPPED, NULL);
    }
  } catch (...) {
    FWPrintDiagnostic("Direct Notification Failed Due to Invalid Message Processor Object \r\n");
  }
}

// Runs on the worker through CMessage::Execute for messages addressed to the processor itself,
// with the pass lock held.
long CMessageProcessor::HandleMessage(CMessage* message) {
  if (message == NULL) return 0;
  const long messageID = message->GetMessageID();
  ALogger* logger = GetLogger();
  if (messageID == CMD_MESSAGE_PROCESSOR_STOP) {
    int running = PROCESSOR_STATE_RUNNING;
    // Only the change from running to stopping is logged, so a second stop command adds no second
    // line. The loop sees the new state after this message and leaves those behind it in the
    // queue.
    if (m_eProcessorState.compare_exchange_strong(running, PROCESSOR_STATE_STOPPING) && logger != NULL) {
      logger->LogMessage(FW_LOG_MSG_PROC_STOP, LOG_LEVEL_INFO,
                         "CMessageProcessor::HandleMessage():\tMessageProcessor Stop for Resource: %s ( %ld )\t",
                         GetResourceName().c_str(), static_cast<long>(GetResourceID()));
    }
  } else if (messageID == EVENT_MESSAGE_PROCESSOR_STARTED) {
    NotifyObservers(NOTIFY_MESSAGE_PROCESSOR_STARTED, NULL);
    if (logger != NULL) {
      logger->LogMessage(FW_LOG_MSG_PROC_STARTED, LOG_LEVEL_INFO,
                         "CMessageProcessor::HandleMessage():\tMessageProcessor Started for Resource: %s ( %ld )\t",
                         GetResourceName().c_str(), static_cast<long>(GetResourceID()));
    }
  } else if (messageID == EVENT_FAILURE) {
    NotifyObservers(NOTIFY_FAILURE, NULL);
  } else if (messageID == EVENT_EXCEPTION) {
    // The payload still belongs to the message, which the worker releases soon after this returns.
    NotifyObservers(NOTIFY_EXCEPTION, message->GetMessageData());
  } else if (logger != NULL) {
    logger->LogMessage(
        FW_LOG_MSG_PROC_UNKNOWN_MESSAGE, LOG_LEVEL_ERR,
        "CMessageProcessor::HandleMessage():ERR\t Unknown Message of ID: 0x%08x In Resource: %s ( %ld )\t",
        static_cast<unsigned int>(messageID), GetResourceName().c_str(), static_cast<long>(GetResourceID()));
  }
  return 0;
}

}  // namespace CoreFW
