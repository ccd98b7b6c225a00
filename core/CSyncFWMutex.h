#pragma once

#include "FWMutex.h"

#include "ASyncronizationClass.h"

namespace CoreFW {

class CSyncronizationClassFactory;

/// Lock kind 2: a platform mutex, shared between processes when named.
class ORBELIN_API CSyncFWMutex : public ASyncronizationClass {
 public:
  virtual ~CSyncFWMutex();

  bool Lock() override;
  bool Unlock() override;

 protected:
  friend class CSyncronizationClassFactory;
  explicit CSyncFWMutex(const std::string& name);

 private:
  CSyncFWMutex(const CSyncFWMutex&) = delete;
  CSyncFWMutex& operator=(const CSyncFWMutex&) = delete;

  FWMutex m_mutex;
};

}  // namespace CoreFW
