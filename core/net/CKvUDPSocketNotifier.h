#pragma once

#include "CKvSocketNotifier.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The notifier of datagram sockets: one received (or, for an empty
/// datagram, close) notification per readiness.
class ORBELIN_API CKvUDPSocketNotifier : public CKvSocketNotifier {
 public:
  CKvUDPSocketNotifier();
  ~CKvUDPSocketNotifier() override;

 protected:
  void ProcessNotification(int readyCount, const int* readyHandles) override;
};

}  // namespace CoreFW
