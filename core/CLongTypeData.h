#pragma once

#include "AMessageData.h"
#include "OrbelinExport.h"
#include "PooledClassMacros.h"

namespace CoreFW {

/// A pooled message payload holding one signed number; -1 when reset.
class ORBELIN_API CLongTypeData : public AMessageData {
  ORBELIN_POOLED_CLASS_NAMED(CLongTypeData, AMessageData, CLongTypeData)

 public:
  /// GetAvailable, then the value and the status; NULL when no object.
  static CLongTypeData* GetAvailable(long value, int status);

  long GetLongData() const { return m_lLongData; }
  void SetLongData(long value) { m_lLongData = value; }

 private:
  long m_lLongData = -1;
};

}  // namespace CoreFW

ORBELIN_DECLARE_POOL(ORBELIN_API, CoreFW::CLongTypeData);
