/*
 * Refuses a lifecycle command or event for a state that does not accept it. The ten handlers
 * differ in the log ID, text and error code they pass to Reject, which logs the line and hands the
 * code back. A state class accepts an operation by overriding its handler; one it leaves alone
 * ends here, with the application's state untouched. The class has no fields, so the application
 * arrives with each call.
 */
#include "AApplicationState.h"

#include <cstddef>

#include "AApplication.h"
#include "ALogger.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"

namespace CoreFW {

namespace {

// Without an application or a logger the line is dropped but the code is still returned, so
// callers must go by the result, not the log. The text goes through "%s" so that a percent sign in
// it is not read as a format.
long Reject(AApplication* application, unsigned long logID, const char* text, long code) {
  ALogger* logger = application == NULL ? NULL : application->GetLogger();
  if (logger != NULL) logger->LogMessage(logID, LOG_LEVEL_ERR, "%s", text);
  return code;
}

}  // namespace

AApplicationState::AApplicationState() {}

AApplicationState::~AApplicationState() {}

long AApplicationState::Initialize(AApplication* application) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_INITIALIZE,
                "AApplicationState::Initialize():ERR\tInvalid Command For State", FW_ERR_APP_STATE_INITIALIZE);
}

long AApplicationState::Start(AApplication* application) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_START,
                "AApplicationState::Start():ERR\tInvalid Command For State", FW_ERR_APP_STATE_START);
}

long AApplicationState::Open(AApplication* application) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_OPEN, "AApplicationState::Open():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_OPEN);
}

// Only Stopping accepts Close, so closing a running application directly is refused here; Stop has
// to come first.
long AApplicationState::Close(AApplication* application) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_CLOSE,
                "AApplicationState::Close():ERR\tInvalid Command For State", FW_ERR_APP_STATE_CLOSE);
}

long AApplicationState::Stop(AApplication* application) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_STOP, "AApplicationState::Stop():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_STOP);
}

long AApplicationState::OnMessageProcessorStarted(AApplication* application, AObserverSubject*) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_MSG_PROC_STARTED,
                "AApplicationState::OnMessageProcessorStarted():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MSG_PROC_STARTED);
}

long AApplicationState::OnMessageProcessorStopped(AApplication* application, AObserverSubject*) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_MSG_PROC_STOPPED,
                "AApplicationState::OnMessageProcessorStopped():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MSG_PROC_STOPPED);
}

// An object that reports its opening after Stop has moved the state from Opening to Stopping ends
// here: PrimOnManagedObjectOpened does not run, so this notification does not mark it open.
long AApplicationState::OnManagedObjectOpened(AApplication* application, AObserverSubject*) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_MANAGED_OBJ_OPENED,
                "AApplicationState::OnManagedObjectOpened():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MANAGED_OBJ_OPENED);
}

long AApplicationState::OnManagedObjectClosed(AApplication* application, AObserverSubject*) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_MANAGED_OBJ_CLOSED,
                "AApplicationState::OnManagedObjectClosed():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MANAGED_OBJ_CLOSED);
}

long AApplicationState::OnApplicationStarted(AApplication* application, AObserverSubject*) {
  return Reject(application, FW_LOG_APP_STATE_INVALID_APP_STARTED,
                "AApplicationState::OnApplicationStarted():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_APP_STARTED);
}

}  // namespace CoreFW
