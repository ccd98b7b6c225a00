#include "CApplicationStoppingState.h"

namespace CoreFW {

CApplicationStoppingState::CApplicationStoppingState() : AApplicationState() {}

CApplicationStoppingState::~CApplicationStoppingState() {}

}  // namespace CoreFW
