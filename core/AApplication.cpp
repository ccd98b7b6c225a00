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
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "FWMessageIDs.h"

namespace CoreFW {

namespace {

// Posts a message without data to `handler`; a refused message is given back.
void PostTo(AMessageHandler* handler, long messageID, _EnumMessageType type, AMessageHandler* messageHandler) {
  CMessage* message = CMessage::GetAvailable(messageID, type, messageHandler, NULL, NULL);
  if (message == NULL) return;
  if (handler->PostMsg(message) != 0) message->Release();
}

}  // namespace

AApplication::AApplication()
    : AManagedObject(),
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

AApplication::AApplication(const std::string& name) : AApplication() { InitializeApplicationStates(name); }

AApplication::~AApplication() {
  ReleaseManagedObjects(false);
  ReleaseApplicationStates();
}

void AApplication::InitializeApplicationStates(const std::string& name) {
  SetResourceName(name);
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
  m_pCurrentState.store(NULL, std::memory_order_release);
  AApplicationState** states[] = {&m_pUninitializedState, &m_pStoppedState, &m_pStartingState, &m_pOpeningState,
                                  &m_pOpenedState,        &m_pRunningState, &m_pClosingState,  &m_pStoppingState};
  for (AApplicationState** state : states) {
    delete *state;
    *state = NULL;
  }
}

long AApplication::SetState(AApplicationState* state) {
  m_pCurrentState.store(state, std::memory_order_release);
  return 0;
}

void AApplication::Trace(unsigned long logID, const char* text) {
  ALogger* logger = GetLogger();
  if (logger != NULL) logger->LogMessage(logID, LOG_LEVEL_INFO, "%s", text);
}

// Commands -----------------------------------------------------------------

long AApplication::Initialize() {
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Initialize(this);
}

long AApplication::Start() {
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Start(this);
}

long AApplication::Open() {
  Trace(0xFF050012, "AApplication::Open()");
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Open(this);
}

long AApplication::Close() {
  Trace(0xFF050002, "AApplication::Close()");
  AApplicationState* state = GetState();
  return state == NULL ? 0 : state->Close(this);
}

long AApplication::Stop() {
  Trace(0xFF050001, "AApplication::Stop()");
  SetStateToStopping();
  return OnStop();
}

long AApplication::HandleMessage(CMessage* message) {
  if (message == NULL) return 0;
  const long messageID = message->GetMessageID();
  ALogger* logger = GetLogger();
  if (logger != NULL) {
    std::string name = CKvCoreMessageDefinition::GetMessageMapString(messageID);
    logger->LogMessage(0xFF05000F, LOG_LEVEL_INFO, "AApplication::HandleMessage(): 0x%08x, %s",
                       static_cast<unsigned int>(messageID), name.c_str());
  }
  AApplicationState* state = GetState();
  AMessageSource* source = message->GetMessageSource();
  AObserverSubject* subject = dynamic_cast<AObserverSubject*>(source);
  CMessageProcessor* own = GetMessageProcessor();
  CMessageProcessor* notifier = dynamic_cast<CMessageProcessor*>(source);
  if (messageID == NOTIFY_MANAGED_OBJECT_OPENED) {
    if (state != NULL) return state->OnManagedObjectOpened(this, subject);
  } else if (messageID == EVENT_APPLICATION_STARTED) {
    if (state != NULL) return state->OnApplicationStarted(this, subject);
  } else if (messageID == NOTIFY_MESSAGE_PROCESSOR_STARTED) {
    if (notifier != NULL && notifier == own) {
      if (state != NULL) return state->OnMessageProcessorStarted(this, subject);
    } else if (notifier != NULL) {
      AddMessageProcessor(notifier);
    }
  } else if (messageID == NOTIFY_MESSAGE_PROCESSOR_STOPPED) {
    if (notifier != NULL && notifier == own) {
      if (state != NULL) return state->OnMessageProcessorStopped(this, subject);
    } else if (own != NULL && AreMessageProcessorsStopped()) {
      own->Stop();
    }
  } else if (messageID == NOTIFY_MANAGED_OBJECT_CLOSED) {
    if (state != NULL) return state->OnManagedObjectClosed(this, subject);
  } else if (messageID == EVENT_FAILURE) {
    NotifyObservers(NOTIFY_FAILURE, NULL);
  } else if (messageID == EVENT_EXCEPTION) {
    NotifyObservers(NOTIFY_EXCEPTION, message->GetMessageData());
  } else if (logger != NULL) {
    logger->LogMessage(0xFF05000E, LOG_LEVEL_ERR, "AApplication::HandleMessage():ERR\tUnknown Message Of ID: 0x%08x ",
                       static_cast<unsigned int>(messageID));
  }
  return 0;
}

// Managed objects and processors ---------------------------------------------

long AApplication::AddManagedObject(AManagedObject* object) {
  m_ManagedObjectList.push_back(object);
  return 0;
}

long AApplication::AddMessageProcessor(CMessageProcessor* processor) {
  m_MessageProcessorList.push_back(processor);
  return 0;
}

void AApplication::ReleaseManagedObjects(bool deleteObjects) {
  if (deleteObjects) {
    for (std::list<AManagedObject*>::iterator it = m_ManagedObjectList.begin(); it != m_ManagedObjectList.end(); ++it) {
      delete *it;
    }
  }
  m_ManagedObjectList.clear();
}

bool AApplication::AreManagedObjectsOpen() const {
  for (std::list<AManagedObject*>::const_iterator it = m_ManagedObjectList.begin(); it != m_ManagedObjectList.end();
       ++it) {
    if (*it != NULL && !(*it)->IsOpen()) return false;
  }
  return true;
}

bool AApplication::AreManagedObjectsClosed() const {
  for (std::list<AManagedObject*>::const_iterator it = m_ManagedObjectList.begin(); it != m_ManagedObjectList.end();
       ++it) {
    if (*it != NULL && (*it)->IsOpen()) return false;
  }
  return true;
}

bool AApplication::AreMessageProcessorsStopped() const {
  for (std::list<CMessageProcessor*>::const_iterator it = m_MessageProcessorList.begin();
       it != m_MessageProcessorList.end(); ++it) {
    if (*it != NULL && (*it)->IsRunning()) return false;
  }
  return true;
}

long AApplication::MakeApplicationRunning() {
  Trace(0xFF050005, "AApplication::MakeApplicationRunning()");
  SetStateToOpened();
  PostTo(this, EVENT_APPLICATION_STARTED, MESSAGE_TYPE_EVENT, this);
  return 0;
}

long AApplication::CreateManagedObjects() {
  Trace(0xFF050004, "AApplication::CreateManagedObjects");
  return 0;
}

long AApplication::InitializeManagedObjects() {
  Trace(0xFF050006, "AApplication::InitializeManagedObjects()");
  for (std::list<AManagedObject*>::iterator it = m_ManagedObjectList.begin(); it != m_ManagedObjectList.end(); ++it) {
    PostTo(*it, CMD_MANAGED_OBJECT_INITIALIZE, MESSAGE_TYPE_COMMAND, *it);
  }
  return 0;
}

long AApplication::OpenManagedObjects() {
  Trace(0xFF050007, "AApplication::OpenManagedObjects()");
  if (m_ManagedObjectList.empty()) return MakeApplicationRunning();
  for (std::list<AManagedObject*>::iterator it = m_ManagedObjectList.begin(); it != m_ManagedObjectList.end(); ++it) {
    (*it)->RegisterObserver(this, NOTIFY_MANAGED_OBJECT_OPENED);
    PostTo(*it, CMD_MANAGED_OBJECT_OPEN, MESSAGE_TYPE_COMMAND, *it);
  }
  return 0;
}

long AApplication::CloseManagedObjects() {
  if (m_ManagedObjectList.empty()) return PrimStop();
  for (std::list<AManagedObject*>::reverse_iterator it = m_ManagedObjectList.rbegin(); it != m_ManagedObjectList.rend();
       ++it) {
    (*it)->RegisterObserver(this, NOTIFY_MANAGED_OBJECT_CLOSED);
    PostTo(*it, CMD_MANAGED_OBJECT_CLOSE, MESSAGE_TYPE_COMMAND, *it);
  }
  return 0;
}

long AApplication::PrimStop() {
  CMessageProcessor* own = GetMessageProcessor();
  OnMessageProcessorStopping(own);
  if (own != NULL && AreMessageProcessorsStopped()) own->Stop();
  return 0;
}

// Hooks --------------------------------------------------------------------

long AApplication::OnOpened() {
  Trace(0xFF050011, "AApplication::OnOpened()");
  return 0;
}

long AApplication::OnClose() {
  Trace(0xFF050010, "AApplication::OnClose()");
  return 0;
}

long AApplication::OnMessageProcessorStarting(AObserverSubject*) {
  Trace(0xFF050014, "AApplication::OnMessageProcessorStarting()");
  return 0;
}

long AApplication::OnMessageProcessorStarted(AObserverSubject*) {
  Trace(0xFF050013, "AApplication::OnMessageProcessorStarted()");
  return 0;
}

long AApplication::OnMessageProcessorStopping(AObserverSubject*) {
  Trace(0xFF050016, "AApplication::OnMessageProcessorStopping()");
  return 0;
}

long AApplication::OnMessageProcessorStopped(AObserverSubject*) {
  Trace(0xFF050015, "AApplication::OnMessageProcessorStopped()");
  SetStateToStopped();
  return 0;
}

}  // namespace CoreFW
