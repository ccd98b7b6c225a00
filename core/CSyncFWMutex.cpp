/*
 * Gives the name to both the base class and the platform mutex, and returns the mutex's results.
 */
#include "CSyncFWMutex.h"

namespace CoreFW {

CSyncFWMutex::CSyncFWMutex(const std::string& name) : ASyncronizationClass(name), m_mutex(name) {}

CSyncFWMutex::~CSyncFWMutex() {}

bool CSyncFWMutex::Lock() { return m_mutex.Lock(); }

bool CSyncFWMutex::Unlock() { return m_mutex.Unlock(); }

}  // namespace CoreFW
