#include "CKvSocketNotifier.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <new>
#include <utility>

#include "AMessageHandler.h"
#include "ASyncronizationClass.h"
#include "CKvSocket.h"
#include "CKvSocketData.h"
#include "CMessage.h"
#include "CMessageData.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWDiagnostic.h"
#include "FWErrorCodes.h"

namespace CoreFW {

/// The mark shared by the notifications about one registration of a socket,
/// counted: the notifier holds one reference while the registration lasts,
/// each queued notification one more.
class CKvSocketDelivery {
 public:
  static CKvSocketDelivery* Make() { return new (std::nothrow) CKvSocketDelivery(); }
  CKvSocketDelivery(const CKvSocketDelivery&) = delete;
  CKvSocketDelivery& operator=(const CKvSocketDelivery&) = delete;

  void Retain() { m_lReferences.fetch_add(1, std::memory_order_relaxed); }
  void Release() {
    if (m_lReferences.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  /// Whether a notification holds it too; exact while no new one can be made.
  bool IsShared() const { return m_lReferences.load(std::memory_order_acquire) > 1; }
  void Withdraw() { m_bWithdrawn.store(true, std::memory_order_release); }
  bool IsWithdrawn() const { return m_bWithdrawn.load(std::memory_order_acquire); }

 private:
  CKvSocketDelivery() : m_lReferences(1), m_bWithdrawn(false) {}
  ~CKvSocketDelivery() {}

  std::atomic<long> m_lReferences;
  std::atomic<bool> m_bWithdrawn;
};

namespace {

/// A socket notification as the observer subject would post it, but carrying
/// its registration's mark: one run after the socket was unregistered calls
/// no handler. Not pooled: it lives as long as its mark's reference.
class CKvSocketNotificationMessage : public CMessage {
 public:
  static CMessage* Make(long id, AMessageHandler* observer, AMessageData* data, AMessageSource* source,
                        CKvSocketDelivery* delivery) {
    CKvSocketNotificationMessage* message = new (std::nothrow) CKvSocketNotificationMessage(delivery);
    if (message == NULL) return NULL;
    message->SetMessageID(id);
    message->SetMessageType(MESSAGE_TYPE_NOTIFICATION);
    message->SetMessageHandler(observer);
    message->SetMessageData(data);
    message->SetMessageSource(source);
    return message;
  }

  long Execute() override {
    if (m_pDelivery != NULL && m_pDelivery->IsWithdrawn()) return 0;
    return CMessage::Execute();
  }
  void Release() override { delete this; }

 private:
  explicit CKvSocketNotificationMessage(CKvSocketDelivery* delivery) : CMessage(), m_pDelivery(delivery) {
    if (m_pDelivery != NULL) m_pDelivery->Retain();
  }
  ~CKvSocketNotificationMessage() override {
    if (m_pDelivery != NULL) m_pDelivery->Release();
  }

  CKvSocketDelivery* m_pDelivery;
};

// The event data of the wake handle; a socket's is its tag and handle.
constexpr std::uint64_t kWakeEvent = UINT64_MAX;
// The most events one wait can return; further ready handles come with the next wait.
constexpr int kEventsPerWait = 64;
// Edge-triggered: a socket that stays registered wakes the thread for new
// bytes only; registering it (again) reports what is already queued.
constexpr std::uint32_t kWatchedEvents = EPOLLIN | EPOLLRDHUP | EPOLLET;

// Packs the tag above the handle: tag 3 and handle 7 give 12884901895, from which RunLoop takes 7
// out of the low half and 3 out of the high half. kWakeEvent would need handle -1, which Register
// refuses, so the two cannot collide.
std::uint64_t EventData(int handle, unsigned int tag) {
  return (static_cast<std::uint64_t>(tag) << 32) | static_cast<std::uint32_t>(handle);
}

// epoll_wait takes an int, and a larger value cast directly could turn negative, which means
// waiting without end.
int WaitLimit(unsigned long timeoutMs) { return timeoutMs > INT_MAX ? INT_MAX : static_cast<int>(timeoutMs); }

}  // namespace

CKvSocketNotifier::CKvSocketNotifier()
    : m_pSyncronizationObject(
          CSyncronizationClassFactory::Instance()->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "")),
      m_SocketSet(),
      m_SocketMap(),
      m_ulTimeout(5000),
      m_iEventSetHandle(epoll_create1(EPOLL_CLOEXEC)),
      m_iWakeHandle(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_uiNextTag(0),
      m_Worker([this] { Wake(); }) {
  if (m_iEventSetHandle >= 0 && m_iWakeHandle >= 0) {
    struct epoll_event wake;
    wake.events = EPOLLIN;
    wake.data.u64 = kWakeEvent;
    if (epoll_ctl(m_iEventSetHandle, EPOLL_CTL_ADD, m_iWakeHandle, &wake) != 0) {
      close(m_iWakeHandle);
      m_iWakeHandle = -1;
    }
  }
  m_ReadyHandles.reserve(kEventsPerWait);
  m_ReadyEvents.reserve(kEventsPerWait);
}

CKvSocketNotifier::~CKvSocketNotifier() {
  EndThread();
  // As if every socket were unregistered: nothing queued reaches an observer.
  for (std::map<const CKvSocket*, CKvSocketDelivery*>::iterator mark = m_Deliveries.begin(); mark != m_Deliveries.end();
       ++mark) {
    mark->second->Withdraw();
    mark->second->Release();
  }
  m_Deliveries.clear();
  if (m_iWakeHandle >= 0) close(m_iWakeHandle);
  if (m_iEventSetHandle >= 0) close(m_iEventSetHandle);
  delete m_pSyncronizationObject;
  m_pSyncronizationObject = NULL;
  m_SocketMap.clear();
  m_SocketSet.clear();
  m_KernelHandles.clear();
  m_ParkedHandles.clear();
}

long CKvSocketNotifier::Register(CKvSocket* socket) {
  if (socket == NULL) return FW_ERR_KVSOCKET_INVALID_SOCKET;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  const int handle = socket->GetSocketHandle();
  std::map<int, CKvSocket*>::iterator known = m_SocketMap.find(handle);
  if (handle != -1 && known != m_SocketMap.end() && known->second == socket && IsSocketSet(handle)) {
    // Already watched: the registration and its wait for new bytes stay.
    return 0;
  }
  if (handle == -1) {
    Forget(socket);
    return FW_ERR_KVSOCKET_INVALID_SOCKET;
  }
  // Out of the watch first, so it is never held twice; a kernel entry of the
  // handle is armed again below rather than removed and added.
  RemoveFromSet(handle, true);
  m_SocketMap.erase(handle);
  if (m_iEventSetHandle < 0) return FW_ERR_KVSOCKET_EXCEPTION;
  const unsigned int tag = ++m_uiNextTag;
  struct epoll_event watch;
  watch.events = kWatchedEvents;
  watch.data.u64 = EventData(handle, tag);
  // A handle the kernel set still holds is armed again in place.
  const bool held = m_KernelHandles.count(handle) != 0;
  if (epoll_ctl(m_iEventSetHandle, held ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, handle, &watch) != 0 &&
      ((errno != ENOENT && errno != EEXIST) ||
       epoll_ctl(m_iEventSetHandle, held ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, handle, &watch) != 0)) {
    m_KernelHandles.erase(handle);
    return FW_ERR_KVSOCKET_INVALID_SOCKET;
  }
  m_KernelHandles.insert(handle);
  m_SocketSet[handle] = tag;
  m_SocketMap[handle] = socket;
  socket->SetSocketNotifier(this);
  return 0;
}

long CKvSocketNotifier::RegisterDrained(CKvSocket* socket) {
  if (socket == NULL) return FW_ERR_KVSOCKET_INVALID_SOCKET;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  const int handle = socket->GetSocketHandle();
  std::map<int, Parked>::iterator parked = m_ParkedHandles.find(handle);
  if (handle == -1 || parked == m_ParkedHandles.end()) return Register(socket);
  const Parked back = parked->second;
  m_ParkedHandles.erase(parked);
  // The same socket on the same opening of the handle, and the handle neither
  // watched nor dropped by the kernel set meanwhile.
  if (back.socket != socket || back.serial != socket->m_ulHandleSerial.load() || m_SocketMap.count(handle) != 0 ||
      m_KernelHandles.count(handle) == 0) {
    return Register(socket);
  }
  m_SocketSet[handle] = back.tag;
  m_SocketMap[handle] = socket;
  socket->SetSocketNotifier(this);
  return 0;
}

long CKvSocketNotifier::Unregister(CKvSocket* socket) {
  if (socket == NULL) return 0;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  Forget(socket);
  Withdraw(socket);
  return 0;
}

void CKvSocketNotifier::Forget(CKvSocket* socket) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  const int handle = socket->GetSocketHandle();
  if (handle == -1) {
    // Closed before it was unregistered: find it by the socket instead.
    for (std::map<int, CKvSocket*>::iterator entry = m_SocketMap.begin(); entry != m_SocketMap.end();) {
      if (entry->second == socket) {
        RemoveFromSet(entry->first);
        entry = m_SocketMap.erase(entry);
      } else {
        ++entry;
      }
    }
    return;
  }
  RemoveFromSet(handle);
  m_SocketMap.erase(handle);
}

CKvSocketDelivery* CKvSocketNotifier::DeliveryOf(CKvSocket* socket) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  std::map<const CKvSocket*, CKvSocketDelivery*>::iterator known = m_Deliveries.find(socket);
  if (known != m_Deliveries.end()) return known->second;
  CKvSocketDelivery* delivery = CKvSocketDelivery::Make();
  if (delivery != NULL) m_Deliveries[socket] = delivery;
  return delivery;
}

void CKvSocketNotifier::Withdraw(CKvSocket* socket) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  std::map<const CKvSocket*, CKvSocketDelivery*>::iterator known = m_Deliveries.find(socket);
  if (known == m_Deliveries.end()) return;
  known->second->Withdraw();
  known->second->Release();
  m_Deliveries.erase(known);
}

