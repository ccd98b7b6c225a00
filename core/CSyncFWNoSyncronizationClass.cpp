/*
 * Meets the lock interface without locking, so callers keep one code path whether or not they need
 * exclusion. Copying is possible because this class adds no state to what the base class copies.
 */
#include "CSyncFWNoSyncronizationClass.h"

namespace CoreFW {

CSyncFWNoSyncronizationClass::CSyncFWNoSyncronizationClass(const std::string& name) : ASyncronizationClass(name) {}

CSyncFWNoSyncronizationClass::CSyncFWNoSyncronizationClass(const CSyncFWNoSyncronizationClass& other)
    : ASyncronizationClass(other) {}

CSyncFWNoSyncronizationClass& CSyncFWNoSyncronizationClass::operator=(const CSyncFWNoSyncronizationClass& other) {
  ASyncronizationClass::operator=(other);
  return *this;
}

CSyncFWNoSyncronizationClass::~CSyncFWNoSyncronizationClass() {}

bool CSyncFWNoSyncronizationClass::Lock() { return true; }

bool CSyncFWNoSyncronizationClass::Unlock() { return true; }

}  // namespace CoreFW
