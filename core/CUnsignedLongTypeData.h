#pragma once

#include "AMessageData.h"
#include "OrbelinExport.h"
#include "PooledClassMacros.h"

namespace CoreFW {

/// A pooled message payload holding one unsigned 32-bit number, kept in an
/// unsigned long; 0xFFFFFFFF when reset. Every value stored is cut to its low
/// 32 bits, so -1 reads 4294967295 although unsigned long is wider here.
class ORBELIN_API CUnsignedLongTypeData : public AMessageData {
  ORBELIN_POOLED_CLASS_NAMED(CUnsignedLongTypeData, AMessageData, CUnsignedLongTypeData)

 public:
  /// GetAvailable, then the value (as its low 32 bits) and the status; NULL
  /// when no object.
  static CUnsignedLongTypeData* GetAvailable(long value, int status);

  unsigned long GetUnsignedLongData() const { return m_ulUnsignedLongData; }
  /// Stores the low 32 bits of `value`.
  void SetUnsignedLongData(unsigned long value);

 private:
  unsigned long m_ulUnsignedLongData = 0xFFFFFFFFUL;
};

}  // namespace CoreFW

ORBELIN_DECLARE_POOL(ORBELIN_API, CoreFW::CUnsignedLongTypeData);
