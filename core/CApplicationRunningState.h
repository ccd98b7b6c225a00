#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Running state; accepts nothing.
class ORBELIN_API CApplicationRunningState : public AApplicationState {
 public:
  CApplicationRunningState();
  ~CApplicationRunningState() override;
};

}  // namespace CoreFW
