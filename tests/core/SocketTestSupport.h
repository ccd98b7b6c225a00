#pragma once

// Loopback sockets for the socket and notifier tests and the benchmark:
// listeners on 127.0.0.1 with a kernel-chosen port, and connected pairs.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>

#include "net/CKvTCPSocket.h"
#include "net/CKvUDPSocket.h"

namespace SocketTest {

/// The port the kernel gave a bound socket.
inline int LocalPort(const CoreFW::CKvSocket& socket) {
  struct sockaddr_in address = {};
  socklen_t length = sizeof(address);
  if (getsockname(socket.GetSocketHandle(), reinterpret_cast<struct sockaddr*>(&address), &length) != 0) return -1;
  return ntohs(address.sin_port);
}

inline std::string PortText(const CoreFW::CKvSocket& socket) { return std::to_string(LocalPort(socket)); }

inline std::unique_ptr<CoreFW::CKvTCPSocket> Listener(bool nonBlocking = false) {
  std::unique_ptr<CoreFW::CKvTCPSocket> listener(new CoreFW::CKvTCPSocket());
  listener->Create(CoreFW::SOCKET_ADDRESS_FAMILY_INET, CoreFW::SOCKET_PROTOCOL_TCP, nonBlocking);
  listener->Bind("127.0.0.1", "0", true);
  listener->Listen(128);
  return listener;
}

inline std::unique_ptr<CoreFW::CKvTCPSocket> ConnectTo(const CoreFW::CKvSocket& listener) {
  std::unique_ptr<CoreFW::CKvTCPSocket> client(new CoreFW::CKvTCPSocket());
  client->Create(CoreFW::SOCKET_ADDRESS_FAMILY_INET, CoreFW::SOCKET_PROTOCOL_TCP, false);
  client->Connect("127.0.0.1", PortText(listener));
  return client;
}

inline std::unique_ptr<CoreFW::CKvUDPSocket> BoundUdp(bool nonBlocking = false) {
  std::unique_ptr<CoreFW::CKvUDPSocket> socket(new CoreFW::CKvUDPSocket());
  socket->Create(CoreFW::SOCKET_ADDRESS_FAMILY_INET, CoreFW::SOCKET_PROTOCOL_UDP, nonBlocking);
  socket->Bind("127.0.0.1", "0", false);
  return socket;
}

/// Both ends of one loopback connection.
struct TcpPair {
  std::unique_ptr<CoreFW::CKvTCPSocket> client;
  std::unique_ptr<CoreFW::CKvTCPSocket> server;
};

inline TcpPair ConnectedPair(bool nonBlockingServer = false) {
  std::unique_ptr<CoreFW::CKvTCPSocket> listener = Listener(nonBlockingServer);
  TcpPair pair;
  pair.client = ConnectTo(*listener);
  // A non-blocking accept needs the connection queued already.
  struct pollfd waiting = {listener->GetSocketHandle(), POLLIN, 0};
  poll(&waiting, 1, 5000);
  pair.server.reset(listener->Accept());
  return pair;
}

inline bool HasFlag(int handle, int getCommand, int flag) {
  int flags = fcntl(handle, getCommand);
  return flags != -1 && (flags & flag) != 0;
}

/// Waits, at most five seconds, until `count` bytes are queued on the handle.
inline bool WaitForBytes(int handle, int count) {
  const std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (;;) {
    int queued = 0;
    if (ioctl(handle, FIONREAD, &queued) == 0 && queued >= count) return true;
    const long left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
    if (left <= 0) return false;
    // Nothing queued: wait for readiness; some: readiness says nothing new,
    // so look again shortly.
    struct pollfd waiting = {handle, POLLIN, 0};
    poll(&waiting, 1, queued > 0 ? 1 : static_cast<int>(left));
  }
}

}  // namespace SocketTest
