/*
 * Manages the life of pooled timer items and the message data they carry. GetAvailable takes an
 * item from the pool and adds a reference, Copy and Release move the count, and DeallocateObject
 * resets the item and puts it back. Construction, assignment and reset share one pair of helpers,
 * one that clears the fields and one that copies them.
 */
#include "CTimerDataItem.h"

#include <cstddef>

namespace CoreFW {

namespace {

// An unset time: seconds -1, everything else 0.
FWTimeB64 UnsetTime() {
  FWTimeB64 time;
  // Zero would be a real time, so -1 marks the unset one. Against a time of 0 the order is (-1 -
  // 0) * 1000 = -1000, so an unset item sorts first.
  time.time = -1;
  time.millitm = 0;
  time.timezone = 0;
  time.dstflag = 0;
  return time;
}

}  // namespace

CTimerDataItem::CTimerDataItem() : AMessageData(), AObjectRetentionClass(), m_pMessageData(NULL) {
  // The initialiser must set m_pMessageData to NULL first, because this call releases a pointer
  // that is not NULL.
  ReleaseCTimerDataItemData();
}

CTimerDataItem::CTimerDataItem(const CTimerDataItem& other)
    : AMessageData(other), AObjectRetentionClass(), m_pMessageData(NULL) {
  ReleaseCTimerDataItemData();
  CopyCTimerDataItemData(other);
}

CTimerDataItem& CTimerDataItem::operator=(const CTimerDataItem& other) {
  // Self-assignment must be skipped: the release would clear the very values about to be copied.
  if (this != &other) {
    ReleaseCTimerDataItemData();
    AMessageData::operator=(other);
    CopyCTimerDataItemData(other);
  }
  return *this;
}

CTimerDataItem::~CTimerDataItem() { ReleaseCTimerDataItemData(); }

CTimerDataItem* CTimerDataItem::GetAvailable() {
  CTimerDataItem* item = CPoolObject<CTimerDataItem>::GetAvailable();
  if (item != NULL) item->RetainObject();
  return item;
}

CTimerDataItem* CTimerDataItem::GetAvailable(AMessageHandler* handler, long timerID, std::int64_t intervalMs,
                                             const FWTimeB64& requestTime, const FWTimeB64& expiryTime,
                                             AMessageData* data) {
  CTimerDataItem* item = GetAvailable();
  // On this path the data is untouched and stays with the caller.
  if (item == NULL) return NULL;
  item->m_pTimerHandler = handler;
  item->m_lTimerID = timerID;
  item->m_i64ElapsedTimeInMSec = intervalMs;
  item->m_RequestTime = requestTime;
  item->m_ElapsedTime = expiryTime;
  // The item takes over the caller's hold on the data and releases it when the item is reset.
  item->m_pMessageData = data;
  item->SetMessageDataStatus(0);
  return item;
}

AMessageData* CTimerDataItem::Copy() {
  RetainObject();
  return this;
}

void CTimerDataItem::Release() { ReleaseObject(); }

void CTimerDataItem::DeallocateObject() {
  // The reset comes before the return to the pool, because the item may be handed out again right
  // after.
  ReleaseParameters();
  CPoolObject<CTimerDataItem>::Release(this);
}

void CTimerDataItem::ReleaseParameters() {
  ReleaseCTimerDataItemData();
  AMessageData::ReleaseParameters();
  AObjectRetentionClass::ReleaseParameters();
}

CTimerDataItem* CTimerDataItem::DeepCopy() {
  CTimerDataItem* copy = GetAvailable();
  // Assignment fills in the values but not the reference count, so the copy keeps the single
  // reference from GetAvailable.
  if (copy != NULL) *copy = *this;
  return copy;
}

void CTimerDataItem::ReleaseCTimerDataItemData() {
  m_pTimerHandler = NULL;
  m_lTimerID = 0;
  m_i64ElapsedTimeInMSec = 0;
  m_RequestTime = UnsetTime();
  m_ElapsedTime = UnsetTime();
  if (m_pMessageData != NULL) m_pMessageData->Release();
  m_pMessageData = NULL;
}

void CTimerDataItem::CopyCTimerDataItemData(const CTimerDataItem& other) {
  m_pTimerHandler = other.m_pTimerHandler;
  m_lTimerID = other.m_lTimerID;
  m_i64ElapsedTimeInMSec = other.m_i64ElapsedTimeInMSec;
  m_RequestTime = other.m_RequestTime;
  m_ElapsedTime = other.m_ElapsedTime;
  // An item without data copies none.
  m_pMessageData = other.m_pMessageData == NULL ? NULL : other.m_pMessageData->Copy();
}

}  // namespace CoreFW
