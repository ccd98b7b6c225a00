#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

class FWPlatformMutex;

/// A re-entrant mutex; with a name it is shared by every process that opens
/// that name. Created readable and writable by its owner only.
class ORBELIN_API FWMutex {
 public:
  FWMutex();
  explicit FWMutex(const std::string& name);
  virtual ~FWMutex();

  unsigned long GetMutexCreationErrorCode() const;
  /// True when a mutex of that name existed before and was opened.
  bool IsMutexAlreadyExist() const;
  bool IsMutexCreated() const;
  /// Waits without time-out; true only when the mutex was acquired cleanly.
  bool Lock() const;
  /// True only when there is a mutex and the calling thread held it.
  bool Unlock() const;

 private:
  FWMutex(const FWMutex&);
  FWMutex& operator=(const FWMutex&);

  FWPlatformMutex* m_hMutex;
  unsigned long m_ulMutexCreationErrorCode;
};

}  // namespace CoreFW
