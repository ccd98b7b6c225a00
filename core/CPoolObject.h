#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <set>
#include <string>
#include <typeinfo>

#include "ALogger.h"
#include "AObjectPoolClass.h"
#include "ASyncronizationClass.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWLogIDs.h"
#include "OrbelinExport.h"
#include "platform/FWSpinLock.h"
#include "platform/FWTypeName.h"

namespace CoreFW {

/// Whether a pool keeps the objects given back (1) or deletes them (0).
/// Every other value also pools; the fixed type makes each one a valid value.
enum _EnumObjectAllocationType : int { OBJECT_ALLOCATION_NEW = 0, OBJECT_ALLOCATION_POOL = 1 };

/// The free lists of a pool are kept in this many shards. A thread keeps to
/// one shard, so threads that take and give back objects at the same time
/// seldom meet on a lock or a cache line.
constexpr unsigned kPoolShardCount = 32;
/// Once several threads use a pool, a shard keeps at most this many free
/// objects; the rest go to the pool's shared overflow, where any thread
/// finds them. This bounds what a thread that gives back more than it takes
/// (or one that has ended) holds away from the others.
constexpr std::size_t kPoolShardLimit = 1024;

namespace detail {

/// How many running threads hold each shard number.
inline std::atomic<unsigned>* PoolShardHolders() {
  static std::atomic<unsigned> holders[kPoolShardCount];
  return holders;
}

/// Gives the thread's shard number back when the thread ends.
class PoolShardLease {
 public:
  explicit PoolShardLease(unsigned shard) : m_shard(shard) {}
  ~PoolShardLease() { PoolShardHolders()[m_shard].fetch_sub(1, std::memory_order_relaxed); }
  PoolShardLease(const PoolShardLease&) = delete;
  PoolShardLease& operator=(const PoolShardLease&) = delete;

 private:
  unsigned m_shard;
};

/// A shard number for a thread that has none: the lowest that no running
/// thread holds, else the one the fewest hold.
inline unsigned LeasePoolShard() {
  std::atomic<unsigned>* holders = PoolShardHolders();
  for (;;) {
    unsigned best = 0;
    unsigned fewest = holders[0].load(std::memory_order_relaxed);
    for (unsigned i = 1; i < kPoolShardCount && fewest != 0; ++i) {
      const unsigned count = holders[i].load(std::memory_order_relaxed);
      if (count < fewest) {
        best = i;
        fewest = count;
      }
    }
    if (holders[best].compare_exchange_strong(fewest, fewest + 1, std::memory_order_relaxed)) {
      static thread_local PoolShardLease lease(best);
      return best;
    }
  }
}

}  // namespace detail

/// The shard of the calling thread, leased on its first pool operation and
/// given back when it ends, so that threads running at the same time hold
/// different shards (up to kPoolShardCount of them) however many came and
/// went before. The number has the default thread storage model of a shared
/// library: the fixed static thread storage, which the loader does not always
/// give back at unload, would run out for a program that loads and unloads the
/// libraries again and again.
inline unsigned CurrentPoolShard() {
  static thread_local unsigned shard = kPoolShardCount;
  if (shard == kPoolShardCount) shard = detail::LeasePoolShard();
  return shard;
}

/// The pool of one class: static members only, one set per instantiation.
/// Each pooled class instantiates its pool once, in the library that owns the
/// class (ORBELIN_DECLARE_POOL in its header, ORBELIN_DEFINE_POOL in its
/// source), so the pool's state lives exactly there.
///
/// The life of a pooled object (the class's skeleton is PooledClassMacros.h):
///  1. Switch pooling on or off (SetObjectAllocationType) before other
///     threads use the class; it is off by default.
///  2. Take an object with the class's static GetAvailable(): a new one while
///     pooling is off, a free pooled one (or a new one marked as pooled) while
///     it is on; NULL only when none can be made.
///  3. Use it: fill it, read it, write it. One thread at a time uses an
///     object; only taking and giving back lock.
///  4. Give it back with Release(), exactly once: ReleaseParameters resets it,
///     the most-derived class's fields first, then each base's, releasing the
///     sub-objects it owns; then the pool keeps it or deletes it.
///  5. A deep copy is Copy(): a new object from GetAvailable, assigned from
///     this one; it is given back with Release() like any other.
///  6. Never delete a pooled object: the pool or Release does.
///
/// Free objects wait in the shard of the thread that gave them back, and a
/// thread takes from its own shard first, the lowest address first, then
/// from the shared overflow; it never takes from another thread's shard, so
/// threads do not pull objects back and forth. A pool used from one thread
/// keeps every free object in that thread's shard and so reuses the lowest
/// address first. The pool lock guards the record of every object made and
/// the operations on the whole pool (counts, trim, release of all), which
/// take every shard's lock too.
template <class T>
class CPoolObject {
 public:
  CPoolObject(const CPoolObject&) {}
  CPoolObject& operator=(const CPoolObject&) { return *this; }

