#include "CApplicationOpeningState.h"

namespace CoreFW {

CApplicationOpeningState::CApplicationOpeningState() : AApplicationState() {}

CApplicationOpeningState::~CApplicationOpeningState() {}

}  // namespace CoreFW
