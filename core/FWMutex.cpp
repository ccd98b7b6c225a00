/*
 * Forwards locking to one platform mutex, which the constructor creates and the destructor
 * deletes. A failed creation shows as a null pointer with the reason in the error code; Lock and
 * Unlock then return false, so a caller must check their result before relying on exclusion.
 */
#include "FWMutex.h"

#include "platform/FWPlatformMutex.h"

namespace CoreFW {

FWMutex::FWMutex() : m_hMutex(NULL), m_ulMutexCreationErrorCode(0) {
  m_hMutex = FWPlatformMutex::Create("", m_ulMutexCreationErrorCode);
}

FWMutex::FWMutex(const std::string& name) : m_hMutex(NULL), m_ulMutexCreationErrorCode(0) {
  m_hMutex = FWPlatformMutex::Create(name, m_ulMutexCreationErrorCode);
}

FWMutex::~FWMutex() {
  // Gives back a hold of the calling thread only; another thread's hold is
  // not touched.
  Unlock();
  // Comes after Unlock, which still uses the object; deleting a null pointer does nothing, so a
  // failed creation needs no check.
  delete m_hMutex;
}

unsigned long FWMutex::GetMutexCreationErrorCode() const { return m_ulMutexCreationErrorCode; }

// A non-zero creation code alone is therefore no failure: this one accompanies a mutex that was
// opened. IsMutexCreated tells whether there is one to lock.
bool FWMutex::IsMutexAlreadyExist() const {
  return m_ulMutexCreationErrorCode == FWPlatformMutex::ERROR_CODE_ALREADY_EXISTS;
}

bool FWMutex::IsMutexCreated() const { return m_hMutex != NULL; }

bool FWMutex::Lock() const { return m_hMutex != NULL && m_hMutex->Wait(); }

bool FWMutex::Unlock() const { return m_hMutex != NULL && m_hMutex->Release(); }

}  // namespace CoreFW
