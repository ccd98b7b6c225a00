/*
 * Forwards Open and the processor-started event to the matching Prim methods of the application,
 * which must not be NULL, and returns their results unchanged.
 */
#include "CApplicationStartingState.h"

#include "AApplication.h"

namespace CoreFW {

CApplicationStartingState::CApplicationStartingState() : AApplicationState() {}

CApplicationStartingState::~CApplicationStartingState() {}

long CApplicationStartingState::Open(AApplication* application) { return application->PrimOpen(); }

long CApplicationStartingState::OnMessageProcessorStarted(AApplication* application, AObserverSubject* subject) {
  return application->PrimOnMessageProcessorStarted(subject);
}

}  // namespace CoreFW
