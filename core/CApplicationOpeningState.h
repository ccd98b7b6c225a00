#pragma once

#include "AApplicationState.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The application's Opening state; accepts OnManagedObjectOpened.
class ORBELIN_API CApplicationOpeningState : public AApplicationState {
 public:
  CApplicationOpeningState();
  ~CApplicationOpeningState() override;
  long OnManagedObjectOpened(AApplication* application, AObserverSubject* subject) override;
};

}  // namespace CoreFW
