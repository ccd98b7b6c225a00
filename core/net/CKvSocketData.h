#pragma once

#include "AMessageData.h"
#include "CKvSocketException.h"
#include "OrbelinExport.h"
#include "PooledClassMacros.h"

namespace CoreFW {

class CKvSocket;
class CMessageData;

/// The data of a socket notification: the socket it is about, the failure it
/// reports (code 0 and "" for none) and an owned payload of received bytes.
/// Pooled; Copy is deep (the payload is copied too).
class ORBELIN_API CKvSocketData : public AMessageData {
  ORBELIN_POOLED_CLASS_NAMED(CKvSocketData, AMessageData, CKvSocketData)

 public:
  /// GetAvailable, then the socket and the status; NULL when no object.
  static CKvSocketData* GetAvailable(CKvSocket* socket, int status);

  CKvSocket* GetSocket() const { return m_pSocket; }
  void SetSocket(CKvSocket* socket) { m_pSocket = socket; }
  /// The payload, or NULL; it stays the object's.
  CMessageData* GetSocketData() { return m_pSocketData; }
  /// Takes ownership of `data`, giving back the payload held before.
  void SetSocketData(CMessageData* data);
  void SetSocketException(long code, const std::string& text);
  const CKvSocketException& GetSocketException() const { return m_SocketException; }

 private:
  CKvSocket* m_pSocket = NULL;
  CKvSocketException m_SocketException;
  CMessageData* m_pSocketData = NULL;
};

}  // namespace CoreFW

ORBELIN_DECLARE_POOL(ORBELIN_API, CoreFW::CKvSocketData);
