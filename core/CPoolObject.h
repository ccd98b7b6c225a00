#pragma once

#include <algorithm>
#include <functional>
#include <new>
#include <set>
#include <vector>
#include <string>
#include <typeinfo>

#include "ALogger.h"
#include "AObjectPoolClass.h"
#include "ASyncronizationClass.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "OrbelinExport.h"
#include "platform/FWTypeName.h"

namespace CoreFW {

/// Whether a pool keeps the objects given back (1) or deletes them (0).
/// Every other value also pools; the fixed type makes each one a valid value.
enum _EnumObjectAllocationType : int { OBJECT_ALLOCATION_NEW = 0, OBJECT_ALLOCATION_POOL = 1 };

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
  // Free objects: a min-heap on the address, so the lowest address is taken
  // first and giving an object back allocates nothing once the heap has grown.
  typedef std::vector<T*> FreeObjects;
  typedef std::greater<T*> LowerAddressFirst;
  // Every object made while pooling was on, in address order.
  typedef std::set<T*> AllocatedObjects;

  static ASyncronizationClass* CreatePoolLock(_EnumSyncronizationClassType type);
  static void DeleteObject(T* object) { delete static_cast<AObjectPoolClass*>(object); }

  static _EnumObjectAllocationType m_eObjectAllocationType;
  static FreeObjects m_ObjectPool;
  static AllocatedObjects m_ObjectAllocatedMap;
  static ASyncronizationClass* m_pObjectPoolSyncronization;
  static ALogger* m_pLogger;
};

template <class T>
_EnumObjectAllocationType CPoolObject<T>::m_eObjectAllocationType = OBJECT_ALLOCATION_NEW;
template <class T>
typename CPoolObject<T>::FreeObjects CPoolObject<T>::m_ObjectPool;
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
T* CPoolObject<T>::GetAvailable() {
  if (m_eObjectAllocationType == OBJECT_ALLOCATION_NEW) return new (std::nothrow) T;
  T* object = NULL;
  {
    CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
    if (!m_ObjectPool.empty()) {
      std::pop_heap(m_ObjectPool.begin(), m_ObjectPool.end(), LowerAddressFirst());
      object = m_ObjectPool.back();
      m_ObjectPool.pop_back();
    }
  }
  if (object != NULL) {
    object->m_bFree = false;
    return object;
  }

  // Constructed outside the lock; only the record is made under it.
  object = new (std::nothrow) T;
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
  if (object->IsPooled()) {
    CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
    // Given back again while free: it is listed once already.
    if (object->m_bFree) return;
    if (m_eObjectAllocationType != OBJECT_ALLOCATION_NEW) {
      try {
        m_ObjectPool.push_back(object);
        std::push_heap(m_ObjectPool.begin(), m_ObjectPool.end(), LowerAddressFirst());
        object->m_bFree = true;
        return;
      } catch (const std::bad_alloc&) {
        // No room to list it: it leaves the pool instead.
      }
    }
    // Forgotten before it is deleted, so no later operation deletes it again
    // (pooling switched off since it was made, or no room in the free list).
    m_ObjectAllocatedMap.erase(object);
  }
  DeleteObject(object);
}

template <class T>
void CPoolObject<T>::ReleaseAllocatedObjects() {
  CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
  for (typename AllocatedObjects::iterator it = m_ObjectAllocatedMap.begin(); it != m_ObjectAllocatedMap.end(); ++it) {
    DeleteObject(*it);
  }
  m_ObjectAllocatedMap.clear();
  m_ObjectPool.clear();
}

template <class T>
int CPoolObject<T>::GetObjectPoolSize() {
  CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
  return static_cast<int>(m_ObjectPool.size());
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
    logger->LogMessage(0xFF070006, LOG_LEVEL_INFO,
                       "CPoolObject<%s>::ReleasePooledObjects():IN\tPOOL_OBJ_SIZE_IN_PERCENT: %.2f\t",
                       name.c_str(), percent);
  }
  int pooled = 0;
  int allocated = 0;
  long released = 0;
  int remaining = 0;
  {
    CScopeLockSyncronization guard(m_pObjectPoolSyncronization);
    pooled = static_cast<int>(m_ObjectPool.size());
    allocated = static_cast<int>(m_ObjectAllocatedMap.size());
    if (allocated > 0 && pooled > 0 && (percent / 100.0) * allocated <= pooled) {
      released = 1;
      std::sort(m_ObjectPool.begin(), m_ObjectPool.end());
      for (typename FreeObjects::iterator it = m_ObjectPool.begin(); it != m_ObjectPool.end(); ++it) {
        if (m_ObjectAllocatedMap.erase(*it) != 0) DeleteObject(*it);
      }
      m_ObjectPool.clear();
      remaining = static_cast<int>(m_ObjectAllocatedMap.size());
    }
  }
  if (logger != NULL) {
    logger->LogMessage(0xFF070007, LOG_LEVEL_INFO,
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
