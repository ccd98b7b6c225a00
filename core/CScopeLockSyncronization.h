#pragma once

#include <cstddef>

#include "ASyncronizationClass.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// Holds a lock for the length of a block; a NULL lock is neither taken nor
/// given back.
class ORBELIN_API CScopeLockSyncronization {
 public:
  // Inline: every pool operation takes its lock through a guard.
  explicit CScopeLockSyncronization(ASyncronizationClass* lock) : m_pSyncronizationObject(lock) {
    if (m_pSyncronizationObject != NULL) m_pSyncronizationObject->Lock();
  }
  virtual ~CScopeLockSyncronization() {
    if (m_pSyncronizationObject != NULL) m_pSyncronizationObject->Unlock();
  }

  CScopeLockSyncronization(const CScopeLockSyncronization&) = delete;
  CScopeLockSyncronization& operator=(const CScopeLockSyncronization&) = delete;

 protected:
  CScopeLockSyncronization();

 private:
  ASyncronizationClass* m_pSyncronizationObject;
};

}  // namespace CoreFW
