#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Opened state.
class ORBELIN_API CApplicationOpenedState : public AApplicationState {
 public:
  CApplicationOpenedState();
  ~CApplicationOpenedState() override;
};

}  // namespace CoreFW
