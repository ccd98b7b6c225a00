#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Stopped state.
class ORBELIN_API CApplicationStoppedState : public AApplicationState {
 public:
  CApplicationStoppedState();
  ~CApplicationStoppedState() override;
};

}  // namespace CoreFW
