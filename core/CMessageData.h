#pragma once

#include "AMessageData.h"
#include "OrbelinExport.h"
#include "PooledClassMacros.h"

namespace CoreFW {

/// A pooled byte buffer that always keeps a zero byte after the bytes it
/// holds. Its pool stays inside this library: take objects with GetAvailable.
/// Short copies (most texts of a parsed header) live inside the object, so
/// they cost no allocation of their own.
class ORBELIN_API CMessageData : public AMessageData {
  ORBELIN_POOLED_CLASS(CMessageData, AMessageData)

 public:
  /// GetAvailable, then the bytes and the status; NULL when no object or no
  /// room for the bytes.
  static CMessageData* GetAvailable(const void* data, unsigned int length, int status);

  /// Copies `length` bytes and adds a zero byte; NULL or 0 empties. Returns
  /// 0, or FW_ERR_Q_CLASS_NOT_ENOUGH_MEMORY with the object left empty.
  long SetData(const void* data, unsigned int length);
  /// Takes over an array-allocated buffer without copying; NULL or 0 empties.
  long SetDataAddress(void* data, unsigned int length);
  /// The buffer, or NULL when empty.
  const void* GetData() const { return m_pData; }
  unsigned int GetDataLength() const { return m_uiDataLength; }

 private:
  // Bytes held outside the object, which the object frees.
  bool HoldsOwnBuffer() const { return m_pData != NULL && m_pData != m_InlineData; }

  char* m_pData = NULL;
  unsigned int m_uiDataLength = 0;
  // Room for a copy of up to kInlineCapacity - 1 bytes and its zero byte.
  static constexpr unsigned int kInlineCapacity = 48;
  char m_InlineData[kInlineCapacity];
};

}  // namespace CoreFW
