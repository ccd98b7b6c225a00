/*
 * Passes each call to the critical section and returns what it reports; the scope guard ignores
 * that result.
 */
#include "CSyncFWCriticalSection.h"

namespace CoreFW {

CSyncFWCriticalSection::CSyncFWCriticalSection(const std::string& name) : ASyncronizationClass(name) {}

CSyncFWCriticalSection::~CSyncFWCriticalSection() {}

bool CSyncFWCriticalSection::Lock() { return m_criticalSection.Lock(); }

bool CSyncFWCriticalSection::Unlock() { return m_criticalSection.Unlock(); }

}  // namespace CoreFW
