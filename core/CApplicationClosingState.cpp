#include "CApplicationClosingState.h"

namespace CoreFW {

CApplicationClosingState::CApplicationClosingState() : AApplicationState() {}

CApplicationClosingState::~CApplicationClosingState() {}

}  // namespace CoreFW
