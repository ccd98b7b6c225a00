#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "CKvSocketException.h"
#include "CWorkerThread.h"
#include "FWSocketTypes.h"
#include "OrbelinExport.h"

namespace CoreFW {

class ASyncronizationClass;
class CKvSocket;
class CKvSocketDelivery;

/// Watches the sockets registered with it from a thread of its own and posts
/// a socket notification to every observer of a socket that became readable.
///
/// Readiness is reported once: a socket leaves the watch when its accept,
/// close or received notification goes out, and comes back when it is read
/// or accepted on (those operations register it again).
///
/// The watch is a kernel event set, so every registered socket is watched
/// whatever its handle; each registration carries a tag, so readiness of a
/// handle that was unregistered (and perhaps reused) meanwhile is dropped.
/// The thread waits for new bytes on a socket it keeps, so a peer sending
/// its connect text in pieces costs one wake per piece.
///
/// The notifications about a socket share a mark of its registration:
/// unregistering the socket (or destroying the notifier) withdraws those
/// still queued on the observers' processors, which then drop them unrun.
class ORBELIN_API CKvSocketNotifier {
 public:
  /// How long Stop and Start wait for the thread of a stopped run to end.
  static constexpr unsigned int STOP_WAIT_MILLISECONDS = 5000;

  CKvSocketNotifier(const CKvSocketNotifier&) = delete;
  CKvSocketNotifier& operator=(const CKvSocketNotifier&) = delete;
  /// Ends the thread and waits for it, without bound.
  virtual ~CKvSocketNotifier();

  /// Watches the socket (once, however often it is registered); 0, or
  /// FW_ERR_KVSOCKET_INVALID_SOCKET for a socket whose handle cannot be
  /// watched, which is then left out.
  long Register(CKvSocket* socket);
  /// Stops watching the socket and withdraws its notifications still queued:
  /// once it returns, no notification about the socket reaches an observer
  /// whose handler had not begun on it already. Always 0.
  long Unregister(CKvSocket* socket);
  /// Starts the thread with the given wait limit; 0, or
  /// FW_ERR_KVSOCKET_EXCEPTION when no thread could be started. Starting a
  /// running notifier only sets the timeout. The thread of an earlier Stop
  /// that has not ended yet is waited for (up to STOP_WAIT_MILLISECONDS),
  /// except on a framework worker thread, which may not wait for it: there
  /// such a Start gives FW_ERR_KVSOCKET_EXCEPTION.
  long Start(unsigned long timeoutMs);
  /// Asks the thread to end and wakes it. On a framework worker thread it
  /// returns 0 at once; elsewhere it waits up to STOP_WAIT_MILLISECONDS for
  /// the thread to end: 0 once it has, FW_ERR_KVSOCKET_EXCEPTION when it
  /// still runs (it ends at its next check; the destructor waits for it).
  /// Readiness the thread had taken is reported first; what comes later is
  /// reported after the next Start.
  long Stop();
  /// The wait of a cycle that watches no socket; the running thread keeps
  /// the limit it started with for the others.
  void SetTimeoutPeriodInMSec(unsigned long timeoutMs) { m_ulTimeout.store(timeoutMs); }

 protected:
  CKvSocketNotifier();

  /// Asks the thread to end and waits until it has, without bound: the
  /// destructors call it before the thread's pass can reach a part that goes.
  void EndThread();

  /// One pass over the handles found ready, called with the lock held.
  virtual void ProcessNotification(int readyCount, const int* readyHandles) = 0;

  /// Whether no byte waits on the handle (the peer closed); throws when the
  /// platform cannot tell.
  bool IsSocketClosed(int handle);
  /// Whether the handle is watched.
  bool IsSocketSet(int handle);
  /// Posts the notification to the socket's observers; with `exception`, its
  /// code and text go into the data, with `data`, a payload of `length` bytes.
  void NotifySocketEvent(_EnumSocketNotificationType id, CKvSocket* socket, const char* data, int length,
                         CKvSocketException* exception);

  /// The registered socket of a handle, or NULL.
  CKvSocket* FindSocket(int handle);
  /// Watches a handle that stays registered again for bytes already queued.
  void WatchAgain(int handle);
  /// Takes a socket whose readiness was just reported out of the watch; what
  /// was posted about it stays.
  void TakeOutOfWatch(CKvSocket* socket, int handle);
  /// Whether the readiness of the pass's handle at `readyIndex` came with
  /// bytes and without a hang-up, so that no byte count need be asked.
  bool HasBytesForCertain(int readyIndex) const;
  /// Whether the readiness of the pass's handle at `readyIndex` came with the
  /// peer's end (a close, a shut-down write side, a reset) or an error.
  bool HasHungUp(int readyIndex) const;
  /// The error the platform holds for the handle (cleared by asking), or 0.
  static int TakePendingError(int handle);
  /// The one-shot readiness of a datagram socket (or any socket without a
  /// connect handshake): close when nothing is queued, else received.
  void NotifyReadable(CKvSocket* socket, int handle);
  /// An error notification; a handle the platform no longer knows is
  /// unregistered first, since it can never become ready again.
  void NotifyFailure(CKvSocket* socket, CKvSocketException& exception);

  ASyncronizationClass* m_pSyncronizationObject;

 private:
  friend class CKvSocket;
  /// Register, for a stream socket whose read just took every byte queued:
  /// when it is the socket reported last on the handle and nothing has been
  /// seen of the handle since, the kernel entry is still armed for new bytes
  /// and the socket goes back into the watch without a call to the kernel.
  long RegisterDrained(CKvSocket* socket);
  static void SocketNotifierThread(void* notifier);
  void RunLoop();
  /// Error notifications for registered sockets whose handles went invalid.
  void CheckRegisteredHandles();
  void Wake();
  /// The events of the pass's handle at `readyIndex`; 0 outside the pass.
  std::uint32_t ReadyEvents(int readyIndex) const;
  void RemoveFromSet(int handle, bool keepInKernel = false);
  /// Out of the watch and the map, whatever its handle now; what was posted
  /// about it stays.
  void Forget(CKvSocket* socket);
  /// The mark the socket's notifications carry now; NULL without memory.
  CKvSocketDelivery* DeliveryOf(CKvSocket* socket);
  void Withdraw(CKvSocket* socket);
  /// Lets go of the marks no queued notification carries any more.
  void DropIdleDeliveries();

  /// Watched handles and the tag of their registration.
  std::map<int, unsigned int> m_SocketSet;
  std::map<int, CKvSocket*> m_SocketMap;
  /// Handles the kernel event set holds, watched or not.
  std::set<int> m_KernelHandles;
  /// Sockets out of the watch since their readiness was reported, whose
  /// kernel entry still carries their tag and has shown nothing since: their
  /// next registration needs no call to the kernel.
  struct Parked {
    unsigned int tag;
    CKvSocket* socket;
    unsigned long serial;
  };
  std::map<int, Parked> m_ParkedHandles;
  /// The mark of each socket that has had notifications since it was
  /// registered; keyed by address only (the socket may be gone).
  std::map<const CKvSocket*, CKvSocketDelivery*> m_Deliveries;
  std::atomic<unsigned long> m_ulTimeout;
  int m_iEventSetHandle;
  int m_iWakeHandle;
  unsigned int m_uiNextTag;
  std::vector<int> m_ReadyHandles;
  std::vector<std::uint32_t> m_ReadyEvents;
  /// Last, so that it is set up once everything its thread uses is.
  CWorkerThread m_Worker;
};

}  // namespace CoreFW
