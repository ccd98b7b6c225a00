/*
 * Forwards to boost::recursive_mutex, which counts nested locks: after two Lock calls a thread
 * must call Unlock twice.
 */
#include "CSyncBoostRecursiveMutex.h"

namespace CoreFW {

CSyncBoostRecursiveMutex::CSyncBoostRecursiveMutex(const std::string& name) : ASyncronizationClass(name) {}

CSyncBoostRecursiveMutex::~CSyncBoostRecursiveMutex() {}

bool CSyncBoostRecursiveMutex::Lock() {
  m_mutex.lock();
  return true;
}

bool CSyncBoostRecursiveMutex::Unlock() {
  m_mutex.unlock();
  return true;
}

}  // namespace CoreFW
