#pragma once

#include "OrbelinExport.h"

namespace CoreFW {

class AApplication;
class AObserverSubject;

// The application's lifecycle in one table, as the eight state classes
// (CApplication<State>State) and AApplication's steps carry it out. A state
// accepts only the commands and events of its rows; any other is refused by
// this base class: an error line under FW_LOG_APP_STATE_INVALID_<what>, the
// code FW_ERR_APP_STATE_<what>, and the state stays. Commands run on the
// caller's thread. Events are notifications that AApplication::HandleMessage
// takes on the worker of the application's processor APP_PROCESSOR.
//
//  state         | command or event           | step (AApplication::)         | next state
//  --------------+----------------------------+-------------------------------+---------------------------------------
//  Uninitialized | Initialize                 | PrimInitialize            (1) | Stopped; stays on a failure
//  Stopped       | Start                      | PrimStart                 (2) | Starting; Stopped if no worker starts
//  Starting      | OnMessageProcessorStarted  | PrimOnMessageProcessorStarted | Starting (the hook runs, nothing else)
//  Starting      | Open                       | PrimOpen                  (3) | Opening; Opened without managed objects
//  Opening       | OnManagedObjectOpened      | PrimOnManagedObjectOpened (4) | Opening; Opened once all are open
//  Opened        | OnApplicationStarted       | PrimOnApplicationStarted  (5) | Running; Opened if OnStarted fails
//  Running       | (nothing)                  |                               |
//  any state     | AApplication::Stop         | OnStop, the application's (6) | Stopping
//  Stopping      | Close                      | PrimClose                 (7) | Closing
//  Closing       | OnManagedObjectClosed      | PrimOnManagedObjectClosed (8) | Closing, and PrimStop once all closed
//  Closing       | OnMessageProcessorStopped  | PrimOnMessageProcessorStopped | Stopped (the hook OnMessage-
//                |                            |                           (9) | ProcessorStopped sets it)
//
// The steps:
//  1. Takes APP_PROCESSOR from the processor registry (none: FW_ERR_APP_STATE_INITIALIZE), gives it the logger,
//     runs CreateManagedObjects (a failure returns its code, the state stays Uninitialized).
//  2. Takes APP_PROCESSOR again when it was released (none: FW_ERR_APP_STATE_START, still Stopped); Starting;
//     hook OnMessageProcessorStarting; observes the processor's started and stopped notifications and starts its
//     worker (failing: Stopped and FW_ERR_APP_STATE_START); from now on the logger posts its entries to
//     APP_PROCESSOR.
//  3. Opening; posts CMD_MANAGED_OBJECT_INITIALIZE to every managed object, then CMD_MANAGED_OBJECT_OPEN to each,
//     in the order added, observing their opened notifications. With no managed object: MakeApplicationRunning at
//     once.
//  4. Marks the object open; when none is closed, MakeApplicationRunning: Opened, and EVENT_APPLICATION_STARTED
//     posted to the application itself.
//  5. Running, then the application's OnStarted; on success NOTIFY_APPLICATION_STARTED to the observers.
//  6. Not a state's command (AApplicationState::Stop is refused in every state and AApplication::Stop does not
//     ask it): Stopping from whatever state, then the application's own OnStop. Close comes next, from the
//     caller (Stop, then Close) or from OnStop.
//  7. NOTIFY_APPLICATION_STOPPING to the observers; Closing; posts CMD_MANAGED_OBJECT_CLOSE to every managed
//     object, last added first, observing their closed notifications. With no managed object: PrimStop at once.
//  8. Marks the object closed; when none is open, PrimStop: hook OnMessageProcessorStopping, then without
//     APP_PROCESSOR (never initialised) Uninitialized; with its worker never started, Stopped; otherwise, when no
//     other processor the application saw start still runs, APP_PROCESSOR is taken from the logger and stopped,
//     and the state waits in Closing for row 9. (Whatever the state, HandleMessage also stops APP_PROCESSOR
//     when the last of those other processors reports its stop.)
//  9. APP_PROCESSOR's worker reported its stop: hook OnMessageProcessorStopped, which sets Stopped.

/// One state of an application's lifecycle (the table above). The base
/// rejects every command and event: it logs an error line to the
/// application's logger (when it has one) and returns the operation's error
/// code. A concrete state overrides what it accepts.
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
