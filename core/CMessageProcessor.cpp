#include "CMessageProcessor.h"

#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <boost/thread/thread.hpp>
#include <cstdarg>
#include <cstdio>
#include <new>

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
  return static_cast<std::int64_t>(now.tv_sec);
}

unsigned long CurrentThreadID() { return static_cast<unsigned long>(syscall(SYS_gettid)); }

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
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

void MarkFailed(AMessage* message) {
  AMessageData* data = message->GetMessageData();
  if (data != NULL) data->SetMessageDataStatus(-1);
}

}  // namespace

std::map<std::string, CMessageProcessor*> CMessageProcessor::m_MessageProcessorResourceNameMap;
ASyncronizationClass* CMessageProcessor::m_pSingletonMessageProcessorSyncObject =
    CMessageProcessor::CreateRegistryLock();

ASyncronizationClass* CMessageProcessor::CreateRegistryLock() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

CMessageProcessor::CMessageProcessor()
    : AObjectPoolClass(),
      AMessageHandler(),
      AObserverSubject(),
      m_eProcessorState(PROCESSOR_STATE_STOPPED),
      m_pThread(NULL),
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
      m_iWorkerSlot(WORKER_NONE),
      m_bQuitRequested(false),
      m_bStopRequested(false),
      m_eDeferredRelease(DEFERRED_NONE),
      m_bWorkerThreadKnown(false),
      m_WorkerPthread(pthread_t()),
      m_iEndWaiters(0) {
  ReleaseCMessageProcessorData();
}

CMessageProcessor::CMessageProcessor(unsigned long resourceID, const std::string& resourceName,
                                     AApplication* application)
    : CMessageProcessor() {
  SetResourceID(resourceID);
  SetResourceName(resourceName);
  SetResourceType(RESOURCE_TYPE_DEFAULT);
  SetApplication(application);
}

CMessageProcessor::~CMessageProcessor() {
  m_CountedSemaphore.Post();
  ReleaseThreadAndQueueResources();
  delete m_pQueueSyncronizationObject;
  m_pQueueSyncronizationObject = NULL;
}

void CMessageProcessor::ReleaseParameters() {
  ReleaseCMessageProcessorData();
  AObjectPoolClass::ReleaseParameters();
}

// Only ever run while no worker exists (construction, or after the join).
void CMessageProcessor::ReleaseCMessageProcessorData() {
  m_eProcessorState.store(PROCESSOR_STATE_STOPPED);
  m_pThread = NULL;
  m_iWorkerSlot.store(WORKER_NONE);
  m_ulThreadID.store(0);
  m_ulMessagesQueued.store(0);
  m_ulMessagesServed.store(0);
  m_llIdleStartSeconds.store(NowSeconds());
  m_dIdleSeconds.store(0.0);
  m_bQuitRequested.store(false);
  m_bStopRequested.store(false);
  m_eDeferredRelease.store(DEFERRED_NONE);
  m_bWorkerThreadKnown.store(false);
}

// Registry ---------------------------------------------------------------

CMessageProcessor* CMessageProcessor::Instance(unsigned long resourceID, const std::string& resourceName,
                                               AApplication* application) {
  CScopeLockSyncronization guard(m_pSingletonMessageProcessorSyncObject);
  std::map<std::string, CMessageProcessor*>::iterator found = m_MessageProcessorResourceNameMap.find(resourceName);
  if (found != m_MessageProcessorResourceNameMap.end()) return found->second;

  CMessageProcessor* processor = NULL;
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
    delete processor;
    return NULL;
  }
  return processor;
}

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
  if (processor->OnWorkerThread()) {
    // A handler of the processor itself: the worker deletes it once its
    // loop has ended.
    processor->m_eDeferredRelease.store(DEFERRED_DELETE);
    processor->m_bQuitRequested.store(true);
    return 0;
  }
  // Deleted outside the registry lock: the destructor joins the worker.
  delete processor;
  return 0;
}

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
  if (OnWorkerThread()) {
    m_eDeferredRelease.store(DEFERRED_POOL_RELEASE);
    m_bQuitRequested.store(true);
    return;
  }
  ReleaseThreadAndQueueResources();
  ReleaseParameters();
  CPoolObject<CMessageProcessor>::Release(this);
}

