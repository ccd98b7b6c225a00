#pragma once

#include <atomic>
#include <string>

#include "AObserverSubject.h"
#include "CKvSocketException.h"
#include "CKvSocketNetworkAddress.h"
#include "FWSocketTypes.h"
#include "OrbelinExport.h"

struct addrinfo;

namespace CoreFW {

class CKvSocketNotifier;

/// The abstract socket over the platform's socket calls. Every operation
/// returns 0 or throws CKvSocketException by value with the platform's error
/// number (or the resolver's code) and its text; the receive operations also
/// return FW_ERR_KVSOCKET_INSUFFICIENT_RECV_DATA_BUFFER_SIZE for a buffer
/// that cannot hold what is asked.
///
/// A socket is an observer subject: its notifier posts the socket
/// notifications to the observers registered with it.
///
/// A socket registered with a notifier comes back into its watch whenever it
/// is read: each receive operation registers it again as it ends, also when
/// it fails. The owner unregisters a socket before closing or destroying it.
class ORBELIN_API CKvSocket : public AObserverSubject {
 public:
  CKvSocket(const CKvSocket&) = delete;
  CKvSocket& operator=(const CKvSocket&) = delete;
  /// Closes the handle; never throws.
  ~CKvSocket() override;

  virtual long Create(_EnumSocketAddressFamily family, _EnumSocketProtocolType protocol, bool nonBlocking) = 0;

  /// The platform needs no library start; 0.
  static long StartSocketLibrary();
  static long StopSocketLibrary();
  /// Zeroes `length` bytes of `buffer`, then writes the local host name.
  static long GetHostName(char* buffer, int length);
  /// The notification's text; "" for NONE and unknown values.
  static std::string GetSocketNotifyTypeString(_EnumSocketNotificationType type);

  /// Closes the handle; 0 at once without one. The handle is -1 afterwards,
  /// also when the platform reports a failure (then thrown).
  long Close();
  long Bind(const std::string& host, const std::string& port, bool reuseAddress);
  /// One datagram (or one send) of `length` bytes to the first resolved address.
  long SendTo(const std::string& host, const std::string& port, const char* data, int length);
  /// Sends until all `length` bytes have gone.
  long Send(const char* data, int length, int flags);
  /// One read of at most `bufferSize - 1` bytes into the zeroed buffer;
  /// `*received` counts them all, zero bytes included.
  long Receive(int bufferSize, char* buffer, int* received, CKvSocketNetworkAddress* from, int flags);
  /// Reads until the data ends with `delimiter` (kept in the data), the
  /// buffer holds `bufferSize - 1` bytes, or the peer closes. An empty
  /// delimiter reads nothing.
  long ReceiveWithDelimiter(const char* delimiter, int bufferSize, char* buffer, int* received,
                            CKvSocketNetworkAddress* from, int flags);
  /// Reads until `count` bytes have arrived or the peer closes; `count` must
  /// fit in `bufferSize - 1`. With MSG_PEEK one look at what is queued.
  long ReceiveWithDataLength(int count, int bufferSize, char* buffer, int* received, CKvSocketNetworkAddress* from,
                             int flags);

  /// The size as decimal text, e.g. "65536".
  long SetSendBufferSize(const char* value);
  long SetReceiveBufferSize(const char* value);
  /// Passes `value` with its length as a zero-terminated text.
  long SetSocketOption(int level, int option, const char* value);
  /// `*length` is the capacity of `value` on the way in, the option's length
  /// on the way out.
  long GetSocketOption(int level, int option, char* value, int* length);

  int GetSocketHandle() const { return m_iSocketHandle.load(std::memory_order_relaxed); }
  void SetSocketNotifier(CKvSocketNotifier* notifier) { m_pSocketNotifier.store(notifier); }

  _EnumSocketAddressFamily GetAddressFamily() const { return m_eAddressFamily; }
  _EnumSocketType GetSocketType() const { return m_eSocketType; }
  _EnumSocketProtocolType GetProtocolType() const { return m_eProtocolType; }
  bool IsNonBlocking() const { return m_bNonBlocking; }

 protected:
  CKvSocket();

  long Create(_EnumSocketAddressFamily family, _EnumSocketType type, _EnumSocketProtocolType protocol,
              bool nonBlocking);
  long SetSocketAsNonBlocking();
  void FreeSocketInformation();

  /// Resolves into the socket's own address result, freeing the one held.
  void ResolveAddress(const std::string& host, const std::string& port);
  /// Registers this socket with its notifier again, if it has one.
  /// `drained`: a read of a stream socket just took every byte queued.
  void RegisterAgain(bool drained = false);
  /// Frees the address result, then throws the error number.
  [[noreturn]] void FailWithAddressFreed(int error);

  std::atomic<int> m_iSocketHandle;
  _EnumSocketAddressFamily m_eAddressFamily;
  _EnumSocketType m_eSocketType;
  _EnumSocketProtocolType m_eProtocolType;
  bool m_bNonBlocking;
  struct addrinfo* m_pAddressInfo;
  std::atomic<CKvSocketNotifier*> m_pSocketNotifier;
  /// Drawn afresh (process-wide) whenever the socket takes a handle, so the
  /// notifier can tell a handle it watched from one opened since.
  std::atomic<unsigned long> m_ulHandleSerial;
  static unsigned long NextHandleSerial();

 private:
  friend class CKvSocketNotifier;
  long SetIntegerOption(int option, const char* value);
  /// Validates the common receive arguments; false when the buffer is too small.
  static bool CheckReceiveArguments(int bufferSize, const char* buffer, const int* received);
};

}  // namespace CoreFW
