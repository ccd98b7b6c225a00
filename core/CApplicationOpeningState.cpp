/*
 * Passes each managed object's opened event on to the application's PrimOnManagedObjectOpened and
 * returns its result; application must not be NULL.
 */
#include "CApplicationOpeningState.h"

#include "AApplication.h"

namespace CoreFW {

CApplicationOpeningState::CApplicationOpeningState() : AApplicationState() {}

CApplicationOpeningState::~CApplicationOpeningState() {}

long CApplicationOpeningState::OnManagedObjectOpened(AApplication* application, AObserverSubject* subject) {
  return application->PrimOnManagedObjectOpened(subject);
}

}  // namespace CoreFW
