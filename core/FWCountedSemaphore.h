#pragma once

#include <errno.h>
#include <semaphore.h>
#include <time.h>

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// A counting semaphore within one process. Header-only.
class ORBELIN_API FWCountedSemaphore {
 public:
  FWCountedSemaphore() {
    if (sem_init(&m_semaphore, 0, 0) != 0) throw std::string("Semaphore Initialization Failed");
  }
  virtual ~FWCountedSemaphore() { sem_destroy(&m_semaphore); }

  /// Blocks until the count is above zero, then decrements it. A wait cut
  /// short by a signal is resumed.
  int Wait() const {
    while (sem_wait(&m_semaphore) != 0 && errno == EINTR) {
    }
    return 0;
  }
  /// Like Wait, but gives up after `milliseconds`; 0 when the count was
  /// taken, -1 when the time ran out.
  int TimedWait(unsigned int milliseconds) const {
    struct timespec deadline;
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000L;
    }
    for (;;) {
      if (sem_timedwait(&m_semaphore, &deadline) == 0) return 0;
      if (errno != EINTR) return -1;
    }
  }
  /// Increments the count, waking one waiter.
  int Post() const {
    sem_post(&m_semaphore);
    return 0;
  }

 private:
  FWCountedSemaphore(const FWCountedSemaphore&);
  FWCountedSemaphore& operator=(const FWCountedSemaphore&);

  mutable sem_t m_semaphore;
};

}  // namespace CoreFW
