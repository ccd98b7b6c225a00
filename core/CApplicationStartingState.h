#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Starting state; accepts Open, OnMessageProcessorStarted.
class ORBELIN_API CApplicationStartingState : public AApplicationState {
 public:
  CApplicationStartingState();
  ~CApplicationStartingState() override;
  long Open(AApplication* application) override;
  long OnMessageProcessorStarted(AApplication* application, AObserverSubject* subject) override;
};

}  // namespace CoreFW
