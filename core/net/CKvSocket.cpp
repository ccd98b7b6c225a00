#include "CKvSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "CKvSocketNotifier.h"
#include "FWErrorCodes.h"

namespace CoreFW {

namespace {

[[noreturn]] void ThrowError(int error) { throw CKvSocketException::FromSystemError(error); }

/// The resolver's failure: its own code and text.
[[noreturn]] void ThrowResolverError(int code) { throw CKvSocketException(code, gai_strerror(code)); }

/// Repeats a call the platform interrupted; the result, with errno kept.
template <class Call>
long Retrying(Call call) {
  // Only EINTR repeats the call. Any other failure leaves the loop at once, and errno is still
  // that of the last attempt, so callers can read it straight after.
  long result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// The caller owns the returned list and must give it to freeaddrinfo. Family and type narrow the
// answers to addresses the socket can use.
struct addrinfo* Resolve(const std::string& host, const std::string& port, _EnumSocketAddressFamily family,
                         _EnumSocketType type) {
  struct addrinfo hints;
  std::memset(&hints, 0, sizeof(hints));
  hints.ai_family = family;
  hints.ai_socktype = type;
  struct addrinfo* result = NULL;
  int code = getaddrinfo(host.c_str(), port.c_str(), &hints, &result);
  // Resolver codes are numbered apart from errno values, so they need gai_strerror for their text.
  if (code != 0) ThrowResolverError(code);
  // Callers use the first entry without a test, so a success without a list has to count as a
  // failure here.
  if (result == NULL) ThrowResolverError(EAI_NONAME);
  return result;
}

/// The sender's address text and port; a zeroed address (a stream socket
/// reports none) reads as the IPv4 any-address with port 0.
void FillSender(const struct sockaddr_storage& address, CKvSocketNetworkAddress* from) {
  // NULL means the caller does not want the sender.
  if (from == NULL) return;
  char text[INET6_ADDRSTRLEN] = {0};
  const char* written = NULL;
  int port = 0;
  if (address.ss_family == AF_INET6) {
    const struct sockaddr_in6* in6 = reinterpret_cast<const struct sockaddr_in6*>(&address);
    written = inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof(text));
    // The port arrives in network byte order. Port 8080 is 0x1F90; read unconverted on a
    // little-endian machine it would be 0x901F, or 36895.
    port = ntohs(in6->sin6_port);
  } else {
    const struct sockaddr_in* in4 = reinterpret_cast<const struct sockaddr_in*>(&address);
    written = inet_ntop(AF_INET, &in4->sin_addr, text, sizeof(text));
    port = ntohs(in4->sin_port);
  }
  if (written != NULL) from->SetHostName(written);
  from->SetPortA(port);
}

// POSIX lets the two numbers differ, so both are tested. The looping receives use this to tell an
// empty queue from a real failure.
bool WouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

CKvSocket::CKvSocket()
    : AObserverSubject(),
      m_iSocketHandle(-1),
      m_eAddressFamily(SOCKET_ADDRESS_FAMILY_UNSPECIFIED),
      m_eSocketType(SOCKET_TYPE_NONE),
      m_eProtocolType(SOCKET_PROTOCOL_DEFAULT),
      m_bNonBlocking(false),
      m_pAddressInfo(NULL),
      m_pSocketNotifier(NULL),
      m_ulHandleSerial(0) {}

CKvSocket::~CKvSocket() {
  try {
    Close();
  } catch (const CKvSocketException&) {
    // The handle is given up all the same; a destructor cannot report it.
  }
}

long CKvSocket::StartSocketLibrary() { return 0; }

long CKvSocket::StopSocketLibrary() { return 0; }

long CKvSocket::GetHostName(char* buffer, int length) {
  // Checked before the memset: a negative length cast to size_t would become a huge size.
  if (buffer == NULL || length <= 0) ThrowError(EINVAL);
  std::memset(buffer, 0, static_cast<std::size_t>(length));
  if (gethostname(buffer, static_cast<std::size_t>(length)) != 0) ThrowError(errno);
  return 0;
}

std::string CKvSocket::GetSocketNotifyTypeString(_EnumSocketNotificationType type) {
  switch (type) {
    case _EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_ACCEPT:
      return "SOCKET_NOTIFY_ACCEPT";
    case _EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_CLOSE:
      return "SOCKET_NOTIFY_CLOSE";
    case _EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_CONNECTED:
      return "SOCKET_NOTIFY_CONNECTED";
    case _EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_RECEIVED:
      return "SOCKET_NOTIFY_RECEIVED";
    case _EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_ERROR:
      return "SOCKET_NOTIFY_ERROR";
    default:
      return "";
  }
}

long CKvSocket::Create(_EnumSocketAddressFamily family, _EnumSocketType type, _EnumSocketProtocolType protocol,
                       bool nonBlocking) {
  // A handle already held would leak: it goes first.
  Close();
  int handle = socket(family, type | SOCK_CLOEXEC, protocol);
  const int error = errno;
  m_ulHandleSerial.store(NextHandleSerial());
  m_iSocketHandle.store(handle);
  if (handle == -1) ThrowError(error);
  m_eAddressFamily = family;
  m_eSocketType = type;
  m_eProtocolType = protocol;
  m_bNonBlocking = nonBlocking;
  if (nonBlocking) SetSocketAsNonBlocking();
  return 0;
}

long CKvSocket::SetSocketAsNonBlocking() {
  const int handle = GetSocketHandle();
  // The present flags are read first so that adding O_NONBLOCK keeps the others.
  int flags = fcntl(handle, F_GETFL);
  if (flags == -1 || fcntl(handle, F_SETFL, flags | O_NONBLOCK) == -1) ThrowError(errno);
  return 0;
}

void CKvSocket::FreeSocketInformation() {
  if (m_pAddressInfo != NULL) freeaddrinfo(m_pAddressInfo);
  m_pAddressInfo = NULL;
}

long CKvSocket::Close() {
  // The exchange hands the number to one caller only. When two threads close at once, the second
  // gets -1 and returns, so a number the platform has meanwhile given to another file is not
  // closed by mistake.
  const int handle = m_iSocketHandle.exchange(-1);
  if (handle == -1) return 0;
  // The handle is released even when close reports a failure; on Linux an
  // interrupted close has closed it too.
  const int result = close(handle);
  // Taken before the address result is freed, which may change errno.
  const int error = errno;
  FreeSocketInformation();
  if (result != 0 && error != EINTR) ThrowError(error);
  return 0;
}

void CKvSocket::ResolveAddress(const std::string& host, const std::string& port) {
  // Freed and set to NULL before resolving, so that a throwing Resolve leaves no pointer to freed
  // memory behind.
  FreeSocketInformation();
  m_pAddressInfo = Resolve(host, port, m_eAddressFamily, m_eSocketType);
}

// The error comes in by value: the caller's errno is read before the freeing can overwrite it.
void CKvSocket::FailWithAddressFreed(int error) {
  FreeSocketInformation();
  ThrowError(error);
}

unsigned long CKvSocket::NextHandleSerial() {
  static std::atomic<unsigned long> serials(0);
  return serials.fetch_add(1, std::memory_order_relaxed) + 1;
}

void CKvSocket::RegisterAgain(bool drained) {
  CKvSocketNotifier* notifier = m_pSocketNotifier.load();
  if (notifier == NULL) return;
  if (drained) {
    notifier->RegisterDrained(this);
  } else {
    notifier->Register(this);
  }
}

long CKvSocket::Bind(const std::string& host, const std::string& port, bool reuseAddress) {
  const int handle = GetSocketHandle();
  // The option has to be set before bind, which is when the platform looks at it.
  if (reuseAddress) {
    int one = 1;
    if (setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one)) != 0) ThrowError(errno);
  }
  ResolveAddress(host, port);
  // Only the first resolved address is tried. After a success the result stays with the socket
  // until Close or the next ResolveAddress.
  if (bind(handle, m_pAddressInfo->ai_addr, m_pAddressInfo->ai_addrlen) != 0) FailWithAddressFreed(errno);
  return 0;
}

