/*
 * Forwards the two events accepted while closing to the application's Prim methods and returns
 * their results unchanged. The application pointer is used unchecked, so it must not be NULL.
 */
#include "CApplicationClosingState.h"

#include "AApplication.h"

namespace CoreFW {

CApplicationClosingState::CApplicationClosingState() : AApplicationState() {}

CApplicationClosingState::~CApplicationClosingState() {}

long CApplicationClosingState::OnManagedObjectClosed(AApplication* application, AObserverSubject* subject) {
  return application->PrimOnManagedObjectClosed(subject);
}

long CApplicationClosingState::OnMessageProcessorStopped(AApplication* application, AObserverSubject* subject) {
  return application->PrimOnMessageProcessorStopped(subject);
}

}  // namespace CoreFW
