/*
 * Declares a CKvSocket that overrides only creation, so notifiers can handle it through the base
 * class.
 */
#pragma once

#include "CKvSocket.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// A datagram socket.
class ORBELIN_API CKvUDPSocket : public CKvSocket {
 public:
  CKvUDPSocket();
  ~CKvUDPSocket() override;

  long Create(_EnumSocketAddressFamily family, _EnumSocketProtocolType protocol, bool nonBlocking) override;
};

}  // namespace CoreFW
