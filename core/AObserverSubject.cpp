#include "AObserverSubject.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include "AMessageData.h"
#include "AMessageHandler.h"
#include "CMessage.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWDiagnostic.h"

namespace CoreFW {

namespace {

// Gives a delivered message back even when its handler throws.
class MessageReleaser {
 public:
  // The message must not be NULL, since the destructor calls Release on it unchecked.
  explicit MessageReleaser(CMessage* message) : m_pMessage(message) {}
  ~MessageReleaser() { m_pMessage->Release(); }
  MessageReleaser(const MessageReleaser&) = delete;
  MessageReleaser& operator=(const MessageReleaser&) = delete;

 private:
  CMessage* m_pMessage;
};

// NULL data is valid and stays NULL, so a notification can go out without a payload.
AMessageData* CopyOf(AMessageData* data) { return data == NULL ? NULL : data->Copy(); }

// A notification message for one observer; the copy of the data is given
// back when no message can be had.
CMessage* NotificationFor(long notificationID, AMessageHandler* observer, AMessageData* data, AMessageSource* source) {
  AMessageData* copy = CopyOf(data);
  CMessage* message = CMessage::GetAvailable(notificationID, MESSAGE_TYPE_NOTIFICATION, observer, copy, source);
  // Without a message nothing else would give the copy back; the caller's own data is left alone.
  if (message == NULL && copy != NULL) copy->Release();
  return message;
}

}  // namespace

struct AObserverSubject::Life {
  explicit Life(ASyncronizationClass* syncronization) : lock(syncronization), alive(true) {}
  ~Life() { delete lock; }
  ASyncronizationClass* lock;
  bool alive;  // read and written under the lock
};

AObserverSubject::AObserverSubject() : AMessageSource(), m_NotificationMap(), m_pSyncronizationObject(NULL) {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  if (factory != NULL) m_pSyncronizationObject = factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
  try {
    m_pLife = std::make_shared<Life>(m_pSyncronizationObject);
  } catch (...) {
    // Without it the lock stays the subject's own.
  }
}

AObserverSubject::~AObserverSubject() {
  ReleaseNotificationMap();
  if (m_pLife) {
    // A walk still running on this thread holds the lock: it frees it.
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    m_pLife->alive = false;
  } else {
    delete m_pSyncronizationObject;
  }
  m_pSyncronizationObject = NULL;
  m_pLife.reset();
}

// Matches on the observer alone, whatever its target, and gives end() when it is not listed.
AObserverSubject::ObserverList::iterator AObserverSubject::FindObserver(ObserverList& list, AMessageHandler* observer) {
  ObserverList::iterator it = list.begin();
  while (it != list.end() && it->first != observer) ++it;
  return it;
}

void AObserverSubject::RemoveObserver(ObserverList& list, AMessageHandler* observer) {
  ObserverList::iterator it = FindObserver(list, observer);
  if (it != list.end()) list.erase(it);
}

void AObserverSubject::RegisterObserver(AMessageHandler* observer, long notificationID, AMessageHandler* target) {
  RegisterObserver(observer, &notificationID, 1, target);
}

// Takes the lock once for the whole array. An ID that occurs twice adds one pair, as the second
// pass finds the observer listed, and a count of 0 or less registers nothing.
void AObserverSubject::RegisterObserver(AMessageHandler* observer, const long* notificationIDs, int count,
                                        AMessageHandler* target) {
  if (notificationIDs == NULL) return;
  if (target == NULL) target = observer;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  for (int i = 0; i < count; ++i) {
    NotificationMap::iterator found = m_NotificationMap.find(notificationIDs[i]);
    if (found == m_NotificationMap.end()) {
      // The unique_ptr owns the new list until the map holds it, so an insert that throws does not
      // leak it.
      std::unique_ptr<ObserverList> fresh(new ObserverList());
      found = m_NotificationMap.insert(NotificationMap::value_type(notificationIDs[i], fresh.get())).first;
      fresh.release();
    }
    ObserverList* list = found->second;
    // An observer already listed keeps its first pair.
    if (FindObserver(*list, observer) == list->end()) list->push_back(ObserverPair(observer, target));
  }
}

void AObserverSubject::UnregisterObserver(AMessageHandler* observer, long notificationID) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  // Because -1 stands for every list here, an observer registered under the ID -1 cannot be
  // removed from that list alone.
  if (notificationID == -1) {
    // Emptied lists stay in the map.
    for (NotificationMap::iterator it = m_NotificationMap.begin(); it != m_NotificationMap.end(); ++it) {
      RemoveObserver(*it->second, observer);
    }
    return;
  }
  NotificationMap::iterator it = m_NotificationMap.find(notificationID);
  if (it != m_NotificationMap.end()) RemoveObserver(*it->second, observer);
}

void AObserverSubject::NotifyObservers(long notificationID, AMessageData* data) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  NotificationMap::iterator found = m_NotificationMap.find(notificationID);
  if (found == m_NotificationMap.end()) return;
  ObserverList& pairs = *found->second;
  for (ObserverList::iterator it = pairs.begin(); it != pairs.end(); ++it) {
    if (it->first == NULL) {
      FWPrintDiagnostic("NULL Observer for NotificationID: %ld\r\n", notificationID);
      continue;
    }
    CMessage* message = NotificationFor(notificationID, it->first, data, this);
    if (message == NULL) continue;
    // A refused message is still ours.
    if (it->second->PostMsg(message) != 0) message->Release();
  }
}

// Looks the ID up afresh on each call, since a handler may have deleted the list itself through
// ReleaseNotificationMap. Observer and target must both match, so an observer registered again
// with another target does not count as the same pair.
bool AObserverSubject::IsRegistered(long notificationID, const ObserverPair& pair) {
  NotificationMap::iterator found = m_NotificationMap.find(notificationID);
  if (found == m_NotificationMap.end()) return false;
  ObserverList& list = *found->second;
  return std::find(list.begin(), list.end(), pair) != list.end();
}

void AObserverSubject::DirectNotifyObservers(long notificationID, AMessageData* data) {
  // Declared before the guard, so the lock is unlocked before it may go.
  std::shared_ptr<Life> life = m_pLife;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  NotificationMap::iterator found = m_NotificationMap.find(notificationID);
  if (found == m_NotificationMap.end()) return;
  // The handlers run under the (re-entrant) lock and may change the lists,
  // so the walk goes over a copy and asks the live list before each call.
  ObserverList pairs(*found->second);
  for (ObserverList::iterator it = pairs.begin(); it != pairs.end(); ++it) {
    if (it->first == NULL) {
      FWPrintDiagnostic("NULL Observer for NotificationID: %ld\r\n", notificationID);
      continue;
    }
    if (it != pairs.begin() && !IsRegistered(notificationID, *it)) continue;
    CMessage* message = NotificationFor(notificationID, it->first, data, this);
    if (message == NULL) continue;
    {
      MessageReleaser releaser(message);
      it->second->HandleMessage(message);
    }
    if (life && !life->alive) return;  // deleted by that observer
  }
}

AObserverSubject::ObserverList AObserverSubject::GetObservers(long notificationID) {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  NotificationMap::iterator found = m_NotificationMap.find(notificationID);
  return found == m_NotificationMap.end() ? ObserverList() : *found->second;
}

// The map holds plain pointers, so each list is deleted before clear drops the entries; the
// handlers themselves are untouched.
void AObserverSubject::ReleaseNotificationMap() {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  for (NotificationMap::iterator it = m_NotificationMap.begin(); it != m_NotificationMap.end(); ++it) {
    delete it->second;
  }
  m_NotificationMap.clear();
}

}  // namespace CoreFW