  /// An object for the caller; NULL only when none can be made.
  static T* GetAvailable();
  /// Takes an object back (called from T::Release).
  static void Release(T* object);
  /// Deletes every object the pool made while pooling was on, free or not.
  static void ReleaseAllocatedObjects();
  static int GetObjectPoolSize();
  static int GetObjectAllocatedSize();
  /// Deletes all free objects when they make up at least `percent` of the
  /// objects the pool holds; logs on entry and exit when `logger` is set.
  static void ReleasePooledObjects(double percent, ALogger* logger);
  static void SetLogger(ALogger* logger);
  static void SetObjectAllocationType(_EnumObjectAllocationType type);
  static void ReleaseStaticSyncronizationObject();

 protected:
  virtual ~CPoolObject() { ReleaseAllocatedObjects(); }

 private:
  // Free objects of a shard, in an array of its own. Up to kSortedAtMost
  // are kept sorted from the highest address down, so the lowest is taken
  // from the back; more are kept as a min-heap on the address. Either way
  // the lowest address is taken first, and giving an object back allocates
  // nothing once the array has grown. Objects given back in the reverse
  // order of their taking land at the back, the others a few places before.
  typedef std::greater<T*> LowerAddressFirst;
  struct FreeObjects {
    T** m_pItems = NULL;
    std::size_t m_Size = 0;
    std::size_t m_Capacity = 0;
    bool m_bHeap = false;

    FreeObjects() = default;
    FreeObjects(const FreeObjects&) = delete;
    FreeObjects& operator=(const FreeObjects&) = delete;
    ~FreeObjects() { delete[] m_pItems; }
    void Swap(FreeObjects& other) {
      std::swap(m_pItems, other.m_pItems);
      std::swap(m_Size, other.m_Size);
      std::swap(m_Capacity, other.m_Capacity);
      std::swap(m_bHeap, other.m_bHeap);
    }
    T** begin() const { return m_pItems; }
    T** end() const { return m_pItems + m_Size; }
  };
  // Every object made while pooling was on, in address order.
  typedef std::set<T*> AllocatedObjects;

  // One shard per cache line. `m_Count` mirrors the list's size, so that a
  // thread passes an empty overflow without taking its lock. The caller
  // holds the lock around Take, Put and Clear.
  struct alignas(64) Shard {
    FWSpinLock m_Lock;
    std::atomic<std::size_t> m_Count{0};
    FreeObjects m_Free;

    // The lowest free address of the shard, marked in use; NULL when empty.
    T* Take() {
      if (m_Free.m_Size == 0) return NULL;
      if (__builtin_expect(m_Free.m_bHeap, 0)) return TakeFromHeap();
      T* object = m_Free.m_pItems[--m_Free.m_Size];
      m_Count.store(m_Free.m_Size, std::memory_order_relaxed);
      object->m_bFree = false;
      return object;
    }
    // Lists a free object; false when the list cannot grow.
    bool Put(T* object) {
      const std::size_t size = m_Free.m_Size;
      if (__builtin_expect(m_Free.m_bHeap || size >= kSortedAtMost || size == m_Free.m_Capacity, 0)) {
        return PutGrowing(object);
      }
      T** items = m_Free.m_pItems;
      // Moved up one by one from the back until the place before the first
      // lower address; past a few steps, the place is found by a binary
      // search and the rest moved at once.
      std::size_t at = size;
      const std::size_t stop = size > kStepsFromBack ? size - kStepsFromBack : 0;
      while (at > stop && items[at - 1] < object) {
        items[at] = items[at - 1];
        --at;
      }
      if (at == stop && at > 0 && items[at - 1] < object) {
        const std::size_t place =
            static_cast<std::size_t>(std::lower_bound(items, items + at, object, LowerAddressFirst()) - items);
        std::copy_backward(items + place, items + at, items + at + 1);
        at = place;
      }
      items[at] = object;
      m_Free.m_Size = size + 1;
      m_Count.store(size + 1, std::memory_order_relaxed);
      object->m_bFree = true;
      return true;
    }
    // Forgets every free object.
    void Clear() {
      m_Free.m_Size = 0;
      m_Free.m_bHeap = false;
      m_Count.store(0, std::memory_order_relaxed);
    }

