/*
 * Carries one long value as message data, taken from a pool and given its value and status before
 * the caller sees it.
 */
#include "CLongTypeData.h"

namespace CoreFW {

ORBELIN_POOLED_LIFECYCLE_NAMED(CLongTypeData, AMessageData, CLongTypeData)
ORBELIN_POOLED_ACCESS(CLongTypeData, AMessageData)

CLongTypeData* CLongTypeData::GetAvailable(long value, int status) {
  CLongTypeData* object = GetAvailable();
  if (object == NULL) return NULL;
  object->SetLongData(value);
  object->SetMessageDataStatus(status);
  return object;
}

// A caller may also store -1, so reading it does not prove the value is unset.
void CLongTypeData::ReleaseCLongTypeData() { m_lLongData = -1; }

void CLongTypeData::CopyCLongTypeData(const CLongTypeData& other) { m_lLongData = other.m_lLongData; }

}  // namespace CoreFW
