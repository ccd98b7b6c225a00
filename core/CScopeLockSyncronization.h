#pragma once

#include "ASyncronizationClass.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// Holds a lock for the length of a block; a NULL lock is neither taken nor
/// given back.
class ORBELIN_API CScopeLockSyncronization {
 public:
  explicit CScopeLockSyncronization(ASyncronizationClass* lock);
  virtual ~CScopeLockSyncronization();

  CScopeLockSyncronization(const CScopeLockSyncronization&) = delete;
  CScopeLockSyncronization& operator=(const CScopeLockSyncronization&) = delete;

 protected:
  CScopeLockSyncronization();

 private:
  ASyncronizationClass* m_pSyncronizationObject;
};

}  // namespace CoreFW
