#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Opened state; accepts OnApplicationStarted.
class ORBELIN_API CApplicationOpenedState : public AApplicationState {
 public:
  CApplicationOpenedState();
  ~CApplicationOpenedState() override;
  long OnApplicationStarted(AApplication* application, AObserverSubject* subject) override;
};

}  // namespace CoreFW
