#pragma once

#include <atomic>
#include <string>

#include "CKvSocket.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// A stream socket. The connected flag belongs to the TCP notifier: it is set
/// when the peer's connect text arrives and cleared when the peer closes.
class ORBELIN_API CKvTCPSocket : public CKvSocket {
 public:
  CKvTCPSocket();
  ~CKvTCPSocket() override;

  long Create(_EnumSocketAddressFamily family, _EnumSocketProtocolType protocol, bool nonBlocking) override;
  long Listen(int backlog);
  /// A new socket for the waiting connection, owned by the caller and
  /// registered nowhere; NULL when it could not be set up. The listener is
  /// registered with its notifier again.
  CKvTCPSocket* Accept();
  /// Connects to the first resolved address; a connection that does not
  /// complete at once (a non-blocking socket) is a failure.
  long Connect(const std::string& host, const std::string& port);

  bool IsListenerSocket() const { return m_bListener.load(); }
  bool IsConnected() const { return m_bConnected.load(); }
  void SetConnected(bool connected) { m_bConnected.store(connected); }

 private:
  std::atomic<bool> m_bListener;
  std::atomic<bool> m_bConnected;
};

}  // namespace CoreFW
