#pragma once

#include <pthread.h>

namespace CoreFW {

/// In-process recursive lock with a non-blocking try: the stand-in for a
/// platform critical section. Header-only so every deliverable can inline it.
class FWPlatformCriticalSection {
 public:
  FWPlatformCriticalSection() {
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_mutex, &attr);
    pthread_mutexattr_destroy(&attr);
  }
  ~FWPlatformCriticalSection() { pthread_mutex_destroy(&m_mutex); }

  FWPlatformCriticalSection(const FWPlatformCriticalSection&) = delete;
  FWPlatformCriticalSection& operator=(const FWPlatformCriticalSection&) = delete;

  void Enter() { pthread_mutex_lock(&m_mutex); }
  bool TryEnter() { return pthread_mutex_trylock(&m_mutex) == 0; }
  void Leave() { pthread_mutex_unlock(&m_mutex); }

 private:
  pthread_mutex_t m_mutex;
};

}  // namespace CoreFW
