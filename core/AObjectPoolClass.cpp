#include "AObjectPoolClass.h"

namespace CoreFW {

AObjectPoolClass::AObjectPoolClass() : m_bPooled(false) { ReleaseAObjectPoolClassData(); }

AObjectPoolClass::AObjectPoolClass(const AObjectPoolClass& other) : m_bPooled(other.m_bPooled) {}

AObjectPoolClass& AObjectPoolClass::operator=(const AObjectPoolClass& other) {
  m_bPooled = other.m_bPooled;
  return *this;
}

AObjectPoolClass::~AObjectPoolClass() {}

bool AObjectPoolClass::IsPooled() const { return m_bPooled; }

void AObjectPoolClass::SetPooled(bool pooled) { m_bPooled = pooled; }

void AObjectPoolClass::ReleaseParameters() { ReleaseAObjectPoolClassData(); }

void AObjectPoolClass::ReleaseAObjectPoolClassData() {}

}  // namespace CoreFW
