#include "CDateTimeTypeData.h"

namespace CoreFW {

ORBELIN_POOLED_LIFECYCLE_NAMED(CDateTimeTypeData, AMessageData, CDateTimeTypeData)
ORBELIN_POOLED_ACCESS(CDateTimeTypeData, AMessageData)

void CDateTimeTypeData::ReleaseCDateTimeTypeData() {
  m_DateTimeData.time = -1;
  m_DateTimeData.millitm = 0;
  m_DateTimeData.timezone = 0;
  m_DateTimeData.dstflag = 0;
}

void CDateTimeTypeData::CopyCDateTimeTypeData(const CDateTimeTypeData& other) { m_DateTimeData = other.m_DateTimeData; }

}  // namespace CoreFW
