/*
 * Drives an application through its lifecycle with one object per state and a shared message
 * processor named APP_PROCESSOR. Initialize, Start, Open and Close hand over to the current state
 * object under the lifecycle lock, and the Prim methods carry out the steps. Progress then comes
 * back as messages through HandleMessage, so a command can return before the step it began is
 * finished. Opening and closing post commands to the managed objects and go on when the last of
 * them has reported; APP_PROCESSOR is stopped after the other tracked processors. A separate lock
 * guards the two lists and is released before messages are posted or observers registered.
 */
#include "AApplication.h"

#include <cstddef>

#include "AApplicationState.h"
#include "ALogger.h"
#include "CApplicationClosingState.h"
#include "CApplicationOpenedState.h"
#include "CApplicationOpeningState.h"
#include "CApplicationRunningState.h"
#include "CApplicationStartingState.h"
#include "CApplicationStoppedState.h"
#include "CApplicationStoppingState.h"
#include "CApplicationUninitializedState.h"
#include "CKvCoreMessageDefinition.h"
#include "CLogger.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"

namespace CoreFW {

namespace {

// Posts a message without data to `handler`; a refused message is given back.
void PostTo(AMessageHandler* handler, long messageID, _EnumMessageType type, AMessageHandler* messageHandler) {
  CMessage* message = CMessage::GetAvailable(messageID, type, messageHandler, NULL, NULL);
  if (message == NULL) return;
  // Zero means the handler's queue took the message, and it is not touched here again. The caller
  // learns nothing of a refusal or of a missing message.
  if (handler->PostMsg(message) != 0) message->Release();
}

}  // namespace

AApplication::AApplication()
    : AManagedObject(),
      m_bApplicationProcessorStarted(false),
      m_pTakenApplicationProcessor(NULL),
      m_pCurrentState(NULL),
      m_pUninitializedState(NULL),
      m_pStoppedState(NULL),
      m_pStartingState(NULL),
      m_pOpeningState(NULL),
      m_pOpenedState(NULL),
      m_pRunningState(NULL),
      m_pClosingState(NULL),
      m_pStoppingState(NULL) {
  FWGetTimeB64(m_ApplicationRunningTime);
}

// Delegating to the default constructor first sets the state pointers to null, which matters
// because InitializeApplicationStates begins by deleting whatever they point to.
AApplication::AApplication(const std::string& name) : AApplication() { InitializeApplicationStates(name); }

// The processor goes first, because detaching from it walks the managed object and processor lists
// that the next two calls empty. Passing false drops the managed objects from the list without
// deleting them.
AApplication::~AApplication() {
  ReleaseApplicationProcessor();
  ReleaseManagedObjects(false);
  ReleaseMessageProcessorList();
  ReleaseApplicationStates();
  // A file logger from the registry goes with its application.
  CLogger* logger = dynamic_cast<CLogger*>(GetLogger());
  if (logger != NULL) {
    // Detached before the release, so that this application does not keep a pointer to a logger
    // that is gone. Loggers of another type fail the cast and are left alone.
    SetLogger(NULL);
    CLogger::Release(logger->GetResourceName());
  }
  m_LogConfiguration.Unload();
}

void AApplication::ReleaseApplicationProcessor() {
  // Nothing may reach this object once it is gone: no subject it observes
  // keeps it, no queued message names it, and no worker is inside it.
  for (AManagedObject* object : CopyManagedObjects()) {
    if (object != NULL) object->UnregisterObserver(this, -1);
  }
  std::list<CMessageProcessor*> tracked;
  {
    // The lock covers just the copy. It is not recursive, so a call back into the list methods
    // while it was held would block its own thread.
    std::lock_guard<std::mutex> guard(m_ListLock);
    tracked = m_MessageProcessorList;
  }
  for (CMessageProcessor* processor : tracked) {
    if (processor != NULL) processor->UnregisterObserver(this, -1);
  }
  // Works from the processor recorded when it was taken, not from GetMessageProcessor(), so that
  // each take is matched by one give back.
  CMessageProcessor* own = m_pTakenApplicationProcessor;
  if (own == NULL) return;
  own->UnregisterObserver(this, -1);
  ALogger* logger = GetLogger();
  // The logger may have been given another processor meanwhile, and that one must stay.
  if (logger != NULL && logger->GetMessageProcessor() == own) logger->SetMessageProcessor(NULL);
  own->ForgetHandler(this, this, logger);
  if (GetMessageProcessor() == own) SetMessageProcessor(NULL);
  // Cleared before the give back, which may free the processor. A second call finds null here and
  // returns early.
  m_pTakenApplicationProcessor = NULL;
  m_bApplicationProcessorStarted.store(false);
  // Freed only when no other application uses it any more.
  CMessageProcessor::GiveBackShared(own);
}

void AApplication::InitializeApplicationStates(const std::string& name) {
  SetResourceName(name);
  // Lets this method run again without leaking the earlier state objects.
  ReleaseApplicationStates();
  m_pUninitializedState = new CApplicationUninitializedState();
  m_pStoppedState = new CApplicationStoppedState();
  m_pStartingState = new CApplicationStartingState();
  m_pOpeningState = new CApplicationOpeningState();
  m_pOpenedState = new CApplicationOpenedState();
  m_pRunningState = new CApplicationRunningState();
  m_pClosingState = new CApplicationClosingState();
  m_pStoppingState = new CApplicationStoppingState();
  SetState(m_pUninitializedState);
}

void AApplication::ReleaseApplicationStates() {
  // Cleared before the deletes, so that a thread asking for the state from now on gets null, which
  // the commands answer with 0.
  m_pCurrentState.store(NULL, std::memory_order_release);
  // Holds the addresses of the members, not their values, so the loop can both delete each state
  // and reset its pointer. Deleting null does nothing, so states not yet created need no check.
  AApplicationState** states[] = {&m_pUninitializedState, &m_pStoppedState, &m_pStartingState, &m_pOpeningState,
                                  &m_pOpenedState,        &m_pRunningState, &m_pClosingState,  &m_pStoppingState};
  for (AApplicationState** state : states) {
    delete *state;
    *state = NULL;
  }
}

long AApplication::SetState(AApplicationState* state) {
  // The release order makes everything written before the change visible to a thread that reads
  // the new pointer with acquire order. No hook runs on a change; only the pointer is swapped.
  m_pCurrentState.store(state, std::memory_order_release);
  return 0;
}

void AApplication::Trace(unsigned long logID, const char* text) {
  ALogger* logger = GetLogger();
  // The text goes through "%s" so that a percent sign in it is not taken as a format.
  if (logger != NULL) logger->LogMessage(logID, LOG_LEVEL_INFO, "%s", text);
}

// Commands -----------------------------------------------------------------

long AApplication::Initialize() {
  // The lock is recursive because the state calls back into this object while it is held, and a
  // hook reached that way may issue another command on the same thread.
  std::lock_guard<std::recursive_mutex> lifecycle(m_LifecycleLock);
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Initialize(this);
}

long AApplication::Start() {
  std::lock_guard<std::recursive_mutex> lifecycle(m_LifecycleLock);
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Start(this);
}

long AApplication::Open() {
  Trace(FW_LOG_APP_OPEN, "AApplication::Open()");
  std::lock_guard<std::recursive_mutex> lifecycle(m_LifecycleLock);
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Open(this);
}

long AApplication::Close() {
  Trace(FW_LOG_APP_CLOSE, "AApplication::Close()");
  std::lock_guard<std::recursive_mutex> lifecycle(m_LifecycleLock);
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Close(this);
}

long AApplication::Stop() {
  Trace(FW_LOG_APP_STOP, "AApplication::Stop()");
  {
    std::lock_guard<std::recursive_mutex> lifecycle(m_LifecycleLock);
    // Unlike the other commands, Stop does not ask the current state: it sets the stopping state
    // itself. The lock is released before OnStop, so other threads can handle messages while that
    // runs.
    SetStateToStopping();
  }
  return OnStop();
}

long AApplication::HandleMessage(CMessage* message) {
  if (message == NULL) return 0;
  const long messageID = message->GetMessageID();
  ALogger* logger = GetLogger();
  if (logger != NULL) {
    std::string name = CKvCoreMessageDefinition::GetMessageMapString(messageID);
    logger->LogMessage(FW_LOG_APP_HANDLE_MESSAGE, LOG_LEVEL_INFO, "AApplication::HandleMessage(): 0x%08x, %s",
                       static_cast<unsigned int>(messageID), name.c_str());
  }
  std::lock_guard<std::recursive_mutex> lifecycle(m_LifecycleLock);
  AApplicationState* state = GetState();
  AMessageSource* source = message->GetMessageSource();
  // Both casts of the source give null when it is missing or of another type. The branches below
  // rely on this to tell a processor's notice from others.
  AObserverSubject* subject = dynamic_cast<AObserverSubject*>(source);
  CMessageProcessor* own = GetMessageProcessor();
  CMessageProcessor* notifier = dynamic_cast<CMessageProcessor*>(source);
  if (messageID == NOTIFY_MANAGED_OBJECT_OPENED) {
    if (state != NULL) return state->OnManagedObjectOpened(this, subject);
  } else if (messageID == EVENT_APPLICATION_STARTED) {
    if (state != NULL) return state->OnApplicationStarted(this, subject);
  } else if (messageID == NOTIFY_MESSAGE_PROCESSOR_STARTED) {
    // The start of the application's own processor moves the lifecycle on; any other processor is
    // just tracked, so that closing can wait for it.
    if (notifier != NULL && notifier == own) {
      if (state != NULL) return state->OnMessageProcessorStarted(this, subject);
    } else if (notifier != NULL) {
      AddMessageProcessor(notifier);
    }
  } else if (messageID == NOTIFY_MESSAGE_PROCESSOR_STOPPED) {
    if (notifier != NULL && notifier == own) {
      // Cleared before the state reacts, so that a PrimStop from here on does not wait for a
      // worker that has already reported its stop.
      m_bApplicationProcessorStarted.store(false);
      if (state != NULL) return state->OnMessageProcessorStopped(this, subject);
    } else {
      // A stopped processor is no longer tracked; the last one to stop
      // stops APP_PROCESSOR.
      if (notifier != NULL) RemoveMessageProcessor(notifier);
      // With processors A and B tracked, the stop of A leaves B running and nothing happens; the
      // stop of B empties the list, which counts as all stopped, and APP_PROCESSOR is asked to
      // stop.
      if (own != NULL && AreMessageProcessorsStopped()) StopApplicationProcessor(own);
    }
  } else if (messageID == NOTIFY_MANAGED_OBJECT_CLOSED) {
    if (state != NULL) return state->OnManagedObjectClosed(this, subject);
  } else if (messageID == EVENT_FAILURE) {
    NotifyObservers(NOTIFY_FAILURE, NULL);
  } else if (messageID == EVENT_EXCEPTION) {
    NotifyObservers(NOTIFY_EXCEPTION, message->GetMessageData());
  } else if (logger != NULL) {
    logger->LogMessage(FW_LOG_APP_UNKNOWN_MESSAGE, LOG_LEVEL_ERR,
                       "AApplication::HandleMessage():ERR\tUnknown Message Of ID: 0x%08x ",
                       static_cast<unsigned int>(messageID));
  }
  return 0;
}

// Managed objects and processors ---------------------------------------------

long AApplication::AddManagedObject(AManagedObject* object) {
  std::lock_guard<std::mutex> guard(m_ListLock);
  // Neither null nor duplicates are filtered. Null is skipped by the loops over the list, but an
  // object added twice is posted every command twice.
  m_ManagedObjectList.push_back(object);
  return 0;
}

long AApplication::AddMessageProcessor(CMessageProcessor* processor) {
  std::lock_guard<std::mutex> guard(m_ListLock);
  m_MessageProcessorList.push_back(processor);
  return 0;
}

bool AApplication::RemoveMessageProcessor(CMessageProcessor* processor) {
  std::lock_guard<std::mutex> guard(m_ListLock);
  const std::size_t before = m_MessageProcessorList.size();
  // Removes every equal entry, so a processor tracked twice is gone after one call. The sizes are
  // compared to tell whether it was there at all.
  m_MessageProcessorList.remove(processor);
  return m_MessageProcessorList.size() != before;
}

void AApplication::ReleaseMessageProcessorList() {
  std::lock_guard<std::mutex> guard(m_ListLock);
  m_MessageProcessorList.clear();
}

int AApplication::GetManagedObjectsCount() const {
  std::lock_guard<std::mutex> guard(m_ListLock);
  return static_cast<int>(m_ManagedObjectList.size());
}

// The copy lets callers post and register without holding the list lock. It copies pointers only,
// so the objects must stay alive while it is used.
std::list<AManagedObject*> AApplication::CopyManagedObjects() const {
  std::lock_guard<std::mutex> guard(m_ListLock);
  return m_ManagedObjectList;
}

void AApplication::ReleaseManagedObjects(bool deleteObjects) {
  std::list<AManagedObject*> objects;
  {
    std::lock_guard<std::mutex> guard(m_ListLock);
    objects.swap(m_ManagedObjectList);
  }
  // Deleted outside the lock: a destructor may reach back into the application.
  if (deleteObjects) {
    for (AManagedObject* object : objects) delete object;
  }
}

// True for an empty list, and null entries are ignored.
bool AApplication::AreManagedObjectsOpen() const {
  std::lock_guard<std::mutex> guard(m_ListLock);
  for (const AManagedObject* object : m_ManagedObjectList) {
    if (object != NULL && !object->IsOpen()) return false;
  }
  return true;
}

// Not the opposite of AreManagedObjectsOpen: with one object open and one closed both return
// false, and with an empty list both return true.
bool AApplication::AreManagedObjectsClosed() const {
  std::lock_guard<std::mutex> guard(m_ListLock);
  for (const AManagedObject* object : m_ManagedObjectList) {
    if (object != NULL && object->IsOpen()) return false;
  }
  return true;
}

bool AApplication::AreMessageProcessorsStopped() const {
  std::lock_guard<std::mutex> guard(m_ListLock);
  for (const CMessageProcessor* processor : m_MessageProcessorList) {
    if (processor != NULL && processor->IsRunning()) return false;
  }
  return true;
}

long AApplication::MakeApplicationRunning() {
  Trace(FW_LOG_APP_MAKE_RUNNING, "AApplication::MakeApplicationRunning()");
  // The state changes before the event is posted, because a worker may handle the event at once
  // and HandleMessage gives it to whichever state is current then.
  SetStateToOpened();
  PostTo(this, EVENT_APPLICATION_STARTED, MESSAGE_TYPE_EVENT, this);
  return 0;
}

long AApplication::CreateManagedObjects() {
  Trace(FW_LOG_APP_CREATE_MANAGED_OBJECTS, "AApplication::CreateManagedObjects");
  // Creates nothing by default. A non-zero result makes PrimInitialize return it and leave the
  // state as it was.
  return 0;
}

long AApplication::InitializeManagedObjects() {
  Trace(FW_LOG_APP_INITIALIZE_MANAGED_OBJECTS, "AApplication::InitializeManagedObjects()");
  // The results are not waited for. PrimOpen posts the open commands after this loop, so each
  // object is sent its initialise command first.
  for (AManagedObject* object : CopyManagedObjects()) {
    if (object != NULL) PostTo(object, CMD_MANAGED_OBJECT_INITIALIZE, MESSAGE_TYPE_COMMAND, object);
  }
  return 0;
}

long AApplication::OpenManagedObjects() {
  Trace(FW_LOG_APP_OPEN_MANAGED_OBJECTS, "AApplication::OpenManagedObjects()");
  const std::list<AManagedObject*> objects = CopyManagedObjects();
  // Without objects no opened notice would ever arrive, so the application goes straight on.
  if (objects.empty()) return MakeApplicationRunning();
  for (AManagedObject* object : objects) {
    if (object == NULL) continue;
    // Registered before the command is posted, since the object may open on another thread before
    // the next line returns and its notice would be missed.
    object->RegisterObserver(this, NOTIFY_MANAGED_OBJECT_OPENED);
    PostTo(object, CMD_MANAGED_OBJECT_OPEN, MESSAGE_TYPE_COMMAND, object);
  }
  return 0;
}

long AApplication::CloseManagedObjects() {
  const std::list<AManagedObject*> objects = CopyManagedObjects();
  // Closed already (a Close after another Stop): no object will notify.
  if (objects.empty() || AreManagedObjectsClosed()) return PrimStop();
  // Walks backwards: objects added as A, B, C are told to close as C, B, A, so one that builds on
  // an earlier object is told first.
  for (std::list<AManagedObject*>::const_reverse_iterator it = objects.rbegin(); it != objects.rend(); ++it) {
    if (*it == NULL) continue;
    (*it)->RegisterObserver(this, NOTIFY_MANAGED_OBJECT_CLOSED);
    PostTo(*it, CMD_MANAGED_OBJECT_CLOSE, MESSAGE_TYPE_COMMAND, *it);
  }
  return 0;
}

void AApplication::StopApplicationProcessor(CMessageProcessor* processor) {
  ALogger* logger = GetLogger();
  // Detached first, so that the logger is not left with a processor that is about to stop.
  if (logger != NULL && logger->GetMessageProcessor() == processor) logger->SetMessageProcessor(NULL);
  // Not waited for: the stop is reported to this application, maybe on the
  // worker, which may need the lifecycle lock held here.
  processor->RequestStop();
}

// Ends in one of three ways: uninitialised without a processor, stopped at once if the processor
// was never started, or a stop request whose completion is reported later by message.
long AApplication::PrimStop() {
  CMessageProcessor* own = GetMessageProcessor();
  OnMessageProcessorStopping(own);
  if (own == NULL) {
    // Never initialised: there is no processor to stop, and nothing to
    // wait for.
    SetState(m_pUninitializedState);
    return 0;
  }
  if (!m_bApplicationProcessorStarted.load()) {
    // Initialised but never started: no worker will report a stop.
    SetStateToStopped();
    return 0;
  }
  // If a tracked processor still runs, nothing more happens here; HandleMessage makes the request
  // when the last of them reports its stop.
  if (AreMessageProcessorsStopped()) StopApplicationProcessor(own);
  return 0;
}

// Lifecycle steps --------------------------------------------------------------

long AApplication::PrimInitialize() {
  // Taken once, however often a failed initialisation is tried again.
  CMessageProcessor* own = m_pTakenApplicationProcessor != NULL
                               ? m_pTakenApplicationProcessor
                               : CMessageProcessor::TakeShared(0, "APP_PROCESSOR", this);
  if (own == NULL) return FW_ERR_APP_STATE_INITIALIZE;
  m_pTakenApplicationProcessor = own;
  SetMessageProcessor(own);
  own->SetLogger(GetLogger());
  // On failure the processor stays taken and the state unchanged, so the next attempt reuses both.
  const long result = CreateManagedObjects();
  if (result != 0) return result;
  SetStateToStopped();
  return 0;
}

long AApplication::PrimStart() {
  CMessageProcessor* own = GetMessageProcessor();
  if (own == NULL) {
    // Released meanwhile: take it from the registry again.
    own = CMessageProcessor::TakeShared(0, "APP_PROCESSOR", this);
    if (own == NULL) return FW_ERR_APP_STATE_START;
    m_pTakenApplicationProcessor = own;
    SetMessageProcessor(own);
    own->SetLogger(GetLogger());
  }
  // Set before the processor starts, so that its started notice meets the starting state.
  SetStateToStarting();
  OnMessageProcessorStarting(own);
  // Both registrations come before Start(), because the worker may report as soon as it exists.
  own->RegisterObserver(this, NOTIFY_MESSAGE_PROCESSOR_STARTED);
  own->RegisterObserver(this, NOTIFY_MESSAGE_PROCESSOR_STOPPED);
  if (own->Start() != 0) {
    // No worker: nothing would ever run; the application stays stopped.
    own->UnregisterObserver(this, -1);
    SetStateToStopped();
    return FW_ERR_APP_STATE_START;
  }
  // When called through Start(), the lifecycle lock is held, so a stop notice handled on another
  // thread waits and clears this flag after it is set, not before.
  m_bApplicationProcessorStarted.store(true);
  ALogger* logger = GetLogger();
  if (logger != NULL) logger->SetMessageProcessor(own);
  Trace(FW_LOG_APP_PRIM_START, "AApplication::PrimStart()");
  return 0;
}

long AApplication::PrimOpen() {
  Trace(FW_LOG_APP_PRIM_OPEN, "AApplication::PrimOpen()");
  SetStateToOpening();
  InitializeManagedObjects();
  return OpenManagedObjects();
}

long AApplication::PrimClose() {
  NotifyObservers(NOTIFY_APPLICATION_STOPPING, NULL);
  // Must come before CloseManagedObjects, which goes directly to PrimStop when everything is
  // closed already; set afterwards, it would overwrite the state chosen there.
  SetStateToClosing();
  CloseManagedObjects();
  return 0;
}

long AApplication::PrimOnMessageProcessorStarted(AObserverSubject* subject) {
  Trace(FW_LOG_APP_PRIM_ON_MSG_PROC_STARTED, "AApplication::PrimOnMessageProcessorStarted()");
  return OnMessageProcessorStarted(subject);
}

long AApplication::PrimOnMessageProcessorStopped(AObserverSubject* subject) {
  Trace(FW_LOG_APP_PRIM_ON_MSG_PROC_STOPPED, "AApplication::PrimOnMessageProcessorStopped()");
  return OnMessageProcessorStopped(subject);
}

long AApplication::PrimOnManagedObjectOpened(AObserverSubject* subject) {
  Trace(FW_LOG_APP_PRIM_ON_MANAGED_OBJ_OPENED, "AApplication::PrimOnManagedObjectOpened()");
  AManagedObject* object = dynamic_cast<AManagedObject*>(subject);
  if (object != NULL) object->SetOpen(true);
  // With three objects, the first two notices end in 0 and the third finds all open. The flag is
  // set just above because this check reads it.
  if (AreManagedObjectsOpen()) return MakeApplicationRunning();
  return 0;
}

long AApplication::PrimOnManagedObjectClosed(AObserverSubject* subject) {
  Trace(FW_LOG_APP_PRIM_ON_MANAGED_OBJ_CLOSED, "AApplication::PrimOnManagedObjectClosed()");
  AManagedObject* object = dynamic_cast<AManagedObject*>(subject);
  if (object != NULL) object->SetOpen(false);
  // The last object to close leads on to stopping the processors.
  if (AreManagedObjectsClosed()) return PrimStop();
  return 0;
}

long AApplication::PrimOnApplicationStarted(AObserverSubject*) {
  AApplicationState* previous = GetState();
  // Set before the hook, so that OnStarted already sees a running application. If the hook fails,
  // the previous state returns and observers are not told of a start.
  SetStateToRunning();
  const long result = OnStarted();
  if (result != 0) {
    SetState(previous);
    return result;
  }
  NotifyObservers(NOTIFY_APPLICATION_STARTED, NULL);
  return 0;
}

// Hooks --------------------------------------------------------------------

long AApplication::OnOpened() {
  Trace(FW_LOG_APP_ON_OPENED, "AApplication::OnOpened()");
  return 0;
}

long AApplication::OnClose() {
  Trace(FW_LOG_APP_ON_CLOSE, "AApplication::OnClose()");
  return 0;
}

long AApplication::OnMessageProcessorStarting(AObserverSubject*) {
  Trace(FW_LOG_APP_ON_MSG_PROC_STARTING, "AApplication::OnMessageProcessorStarting()");
  return 0;
}

long AApplication::OnMessageProcessorStarted(AObserverSubject*) {
  Trace(FW_LOG_APP_ON_MSG_PROC_STARTED, "AApplication::OnMessageProcessorStarted()");
  return 0;
}

// The subject can be null, since PrimStop calls this before it checks for a processor.
long AApplication::OnMessageProcessorStopping(AObserverSubject*) {
  Trace(FW_LOG_APP_ON_MSG_PROC_STOPPING, "AApplication::OnMessageProcessorStopping()");
  return 0;
}

long AApplication::OnMessageProcessorStopped(AObserverSubject*) {
  Trace(FW_LOG_APP_ON_MSG_PROC_STOPPED, "AApplication::OnMessageProcessorStopped()");
  // This default does more than trace: it completes the stop of a started application, so an
  // override has to set the stopped state too.
  SetStateToStopped();
  return 0;
}

}  // namespace CoreFW
