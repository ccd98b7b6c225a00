#include "AObjectPoolClass.h"

namespace CoreFW {

AObjectPoolClass::AObjectPoolClass() : m_bPooled(false) { ReleaseAObjectPoolClassData(); }

AObjectPoolClass::AObjectPoolClass(const AObjectPoolClass& other) : m_bPooled(other.m_bPooled) {}

AObjectPoolClass& AObjectPoolClass::operator=(const AObjectPoolClass& other) {
  m_bPooled = other.m_bPooled;
  return *this;
}

AObjectPoolClass::~AObjectPoolClass() {}

void AObjectPoolClass::ReleaseParameters() { ReleaseAObjectPoolClassData(); }

void AObjectPoolClass::ReleaseAObjectPoolClassData() {}

}  // namespace CoreFW
