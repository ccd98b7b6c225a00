#include "CKvSocketData.h"

#include "CMessageData.h"

namespace CoreFW {

ORBELIN_POOLED_LIFECYCLE_NAMED(CKvSocketData, AMessageData, CKvSocketData)
ORBELIN_POOLED_ACCESS(CKvSocketData, AMessageData)

CKvSocketData* CKvSocketData::GetAvailable(CKvSocket* socket, int status) {
  CKvSocketData* object = GetAvailable();
  if (object == NULL) return NULL;
  object->SetSocket(socket);
  object->SetMessageDataStatus(status);
  return object;
}

void CKvSocketData::ReleaseCKvSocketData() {
  m_pSocket = NULL;
  m_SocketException = CKvSocketException();
  if (m_pSocketData != NULL) m_pSocketData->Release();
  m_pSocketData = NULL;
}

void CKvSocketData::CopyCKvSocketData(const CKvSocketData& other) {
  m_pSocket = other.m_pSocket;
  m_SocketException = other.m_SocketException;
  if (other.m_pSocketData != NULL) m_pSocketData = static_cast<CMessageData*>(other.m_pSocketData->Copy());
}

void CKvSocketData::SetSocketData(CMessageData* data) {
  // Setting the payload already held must do nothing: the release below would otherwise give back
  // the very object being stored.
  if (data == m_pSocketData) return;
  if (m_pSocketData != NULL) m_pSocketData->Release();
  m_pSocketData = data;
}

void CKvSocketData::SetSocketException(long code, const std::string& text) {
  m_SocketException.m_lErrorCode = code;
  m_SocketException.m_strErrorText = text;
}

}  // namespace CoreFW
