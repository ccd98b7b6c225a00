#include "CKvTCPSocket.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace CoreFW {

namespace {

/// Waits for a connect the platform interrupted to finish; its error or 0.
int FinishInterruptedConnect(int handle) {
  struct pollfd watch;
  watch.fd = handle;
  watch.events = POLLOUT;
  watch.revents = 0;
  int ready;
  do {
    ready = poll(&watch, 1, -1);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) return errno;
  int error = 0;
  socklen_t length = sizeof(error);
  // Writability only says that the attempt ended, not how; SO_ERROR holds the outcome, 0 for an
  // established connection.
  if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
  return error;
}

}  // namespace

CKvTCPSocket::CKvTCPSocket() : CKvSocket(), m_bListener(false), m_bConnected(false) {}

CKvTCPSocket::~CKvTCPSocket() {}

long CKvTCPSocket::Create(_EnumSocketAddressFamily family, _EnumSocketProtocolType protocol, bool nonBlocking) {
  return CKvSocket::Create(family, SOCKET_TYPE_STREAM, protocol, nonBlocking);
}

long CKvTCPSocket::Listen(int backlog) {
  if (listen(GetSocketHandle(), backlog) != 0) FailWithAddressFreed(errno);
  // From here the notifier reports readiness as a waiting connection instead of reading connect
  // text.
  m_bListener.store(true);
  return 0;
}

CKvTCPSocket* CKvTCPSocket::Accept() {
  int handle;
  do {
    handle = accept4(GetSocketHandle(), NULL, NULL, SOCK_CLOEXEC);
  } while (handle < 0 && errno == EINTR);
  if (handle < 0) {
    const int error = errno;
    RegisterAgain();
    throw CKvSocketException::FromSystemError(error);
  }
  CKvTCPSocket* accepted = new (std::nothrow) CKvTCPSocket();
  if (accepted == NULL) {
    close(handle);
    RegisterAgain();
    return NULL;
  }
  accepted->m_ulHandleSerial.store(NextHandleSerial());
  accepted->m_iSocketHandle.store(handle);
  accepted->m_eSocketType = m_eSocketType;
  accepted->m_bNonBlocking = m_bNonBlocking;
  if (m_bNonBlocking) {
    try {
      accepted->SetSocketAsNonBlocking();
    } catch (const CKvSocketException&) {
      RegisterAgain();
      delete accepted;
      return NULL;
    }
  }
  RegisterAgain();
  return accepted;
}

long CKvTCPSocket::Connect(const std::string& host, const std::string& port) {
  ResolveAddress(host, port);
  const int handle = GetSocketHandle();
  if (connect(handle, m_pAddressInfo->ai_addr, m_pAddressInfo->ai_addrlen) != 0) {
    int error = errno;
    // An interrupted connect goes on in the background: wait for its end.
    if (error == EINTR) error = FinishInterruptedConnect(handle);
    if (error != 0) FailWithAddressFreed(error);
  }
  return 0;
}

}  // namespace CoreFW
