#include "CKvTCPSocketNotifier.h"

#include <strings.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>

#include "CKvTCPSocket.h"
#include "CScopeLockSyncronization.h"

namespace CoreFW {

CKvTCPSocketNotifier::CKvTCPSocketNotifier() : CKvSocketNotifier() {}

CKvTCPSocketNotifier::~CKvTCPSocketNotifier() {
  // The thread calls this class's pass: it ends before the class does.
  EndThread();
}

void CKvTCPSocketNotifier::ProcessNotification(int readyCount, const int* readyHandles) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  for (int i = 0; i < readyCount; ++i) {
    CKvSocket* socket = FindSocket(readyHandles[i]);
    if (socket == NULL) continue;
    CKvTCPSocket* stream = dynamic_cast<CKvTCPSocket*>(socket);
    if (stream == NULL) {
      NotifyReadable(socket, readyHandles[i]);
      continue;
    }
    try {
      ProcessSocket(stream, readyHandles[i], i);
    } catch (CKvSocketException& failure) {
      NotifyFailure(stream, failure);
    }
  }
}

void CKvTCPSocketNotifier::ProcessSocket(CKvTCPSocket* socket, int handle, int readyIndex) {
  if (socket->IsListenerSocket()) {
    if (socket->GetSocketHandle() == -1) return;
    TakeOutOfWatch(socket, handle);
    NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_ACCEPT, socket, NULL, 0, NULL);
  } else if (!HasBytesForCertain(readyIndex) && IsSocketClosed(handle)) {
    socket->SetConnected(false);
    TakeOutOfWatch(socket, handle);
    NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_CLOSE, socket, NULL, 0, NULL);
  } else if (socket->IsConnected()) {
    TakeOutOfWatch(socket, handle);
    NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_RECEIVED, socket, NULL, 0, NULL);
  } else {
    ReadConnectText(socket, handle, readyIndex);
  }
}

void CKvTCPSocketNotifier::ReadConnectText(CKvTCPSocket* socket, int handle, int readyIndex) {
  const std::string text =
      CKvSocket::GetSocketNotifyTypeString(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_CONNECTED);
  const int length = static_cast<int>(text.size());
  char buffer[64];
  int received = 0;
  CKvSocketNetworkAddress from;
  // A look at what is queued; the bytes stay until the whole text is there.
  socket->ReceiveWithDataLength(length, sizeof(buffer), buffer, &received, &from, MSG_PEEK);
  if (received > 0 && strncasecmp(buffer, text.c_str(), static_cast<std::size_t>(received)) == 0) {
    if (received < length) {
      // The rest of the text is still on its way, unless the peer has gone:
      // then no later readiness comes, so the end is reported now.
      if (HasHungUp(readyIndex)) ReportEndOfPeer(socket, handle);
      return;
    }
    socket->SetConnected(true);
    socket->ReceiveWithDataLength(length, sizeof(buffer), buffer, &received, &from, 0);
    NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_CONNECTED, socket, NULL, 0, NULL);
    // Bytes that came behind the text are reported in the next cycle.
    WatchAgain(handle);
    return;
  }
  // Not the connect text: it never will be, so the socket leaves the watch.
  TakeOutOfWatch(socket, handle);
  CKvSocketException mismatch = CKvSocketException::FromSystemError(EPROTO);
  NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_ERROR, socket, NULL, 0, &mismatch);
}

void CKvTCPSocketNotifier::ReportEndOfPeer(CKvTCPSocket* socket, int handle) {
  const int error = TakePendingError(handle);
  socket->SetConnected(false);
  TakeOutOfWatch(socket, handle);
  if (error == 0) {
    NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_CLOSE, socket, NULL, 0, NULL);
    return;
  }
  CKvSocketException failure = CKvSocketException::FromSystemError(error);
  NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_ERROR, socket, NULL, 0, &failure);
}

}  // namespace CoreFW
