/*
 * Declares the state that handles the closing phase's two events.
 */
#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Closing state; accepts OnManagedObjectClosed, OnMessageProcessorStopped.
class ORBELIN_API CApplicationClosingState : public AApplicationState {
 public:
  CApplicationClosingState();
  ~CApplicationClosingState() override;
  // Each override receives the application as an argument, so this class needs no link to it.
  long OnManagedObjectClosed(AApplication* application, AObserverSubject* subject) override;
  long OnMessageProcessorStopped(AApplication* application, AObserverSubject* subject) override;
};

}  // namespace CoreFW
