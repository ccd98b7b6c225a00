#include "CApplicationStoppedState.h"

namespace CoreFW {

CApplicationStoppedState::CApplicationStoppedState() : AApplicationState() {}

CApplicationStoppedState::~CApplicationStoppedState() {}

}  // namespace CoreFW
