#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The kinds of lock the factory makes. The fixed type makes every int a
/// valid value; the factory makes nothing for the others.
enum _EnumSyncronizationClassType : int {
  SYNC_FW_NO_SYNCRONIZATION = 0,
  SYNC_FW_CRITICAL_SECTION = 1,
  SYNC_FW_MUTEX = 2,
  SYNC_BOOST_MUTEX = 3,
  SYNC_BOOST_RECURSIVE_MUTEX = 4
};

/// The lock interface every lock of the framework implements.
class ORBELIN_API ASyncronizationClass {
 public:
  ASyncronizationClass(const ASyncronizationClass& other);
  ASyncronizationClass& operator=(const ASyncronizationClass& other);
  virtual ~ASyncronizationClass();

  virtual bool Lock() = 0;
  virtual bool Unlock() = 0;

 protected:
  explicit ASyncronizationClass(const std::string& name);

  std::string m_strSyncronizationName;
};

}  // namespace CoreFW
