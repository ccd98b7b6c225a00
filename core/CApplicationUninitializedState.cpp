#include "CApplicationUninitializedState.h"

namespace CoreFW {

CApplicationUninitializedState::CApplicationUninitializedState() : AApplicationState() {}

CApplicationUninitializedState::~CApplicationUninitializedState() {}

}  // namespace CoreFW
