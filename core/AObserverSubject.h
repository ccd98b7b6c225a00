#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include "AMessageSource.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AMessageData;
class AMessageHandler;
class ASyncronizationClass;

/// Per notification ID an ordered list of (observer, target) pairs. The
/// observer is the handler the notification is for (the message's handler);
/// the target is the handler it is delivered through: NotifyObservers posts
/// to the target's processor, DirectNotifyObservers calls the target's
/// HandleMessage at once. Every operation holds the subject's re-entrant
/// lock; the handlers are not owned.
class ORBELIN_API AObserverSubject : public AMessageSource {
 public:
  typedef std::pair<AMessageHandler*, AMessageHandler*> ObserverPair;
  typedef std::list<ObserverPair> ObserverList;
  typedef std::map<long, ObserverList*> NotificationMap;

  AObserverSubject(const AObserverSubject&) = delete;
  AObserverSubject& operator=(const AObserverSubject&) = delete;
  ~AObserverSubject() override;

  /// Appends (observer, target) to the ID's list unless the observer is
  /// already there; a NULL target means the observer itself.
  void RegisterObserver(AMessageHandler* observer, long notificationID, AMessageHandler* target = NULL);
  /// The same for `count` IDs of the array, in array order.
  void RegisterObserver(AMessageHandler* observer, const long* notificationIDs, int count,
                        AMessageHandler* target = NULL);
  /// Removes the observer's pair from the ID's list; -1 means from every list.
  void UnregisterObserver(AMessageHandler* observer, long notificationID);
  /// Posts one notification per pair, each with its own copy of `data`,
  /// which stays the caller's.
  void NotifyObservers(long notificationID, AMessageData* data);
  /// Calls each pair's target at once on this thread, each with its own copy
  /// of `data`. Observers may register or unregister meanwhile: a pair
  /// removed during the walk is not called. A target may even delete the
  /// subject: the walk then ends without touching it again.
  void DirectNotifyObservers(long notificationID, AMessageData* data);
  /// Removes every list.
  void ReleaseNotificationMap();
  /// A copy of the ID's pairs in list order; empty for an unknown ID. For a
  /// subject that builds its notification messages itself.
  ObserverList GetObservers(long notificationID);

 protected:
  AObserverSubject();

 private:
  static ObserverList::iterator FindObserver(ObserverList& list, AMessageHandler* observer);
  static void RemoveObserver(ObserverList& list, AMessageHandler* observer);
  /// Whether the pair is still in the ID's list.
  bool IsRegistered(long notificationID, const ObserverPair& pair);

  // The lock, and whether the subject still exists, outlive a subject
  // deleted from its own direct notification: the walk holds them.
  struct Life;
  NotificationMap m_NotificationMap;
  ASyncronizationClass* m_pSyncronizationObject;
  std::shared_ptr<Life> m_pLife;
};

}  // namespace CoreFW
