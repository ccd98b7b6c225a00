#pragma once

#include <cstdint>

#include "AMessageData.h"
#include "AObjectRetentionClass.h"
#include "CPoolObject.h"
#include "OrbelinExport.h"
#include "platform/FWTime.h"

namespace CoreFW {

class AMessageHandler;

/// One timer: the handler it fires for, the caller's timer ID, the interval,
/// when it was set and when it expires, and the caller's message data.
///
/// Pooled and shared by reference count rather than copied:
/// 1. GetAvailable hands the item out with one reference;
/// 2. Copy adds a reference and returns the same item;
/// 3. Release drops one; the last one resets the item (releasing its message
///    data) and gives it back to its pool.
///
/// Items are ordered by expiry time, then handler address, then timer ID;
/// two items equal in all three are equal to the tree that sorts them.
class ORBELIN_API CTimerDataItem : public AMessageData, public AObjectRetentionClass {
  friend class CoreFW::CPoolObject<CTimerDataItem>;

 public:
  /// An item with one reference holding these values; `data` is kept as
  /// given (no copy). NULL when no item could be had.
  static CTimerDataItem* GetAvailable(AMessageHandler* handler, long timerID, std::int64_t intervalMs,
                                      const FWTimeB64& requestTime, const FWTimeB64& expiryTime, AMessageData* data);

  /// One more reference to this same item.
  AMessageData* Copy() override;
  /// Drops one reference; the last one gives the item back.
  void Release() override;

  /// A new item (one reference) with the same values and its own copy of the
  /// message data; NULL when no item could be had.
  CTimerDataItem* DeepCopy();
  void Print() {}

  // Inline: the tree compares items at every step of a walk.
  bool operator==(const CTimerDataItem& other) const {
    return ExpiryOrder(m_ElapsedTime, other.m_ElapsedTime) == 0 && m_pTimerHandler == other.m_pTimerHandler &&
           m_lTimerID == other.m_lTimerID;
  }
  bool operator<(const CTimerDataItem& other) const {
    int order = ExpiryOrder(m_ElapsedTime, other.m_ElapsedTime);
    if (order != 0) return order < 0;
    std::uintptr_t mine = reinterpret_cast<std::uintptr_t>(m_pTimerHandler);
    std::uintptr_t theirs = reinterpret_cast<std::uintptr_t>(other.m_pTimerHandler);
    if (mine != theirs) return mine < theirs;
    return m_lTimerID < other.m_lTimerID;
  }
  bool operator>=(const CTimerDataItem& other) const { return !(*this < other); }

  AMessageHandler* GetTimerHandler() const { return m_pTimerHandler; }
  void SetTimerHandler(AMessageHandler* handler) { m_pTimerHandler = handler; }
  long GetTimerID() const { return m_lTimerID; }
  void SetTimerID(long timerID) { m_lTimerID = timerID; }
  /// The interval in milliseconds from request to expiry.
  std::int64_t GetElapsedTimeInMSec() const { return m_i64ElapsedTimeInMSec; }
  void SetElapsedTimeInMSec(std::int64_t intervalMs) { m_i64ElapsedTimeInMSec = intervalMs; }
  const FWTimeB64& GetRequestTime() const { return m_RequestTime; }
  void SetRequestTime(const FWTimeB64& time) { m_RequestTime = time; }
  /// The expiry time.
  const FWTimeB64& GetElapsedTime() const { return m_ElapsedTime; }
  void SetElapsedTime(const FWTimeB64& time) { m_ElapsedTime = time; }
  AMessageData* GetMessageData() const { return m_pMessageData; }
  /// Neither copies nor releases.
  void SetMessageData(AMessageData* data) { m_pMessageData = data; }

 protected:
  /// A reset item from the pool with one reference.
  static CTimerDataItem* GetAvailable();

  CTimerDataItem();
  /// Copies the values and takes the message data's own copy; the reference
  /// count is not copied.
  CTimerDataItem(const CTimerDataItem& other);
  CTimerDataItem& operator=(const CTimerDataItem& other);
  ~CTimerDataItem() override;

 private:
  /// The sign of a - b in milliseconds, (a.time - b.time) * 1000 +
  /// (a.millitm - b.millitm), wide enough that no pair of times overflows.
  static int ExpiryOrder(const FWTimeB64& a, const FWTimeB64& b) {
    // Milliseconds below a second (as the clock gives them) cannot outweigh
    // a second: the seconds decide, then the milliseconds.
    if (a.millitm < 1000 && b.millitm < 1000) {
      if (a.time != b.time) return a.time < b.time ? -1 : 1;
      return a.millitm < b.millitm ? -1 : (a.millitm > b.millitm ? 1 : 0);
    }
    __int128 difference = (static_cast<__int128>(a.time) - b.time) * 1000 + (static_cast<int>(a.millitm) - b.millitm);
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
  }

  void DeallocateObject() override;
  void ReleaseParameters() override;

  void ReleaseCTimerDataItemData();
  void CopyCTimerDataItemData(const CTimerDataItem& other);

  AMessageHandler* m_pTimerHandler;
  long m_lTimerID;
  std::int64_t m_i64ElapsedTimeInMSec;
  FWTimeB64 m_RequestTime;
  FWTimeB64 m_ElapsedTime;
  AMessageData* m_pMessageData;
};

}  // namespace CoreFW

ORBELIN_DECLARE_POOL(ORBELIN_API, CoreFW::CTimerDataItem);
