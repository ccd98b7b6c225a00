#pragma once

#include <atomic>
#include <map>

#include "OrbelinExport.h"

namespace CoreFW {

class ALogger;
class AMessageHandler;
class ASyncronizationClass;

/// The process-wide map from resource IDs to the message handlers that serve
/// them, so a part of an application can find a handler by its number. The
/// owners register and unregister their handlers; the registry neither owns
/// nor releases them. Every map operation holds the registry's lock; the
/// registry logs its errors to the logger it was made with, if any.
///
/// Release must not run while another thread still uses the registry.
class ORBELIN_API CRegistration {
 public:
  /// The singleton, made on first use with this logger (later loggers are
  /// not used); NULL when it cannot be made.
  static CRegistration* Instance(ALogger* logger);
  /// Deletes the singleton; the next Instance makes a new, empty one.
  static void Release();
  static void ReleaseStaticSyncronizationObject();

  /// 0, or FW_ERR_REGISTRATION_NULL_MSG_HANDLER. An ID already registered
  /// keeps its first handler.
  long RegisterObject(unsigned long resourceID, AMessageHandler* handler);
  /// 0, or FW_ERR_REGISTRATION_MSG_HANDLER_NOT_FOUND.
  long UnregisterObject(unsigned long resourceID);
  /// The ID's handler, or NULL.
  AMessageHandler* GetResourceObject(unsigned long resourceID);

  virtual ~CRegistration();

  CRegistration(const CRegistration&) = delete;
  CRegistration& operator=(const CRegistration&) = delete;

 private:
  CRegistration();
  explicit CRegistration(ALogger* logger);

  static ASyncronizationClass* CreateStaticSyncronizationObject();

  std::map<unsigned long, AMessageHandler*> m_MessageHandlerMap;
  ASyncronizationClass* m_pSyncronizationObject;
  ALogger* m_pLogger;

  // First use may come from several threads at once.
  static std::atomic<CRegistration*> m_pRegistrationObject;
  static ASyncronizationClass* m_pSingletonRegistrationSyncObject;
};

}  // namespace CoreFW
