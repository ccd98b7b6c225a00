#pragma once

#include <linux/futex.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>

namespace CoreFW {

/// In-process recursive lock with a non-blocking try: the stand-in for a
/// platform critical section. Header-only so every deliverable can inline it.
///
/// Built like one: the owning thread and its entry count beside a lock word
/// that is taken with one atomic operation and waited on in the kernel only
/// when another thread holds it. A recursive pthread mutex costs several
/// times as much per enter and leave; the locks of type 1 that the factory
/// makes (CSyncFWCriticalSection) are entered on every queue post and log
/// entry.
class FWPlatformCriticalSection {
 public:
  FWPlatformCriticalSection() : m_state(kFree), m_owner(0), m_depth(0) {}
  ~FWPlatformCriticalSection() {}

  FWPlatformCriticalSection(const FWPlatformCriticalSection&) = delete;
  FWPlatformCriticalSection& operator=(const FWPlatformCriticalSection&) = delete;

  void Enter() {
    const pthread_t self = pthread_self();
    if (HeldBy(self)) {
      ++m_depth;
      return;
    }
    TakeWord();
    Own(self);
  }

  bool TryEnter() {
    const pthread_t self = pthread_self();
    if (HeldBy(self)) {
      ++m_depth;
      return true;
    }
    int expected = kFree;
    if (!m_state.compare_exchange_strong(expected, kHeld, std::memory_order_acquire)) return false;
    Own(self);
    return true;
  }

  /// Leaving a section the calling thread does not hold does nothing.
  void Leave() {
    if (!HeldBy(pthread_self())) return;
    if (--m_depth != 0) return;
    m_owner.store(0, std::memory_order_relaxed);
    GiveWord();
  }

 private:
  // The lock word: free, held, or held with threads waiting in the kernel.
  static const int kFree = 0;
  static const int kHeld = 1;
  static const int kContended = 2;

  // Only the owner ever stores its own id, so a thread that reads its own
  // id holds the section.
  bool HeldBy(pthread_t self) const { return m_owner.load(std::memory_order_relaxed) == self; }

  void Own(pthread_t self) {
    m_owner.store(self, std::memory_order_relaxed);
    m_depth = 1;
  }

  void TakeWord() {
    int state = kFree;
    if (m_state.compare_exchange_strong(state, kHeld, std::memory_order_acquire)) return;
    // Taken by another thread: mark the word contended and sleep until it
    // is given back, then try again.
    if (state != kContended) state = m_state.exchange(kContended, std::memory_order_acquire);
    while (state != kFree) {
      Futex(FUTEX_WAIT_PRIVATE, kContended);
      state = m_state.exchange(kContended, std::memory_order_acquire);
    }
  }

  void GiveWord() {
    if (m_state.exchange(kFree, std::memory_order_release) == kContended) Futex(FUTEX_WAKE_PRIVATE, 1);
  }

  void Futex(int operation, int value) {
    static_assert(sizeof(m_state) == sizeof(int) && std::atomic<int>::is_always_lock_free,
                  "the kernel waits on the lock word as a plain int");
    syscall(SYS_futex, reinterpret_cast<int*>(&m_state), operation, value, NULL, NULL, 0);
  }

  std::atomic<int> m_state;
  std::atomic<pthread_t> m_owner;  // 0 while free
  unsigned int m_depth;            // touched by the owner only
};

}  // namespace CoreFW