    __attribute__((noinline)) T* TakeFromHeap() {
      std::pop_heap(m_Free.begin(), m_Free.end(), LowerAddressFirst());
      T* object = m_Free.m_pItems[--m_Free.m_Size];
      if (m_Free.m_Size < kSortedAtMost / 2) {
        // Few enough to keep sorted again.
        std::sort(m_Free.begin(), m_Free.end(), LowerAddressFirst());
        m_Free.m_bHeap = false;
      }
      m_Count.store(m_Free.m_Size, std::memory_order_relaxed);
      object->m_bFree = false;
      return object;
    }
    __attribute__((noinline)) bool PutGrowing(T* object) {
      if (m_Free.m_Size == m_Free.m_Capacity) {
        const std::size_t capacity = m_Free.m_Capacity < 16 ? 16 : 2 * m_Free.m_Capacity;
        T** items = new (std::nothrow) T*[capacity];
        if (items == NULL) return false;
        std::copy(m_Free.begin(), m_Free.end(), items);
        delete[] m_Free.m_pItems;
        m_Free.m_pItems = items;
        m_Free.m_Capacity = capacity;
      }
      if (!m_Free.m_bHeap && m_Free.m_Size < kSortedAtMost) return Put(object);
      m_Free.m_pItems[m_Free.m_Size++] = object;
      if (m_Free.m_bHeap) {
        std::push_heap(m_Free.begin(), m_Free.end(), LowerAddressFirst());
      } else {
        std::make_heap(m_Free.begin(), m_Free.end(), LowerAddressFirst());
        m_Free.m_bHeap = true;
      }
      m_Count.store(m_Free.m_Size, std::memory_order_relaxed);
      object->m_bFree = true;
      return true;
    }

    // The most free objects a shard keeps sorted rather than as a heap.
    static constexpr std::size_t kSortedAtMost = 128;
    // How far from the back a returned object's place is looked for one by
    // one before a binary search.
    static constexpr std::size_t kStepsFromBack = 8;
  };
  // The shards of the threads, then the overflow.
  static const unsigned kOverflow = kPoolShardCount;
  static const unsigned kShards = kPoolShardCount + 1;

  // Holds every shard's lock, in shard order, for the length of a block.
  class AllShardsGuard {
   public:
    AllShardsGuard() {
      for (unsigned i = 0; i < kShards; ++i) m_Shards[i].m_Lock.Lock();
    }
    ~AllShardsGuard() {
      for (unsigned i = kShards; i-- > 0;) m_Shards[i].m_Lock.Unlock();
    }
    AllShardsGuard(const AllShardsGuard&) = delete;
    AllShardsGuard& operator=(const AllShardsGuard&) = delete;
  };

  static ASyncronizationClass* CreatePoolLock(_EnumSyncronizationClassType type);
  static void DeleteObject(T* object) { delete static_cast<AObjectPoolClass*>(object); }
  // Free objects in all shards; every shard's lock is held.
  static std::size_t CountFree();
  // Notes that the thread of shard `own` uses the pool; the shards in use.
  static std::uint32_t MarkShardUsed(unsigned own) {
    const std::uint32_t bit = std::uint32_t(1) << own;
    const std::uint32_t used = m_UsedShards.load(std::memory_order_relaxed);
    return (used & bit) != 0 ? used : m_UsedShards.fetch_or(bit, std::memory_order_relaxed) | bit;
  }
  // Forgets an object the pool will not keep (no record, then deleted).
  static void Forget(T* object);
  // GetAvailable when the thread's shard is empty: the overflow's lowest,
  // else a new object.
  static T* TakeSpareOrMake();
  // Release of an object the thread's shard does not simply list: not
  // pooled, pooling off, or the shard full or out of room.
  static void ReleaseElsewhere(T* object, unsigned own, bool alone);