long CKvSocket::SendTo(const std::string& host, const std::string& port, const char* data, int length) {
  if (length < 0 || (data == NULL && length > 0)) ThrowError(EINVAL);
  // A local list, so sending does not disturb the address result the socket holds. It must be
  // freed before any throw below.
  struct addrinfo* list = Resolve(host, port, m_eAddressFamily, m_eSocketType);
  const int handle = GetSocketHandle();
  long sent = Retrying([&] {
    // MSG_NOSIGNAL turns a broken connection into an EPIPE error; without it SIGPIPE could end the
    // process.
    return sendto(handle, data, static_cast<std::size_t>(length), MSG_NOSIGNAL, list->ai_addr, list->ai_addrlen);
  });
  const int error = errno;
  freeaddrinfo(list);
  if (sent < 0) ThrowError(error);
  return 0;
}

long CKvSocket::Send(const char* data, int length, int flags) {
  if (length < 0 || (data == NULL && length > 0)) ThrowError(EINVAL);
  const int handle = GetSocketHandle();
  int done = 0;
  // The platform may take fewer bytes than offered. For 10 bytes of which the first call takes 6,
  // the second offers the 4 bytes from data + 6. A length of 0 makes no call.
  while (done < length) {
    long sent = Retrying(
        [&] { return send(handle, data + done, static_cast<std::size_t>(length - done), flags | MSG_NOSIGNAL); });
    if (sent < 0) ThrowError(errno);
    done += static_cast<int>(sent);
  }
  return 0;
}

