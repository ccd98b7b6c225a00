#pragma once

#include "AMessageData.h"
#include "OrbelinExport.h"
#include "PooledClassMacros.h"
#include "platform/FWTime.h"

namespace CoreFW {

/// A pooled message payload holding one time with milliseconds; when reset
/// its seconds are -1 and its other fields 0.
class ORBELIN_API CDateTimeTypeData : public AMessageData {
  ORBELIN_POOLED_CLASS_NAMED(CDateTimeTypeData, AMessageData, CDateTimeTypeData)

 public:
  const FWTimeB64& GetDateTimeData() const { return m_DateTimeData; }
  /// Copies all four fields.
  void SetDateTimeData(const FWTimeB64& value) { m_DateTimeData = value; }

 private:
  FWTimeB64 m_DateTimeData = {-1, 0, 0, 0};
};

}  // namespace CoreFW

ORBELIN_DECLARE_POOL(ORBELIN_API, CoreFW::CDateTimeTypeData);
