#include "AMessageData.h"

namespace CoreFW {

AMessageData::AMessageData() : AObjectPoolClass(), m_iMessageDataStatus(0) { ReleaseAMessageDataData(); }

// A copy starts unpooled: only its own pool marks it.
AMessageData::AMessageData(const AMessageData& other) : AObjectPoolClass(), m_iMessageDataStatus(0) {
  ReleaseAMessageDataData();
  CopyAMessageDataData(other);
}

// The target keeps its own pooled flag.
AMessageData& AMessageData::operator=(const AMessageData& other) {
  if (this == &other) return *this;
  ReleaseAMessageDataData();
  CopyAMessageDataData(other);
  return *this;
}

AMessageData::~AMessageData() { ReleaseAMessageDataData(); }

int AMessageData::GetMessageDataStatus() const { return m_iMessageDataStatus; }

void AMessageData::SetMessageDataStatus(int status) { m_iMessageDataStatus = status; }

void AMessageData::ReleaseParameters() {
  ReleaseAMessageDataData();
  AObjectPoolClass::ReleaseParameters();
}

void AMessageData::ReleaseAMessageDataData() { m_iMessageDataStatus = 0; }

void AMessageData::CopyAMessageDataData(const AMessageData& other) {
  m_iMessageDataStatus = other.m_iMessageDataStatus;
}

}  // namespace CoreFW
