/*
 * Forwards to boost::mutex and returns true whenever the call comes back; a failed lock surfaces
 * as an exception.
 */
#include "CSyncBoostMutex.h"

namespace CoreFW {

CSyncBoostMutex::CSyncBoostMutex(const std::string& name) : ASyncronizationClass(name) {}

CSyncBoostMutex::~CSyncBoostMutex() {}

bool CSyncBoostMutex::Lock() {
  m_mutex.lock();
  return true;
}

bool CSyncBoostMutex::Unlock() {
  m_mutex.unlock();
  return true;
}

}  // namespace CoreFW
