#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Uninitialized state; accepts Initialize.
class ORBELIN_API CApplicationUninitializedState : public AApplicationState {
 public:
  CApplicationUninitializedState();
  ~CApplicationUninitializedState() override;
  long Initialize(AApplication* application) override;
};

}  // namespace CoreFW
