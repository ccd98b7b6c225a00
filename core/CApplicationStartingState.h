#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Starting state.
class ORBELIN_API CApplicationStartingState : public AApplicationState {
 public:
  CApplicationStartingState();
  ~CApplicationStartingState() override;
};

}  // namespace CoreFW