bool CKvSocket::CheckReceiveArguments(int bufferSize, const char* buffer, const int* received) {
  // The size is judged first: a size of 0 or less gives false even with NULL pointers, while a
  // usable size with a NULL pointer throws EINVAL.
  if (bufferSize <= 0) return false;
  if (buffer == NULL || received == NULL) ThrowError(EINVAL);
  return true;
}

long CKvSocket::Receive(int bufferSize, char* buffer, int* received, CKvSocketNetworkAddress* from, int flags) {
  if (!CheckReceiveArguments(bufferSize, buffer, received)) return FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE;
  std::memset(buffer, 0, static_cast<std::size_t>(bufferSize));
  *received = 0;
  struct sockaddr_storage sender;
  std::memset(&sender, 0, sizeof(sender));
  socklen_t senderLength = sizeof(sender);
  const int handle = GetSocketHandle();
  long count = Retrying([&] {
    return recvfrom(handle, buffer, static_cast<std::size_t>(bufferSize - 1), flags,
                    reinterpret_cast<struct sockaddr*>(&sender), &senderLength);
  });
  if (count < 0) {
    const int error = errno;
    RegisterAgain();
    ThrowError(error);
  }
  *received = static_cast<int>(count);
  FillSender(sender, from);
  // A stream read that took fewer bytes than it asked for emptied the queue.
  RegisterAgain(m_eSocketType == SOCKET_TYPE_STREAM && (flags & MSG_PEEK) == 0 && count > 0 &&
                count < static_cast<long>(bufferSize - 1));
  return 0;
}

long CKvSocket::ReceiveWithDelimiter(const char* delimiter, int bufferSize, char* buffer, int* received,
                                     CKvSocketNetworkAddress* from, int flags) {
  if (!CheckReceiveArguments(bufferSize, buffer, received)) return FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE;
  std::memset(buffer, 0, static_cast<std::size_t>(bufferSize));
  *received = 0;
  const std::size_t delimiterLength = delimiter == NULL ? 0 : std::strlen(delimiter);
  const int capacity = bufferSize - 1;
  struct sockaddr_storage sender;
  std::memset(&sender, 0, sizeof(sender));
  const int handle = GetSocketHandle();
  int count = 0;
  // An empty delimiter counts as found, so the loop is skipped and the call ends with 0 bytes.
  bool found = delimiterLength == 0;
  const bool peek = (flags & MSG_PEEK) != 0;
  // Without a peek, bytes are read one at a time so that nothing behind the delimiter leaves the
  // queue. With delimiter "END" and "abENDcd" queued, the loop stops at count 5 and "cd" waits for
  // the next read.
  while (!found && count < capacity) {
    // recvfrom overwrites the length, so it is set afresh for each call.
    socklen_t senderLength = sizeof(sender);
    // A peek cannot advance byte by byte: it looks at all it may take at once.
    const int want = peek ? capacity : 1;
    long got = Retrying([&] {
      return recvfrom(handle, buffer + count, static_cast<std::size_t>(want), flags,
                      reinterpret_cast<struct sockaddr*>(&sender), &senderLength);
    });
    if (got < 0) {
      const int error = errno;
      // With nothing read yet the same error is thrown instead, so the caller can tell an empty
      // queue from a partial result.
      if (count > 0 && WouldBlock(error)) break;  // what was read stays the caller's
      RegisterAgain();
      ThrowError(error);
    }
    if (got == 0) break;  // the peer closed
    if (peek) {
      // Keep the peeked bytes up to the end of the first delimiter.
      const char* end =
          static_cast<const char*>(memmem(buffer, static_cast<std::size_t>(got), delimiter, delimiterLength));
      // For "ab;cd" and delimiter ";" the match is at offset 2, so count becomes 3 and the memset
      // below clears "cd".
      count = end == NULL ? static_cast<int>(got) : static_cast<int>(end - buffer + delimiterLength);
      std::memset(buffer + count, 0, static_cast<std::size_t>(bufferSize - count));
      break;
    }
    count += static_cast<int>(got);
    // The length test comes first: with fewer bytes than the delimiter has, the comparison would
    // start before the buffer.
    found = static_cast<std::size_t>(count) >= delimiterLength &&
            std::memcmp(buffer + count - delimiterLength, delimiter, delimiterLength) == 0;
  }
  *received = count;
  FillSender(sender, from);
  RegisterAgain();
  return 0;
}