  static _EnumObjectAllocationType m_eObjectAllocationType;
  static Shard m_Shards[kShards];
  // One bit per thread shard whose thread has used the pool while pooling:
  // while only one is set, a single thread uses the pool and its shard has
  // no limit.
  static std::atomic<std::uint32_t> m_UsedShards;
  static AllocatedObjects m_ObjectAllocatedMap;
  static ASyncronizationClass* m_pObjectPoolSyncronization;
  static ALogger* m_pLogger;
};

template <class T>
_EnumObjectAllocationType CPoolObject<T>::m_eObjectAllocationType = OBJECT_ALLOCATION_NEW;
template <class T>
typename CPoolObject<T>::Shard CPoolObject<T>::m_Shards[kShards];
template <class T>
std::atomic<std::uint32_t> CPoolObject<T>::m_UsedShards(0);
template <class T>
typename CPoolObject<T>::AllocatedObjects CPoolObject<T>::m_ObjectAllocatedMap;
template <class T>
ASyncronizationClass* CPoolObject<T>::m_pObjectPoolSyncronization =
    CPoolObject<T>::CreatePoolLock(SYNC_FW_NO_SYNCRONIZATION);
template <class T>
ALogger* CPoolObject<T>::m_pLogger = NULL;

template <class T>
ASyncronizationClass* CPoolObject<T>::CreatePoolLock(_EnumSyncronizationClassType type) {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(type, "");
}

template <class T>
std::size_t CPoolObject<T>::CountFree() {
  std::size_t count = 0;
  for (unsigned i = 0; i < kShards; ++i) count += m_Shards[i].m_Free.m_Size;
  return count;
}

template <class T>
void CPoolObject<T>::Forget(T* object) {
  {
    CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
    m_ObjectAllocatedMap.erase(object);
  }
  DeleteObject(object);
}

template <class T>
T* CPoolObject<T>::GetAvailable() {
  if (m_eObjectAllocationType == OBJECT_ALLOCATION_NEW) return new (std::nothrow) T;
  const unsigned own = CurrentPoolShard();
  MarkShardUsed(own);
  Shard& shard = m_Shards[own];
  shard.m_Lock.Lock();
  T* object = shard.Take();
  shard.m_Lock.Unlock();
  return object != NULL ? object : TakeSpareOrMake();
}

template <class T>
__attribute__((noinline)) T* CPoolObject<T>::TakeSpareOrMake() {
  Shard& overflow = m_Shards[kOverflow];
  if (overflow.m_Count.load(std::memory_order_relaxed) != 0) {
    FWSpinLockGuard guard(overflow.m_Lock);
    T* object = overflow.Take();
    if (object != NULL) return object;
  }

  // Constructed outside the lock; only the record is made under it.
  T* object = new (std::nothrow) T;
  if (object == NULL) return NULL;
  object->SetPooled(true);
  bool recorded = false;
  {
    CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
    try {
      m_ObjectAllocatedMap.insert(object);
      recorded = true;
    } catch (const std::bad_alloc&) {
    }
  }
  if (recorded) return object;
  // An object the pool cannot record would never be accounted for.
  DeleteObject(object);
  return NULL;
}

template <class T>
void CPoolObject<T>::Release(T* object) {
  if (object == NULL) return;
  if (!object->IsPooled() || m_eObjectAllocationType == OBJECT_ALLOCATION_NEW) {
    ReleaseElsewhere(object, 0, false);
    return;
  }
  const unsigned own = CurrentPoolShard();
  const bool alone = MarkShardUsed(own) == (std::uint32_t(1) << own);
  Shard& shard = m_Shards[own];
  shard.m_Lock.Lock();
  // Given back again while free: it is listed once already.
  const bool listed = object->m_bFree || ((alone || shard.m_Free.m_Size < kPoolShardLimit) && shard.Put(object));
  shard.m_Lock.Unlock();
  if (!listed) ReleaseElsewhere(object, own, alone);
}

template <class T>
__attribute__((noinline)) void CPoolObject<T>::ReleaseElsewhere(T* object, unsigned own, bool alone) {
  if (!object->IsPooled()) {
    DeleteObject(object);
    return;
  }
  if (m_eObjectAllocationType == OBJECT_ALLOCATION_NEW) {
    // Pooling switched off since it was made: forgotten before it is deleted,
    // so no later operation deletes it again. One that is free already stays
    // listed until a trim or the release of all.
    bool free = false;
    {
      CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
      free = object->m_bFree;
    }
    if (!free) Forget(object);
    return;
  }
  Shard& shard = m_Shards[own];
  bool overflow = false;
  {
    FWSpinLockGuard guard(shard.m_Lock);
    if (object->m_bFree) return;
    overflow = !alone && shard.m_Free.m_Size >= kPoolShardLimit;
    if (!overflow && shard.Put(object)) return;
  }
  if (overflow) {
    FWSpinLockGuard guard(m_Shards[kOverflow].m_Lock);
    if (m_Shards[kOverflow].Put(object)) return;
  }
  // No room to list it: it leaves the pool instead.
  Forget(object);
}

template <class T>
void CPoolObject<T>::ReleaseAllocatedObjects() {
  CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
  {
    // The free lists' arrays go too, freed once the shards are open again,
    // so that an emptied pool holds no memory of its own.
    FreeObjects dropped[kShards];
    AllShardsGuard shards;
    for (unsigned i = 0; i < kShards; ++i) {
      dropped[i].Swap(m_Shards[i].m_Free);
      m_Shards[i].Clear();
    }
    m_UsedShards.store(0, std::memory_order_relaxed);
  }
  for (typename AllocatedObjects::iterator it = m_ObjectAllocatedMap.begin(); it != m_ObjectAllocatedMap.end(); ++it) {
    DeleteObject(*it);
  }
  m_ObjectAllocatedMap.clear();
}

template <class T>
int CPoolObject<T>::GetObjectPoolSize() {
  CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
  AllShardsGuard shards;
  return static_cast<int>(CountFree());
}

template <class T>
int CPoolObject<T>::GetObjectAllocatedSize() {
  CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
  return static_cast<int>(m_ObjectAllocatedMap.size());
}

template <class T>
void CPoolObject<T>::ReleasePooledObjects(double percent, ALogger* logger) {
  std::string name;
  if (logger != NULL) {
    try {
      name = FWTypeName(typeid(T));
    } catch (const std::bad_alloc&) {
      // Logged without the name rather than not trimmed.
    }
    logger->LogMessage(FW_LOG_POOL_RELEASE_POOLED_OBJECTS_IN, LOG_LEVEL_INFO,
                       "CPoolObject<%s>::ReleasePooledObjects():IN\tPOOL_OBJ_SIZE_IN_PERCENT: %.2f\t", name.c_str(),
                       percent);
  }
  int pooled = 0;
  int allocated = 0;
  long released = 0;
  int remaining = 0;
  {
    CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
    // The free lists are taken out whole (a swap allocates nothing) and the
    // objects deleted after the shards are open again: a destructor gives
    // the objects it owns back to their own pools.
    FreeObjects taken[kShards];
    {
      AllShardsGuard shards;
      pooled = static_cast<int>(CountFree());
      allocated = static_cast<int>(m_ObjectAllocatedMap.size());
      if (allocated > 0 && pooled > 0 && (percent / 100.0) * allocated <= pooled) {
        released = 1;
        for (unsigned i = 0; i < kShards; ++i) {
          taken[i].Swap(m_Shards[i].m_Free);
          m_Shards[i].Clear();
        }
      }
    }
    if (released != 0) {
      for (unsigned i = 0; i < kShards; ++i) {
        std::sort(taken[i].begin(), taken[i].end());
        for (T** it = taken[i].begin(); it != taken[i].end(); ++it) {
          if (m_ObjectAllocatedMap.erase(*it) != 0) DeleteObject(*it);
        }
      }
      remaining = static_cast<int>(m_ObjectAllocatedMap.size());
    }
  }
  if (logger != NULL) {
    logger->LogMessage(FW_LOG_POOL_RELEASE_POOLED_OBJECTS_OUT, LOG_LEVEL_INFO,
                       "CPoolObject<%s>::ReleasePooledObjects():OUT\tPOOL_OBJ_SIZE_IN_PERCENT: %.2f\t"
                       "POOLED_SIZE: %d\t ALLOCATED_SIZE: %d\tOBJECT_RELEASED: %ld\t REMAIN_ALLOC_SIZE: %d\t",
                       name.c_str(), percent, pooled, allocated, released, remaining);
  }
}

template <class T>
void CPoolObject<T>::SetLogger(ALogger* logger) {
  m_pLogger = logger;
}

template <class T>
void CPoolObject<T>::SetObjectAllocationType(_EnumObjectAllocationType type) {
  // Every value other than 0 pools, so every such value needs the real lock.
  if (type != OBJECT_ALLOCATION_NEW) {
    delete m_pObjectPoolSyncronization;
    m_pObjectPoolSyncronization = CreatePoolLock(SYNC_FW_CRITICAL_SECTION);
    // A pool without a lock must not pool: it stays at plain allocation.
    if (m_pObjectPoolSyncronization == NULL) {
      m_eObjectAllocationType = OBJECT_ALLOCATION_NEW;
      return;
    }
  }
  m_eObjectAllocationType = type;
}

template <class T>
void CPoolObject<T>::ReleaseStaticSyncronizationObject() {
  delete m_pObjectPoolSyncronization;
  m_pObjectPoolSyncronization = NULL;
}

}  // namespace CoreFW

/// In a pooled class's header, after its namespace: its pool is instantiated
/// in its own library and exported from there with `api`.
#define ORBELIN_DECLARE_POOL(api, T) extern template class api CoreFW::CPoolObject<T>

/// In the pooled class's source file, at global scope.
#define ORBELIN_DEFINE_POOL(T) template class CoreFW::CPoolObject<T>
