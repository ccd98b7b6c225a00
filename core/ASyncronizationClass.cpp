/*
 * Stores and copies a lock's name, the only state this base has; locking itself is left to derived
 * classes, so copying here transfers no lock state.
 */
#include "ASyncronizationClass.h"

namespace CoreFW {

ASyncronizationClass::ASyncronizationClass(const std::string& name) : m_strSyncronizationName(name) {}

ASyncronizationClass::ASyncronizationClass(const ASyncronizationClass& other)
    : m_strSyncronizationName(other.m_strSyncronizationName) {}

ASyncronizationClass& ASyncronizationClass::operator=(const ASyncronizationClass& other) {
  m_strSyncronizationName = other.m_strSyncronizationName;
  return *this;
}

ASyncronizationClass::~ASyncronizationClass() {}

}  // namespace CoreFW
