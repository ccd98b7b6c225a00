#pragma once

#include <errno.h>
#include <semaphore.h>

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