// Worker lifetime ----------------------------------------------------------

bool CMessageProcessor::OnWorkerThread() const {
  return m_bWorkerThreadKnown.load(std::memory_order_acquire) &&
         pthread_equal(m_WorkerPthread.load(std::memory_order_relaxed), pthread_self()) != 0;
}

bool CMessageProcessor::LoopGoesOn() const {
  return m_eProcessorState.load(std::memory_order_acquire) == PROCESSOR_STATE_RUNNING &&
         !m_bQuitRequested.load(std::memory_order_acquire);
}

bool CMessageProcessor::IsStopping() const {
  return m_bStopRequested.load() || m_bQuitRequested.load() || m_eProcessorState.load() == PROCESSOR_STATE_STOPPING;
}

bool CMessageProcessor::WaitForWorkerEnd(std::unique_lock<std::mutex>& lock) {
  ++m_iEndWaiters;
  bool ended = m_WorkerEnded.wait_for(lock, std::chrono::milliseconds(STOP_WAIT_MILLISECONDS),
                                      [this] { return m_iWorkerSlot.load() != WORKER_LIVE || !IsStopping(); });
  if (--m_iEndWaiters == 0) m_WorkerEnded.notify_all();
  return ended;
}

long CMessageProcessor::Start() { return StartProcessorThread(); }

long CMessageProcessor::StartProcessorThread() {
  long result = 0;
  for (;;) {
    int slot = m_iWorkerSlot.load(std::memory_order_acquire);
    if (slot == WORKER_LIVE) {
      if (!IsStopping()) return 0;
      // A stopping worker cannot end while its own thread waits for it.
      if (OnWorkerThread()) {
        result = FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED;
        break;
      }
      std::unique_lock<std::mutex> lock(m_WorkerMutex);
      if (!WaitForWorkerEnd(lock)) {
        result = FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED;
        break;
      }
      continue;
    }
    // One compare-exchange decides which Start makes the worker.
    if (m_iWorkerSlot.compare_exchange_strong(slot, WORKER_LIVE, std::memory_order_acq_rel)) {
      result = LaunchWorker();
      break;
    }
  }
  ALogger* logger = GetLogger();
  if (result != 0 && logger != NULL) {
    logger->LogMessage(
        0xFF030001, LOG_LEVEL_ERR,
        "CMessageProcessor::StartProcessorThread():ERR\tMessage Processor not Created for Resource: %s ( %ld )\t",
        GetResourceName().c_str(), static_cast<long>(GetResourceID()));
  }
  return result;
}

long CMessageProcessor::LaunchWorker() {
  std::lock_guard<std::mutex> guard(m_WorkerMutex);
  // An old worker has ended already; its thread only needs collecting.
  boost::thread* old = m_pThread;
  m_pThread = NULL;
  if (old != NULL) {
    old->join();
    delete old;
  }
  m_bQuitRequested.store(false);
  m_bStopRequested.store(false);
  m_eProcessorState.store(PROCESSOR_STATE_STOPPED);
  StartIdleSpan(NowSeconds());
  boost::thread* thread = NULL;
  try {
    thread = new (std::nothrow) boost::thread(CMessageProcessorThreadFunction(this));
  } catch (...) {
    thread = NULL;
  }
  if (thread == NULL) {
    m_iWorkerSlot.store(WORKER_NONE);
    m_WorkerEnded.notify_all();
    return FW_ERR_MSG_PROC_PROCESSOR_NOT_CREATED;
  }
  m_pThread = thread;
  m_WorkerEnded.notify_all();
  return 0;
}

