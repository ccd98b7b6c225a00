#pragma once

// A gate that threads wait at until a test opens it, and a flag that a test
// waits for: thread tests meet on these conditions, never on sleeps. Every
// wait is bounded, so a hung run ends as a failure.

#include <chrono>
#include <condition_variable>
#include <mutex>

class Gate {
 public:
  static constexpr std::chrono::seconds kLimit{20};

  void Open() {
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_open = true;
    }
    m_changed.notify_all();
  }
  bool IsOpen() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_open;
  }
  /// Waits until the gate is open; false when the limit passed first.
  bool Pass(std::chrono::milliseconds limit = kLimit) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [this] { return m_open; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_open = false;
};
