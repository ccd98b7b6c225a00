#pragma once

#include "OrbelinExport.h"
#include "platform/FWPlatformCriticalSection.h"

namespace CoreFW {

/// In-process lock, re-entrant for the thread that holds it. Header-only.
class ORBELIN_API FWCriticalSection {
 public:
  FWCriticalSection() {}
  virtual ~FWCriticalSection() {}

  bool Lock() const {
    m_criticalSection.Enter();
    return true;
  }
  /// Enters without waiting; true exactly when it entered.
  bool Lock_Try() const { return m_criticalSection.TryEnter(); }
  bool Unlock() const {
    m_criticalSection.Leave();
    return true;
  }

 private:
  FWCriticalSection(const FWCriticalSection&);
  FWCriticalSection& operator=(const FWCriticalSection&);

  mutable FWPlatformCriticalSection m_criticalSection;
};

}  // namespace CoreFW
