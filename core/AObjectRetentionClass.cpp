#include "AObjectRetentionClass.h"

namespace CoreFW {

AObjectRetentionClass::AObjectRetentionClass() : m_lRetentionCount(0) {}

AObjectRetentionClass::AObjectRetentionClass(const AObjectRetentionClass& other)
    : m_lRetentionCount(other.m_lRetentionCount.load()) {}

AObjectRetentionClass& AObjectRetentionClass::operator=(const AObjectRetentionClass& other) {
  m_lRetentionCount.store(other.m_lRetentionCount.load());
  return *this;
}

AObjectRetentionClass::~AObjectRetentionClass() {}

long AObjectRetentionClass::GetRetentionCount() const { return m_lRetentionCount.load(); }

void AObjectRetentionClass::ReleaseParameters() { m_lRetentionCount.store(0); }

void AObjectRetentionClass::ResetRetentionCount() { m_lRetentionCount.store(0); }

long AObjectRetentionClass::RetainObject() { return m_lRetentionCount.fetch_add(1) + 1; }

long AObjectRetentionClass::ReleaseObject() {
  // The decrement's own result decides: once it is 0 the object may already
  // be back in its pool, so no field is read again.
  long count = m_lRetentionCount.fetch_sub(1) - 1;
  if (count == 0) DeallocateObject();
  return count;
}

}  // namespace CoreFW
