#include "CApplicationStartingState.h"

namespace CoreFW {

CApplicationStartingState::CApplicationStartingState() : AApplicationState() {}

CApplicationStartingState::~CApplicationStartingState() {}

}  // namespace CoreFW
