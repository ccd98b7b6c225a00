/*
 * Forwards Start to the application's PrimStart and returns its result; the application must not
 * be NULL.
 */
#include "CApplicationStoppedState.h"

#include "AApplication.h"

namespace CoreFW {

CApplicationStoppedState::CApplicationStoppedState() : AApplicationState() {}

CApplicationStoppedState::~CApplicationStoppedState() {}

long CApplicationStoppedState::Start(AApplication* application) { return application->PrimStart(); }

}  // namespace CoreFW
