/*
 * Passes the started event on to the application's PrimOnApplicationStarted and returns its
 * result; the application must not be NULL.
 */
#include "CApplicationOpenedState.h"

#include "AApplication.h"

namespace CoreFW {

CApplicationOpenedState::CApplicationOpenedState() : AApplicationState() {}

CApplicationOpenedState::~CApplicationOpenedState() {}

long CApplicationOpenedState::OnApplicationStarted(AApplication* application, AObserverSubject* subject) {
  return application->PrimOnApplicationStarted(subject);
}

}  // namespace CoreFW
