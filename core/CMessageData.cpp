#include "CMessageData.h"

#include <cstring>
#include <new>

ORBELIN_DEFINE_POOL(CoreFW::CMessageData);

namespace CoreFW {

ORBELIN_POOLED_LIFECYCLE(CMessageData, AMessageData)
ORBELIN_POOLED_ACCESS(CMessageData, AMessageData)

CMessageData* CMessageData::GetAvailable(const void* data, unsigned int length, int status) {
  CMessageData* object = GetAvailable();
  if (object == NULL) return NULL;
  object->SetData(data, length);
  object->SetMessageDataStatus(status);
  return object;
}

void CMessageData::ReleaseCMessageDataData() {
  delete[] m_pData;
  m_pData = NULL;
  m_uiDataLength = 0;
}

void CMessageData::CopyCMessageDataData(const CMessageData& other) { SetData(other.m_pData, other.m_uiDataLength); }

long CMessageData::SetData(const void* data, unsigned int length) {
  // The new buffer is filled before the old one goes, so the object's own
  // bytes can be given to it.
  char* fresh = NULL;
  if (data != NULL && length != 0) {
    fresh = new (std::nothrow) char[static_cast<std::size_t>(length) + 1];
    if (fresh == NULL) return 0;  // out of memory: keep what is held
    std::memcpy(fresh, data, length);
    fresh[length] = '\0';
  }
  delete[] m_pData;
  m_pData = fresh;
  m_uiDataLength = fresh == NULL ? 0 : length;
  return 0;
}

long CMessageData::SetDataAddress(void* data, unsigned int length) {
  char* adopted = static_cast<char*>(data);
  bool keep = adopted != NULL && length != 0;
  // Handing the object its own buffer again must not free it.
  if (m_pData != adopted || !keep) delete[] m_pData;
  m_pData = keep ? adopted : NULL;
  m_uiDataLength = keep ? length : 0;
  return 0;
}

}  // namespace CoreFW
