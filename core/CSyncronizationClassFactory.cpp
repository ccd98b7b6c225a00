/*
 * Makes locks of the requested kind through a singleton that guards its own creation with a static
 * lock. That static lock has to exist before threads compete for Instance, and it has to outlive
 * Release, which takes it too. The locks handed out do not refer back to the factory, so they stay
 * usable after it is deleted.
 */
#include "CSyncronizationClassFactory.h"

#include <new>

#include "CScopeLockSyncronization.h"
#include "CSyncBoostMutex.h"
#include "CSyncBoostRecursiveMutex.h"
#include "CSyncFWCriticalSection.h"
#include "CSyncFWMutex.h"
#include "CSyncFWNoSyncronizationClass.h"

namespace CoreFW {

// Constant-initialised, so both are valid before any dynamic initialiser runs.
std::atomic<CSyncronizationClassFactory*> CSyncronizationClassFactory::m_pSyncronizationClassFactoryObject(NULL);
ASyncronizationClass* CSyncronizationClassFactory::m_pSingletonSyncronizationObject = NULL;

CSyncronizationClassFactory::CSyncronizationClassFactory() {}

CSyncronizationClassFactory::~CSyncronizationClassFactory() {}

CSyncronizationClassFactory::CSyncronizationClassFactory(const CSyncronizationClassFactory&) {}

CSyncronizationClassFactory& CSyncronizationClassFactory::operator=(const CSyncronizationClassFactory&) {
  return *this;
}

void CSyncronizationClassFactory::CreateSyncronizationObject() {
  // A repeated call keeps the first lock; replacing it would leak it and split the exclusion.
  if (m_pSingletonSyncronizationObject != NULL) return;
  // Built directly, not through the factory, because Instance itself needs this lock to make the
  // factory.
  m_pSingletonSyncronizationObject = new (std::nothrow) CSyncFWCriticalSection("SyncClassFactory");
}

void CSyncronizationClassFactory::ReleaseSyncronizationObject() {
  delete m_pSingletonSyncronizationObject;
  // With the pointer back at NULL, CreateSyncronizationObject can make a new lock later.
  m_pSingletonSyncronizationObject = NULL;
}

CSyncronizationClassFactory* CSyncronizationClassFactory::Instance() {
  CSyncronizationClassFactory* factory = m_pSyncronizationClassFactoryObject.load(std::memory_order_acquire);
  if (factory != NULL) return factory;
  CScopeLockSyncronization guard(m_pSingletonSyncronizationObject);
  // Relaxed is enough here: the lock already orders this read after a store made by the previous
  // holder.
  factory = m_pSyncronizationClassFactoryObject.load(std::memory_order_relaxed);
  if (factory == NULL) {
    factory = new (std::nothrow) CSyncronizationClassFactory();
    // Release order publishes the finished factory to the unlocked acquire load above. A failed
    // allocation stores NULL, so a later call tries again.
    m_pSyncronizationClassFactoryObject.store(factory, std::memory_order_release);
  }
  return factory;
}

void CSyncronizationClassFactory::Release() {
  if (m_pSyncronizationClassFactoryObject.load(std::memory_order_acquire) == NULL) return;
  CScopeLockSyncronization guard(m_pSingletonSyncronizationObject);
  CSyncronizationClassFactory* factory = m_pSyncronizationClassFactoryObject.load(std::memory_order_relaxed);
  if (factory != NULL) {
    // The pointer is cleared before the delete, so a later Instance call does not pick up the
    // dying object.
    m_pSyncronizationClassFactoryObject.store(NULL, std::memory_order_release);
    delete factory;
  }
}

ASyncronizationClass* CSyncronizationClassFactory::CreateSyncronizationObject(_EnumSyncronizationClassType type,
                                                                              const std::string& name) {
  // As an unsigned value, an out-of-range kind such as -1 becomes a large number, matches no case
  // and yields NULL.
  switch (static_cast<unsigned int>(type)) {
    case SYNC_FW_NO_SYNCRONIZATION:
      return new (std::nothrow) CSyncFWNoSyncronizationClass(name);
    case SYNC_FW_CRITICAL_SECTION:
      return new (std::nothrow) CSyncFWCriticalSection(name);
    case SYNC_FW_MUTEX:
      return new (std::nothrow) CSyncFWMutex(name);
    case SYNC_BOOST_MUTEX:
      return new (std::nothrow) CSyncBoostMutex(name);
    case SYNC_BOOST_RECURSIVE_MUTEX:
      return new (std::nothrow) CSyncBoostRecursiveMutex(name);
    default:
      return NULL;
  }
}

}  // namespace CoreFW
