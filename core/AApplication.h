#pragma once

#include <atomic>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>

#include "AManagedObject.h"
#include "CLogConfiguration.h"
#include "OrbelinExport.h"
#include "platform/FWTime.h"

namespace CoreFW {

class AApplicationState;
class AObserverSubject;
class CMessageProcessor;

/// The abstract base of an application: a managed object that owns the
/// message processor "APP_PROCESSOR" (its AMessageTarget processor), lists
/// its managed objects (in the order added) and the other processors it has
/// seen start (neither owned), and holds the eight state objects of its
/// lifecycle. The state queries compare one atomic pointer and may be called
/// from any thread; the message processors read IsStopped on their workers.
class ORBELIN_API AApplication : public AManagedObject {
  friend class CApplicationUninitializedState;
  friend class CApplicationStoppedState;
  friend class CApplicationStartingState;
  friend class CApplicationOpeningState;
  friend class CApplicationOpenedState;
  friend class CApplicationRunningState;
  friend class CApplicationClosingState;
  friend class CApplicationStoppingState;

 public:
  AApplication(const AApplication&) = delete;
  AApplication& operator=(const AApplication&) = delete;
  ~AApplication() override;

  long HandleMessage(CMessage* message) override;
  long Initialize() override;
  long Open() override;
  long Close() override;
  virtual long Start();
  virtual long Stop();

  bool IsStopped() const { return IsCurrentState(m_pStoppedState); }
  bool IsRunning() const { return IsCurrentState(m_pRunningState); }
  bool IsClosing() const { return IsCurrentState(m_pClosingState); }

  CLogConfiguration* GetLogConfiguration() { return &m_LogConfiguration; }
  const FWTimeB64& GetApplicationRunningTime() const { return m_ApplicationRunningTime; }
  const std::string& GetApplicationTitle() const { return m_strApplicationTitle; }
  void SetApplicationTitle(const std::string& title) { m_strApplicationTitle = title; }
  const std::string& GetApplicationFilePath() const { return m_strApplicationFilePath; }
  void SetApplicationFilePath(const std::string& path) { m_strApplicationFilePath = path; }
  const std::string& GetCurrentLogFolderPath() const { return m_strCurrentLogFolderPath; }
  void SetCurrentLogFolderPath(const std::string& path) { m_strCurrentLogFolderPath = path; }

 protected:
  explicit AApplication(const std::string& name);

  long OnOpened() override;
  long OnClose() override;
  /// The concrete application's work when it becomes running.
  virtual long OnStarted() = 0;
  /// The concrete application's work when it is told to stop.
  virtual long OnStop() = 0;
  virtual long MakeApplicationRunning();
  virtual long CreateManagedObjects();
  virtual long InitializeManagedObjects();
  virtual long OpenManagedObjects();
  virtual long CloseManagedObjects();
  virtual long OnMessageProcessorStarting(AObserverSubject* subject);
  virtual long OnMessageProcessorStarted(AObserverSubject* subject);
  virtual long OnMessageProcessorStopping(AObserverSubject* subject);
  virtual long OnMessageProcessorStopped(AObserverSubject* subject);

  /// Appends; 0.
  long AddManagedObject(AManagedObject* object);
  /// Appends; 0.
  long AddMessageProcessor(CMessageProcessor* processor);
  int GetManagedObjectsCount() const;
  /// Empties the list; with `deleteObjects` each object is deleted first,
  /// front first.
  void ReleaseManagedObjects(bool deleteObjects);
  void ReleaseMessageProcessorList();

  AApplicationState* GetState() const { return m_pCurrentState.load(std::memory_order_acquire); }
  long SetState(AApplicationState* state);
  long SetStateToStopped() { return SetState(m_pStoppedState); }
  long SetStateToStarting() { return SetState(m_pStartingState); }
  long SetStateToOpening() { return SetState(m_pOpeningState); }
  long SetStateToOpened() { return SetState(m_pOpenedState); }
  long SetStateToRunning() { return SetState(m_pRunningState); }
  long SetStateToClosing() { return SetState(m_pClosingState); }
  long SetStateToStopping() { return SetState(m_pStoppingState); }