void CKvSocketNotifier::DropIdleDeliveries() {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  // New notifications are made only under this lock, so a mark that none
  // holds now stays so; the next notification makes a fresh one.
  for (std::map<const CKvSocket*, CKvSocketDelivery*>::iterator mark = m_Deliveries.begin();
       mark != m_Deliveries.end();) {
    if (mark->second->IsShared()) {
      ++mark;
      continue;
    }
    mark->second->Release();
    mark = m_Deliveries.erase(mark);
  }
}

void CKvSocketNotifier::RemoveFromSet(int handle, bool keepInKernel) {
  m_SocketSet.erase(handle);
  m_ParkedHandles.erase(handle);
  if (keepInKernel || m_KernelHandles.erase(handle) == 0) return;
  // Fails harmlessly when the handle was closed meanwhile.
  epoll_ctl(m_iEventSetHandle, EPOLL_CTL_DEL, handle, NULL);
}

void CKvSocketNotifier::TakeOutOfWatch(CKvSocket* socket, int handle) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  if (socket->GetSocketHandle() != handle) {
    Forget(socket);
    return;
  }
  // Its readiness was just reported: the kernel entry stays (readiness of a
  // handle out of the watch is dropped by its tag), so the registration that
  // follows a read costs one call, or none while nothing comes meanwhile.
  // Only a readiness of this pass without a hang-up parks: a hang-up it
  // reported is not signalled again, so the next registration asks the kernel.
  std::map<int, unsigned int>::iterator watched = m_SocketSet.find(handle);
  bool parks = false;
  for (std::size_t i = 0; watched != m_SocketSet.end() && i < m_ReadyHandles.size(); ++i) {
    if (m_ReadyHandles[i] != handle) continue;
    parks = !HasHungUp(static_cast<int>(i));
    break;
  }
  const Parked parked = {parks ? watched->second : 0, socket, socket->m_ulHandleSerial.load()};
  RemoveFromSet(handle, true);
  m_SocketMap.erase(handle);
  if (parks) {
    try {
      m_ParkedHandles[handle] = parked;
    } catch (const std::bad_alloc&) {
      // Not parked: the next registration arms the entry again.
    }
  }
}

