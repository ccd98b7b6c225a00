#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Stopping state; accepts Close.
class ORBELIN_API CApplicationStoppingState : public AApplicationState {
 public:
  CApplicationStoppingState();
  ~CApplicationStoppingState() override;
  long Close(AApplication* application) override;
};

}  // namespace CoreFW
