/*
 * Supplies the default answer of a lifecycle state, which is refusal. Each command or event
 * handler passes its own log ID, text and error code to Reject, which logs the line when a logger
 * can be reached and hands the code back. A state class that overrides only some handlers
 * therefore refuses the rest without further code. The state object has no fields, and the
 * application is used here only to find its logger.
 */
#include "AApplicationState.h"

#include <cstddef>

#include "AApplication.h"
#include "ALogger.h"
#include "FWErrorCodes.h"

namespace CoreFW {

namespace {

// Returns `code` whether or not the line could be logged: a NULL application, or one without a
// logger, only loses the log line. The result of LogMessage is dropped, so a logging failure
// cannot replace the refusal code.
long Reject(AApplication* application, unsigned long logID, const char* text, long code) {
  ALogger* logger = application == NULL ? NULL : application->GetLogger();
  // The text goes through "%s" so that a percent sign in it would be printed, not read as a
  // format.
  if (logger != NULL) logger->LogMessage(logID, LOG_LEVEL_ERR, "%s", text);
  return code;
}

}  // namespace

AApplicationState::AApplicationState() {}

AApplicationState::~AApplicationState() {}

long AApplicationState::Initialize(AApplication* application) {
  return Reject(application, 0xFF040001, "AApplicationState::Initialize():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_INITIALIZE);
}

long AApplicationState::Start(AApplication* application) {
  return Reject(application, 0xFF040002, "AApplicationState::Start():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_START);
}

long AApplicationState::Open(AApplication* application) {
  return Reject(application, 0xFF040003, "AApplicationState::Open():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_OPEN);
}

long AApplicationState::Close(AApplication* application) {
  return Reject(application, 0xFF040004, "AApplicationState::Close():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_CLOSE);
}

long AApplicationState::Stop(AApplication* application) {
  return Reject(application, 0xFF040005, "AApplicationState::Stop():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_STOP);
}

// The subject is left unnamed because the refusal is the same whoever sent the event.
long AApplicationState::OnMessageProcessorStarted(AApplication* application, AObserverSubject*) {
  return Reject(application, 0xFF040006,
                "AApplicationState::OnMessageProcessorStarted():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MSG_PROC_STARTED);
}

long AApplicationState::OnMessageProcessorStopped(AApplication* application, AObserverSubject*) {
  return Reject(application, 0xFF040007,
                "AApplicationState::OnMessageProcessorStopped():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MSG_PROC_STOPPED);
}

long AApplicationState::OnManagedObjectOpened(AApplication* application, AObserverSubject*) {
  return Reject(application, 0xFF040008, "AApplicationState::OnManagedObjectOpened():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MANAGED_OBJ_OPENED);
}

long AApplicationState::OnManagedObjectClosed(AApplication* application, AObserverSubject*) {
  return Reject(application, 0xFF040009, "AApplicationState::OnManagedObjectClosed():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_MANAGED_OBJ_CLOSED);
}

long AApplicationState::OnApplicationStarted(AApplication* application, AObserverSubject*) {
  return Reject(application, 0xFF04000A, "AApplicationState::OnApplicationStarted():ERR\tInvalid Command For State",
                FW_ERR_APP_STATE_APP_STARTED);
}

}  // namespace CoreFW
