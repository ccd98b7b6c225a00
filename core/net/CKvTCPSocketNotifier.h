#pragma once

#include "CKvSocketNotifier.h"
#include "OrbelinExport.h"

namespace CoreFW {

class CKvTCPSocket;

/// The notifier of stream sockets. A listener reports a waiting connection;
/// a socket not yet marked connected waits for the peer's connect text
/// ("SOCKET_NOTIFY_CONNECTED", any case, consumed) and then reports
/// connected; a connected one reports received bytes; any reports the
/// peer's close. A peer whose first bytes are not the connect text gets an
/// error notification and leaves the watch; so does one that resets part way
/// through the text, while one that closes or shuts down its write side part
/// way through gets a close notification.
class ORBELIN_API CKvTCPSocketNotifier : public CKvSocketNotifier {
 public:
  CKvTCPSocketNotifier();
  ~CKvTCPSocketNotifier() override;

 protected:
  void ProcessNotification(int readyCount, const int* readyHandles) override;

 private:
  void ProcessSocket(CKvTCPSocket* socket, int handle, int readyIndex);
  void ReadConnectText(CKvTCPSocket* socket, int handle, int readyIndex);
  /// A peer gone before its connect text was whole: an error notification
  /// when the socket holds an error (a reset), else a close; out of the watch.
  void ReportEndOfPeer(CKvTCPSocket* socket, int handle);
};

}  // namespace CoreFW
