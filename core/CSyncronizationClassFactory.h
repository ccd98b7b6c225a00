#pragma once

#include <atomic>
#include <string>

#include "ASyncronizationClass.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The singleton that makes every lock of the framework. The caller owns the
/// lock it gets and deletes it.
class ORBELIN_API CSyncronizationClassFactory {
 public:
  /// Makes the factory's own lock; runs when the library is loaded, before
  /// its static initialisers.
  static void CreateSyncronizationObject();
  /// Deletes the factory's own lock; runs when the library is unloaded.
  static void ReleaseSyncronizationObject();

  static CSyncronizationClassFactory* Instance();
  /// Deletes the singleton; must not race with its users.
  static void Release();

  /// A new lock of the given kind carrying `name`; NULL for an unknown kind or
  /// a failed allocation.
  ASyncronizationClass* CreateSyncronizationObject(_EnumSyncronizationClassType type, const std::string& name);

  CSyncronizationClassFactory(const CSyncronizationClassFactory& other);
  CSyncronizationClassFactory& operator=(const CSyncronizationClassFactory& other);

 private:
  CSyncronizationClassFactory();
  virtual ~CSyncronizationClassFactory();

  static std::atomic<CSyncronizationClassFactory*> m_pSyncronizationClassFactoryObject;
  static ASyncronizationClass* m_pSingletonSyncronizationObject;
};

}  // namespace CoreFW
