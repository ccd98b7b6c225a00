#pragma once

#include "ASyncronizationClass.h"

namespace CoreFW {

class CSyncronizationClassFactory;

/// Lock kind 0: no exclusion at all; Lock and Unlock always succeed.
class ORBELIN_API CSyncFWNoSyncronizationClass : public ASyncronizationClass {
 public:
  CSyncFWNoSyncronizationClass(const CSyncFWNoSyncronizationClass& other);
  CSyncFWNoSyncronizationClass& operator=(const CSyncFWNoSyncronizationClass& other);
  virtual ~CSyncFWNoSyncronizationClass();

  bool Lock() override;
  bool Unlock() override;

 protected:
  friend class CSyncronizationClassFactory;
  explicit CSyncFWNoSyncronizationClass(const std::string& name);
};

}  // namespace CoreFW
