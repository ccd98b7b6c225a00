#pragma once

#include "AObjectPoolClass.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// Base of every message payload and of every parser object: a status whose
/// meaning belongs to the producer, and a deep copy.
///
/// The small members are inline, as in AObjectPoolClass.
class ORBELIN_API AMessageData : public AObjectPoolClass {
 public:
  int GetMessageDataStatus() const { return m_iMessageDataStatus; }
  void SetMessageDataStatus(int status) { m_iMessageDataStatus = status; }

  /// A new copy of the data: a pooled deep copy, or the same object with one
  /// more reference for shared data.
  virtual AMessageData* Copy() = 0;

 protected:
  AMessageData() : AObjectPoolClass(), m_iMessageDataStatus(0) { ReleaseAMessageDataData(); }
  // A copy starts unpooled: only its own pool marks it.
  AMessageData(const AMessageData& other) : AObjectPoolClass(), m_iMessageDataStatus(0) {
    ReleaseAMessageDataData();
    CopyAMessageDataData(other);
  }
  // The target keeps its own pooled flag.
  AMessageData& operator=(const AMessageData& other) {
    if (this == &other) return *this;
    ReleaseAMessageDataData();
    CopyAMessageDataData(other);
    return *this;
  }
  virtual ~AMessageData();

  void ReleaseParameters() override {
    ReleaseAMessageDataData();
    AObjectPoolClass::ReleaseParameters();
  }

 private:
  void ReleaseAMessageDataData() { m_iMessageDataStatus = 0; }
  void CopyAMessageDataData(const AMessageData& other) { m_iMessageDataStatus = other.m_iMessageDataStatus; }

  int m_iMessageDataStatus;
};

}  // namespace CoreFW
