#include "CScopeLockSyncronization.h"

#include <cstddef>

namespace CoreFW {

CScopeLockSyncronization::CScopeLockSyncronization(ASyncronizationClass* lock)
    : m_pSyncronizationObject(lock) {
  if (m_pSyncronizationObject != NULL) m_pSyncronizationObject->Lock();
}

CScopeLockSyncronization::CScopeLockSyncronization() : m_pSyncronizationObject(NULL) {}

CScopeLockSyncronization::~CScopeLockSyncronization() {
  if (m_pSyncronizationObject != NULL) m_pSyncronizationObject->Unlock();
}

}  // namespace CoreFW
