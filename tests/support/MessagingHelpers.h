#pragma once

// Handlers and payloads for the messaging tests: a handler that records what
// it is given and lets a test wait for it, and a payload that counts its
// live copies so that lost or leaked copies show.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AMessageData.h"
#include "AMessageHandler.h"
#include "CMessage.h"

// Long enough never to fail a working run, short enough to end a hung one.
constexpr std::chrono::seconds kTestWait(20);

class CountingData : public CoreFW::AMessageData {
 public:
  explicit CountingData(const std::string& text) : m_text(text) {
    std::lock_guard<std::mutex> guard(Mutex());
    ++Live();
  }
  CoreFW::AMessageData* Copy() override { return new CountingData(m_text); }
  void Release() override { delete this; }
  const std::string& Text() const { return m_text; }

  /// The status the payload with this text had when it was released last.
  static int StatusAtRelease(const std::string& text) {
    std::lock_guard<std::mutex> guard(Mutex());
    std::map<std::string, int>::const_iterator found = Statuses().find(text);
    return found == Statuses().end() ? 12345 : found->second;
  }
  static int LiveCount() {
    std::lock_guard<std::mutex> guard(Mutex());
    return Live();
  }
  /// Waits until exactly `count` payloads are alive.
  static bool WaitForLive(int count) {
    std::unique_lock<std::mutex> lock(Mutex());
    return Changed().wait_for(lock, kTestWait, [count] { return Live() == count; });
  }

 protected:
  ~CountingData() override {
    std::lock_guard<std::mutex> guard(Mutex());
    --Live();
    Statuses()[m_text] = GetMessageDataStatus();
    Changed().notify_all();
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::condition_variable& Changed() {
    static std::condition_variable changed;
    return changed;
  }
  static std::map<std::string, int>& Statuses() {
    static std::map<std::string, int> statuses;
    return statuses;
  }
  static int& Live() {
    static int live = 0;
    return live;
  }

  std::string m_text;
};

class RecordingHandler : public CoreFW::AMessageHandler {
 public:
  struct Seen {
    long id;
    CoreFW::_EnumMessageType type;
    CoreFW::AMessageHandler* handler;
    CoreFW::AMessageSource* source;
    std::string data;  // the payload's text, "<none>" without one
    const void* dataAddress;
    std::thread::id thread;
  };

  long HandleMessage(CoreFW::CMessage* message) override {
    Seen seen;
    seen.id = message->GetMessageID();
    seen.type = message->GetMessageType();
    seen.handler = message->GetMessageHandler();
    seen.source = message->GetMessageSource();
    CountingData* data = dynamic_cast<CountingData*>(message->GetMessageData());
    seen.data = data == nullptr ? "<none>" : data->Text();
    seen.dataAddress = message->GetMessageData();
    seen.thread = std::this_thread::get_id();
    std::function<void(CoreFW::CMessage*)> reaction;
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_seen.push_back(seen);
      reaction = m_reaction;
    }
    m_changed.notify_all();
    if (reaction) reaction(message);
    return 0;
  }

  /// Runs on the handling thread after each message is recorded.
  void SetReaction(std::function<void(CoreFW::CMessage*)> reaction) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_reaction = reaction;
  }
  bool WaitForCount(std::size_t count, std::chrono::milliseconds limit = kTestWait) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_seen.size() >= count; });
  }
  /// Waits until `count` messages of `id` have been handled; the count is
  /// taken under the lock the handler records under, so none slips by.
  bool WaitForCountOf(long id, std::size_t count, std::chrono::milliseconds limit = kTestWait) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return CountOfLocked(id) >= count; });
  }
  std::vector<Seen> SeenSoFar() {
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_seen;
  }
  std::size_t CountOf(long id) {
    std::lock_guard<std::mutex> guard(m_mutex);
    return CountOfLocked(id);
  }

 private:
  std::size_t CountOfLocked(long id) const {
    std::size_t count = 0;
    for (const Seen& seen : m_seen) count += seen.id == id ? 1 : 0;
    return count;
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<Seen> m_seen;
  std::function<void(CoreFW::CMessage*)> m_reaction;
};

/// A message for `handler` with a counted payload (or none when `text` is NULL).
inline CoreFW::CMessage* MakeMessage(long id, CoreFW::AMessageHandler* handler, const char* text = nullptr) {
  CoreFW::AMessageData* data = text == nullptr ? nullptr : new CountingData(text);
  return CoreFW::CMessage::GetAvailable(id, CoreFW::MESSAGE_TYPE_COMMAND, handler, data, nullptr);
}
