/*
 * Hands out pooled payloads for one number, setting value and status only once an object has been
 * obtained.
 */
#include "CLongTypeData.h"

namespace CoreFW {

ORBELIN_POOLED_LIFECYCLE(CLongTypeData, AMessageData)
ORBELIN_POOLED_ACCESS(CLongTypeData, AMessageData)

CLongTypeData* CLongTypeData::GetAvailable(long value, int status) {
  CLongTypeData* object = GetAvailable();
  if (object == NULL) return NULL;
  object->SetLongData(value);
  object->SetMessageDataStatus(status);
  return object;
}

// The reset value can also be stored as data, so it does not prove an object unset.
void CLongTypeData::ReleaseCLongTypeDataData() { m_lLongData = -1; }

void CLongTypeData::CopyCLongTypeDataData(const CLongTypeData& other) { m_lLongData = other.m_lLongData; }

}  // namespace CoreFW
