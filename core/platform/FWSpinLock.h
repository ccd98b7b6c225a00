#pragma once

#include <sched.h>

#include <atomic>

namespace CoreFW {

/// A lock for spans of a few instructions that one thread nearly always has
/// to itself: one atomic exchange to enter and one store to leave. A thread
/// that finds it held spins briefly, then yields its processor to the
/// holder. Not re-entrant. Header-only.
class FWSpinLock {
 public:
  FWSpinLock() : m_held(false) {}
  FWSpinLock(const FWSpinLock&) = delete;
  FWSpinLock& operator=(const FWSpinLock&) = delete;

  void Lock() {
    while (m_held.exchange(true, std::memory_order_acquire)) {
      for (int spins = 0; m_held.load(std::memory_order_relaxed); ++spins) {
        if (spins < kSpinsBeforeYield) {
          Pause();
        } else {
          sched_yield();
        }
      }
    }
  }
  void Unlock() { m_held.store(false, std::memory_order_release); }

 private:
  static constexpr int kSpinsBeforeYield = 64;

  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  std::atomic<bool> m_held;
};

/// Holds an FWSpinLock for the length of a block.
class FWSpinLockGuard {
 public:
  explicit FWSpinLockGuard(FWSpinLock& lock) : m_lock(lock) { m_lock.Lock(); }
  ~FWSpinLockGuard() { m_lock.Unlock(); }
  FWSpinLockGuard(const FWSpinLockGuard&) = delete;
  FWSpinLockGuard& operator=(const FWSpinLockGuard&) = delete;

 private:
  FWSpinLock& m_lock;
};

}  // namespace CoreFW
