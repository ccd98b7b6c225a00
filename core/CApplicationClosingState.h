#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Closing state.
class ORBELIN_API CApplicationClosingState : public AApplicationState {
 public:
  CApplicationClosingState();
  ~CApplicationClosingState() override;
};

}  // namespace CoreFW
