#include "CApplicationOpenedState.h"

namespace CoreFW {

CApplicationOpenedState::CApplicationOpenedState() : AApplicationState() {}

CApplicationOpenedState::~CApplicationOpenedState() {}

}  // namespace CoreFW
