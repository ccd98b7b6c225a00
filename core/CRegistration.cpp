#include "CRegistration.h"

#include <cstddef>
#include <new>
#include <utility>

#include "ALogger.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"

namespace CoreFW {

std::atomic<CRegistration*> CRegistration::m_pRegistrationObject(NULL);
ASyncronizationClass* CRegistration::m_pSingletonRegistrationSyncObject =
    CRegistration::CreateStaticSyncronizationObject();

ASyncronizationClass* CRegistration::CreateStaticSyncronizationObject() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  // Without a factory or memory the lock stays NULL, and guards on it then do nothing.
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

void CRegistration::ReleaseStaticSyncronizationObject() {
  delete m_pSingletonRegistrationSyncObject;
  m_pSingletonRegistrationSyncObject = NULL;
}

CRegistration::CRegistration() : CRegistration(NULL) {}

CRegistration::CRegistration(ALogger* logger)
    : m_MessageHandlerMap(), m_pSyncronizationObject(NULL), m_pLogger(logger) {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  if (factory != NULL) m_pSyncronizationObject = factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

CRegistration::~CRegistration() {
  {
    // The guard's block ends before the delete below, since its destructor still calls Unlock on
    // this lock.
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    m_MessageHandlerMap.clear();
  }
  delete m_pSyncronizationObject;
  m_pSyncronizationObject = NULL;
}

CRegistration* CRegistration::Instance(ALogger* logger) {
  CRegistration* registration = m_pRegistrationObject.load(std::memory_order_acquire);
  if (registration == NULL) {
    CScopeLockSyncronization guard(m_pSingletonRegistrationSyncObject);
    registration = m_pRegistrationObject.load(std::memory_order_acquire);
    if (registration == NULL) {
      registration = new (std::nothrow) CRegistration(logger);
      m_pRegistrationObject.store(registration, std::memory_order_release);
    }
  }
  if (registration == NULL && logger != NULL) {
    logger->LogMessage(FW_LOG_REGISTRATION_NO_MEMORY, LOG_LEVEL_ERR,
                       "CRegistration::Instance():ERR\tNot Enough Memory to Create the CRegistration Object");
  }
  return registration;
}

void CRegistration::Release() {
  if (m_pRegistrationObject.load(std::memory_order_acquire) == NULL) return;
  CScopeLockSyncronization guard(m_pSingletonRegistrationSyncObject);
  // Taking the pointer and leaving NULL is one step, so of two concurrent calls only one gets the
  // object; the other deletes NULL, which does nothing.
  CRegistration* registration = m_pRegistrationObject.exchange(NULL, std::memory_order_acq_rel);
  delete registration;
}

long CRegistration::RegisterObject(unsigned long resourceID, AMessageHandler* handler) {
  if (handler == NULL) {
    if (m_pLogger != NULL) {
      m_pLogger->LogMessage(FW_LOG_REGISTRATION_NULL_HANDLER, LOG_LEVEL_ERR,
                            "CRegistration::RegisterObject():ERR\tNULL Message Handler for ResourceID : %lu",
                            resourceID);
    }
    return FW_ERR_REGISTRATION_NULL_MSG_HANDLER;
  }
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  m_MessageHandlerMap.insert(std::make_pair(resourceID, handler));
  return 0;
}

long CRegistration::UnregisterObject(unsigned long resourceID) {
  bool found = false;
  {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    found = m_MessageHandlerMap.erase(resourceID) != 0;
  }
  if (found) return 0;
  if (m_pLogger != NULL) {
    m_pLogger->LogMessage(FW_LOG_REGISTRATION_UNREGISTER_NOT_FOUND, LOG_LEVEL_ERR,
                          "CRegistration::UnregisterObject():ERR\tResourceID : %lu not Found", resourceID);
  }
  return FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND;
}

AMessageHandler* CRegistration::GetResourceObject(unsigned long resourceID) {
  AMessageHandler* handler = NULL;
  {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    std::map<unsigned long, AMessageHandler*>::const_iterator found = m_MessageHandlerMap.find(resourceID);
    if (found != m_MessageHandlerMap.end()) handler = found->second;
  }
  if (handler == NULL && m_pLogger != NULL) {
    m_pLogger->LogMessage(FW_LOG_REGISTRATION_RESOURCE_NOT_FOUND, LOG_LEVEL_ERR,
                          "CRegistration::GetResourceObject():ERR\tResourceID : %lu not Found", resourceID);
  }
  return handler;
}

}  // namespace CoreFW
