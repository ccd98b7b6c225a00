/*
 * Forwards Close to the application's PrimClose and returns its result; the application must not
 * be NULL.
 */
#include "CApplicationStoppingState.h"

#include "AApplication.h"

namespace CoreFW {

CApplicationStoppingState::CApplicationStoppingState() : AApplicationState() {}

CApplicationStoppingState::~CApplicationStoppingState() {}

long CApplicationStoppingState::Close(AApplication* application) { return application->PrimClose(); }

}  // namespace CoreFW
