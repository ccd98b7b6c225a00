#include "CKvUDPSocketNotifier.h"

#include "CScopeLockSyncronization.h"

namespace CoreFW {

CKvUDPSocketNotifier::CKvUDPSocketNotifier() : CKvSocketNotifier() {}

CKvUDPSocketNotifier::~CKvUDPSocketNotifier() {
  // The thread calls this class's pass: it ends before the class does.
  EndThread();
}

void CKvUDPSocketNotifier::ProcessNotification(int readyCount, const int* readyHandles) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  for (int i = 0; i < readyCount; ++i) {
    CKvSocket* socket = FindSocket(readyHandles[i]);
    if (socket != NULL) NotifyReadable(socket, readyHandles[i]);
  }
}

}  // namespace CoreFW
