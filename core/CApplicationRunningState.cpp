/*
 * Defines only construction and destruction, as this state overrides no event.
 */
#include "CApplicationRunningState.h"

namespace CoreFW {

CApplicationRunningState::CApplicationRunningState() : AApplicationState() {}

CApplicationRunningState::~CApplicationRunningState() {}

}  // namespace CoreFW
