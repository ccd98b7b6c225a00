#pragma once

#include "AObjectPoolClass.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// Base of every message payload and of every parser object: a status whose
/// meaning belongs to the producer, and a deep copy.
class ORBELIN_API AMessageData : public AObjectPoolClass {
 public:
  int GetMessageDataStatus() const;
  void SetMessageDataStatus(int status);

  /// A new copy of the data: a pooled deep copy, or the same object with one
  /// more reference for shared data.
  virtual AMessageData* Copy() = 0;

 protected:
  AMessageData();
  AMessageData(const AMessageData& other);
  AMessageData& operator=(const AMessageData& other);
  virtual ~AMessageData();

  void ReleaseParameters() override;

 private:
  void ReleaseAMessageDataData();
  void CopyAMessageDataData(const AMessageData& other);

  int m_iMessageDataStatus;
};

}  // namespace CoreFW