std::uint32_t CKvSocketNotifier::ReadyEvents(int readyIndex) const {
  if (readyIndex < 0 || static_cast<std::size_t>(readyIndex) >= m_ReadyEvents.size()) return 0;
  return m_ReadyEvents[static_cast<std::size_t>(readyIndex)];
}

bool CKvSocketNotifier::HasBytesForCertain(int readyIndex) const {
  return (ReadyEvents(readyIndex) & EPOLLIN) != 0 && !HasHungUp(readyIndex);
}

bool CKvSocketNotifier::HasHungUp(int readyIndex) const {
  return (ReadyEvents(readyIndex) & (EPOLLRDHUP | EPOLLHUP | EPOLLERR)) != 0;
}

int CKvSocketNotifier::TakePendingError(int handle) {
  int error = 0;
  socklen_t length = sizeof(error);
  if (getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
  return error;
}

void CKvSocketNotifier::WatchAgain(int handle) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  std::map<int, unsigned int>::iterator watched = m_SocketSet.find(handle);
  if (watched == m_SocketSet.end()) return;
  struct epoll_event watch;
  watch.events = kWatchedEvents;
  // The tag stays the same, so this remains the current registration. Changing the entry makes the
  // kernel check readiness again, which reports bytes already queued despite edge triggering.
  watch.data.u64 = EventData(handle, watched->second);
  epoll_ctl(m_iEventSetHandle, EPOLL_CTL_MOD, handle, &watch);
}

