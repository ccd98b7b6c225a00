#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Opening state.
class ORBELIN_API CApplicationOpeningState : public AApplicationState {
 public:
  CApplicationOpeningState();
  ~CApplicationOpeningState() override;
};

}  // namespace CoreFW
