#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Running state.
class ORBELIN_API CApplicationRunningState : public AApplicationState {
 public:
  CApplicationRunningState();
  ~CApplicationRunningState() override;
};

}  // namespace CoreFW
