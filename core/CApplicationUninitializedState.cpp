/*
 * Forwards Initialize to the application's PrimInitialize and returns its result unchanged; the
 * application pointer must not be NULL.
 */
#include "CApplicationUninitializedState.h"

#include "AApplication.h"

namespace CoreFW {

CApplicationUninitializedState::CApplicationUninitializedState() : AApplicationState() {}

CApplicationUninitializedState::~CApplicationUninitializedState() {}

long CApplicationUninitializedState::Initialize(AApplication* application) { return application->PrimInitialize(); }

}  // namespace CoreFW