long CKvSocket::ReceiveWithDataLength(int count, int bufferSize, char* buffer, int* received,
                                      CKvSocketNetworkAddress* from, int flags) {
  // Testing bufferSize first also keeps the subtraction from overflowing. A count of 16 needs a
  // buffer of at least 17 bytes.
  if (bufferSize <= 0 || count > bufferSize - 1) return FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE;
  if (count < 0) ThrowError(EINVAL);
  // The size has already passed, so the result is not needed; the call is here for its EINVAL on
  // NULL pointers.
  CheckReceiveArguments(bufferSize, buffer, received);
  std::memset(buffer, 0, static_cast<std::size_t>(bufferSize));
  *received = 0;
  struct sockaddr_storage sender;
  std::memset(&sender, 0, sizeof(sender));
  const int handle = GetSocketHandle();
  const bool peek = (flags & MSG_PEEK) != 0;
  int total = 0;
  while (total < count) {
    socklen_t senderLength = sizeof(sender);
    // Peeked bytes stay at the head of the queue: a peek always reads from the start.
    const int offset = peek ? 0 : total;
    // Asks only for what is missing. For a count of 10 with 4 bytes read, it requests 6 at buffer
    // + 4, so bytes of the next message stay queued.
    long got = Retrying([&] {
      return recvfrom(handle, buffer + offset, static_cast<std::size_t>(count - offset), flags,
                      reinterpret_cast<struct sockaddr*>(&sender), &senderLength);
    });
    if (got < 0) {
      const int error = errno;
      if (total > 0 && WouldBlock(error)) break;  // what was read stays the caller's
      RegisterAgain();
      ThrowError(error);
    }
    if (got == 0) break;  // the peer closed
    total = offset + static_cast<int>(got);
    if (peek) break;
  }
  *received = total;
  FillSender(sender, from);
  RegisterAgain();
  return 0;
}

long CKvSocket::SetIntegerOption(int option, const char* value) {
  if (value == NULL) ThrowError(EINVAL);
  char* end = NULL;
  // strtol reports overflow only through errno and does not clear it on success, so an old error
  // would look like a new one.
  errno = 0;
  long size = std::strtol(value, &end, 10);
  // The whole text must be a number from 0 to INT_MAX: "65536" passes, while "64k" stops at the
  // "k" and is refused.
  if (errno != 0 || end == value || *end != '\0' || size < 0 || size > INT_MAX) ThrowError(EINVAL);
  int option_value = static_cast<int>(size);
  if (setsockopt(GetSocketHandle(), SOL_SOCKET, option, &option_value, sizeof(option_value)) != 0) ThrowError(errno);
  return 0;
}

long CKvSocket::SetSendBufferSize(const char* value) { return SetIntegerOption(SO_SNDBUF, value); }

long CKvSocket::SetReceiveBufferSize(const char* value) { return SetIntegerOption(SO_RCVBUF, value); }

long CKvSocket::SetSocketOption(int level, int option, const char* value) {
  if (value == NULL) ThrowError(EINVAL);
  // The closing zero byte is not counted, so "eth0" is passed with length 4.
  if (setsockopt(GetSocketHandle(), level, option, value, static_cast<socklen_t>(std::strlen(value))) != 0) {
    ThrowError(errno);
  }
  return 0;
}

long CKvSocket::GetSocketOption(int level, int option, char* value, int* length) {
  if (length == NULL || *length < 0 || (value == NULL && *length > 0)) ThrowError(EINVAL);
  if (*length > 0) std::memset(value, 0, static_cast<std::size_t>(*length));
  // The capacity is saved before *length is zeroed, so a failing call leaves the caller with
  // length 0. Reading an int option into a larger buffer ends with 4.
  socklen_t capacity = static_cast<socklen_t>(*length);
  *length = 0;
  if (getsockopt(GetSocketHandle(), level, option, value, &capacity) != 0) ThrowError(errno);
  *length = static_cast<int>(capacity);
  return 0;
}

}  // namespace CoreFW
