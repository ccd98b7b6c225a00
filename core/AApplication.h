#pragma once

#include <atomic>
#include <cstddef>
#include <list>
#include <string>

#include "AManagedObject.h"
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
  int GetManagedObjectsCount() const { return static_cast<int>(m_ManagedObjectList.size()); }
  /// Empties the list; with `deleteObjects` each object is deleted first,
  /// front first.
  void ReleaseManagedObjects(bool deleteObjects);
  void ReleaseMessageProcessorList() { m_MessageProcessorList.clear(); }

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

  /// A trace line at the info level, when there is a logger.
  void Trace(unsigned long logID, const char* text);

 private:
  AApplication();

  /// Stops APP_PROCESSOR once no other tracked processor runs.
  long PrimStop();

  bool IsCurrentState(const AApplicationState* state) const {
    return state != NULL && m_pCurrentState.load(std::memory_order_acquire) == state;
  }
  void ReleaseApplicationStates();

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
  std::string m_strCurrentLogFolderPath;
};

}  // namespace CoreFW