void CMessageProcessor::JoinWorker() {
  boost::thread* thread = NULL;
  {
    std::lock_guard<std::mutex> guard(m_WorkerMutex);
    thread = m_pThread;
    m_pThread = NULL;
  }
  if (thread == NULL) {
    m_eProcessorState.store(PROCESSOR_STATE_STOPPED);
    return;
  }
  m_bQuitRequested.store(true);
  m_eProcessorState.store(PROCESSOR_STATE_STOPPING);
  m_CountedSemaphore.Post();
  if (OnWorkerThread()) {
    thread->detach();  // cannot join itself; the callers defer instead
  } else {
    thread->join();
  }
  delete thread;
  m_iWorkerSlot.store(WORKER_NONE);
  m_eProcessorState.store(PROCESSOR_STATE_STOPPING);
}

void CMessageProcessor::EndWorker() {
  int deferred = m_eDeferredRelease.load();
  if (deferred == DEFERRED_NONE) {
    std::lock_guard<std::mutex> guard(m_WorkerMutex);
    m_bWorkerThreadKnown.store(false);
    m_iWorkerSlot.store(WORKER_ENDED);
    m_WorkerEnded.notify_all();
    return;
  }
  // The release was asked for on this thread, so nobody joins it: the
  // thread object is let go and the release done here.
  boost::thread* self = NULL;
  {
    std::unique_lock<std::mutex> lock(m_WorkerMutex);
    self = m_pThread;
    m_pThread = NULL;
    m_iWorkerSlot.store(WORKER_NONE);
    m_bWorkerThreadKnown.store(false);
    // A Stop or Start waiting on another thread must be out before the
    // processor goes.
    m_WorkerEnded.notify_all();
    m_WorkerEnded.wait(lock, [this] { return m_iEndWaiters == 0; });
  }
  if (self != NULL) {
    self->detach();
    delete self;
  }
  if (deferred == DEFERRED_DELETE) {
    delete this;
    return;
  }
  ReleaseThreadAndQueueResources();
  ReleaseParameters();
  CPoolObject<CMessageProcessor>::Release(this);
}

void CMessageProcessor::ReleaseThreadAndQueueResources() { ReleaseThreadAndQueueResources(true); }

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
    left.swap(m_MessageQueue);
    m_uiQueueLength.store(0, std::memory_order_relaxed);
  }
  if (!releaseMessages) return;
  for (std::deque<AMessage*>::iterator it = left.begin(); it != left.end(); ++it) {
    if (*it != NULL) (*it)->Release();
  }
}

// Posting ----------------------------------------------------------------

long CMessageProcessor::Stop() {
  CMessage* command = CMessage::GetAvailable(CMD_MESSAGE_PROCESSOR_STOP, MESSAGE_TYPE_COMMAND, this, NULL, NULL);
  m_bStopRequested.store(true);
  long result = PostMsg(command);
  if (result != 0) {
    m_bStopRequested.store(false);
    return result;
  }
  // No wait on the worker's own thread, nor while the application is
  // stopped: the worker runs no message then, the stop command included.
  AApplication* application = GetApplication();
  bool applicationStopped = application != NULL && application->IsStopped();
  if (!applicationStopped && !OnWorkerThread() && m_iWorkerSlot.load() == WORKER_LIVE) {
    std::unique_lock<std::mutex> lock(m_WorkerMutex);
    WaitForWorkerEnd(lock);
  }
  return result;
}

long CMessageProcessor::PostMsg(CMessage* message) { return QueueMessage(message); }

long CMessageProcessor::PostCommand(AMessage* message) { return QueueMessage(message); }

long CMessageProcessor::QueueMessage(AMessage* message) { return QueueMessageByCountedSemaphoreAlgorithm(message); }

long CMessageProcessor::QueueMessageByCountedSemaphoreAlgorithm(AMessage* message) {
  if (message == NULL) return FW_ERR_MSG_PROC_NULL_MSG_OBJECT;
  bool wake = false;
  {
    CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
    m_MessageQueue.push_back(message);
    m_uiQueueLength.store(m_MessageQueue.size(), std::memory_order_release);
    m_ulMessagesQueued.fetch_add(1, std::memory_order_relaxed);
    wake = m_bWorkerSleeping;
    m_bWorkerSleeping = false;
  }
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
  return static_cast<int>(m_MessageQueue.size() + m_uiBatchLength.load(std::memory_order_acquire));
}

