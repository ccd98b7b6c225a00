#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Stopped state; accepts Start.
class ORBELIN_API CApplicationStoppedState : public AApplicationState {
 public:
  CApplicationStoppedState();
  ~CApplicationStoppedState() override;
  long Start(AApplication* application) override;
};

}  // namespace CoreFW
