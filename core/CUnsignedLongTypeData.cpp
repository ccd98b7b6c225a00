/*
 * Fills, resets and copies a pooled payload. Values given by a caller go through
 * SetUnsignedLongData, which cuts them to 32 bits; the reset and the copy write the field
 * directly, because what they store already fits.
 */
#include "CUnsignedLongTypeData.h"

#include <cstdint>

namespace CoreFW {

ORBELIN_POOLED_LIFECYCLE_NAMED(CUnsignedLongTypeData, AMessageData, CUnsignedLongTypeData)
ORBELIN_POOLED_ACCESS(CUnsignedLongTypeData, AMessageData)

CUnsignedLongTypeData* CUnsignedLongTypeData::GetAvailable(long value, int status) {
  CUnsignedLongTypeData* object = GetAvailable();
  // Nothing has been set at this point, so a failed request leaves no object for the caller to
  // give back.
  if (object == NULL) return NULL;
  // The cast wraps a negative value instead of rejecting it. With -1 every bit is set, and the
  // setter keeps 0xFFFFFFFF. That is also the reset value, so a stored -1 cannot be told from an
  // object that was never given a number.
  object->SetUnsignedLongData(static_cast<unsigned long>(value));
  object->SetMessageDataStatus(status);
  return object;
}

void CUnsignedLongTypeData::SetUnsignedLongData(unsigned long value) {
  // The conversion keeps the value modulo 2^32: 0x100000005 is stored as 5, and 0xFFFFFFFF stays
  // as it is.
  m_ulUnsignedLongData = static_cast<std::uint32_t>(value);
}

// Must stay equal to the member's initial value in the header, so that a reset object reads the
// same as a new one.
void CUnsignedLongTypeData::ReleaseCUnsignedLongTypeData() { m_ulUnsignedLongData = 0xFFFFFFFFUL; }

// Copies this class's own field only; the status set in GetAvailable is not touched here.
void CUnsignedLongTypeData::CopyCUnsignedLongTypeData(const CUnsignedLongTypeData& other) {
  m_ulUnsignedLongData = other.m_ulUnsignedLongData;
}

}  // namespace CoreFW