double CMessageProcessor::GetProcessorIdleTimeInSec() const {
  if (!IsRunning()) return -1.0;
  return m_dIdleSeconds.load() + static_cast<double>(NowSeconds() - m_llIdleStartSeconds.load());
}

void CMessageProcessor::StartIdleSpan(std::int64_t now) { m_llIdleStartSeconds.store(now, std::memory_order_relaxed); }

// The worker ---------------------------------------------------------------

void CMessageProcessor::ProcessQueue() {
  m_ulThreadID.store(CurrentThreadID());
  m_WorkerPthread.store(pthread_self());
  m_bWorkerThreadKnown.store(true, std::memory_order_release);
  m_eProcessorState.store(PROCESSOR_STATE_RUNNING);
  ProcessQueueByCountedSemaphoreAlgorithm();
}

void CMessageProcessor::ProcessQueueByCountedSemaphoreAlgorithm() {
  PostMsg(CMessage::GetAvailable(EVENT_MESSAGE_PROCESSOR_STARTED, MESSAGE_TYPE_EVENT, this, NULL, NULL));
  const unsigned long id = GetResourceID();
  const std::string name = GetResourceName();
  bool idleUnset = true;
  std::int64_t idleStart = 0;

  while (LoopGoesOn()) {
    if (idleUnset) {
      idleStart = NowSeconds();
      StartIdleSpan(idleStart);
      idleUnset = false;
    }
    AApplication* application = GetApplication();
    if (application != NULL && application->IsStopped()) {
      // Nothing runs while the application is stopped; look again shortly.
      m_CountedSemaphore.TimedWait(kStoppedApplicationPauseMilliseconds);
      continue;
    }
    AMessage* message = NULL;
    if (!TakeMessage(message)) continue;
    if (message == NULL) {
      if (!LoopGoesOn()) break;
      ALogger* logger = GetLogger();
      if (logger != NULL) {
        logger->LogMessage(0xFF030002, LOG_LEVEL_ERR,
                           "CMessageProcessor::ProcessQueue():ERR\tNULL Message In Resource: %s ( %lu )\t",
                           name.c_str(), id);
      }
      continue;
    }
    // Only this thread writes the idle seconds and the served count.
    m_dIdleSeconds.store(m_dIdleSeconds.load(std::memory_order_relaxed) + static_cast<double>(NowSeconds() - idleStart),
                         std::memory_order_relaxed);
    idleUnset = true;
    long messageID = message->GetMessageID();
    ExecuteMessage(message, messageID, name, id);
    ReleaseMessage(message, messageID, name, id);
    m_ulMessagesServed.store(m_ulMessagesServed.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (IsPooled() && messageID != EVENT_MESSAGE_PROCESSOR_STARTED) break;
  }
  ReturnWorkerBatch();
  NotifyStopped();
}

bool CMessageProcessor::TakeMessage(AMessage*& message) {
  if (m_WorkerBatch.empty()) {
    for (int look = 0; look < kLooksBeforeSleep && m_uiQueueLength.load(std::memory_order_acquire) == 0; ++look) {
      if (!LoopGoesOn()) return false;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
    if (m_MessageQueue.empty()) {
      // Still empty: the next post wakes this worker.
      m_bWorkerSleeping = true;
    } else {
      // Everything waiting at once: the posters meet the worker at the lock
      // once per batch instead of once per message.
      m_WorkerBatch.swap(m_MessageQueue);
      m_uiBatchLength.store(m_WorkerBatch.size(), std::memory_order_release);
      m_uiQueueLength.store(0, std::memory_order_release);
    }
  }
  if (m_WorkerBatch.empty()) {
    m_CountedSemaphore.Wait();
    return false;
  }
  message = m_WorkerBatch.front();
  m_WorkerBatch.pop_front();
  m_uiBatchLength.store(m_WorkerBatch.size(), std::memory_order_release);
  return true;
}

void CMessageProcessor::ReturnWorkerBatch() {
  if (m_WorkerBatch.empty()) return;
  CScopeLockSyncronization guard(m_pQueueSyncronizationObject);
  m_MessageQueue.insert(m_MessageQueue.begin(), m_WorkerBatch.begin(), m_WorkerBatch.end());
  m_WorkerBatch.clear();
  m_uiBatchLength.store(0, std::memory_order_release);
  m_uiQueueLength.store(m_MessageQueue.size(), std::memory_order_release);
}

void CMessageProcessor::ExecuteMessage(AMessage* message, long messageID, const std::string& name, unsigned long id) {
  try {
    message->Execute();
  } catch (const char* text) {
    MarkFailed(message);
    ALogger* logger = GetLogger();
    if (logger != NULL) {
      logger->LogMessage(0xFF030003, LOG_LEVEL_ERR,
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
      logger->LogMessage(0xFF030004, LOG_LEVEL_ERR, "%s", text.c_str());
    }
  }
}

void CMessageProcessor::ReleaseMessage(AMessage* message, long messageID, const std::string& name, unsigned long id) {
  try {
    message->Release();
  } catch (const char* text) {
    ALogger* logger = GetLogger();
    if (logger != NULL) {
      logger->LogMessage(0xFF030005, LOG_LEVEL_ERR,
                         "CMessageProcessor::ProcessQueue():Release():ERR\tMSG_ID: 0x%08x\tMSG_NAME: %s\t %s \tIn "
                         "Resource: %s ( %lu )\t",
                         static_cast<unsigned int>(messageID), MessageName(messageID).c_str(), text == NULL ? "" : text,
                         name.c_str(), id);
    }
  } catch (...) {
    ALogger* logger = GetLogger();
    if (logger != NULL) {
      logger->LogMessage(0xFF030006, LOG_LEVEL_ERR,
                         "CMessageProcessor::ProcessQueue():Release():ERR\tMSG_ID: 0x%08x\tMSG_NAME: %s\tCaught "
                         "unknown C++ Exception! In Resource: %s ( %lu )\t",
                         static_cast<unsigned int>(messageID), MessageName(messageID).c_str(), name.c_str(), id);
    }
  }
}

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

long CMessageProcessor::HandleMessage(CMessage* message) {
  if (message == NULL) return 0;
  const long messageID = message->GetMessageID();
  ALogger* logger = GetLogger();
  if (messageID == CMD_MESSAGE_PROCESSOR_STOP) {
    int running = PROCESSOR_STATE_RUNNING;
    if (m_eProcessorState.compare_exchange_strong(running, PROCESSOR_STATE_STOPPING) && logger != NULL) {
      logger->LogMessage(0xFF030008, LOG_LEVEL_INFO,
                         "CMessageProcessor::HandleMessage():\tMessageProcessor Stop for Resource: %s ( %ld )\t",
                         GetResourceName().c_str(), static_cast<long>(GetResourceID()));
    }
  } else if (messageID == EVENT_MESSAGE_PROCESSOR_STARTED) {
    NotifyObservers(NOTIFY_MESSAGE_PROCESSOR_STARTED, NULL);
    if (logger != NULL) {
      logger->LogMessage(0xFF030007, LOG_LEVEL_INFO,
                         "CMessageProcessor::HandleMessage():\tMessageProcessor Started for Resource: %s ( %ld )\t",
                         GetResourceName().c_str(), static_cast<long>(GetResourceID()));
    }
  } else if (messageID == EVENT_FAILURE) {
    NotifyObservers(NOTIFY_FAILURE, NULL);
  } else if (messageID == EVENT_EXCEPTION) {
    NotifyObservers(NOTIFY_EXCEPTION, message->GetMessageData());
  } else if (logger != NULL) {
    logger->LogMessage(
        0xFF030009, LOG_LEVEL_ERR,
        "CMessageProcessor::HandleMessage():ERR\t Unknown Message of ID: 0x%08x In Resource: %s ( %ld )\t",
        static_cast<unsigned int>(messageID), GetResourceName().c_str(), static_cast<long>(GetResourceID()));
  }
  return 0;
}

}  // namespace CoreFW