  /// No listed object is closed.
  bool AreManagedObjectsOpen() const;
  /// No listed object is open.
  bool AreManagedObjectsClosed() const;
  /// No other listed processor runs.
  bool AreMessageProcessorsStopped() const;
  /// Sets the name, makes the eight states and enters Uninitialized.
  void InitializeApplicationStates(const std::string& name);

  /// Detaches the application from everything that could still reach it:
  /// it leaves the observer lists of APP_PROCESSOR, of its managed objects
  /// and of the processors it tracks; its waiting messages are dropped and
  /// the worker is out of its handlers when this returns; APP_PROCESSOR is
  /// unbound from the logger and given back (freed, its worker joined, when
  /// no other application uses it). The destructor does it too, but only a
  /// concrete application's own destructor can do it before the concrete
  /// part goes: each calls it first.
  void ReleaseApplicationProcessor();

  /// A trace line at the info level, when there is a logger.
  void Trace(unsigned long logID, const char* text);

 private:
  AApplication();

  // The lifecycle's steps, called by the state objects that accept them.
  long PrimInitialize();
  long PrimStart();
  long PrimOpen();
  long PrimClose();
  /// Stops APP_PROCESSOR once no other tracked processor runs.
  long PrimStop();
  long PrimOnMessageProcessorStarted(AObserverSubject* subject);
  long PrimOnMessageProcessorStopped(AObserverSubject* subject);
  long PrimOnManagedObjectOpened(AObserverSubject* subject);
  long PrimOnManagedObjectClosed(AObserverSubject* subject);
  long PrimOnApplicationStarted(AObserverSubject* subject);

  /// Stops APP_PROCESSOR, first taking it from the logger so that no entry
  /// is posted to a stopped processor.
  void StopApplicationProcessor(CMessageProcessor* processor);
  /// Drops a processor from the tracked list; true when it was there.
  bool RemoveMessageProcessor(CMessageProcessor* processor);
  std::list<AManagedObject*> CopyManagedObjects() const;

  bool IsCurrentState(const AApplicationState* state) const {
    return state != NULL && m_pCurrentState.load(std::memory_order_acquire) == state;
  }
  void ReleaseApplicationStates();

  // Both lists are read on processor threads while the caller's thread may
  // change them.
  mutable std::mutex m_ListLock;
  // Serialises the lifecycle's commands and the state changes of the
  // notifications; re-entrant, since a step may lead to another on the same
  // thread. Never held while waiting for another thread.
  std::recursive_mutex m_LifecycleLock;
  // APP_PROCESSOR has a worker that will report its stop.
  std::atomic<bool> m_bApplicationProcessorStarted;
  // APP_PROCESSOR as this application took it from the registry; the
  // destructor gives back only that one (not a processor set from outside).
  CMessageProcessor* m_pTakenApplicationProcessor;
  std::list<AManagedObject*> m_ManagedObjectList;
  std::list<CMessageProcessor*> m_MessageProcessorList;

  std::atomic<AApplicationState*> m_pCurrentState;
  AApplicationState* m_pUninitializedState;
  AApplicationState* m_pStoppedState;
  AApplicationState* m_pStartingState;
  AApplicationState* m_pOpeningState;
  AApplicationState* m_pOpenedState;
  AApplicationState* m_pRunningState;
  AApplicationState* m_pClosingState;
  AApplicationState* m_pStoppingState;
  std::string m_strApplicationFilePath;
  FWTimeB64 m_ApplicationRunningTime;
  std::string m_strApplicationTitle;
  CLogConfiguration m_LogConfiguration;
  std::string m_strCurrentLogFolderPath;
};

}  // namespace CoreFW
