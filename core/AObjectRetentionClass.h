#pragma once

#include <atomic>

#include "OrbelinExport.h"

namespace CoreFW {

/// An atomic reference count for pooled objects that are shared rather than
/// copied; the last reference given back runs DeallocateObject.
class ORBELIN_API AObjectRetentionClass {
 public:
  AObjectRetentionClass(const AObjectRetentionClass& other);
  AObjectRetentionClass& operator=(const AObjectRetentionClass& other);

  long GetRetentionCount() const;

 protected:
  AObjectRetentionClass();
  virtual ~AObjectRetentionClass();

  void ReleaseParameters();
  void ResetRetentionCount();
  /// Adds one reference; the new count.
  long RetainObject();
  /// Drops one reference and deallocates when it was the last; the new count.
  long ReleaseObject();

  virtual void DeallocateObject() = 0;

 private:
  std::atomic<long> m_lRetentionCount;
};

}  // namespace CoreFW