bool CKvSocketNotifier::IsSocketSet(int handle) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  return m_SocketSet.find(handle) != m_SocketSet.end();
}

CKvSocket* CKvSocketNotifier::FindSocket(int handle) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  std::map<int, CKvSocket*>::iterator known = m_SocketMap.find(handle);
  return known == m_SocketMap.end() ? NULL : known->second;
}

bool CKvSocketNotifier::IsSocketClosed(int handle) {
  int waiting = 0;
  // FIONREAD gives the number of unread bytes. On a stream just reported readable, 0 means the
  // peer has closed; with 5 bytes still queued after a close the result is false, so the data is
  // reported first.
  if (ioctl(handle, FIONREAD, &waiting) != 0) throw CKvSocketException::FromSystemError(errno);
  return waiting == 0;
}

void CKvSocketNotifier::NotifySocketEvent(_EnumSocketNotificationType id, CKvSocket* socket, const char* data,
                                          int length, CKvSocketException* exception) {
  if (socket == NULL) return;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  // Without a data object (no memory) the observers still hear of the event.
  CKvSocketData* notification = CKvSocketData::GetAvailable(socket, 0);
  if (notification != NULL) {
    if (exception != NULL) notification->SetSocketException(exception->m_lErrorCode, exception->m_strErrorText);
    if (data != NULL && length > 0) {
      notification->SetSocketData(CMessageData::GetAvailable(data, static_cast<unsigned int>(length), 0));
    }
  }
  // What the socket's NotifyObservers posts, each message with the mark.
  const long notificationID = static_cast<long>(id);
  CKvSocketDelivery* delivery = DeliveryOf(socket);
  const AObserverSubject::ObserverList pairs = socket->GetObservers(notificationID);
  for (AObserverSubject::ObserverList::const_iterator pair = pairs.begin(); pair != pairs.end(); ++pair) {
    if (pair->first == NULL) {
      FWPrintDiagnostic("NULL Observer for NotificationID: %ld\r\n", notificationID);
      continue;
    }
    AMessageData* copy = notification == NULL ? NULL : notification->Copy();
    CMessage* message = CKvSocketNotificationMessage::Make(notificationID, pair->first, copy, socket, delivery);
    if (message == NULL) {
      if (copy != NULL) copy->Release();
      continue;
    }
    // A refused message is still ours.
    if (pair->second->PostMsg(message) != 0) message->Release();
  }
  if (notification != NULL) notification->Release();
}

void CKvSocketNotifier::NotifyReadable(CKvSocket* socket, int handle) {
  try {
    const bool closed = IsSocketClosed(handle);
    // Must come before the notification: an observer that reads at once registers the socket
    // again, and taking it out afterwards would undo that and silence the socket.
    TakeOutOfWatch(socket, handle);
    NotifySocketEvent(closed ? _EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_CLOSE
                             : _EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_RECEIVED,
                      socket, NULL, 0, NULL);
  } catch (CKvSocketException& failure) {
    NotifyFailure(socket, failure);
  }
}

void CKvSocketNotifier::NotifyFailure(CKvSocket* socket, CKvSocketException& exception) {
  if (exception.m_lErrorCode == EBADF) Forget(socket);
  NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_ERROR, socket, NULL, 0, &exception);
}

void CKvSocketNotifier::CheckRegisteredHandles() {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  std::vector<std::pair<int, CKvSocket*> > invalid;
  for (std::map<int, CKvSocket*>::const_iterator entry = m_SocketMap.begin(); entry != m_SocketMap.end(); ++entry) {
    // Closed without being unregistered, or a handle the platform dropped.
    if (entry->second->GetSocketHandle() != entry->first || (fcntl(entry->first, F_GETFD) == -1 && errno == EBADF)) {
      invalid.push_back(*entry);
    }
  }
  for (std::size_t i = 0; i < invalid.size(); ++i) {
    RemoveFromSet(invalid[i].first);
    m_SocketMap.erase(invalid[i].first);
    CKvSocketException failure = CKvSocketException::FromSystemError(EBADF);
    NotifySocketEvent(_EnumSocketNotificationType::NOTIFY_SOCKET_NOTIFY_ERROR, invalid[i].second, NULL, 0, &failure);
  }
  DropIdleDeliveries();
}

