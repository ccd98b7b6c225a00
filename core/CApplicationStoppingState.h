#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Stopping state.
class ORBELIN_API CApplicationStoppingState : public AApplicationState {
 public:
  CApplicationStoppingState();
  ~CApplicationStoppingState() override;
};

}  // namespace CoreFW
