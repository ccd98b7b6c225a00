#include "CMessageData.h"

#include <cstring>
#include <new>

#include "FWErrorCodes.h"

namespace CoreFW {

ORBELIN_POOLED_LIFECYCLE(CMessageData, AMessageData)
ORBELIN_POOLED_ACCESS(CMessageData, AMessageData)

CMessageData* CMessageData::GetAvailable(const void* data, unsigned int length, int status) {
  CMessageData* object = GetAvailable();
  if (object == NULL) return NULL;
  // Without the bytes asked for, no object: an empty one would pass for them.
  if (object->SetData(data, length) != FW_ERR_SUCCESS) {
    object->Release();
    return NULL;
  }
  object->SetMessageDataStatus(status);
  return object;
}

void CMessageData::ReleaseCMessageDataData() {
  if (HoldsOwnBuffer()) delete[] m_pData;
  m_pData = NULL;
  m_uiDataLength = 0;
}

void CMessageData::CopyCMessageDataData(const CMessageData& other) { SetData(other.m_pData, other.m_uiDataLength); }

long CMessageData::SetData(const void* data, unsigned int length) {
  if (data != NULL && length != 0 && length < kInlineCapacity) {
    // Moved, not copied: the bytes may be the object's own.
    std::memmove(m_InlineData, data, length);
    m_InlineData[length] = '\0';
    if (HoldsOwnBuffer()) delete[] m_pData;
    m_pData = m_InlineData;
    m_uiDataLength = length;
    return FW_ERR_SUCCESS;
  }
  // The new buffer is filled before the old one goes, so the object's own
  // bytes can be given to it.
  char* fresh = NULL;
  if (data != NULL && length != 0) {
    fresh = new (std::nothrow) char[static_cast<std::size_t>(length) + 1];
    if (fresh == NULL) {
      // Out of memory: empty, like any SetData that stores no buffer, and
      // said so.
      ReleaseCMessageDataData();
      return FW_ERR_Q_CLASS_NOT_ENOUGH_MEMORY;
    }
    std::memcpy(fresh, data, length);
    fresh[length] = '\0';
  }
  if (HoldsOwnBuffer()) delete[] m_pData;
  m_pData = fresh;
  m_uiDataLength = fresh == NULL ? 0 : length;
  return FW_ERR_SUCCESS;
}

long CMessageData::SetDataAddress(void* data, unsigned int length) {
  char* adopted = static_cast<char*>(data);
  bool keep = adopted != NULL && length != 0;
  // Handing the object its own buffer again must not free it.
  if (HoldsOwnBuffer() && (m_pData != adopted || !keep)) delete[] m_pData;
  m_pData = keep ? adopted : NULL;
  m_uiDataLength = keep ? length : 0;
  return 0;
}

}  // namespace CoreFW
