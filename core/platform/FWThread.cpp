#include "platform/FWThread.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace CoreFW {

unsigned long FWCurrentThreadID() {
  // Asked once per thread: the ID does not change while the thread runs.
  static thread_local unsigned long id = static_cast<unsigned long>(syscall(SYS_gettid));
  return id;
}

}  // namespace CoreFW
