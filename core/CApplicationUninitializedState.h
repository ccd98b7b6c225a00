#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Uninitialized state.
class ORBELIN_API CApplicationUninitializedState : public AApplicationState {
 public:
  CApplicationUninitializedState();
  ~CApplicationUninitializedState() override;
};

}  // namespace CoreFW
