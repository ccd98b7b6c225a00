/*
 * Fixes the socket type to datagram for Create and leaves all other work to CKvSocket.
 */
#include "CKvUDPSocket.h"

namespace CoreFW {

CKvUDPSocket::CKvUDPSocket() : CKvSocket() {}

CKvUDPSocket::~CKvUDPSocket() {}

long CKvUDPSocket::Create(_EnumSocketAddressFamily family, _EnumSocketProtocolType protocol, bool nonBlocking) {
  return CKvSocket::Create(family, SOCKET_TYPE_DATAGRAM, protocol, nonBlocking);
}

}  // namespace CoreFW