long CKvSocketNotifier::Start(unsigned long timeoutMs) {
  m_ulTimeout.store(timeoutMs);
  if (m_iEventSetHandle < 0 || m_iWakeHandle < 0) return FW_ERR_KVSOCKET_EXCEPTION;
  if (m_Worker.IsRunning()) {
    if (!m_Worker.IsStopRequested()) return 0;
    // The thread of a stopped run is still on its way out.
    if (m_Worker.WaitForEnd(STOP_WAIT_MILLISECONDS) != CWorkerThread::WORKER_ENDED) return FW_ERR_KVSOCKET_EXCEPTION;
  }
  if (m_Worker.Start([this] { SocketNotifierThread(this); })) return 0;
  // Refused: a Start at the same time won, or no thread could be made.
  return m_Worker.IsRunning() && !m_Worker.IsStopRequested() ? 0 : FW_ERR_KVSOCKET_EXCEPTION;
}

long CKvSocketNotifier::Stop() {
  // On a framework worker it only asks; the thread ends at its next check.
  return m_Worker.Stop(STOP_WAIT_MILLISECONDS) == CWorkerThread::WORKER_TIMED_OUT ? FW_ERR_KVSOCKET_EXCEPTION : 0;
}

void CKvSocketNotifier::EndThread() {
  m_Worker.RequestStop();
  m_Worker.Join();
}

void CKvSocketNotifier::Wake() {
  if (m_iWakeHandle < 0) return;
  // The write adds 1 to the event counter, which makes the wake handle readable and ends a wait in
  // progress.
  std::uint64_t one = 1;
  ssize_t written;
  do {
    written = write(m_iWakeHandle, &one, sizeof(one));
  } while (written < 0 && errno == EINTR);
}

void CKvSocketNotifier::SocketNotifierThread(void* notifier) { static_cast<CKvSocketNotifier*>(notifier)->RunLoop(); }

void CKvSocketNotifier::RunLoop() {
  // The limit of a cycle that watches sockets is fixed at the start.
  const int limit = WaitLimit(m_ulTimeout.load());
  struct epoll_event events[kEventsPerWait];
  std::chrono::steady_clock::time_point lastCheck = std::chrono::steady_clock::now();
  while (!m_Worker.IsStopRequested()) {
    bool empty;
    {
      CScopeLockSyncronization guard(m_pSyncronizationObject);
      empty = m_SocketSet.empty();
    }
    const int wait = empty ? WaitLimit(m_ulTimeout.load()) : limit;
    const int ready = epoll_wait(m_iEventSetHandle, events, kEventsPerWait, wait);
    // What the wait took is handled even when a stop came meanwhile: the
    // edge-triggered watch would never report it again.
    if (ready > 0) {
      CScopeLockSyncronization guard(m_pSyncronizationObject);
      m_ReadyHandles.clear();
      m_ReadyEvents.clear();
      for (int i = 0; i < ready; ++i) {
        const std::uint64_t data = events[i].data.u64;
        if (data == kWakeEvent) {
          std::uint64_t count;
          while (read(m_iWakeHandle, &count, sizeof(count)) > 0) {
          }
          continue;
        }
        const int handle = static_cast<int>(static_cast<std::uint32_t>(data));
        const unsigned int tag = static_cast<unsigned int>(data >> 32);
        std::map<int, unsigned int>::const_iterator watched = m_SocketSet.find(handle);
        // Readiness of an earlier registration of the handle is stale.
        if (watched != m_SocketSet.end() && watched->second == tag) {
          m_ReadyHandles.push_back(handle);
          m_ReadyEvents.push_back(events[i].events);
        } else {
          // Dropped while the handle was out of the watch: its next
          // registration must ask the kernel again.
          m_ParkedHandles.erase(handle);
        }
      }
      if (!m_ReadyHandles.empty()) ProcessNotification(static_cast<int>(m_ReadyHandles.size()), m_ReadyHandles.data());
    }
    if (m_Worker.IsStopRequested()) break;
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    if (!empty && now - lastCheck >= std::chrono::milliseconds(limit)) {
      CheckRegisteredHandles();
      lastCheck = now;
    }
  }
}

}  // namespace CoreFW
