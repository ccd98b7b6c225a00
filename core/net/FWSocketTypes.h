#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include "FWMessageIDs.h"

// The enumerations of the socket classes. Their values go to the platform's
// socket calls unchanged, so they are the platform's own constants.

namespace CoreFW {

enum _EnumSocketAddressFamily {
  SOCKET_ADDRESS_FAMILY_UNSPECIFIED = AF_UNSPEC,
  SOCKET_ADDRESS_FAMILY_INET = AF_INET,
  SOCKET_ADDRESS_FAMILY_INET6 = AF_INET6
};

enum _EnumSocketType { SOCKET_TYPE_NONE = 0, SOCKET_TYPE_STREAM = SOCK_STREAM, SOCKET_TYPE_DATAGRAM = SOCK_DGRAM };

enum _EnumSocketProtocolType {
  SOCKET_PROTOCOL_DEFAULT = 0,
  SOCKET_PROTOCOL_TCP = IPPROTO_TCP,
  SOCKET_PROTOCOL_UDP = IPPROTO_UDP
};

/// The socket notifications: the notification IDs of the socket message class.
/// Scoped, since the IDs themselves carry the same names as plain constants.
enum class _EnumSocketNotificationType : long {
  NOTIFY_SOCKET_NOTIFY_NONE = CoreFW::NOTIFY_SOCKET_NOTIFY_NONE,
  NOTIFY_SOCKET_NOTIFY_ACCEPT = CoreFW::NOTIFY_SOCKET_NOTIFY_ACCEPT,
  NOTIFY_SOCKET_NOTIFY_CLOSE = CoreFW::NOTIFY_SOCKET_NOTIFY_CLOSE,
  NOTIFY_SOCKET_NOTIFY_CONNECTED = CoreFW::NOTIFY_SOCKET_NOTIFY_CONNECTED,
  NOTIFY_SOCKET_NOTIFY_RECEIVED = CoreFW::NOTIFY_SOCKET_NOTIFY_RECEIVED,
  NOTIFY_SOCKET_NOTIFY_ERROR = CoreFW::NOTIFY_SOCKET_NOTIFY_ERROR
};

}  // namespace CoreFW
