#pragma once

#include <map>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// Stand-in for a platform mutex handle: recursive, owner-tracked, and shared
/// between processes when it has a name. Made only through Create.
///
/// Which thread holds the mutex is kept by each process for itself: another
/// process, a forked child or a process in another PID namespace is never
/// taken for the holder. A forked child holds none of the named mutexes and
/// counts as one more process with each name open.
class FWPlatformMutex {
 public:
  // Creation error codes, in the roles the framework gives them.
  static const unsigned long ERROR_CODE_SUCCESS = 0;
  static const unsigned long ERROR_CODE_INVALID_HANDLE = 6;
  static const unsigned long ERROR_CODE_ALREADY_EXISTS = 183;

  /// Creates the unnamed mutex or creates/opens the named one. Gives NULL and
  /// ERROR_CODE_INVALID_HANDLE when it cannot; ERROR_CODE_ALREADY_EXISTS when
  /// a mutex of that name was opened rather than created.
  static FWPlatformMutex* Create(const std::string& name, unsigned long& error);

  ~FWPlatformMutex();
  FWPlatformMutex(const FWPlatformMutex&) = delete;
  FWPlatformMutex& operator=(const FWPlatformMutex&) = delete;

  /// Waits without time-out; true only when acquired cleanly (a mutex whose
  /// owner died is acquired, made consistent, and reported as false).
  bool Wait();
  /// True only when the calling thread held the mutex.
  bool Release();

  /// The object name the mutex has in the system, "" when unnamed.
  static std::string SystemName(const std::string& name);

 private:
  struct Region;
  struct Local;
  typedef std::map<std::string, Local*> LocalMap;
  explicit FWPlatformMutex(Local* local);
  static Local* OpenNamed(const std::string& systemName, unsigned long& error);
  static LocalMap& OpenMappings();
  // Fork handlers, registered once per process.
  static void ForkPrepare();
  static void ForkParent();
  static void ForkChild();
  static bool CountChild(Local* local);
  static void CloseNamed(Local* local);

  Local* m_pLocal;  // shared by this process's handles on one name
};

}  // namespace CoreFW
