#pragma once

#include "OrbelinExport.h"

namespace CoreFW {

class AApplication;
class AObserverSubject;

/// One state of an application's lifecycle. The base rejects every command
/// and event: it logs an error line to the application's logger (when it has
/// one) and returns the operation's error code. A concrete state overrides
/// what it accepts.
class ORBELIN_API AApplicationState {
 public:
  AApplicationState();
  AApplicationState(const AApplicationState&) = delete;
  AApplicationState& operator=(const AApplicationState&) = delete;
  virtual ~AApplicationState();

  virtual long Initialize(AApplication* application);
  virtual long Start(AApplication* application);
  virtual long Open(AApplication* application);
  virtual long Close(AApplication* application);
  virtual long Stop(AApplication* application);
  virtual long OnMessageProcessorStarted(AApplication* application, AObserverSubject* subject);
  virtual long OnMessageProcessorStopped(AApplication* application, AObserverSubject* subject);
  virtual long OnManagedObjectOpened(AApplication* application, AObserverSubject* subject);
  virtual long OnManagedObjectClosed(AApplication* application, AObserverSubject* subject);
  virtual long OnApplicationStarted(AApplication* application, AObserverSubject* subject);
};

}  // namespace CoreFW
