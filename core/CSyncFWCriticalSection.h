/*
 * Declares the lock kind that the registry, the sorted tree and the factory itself use for their
 * own state.
 */
#pragma once

#include "FWCriticalSection.h"

#include "ASyncronizationClass.h"

namespace CoreFW {

class CSyncronizationClassFactory;

/// Lock kind 1: an in-process critical section, re-entrant.
class ORBELIN_API CSyncFWCriticalSection : public ASyncronizationClass {
 public:
  virtual ~CSyncFWCriticalSection();

  bool Lock() override;
  bool Unlock() override;

 protected:
  friend class CSyncronizationClassFactory;
  // Protected, so outside code asks the factory for this lock and deletes it through the base
  // type.
  explicit CSyncFWCriticalSection(const std::string& name);

 private:
  CSyncFWCriticalSection(const CSyncFWCriticalSection&) = delete;
  CSyncFWCriticalSection& operator=(const CSyncFWCriticalSection&) = delete;

  FWCriticalSection m_criticalSection;
};

}  // namespace CoreFW
