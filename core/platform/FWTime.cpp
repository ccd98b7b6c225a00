#include "platform/FWTime.h"

#include <stdlib.h>
#include <time.h>

#include <cstring>
#include <mutex>
#include <string>

namespace CoreFW {

namespace {

// The local zone is read (tzset, a file check when TZ names a file) once,
// and again only when TZ has changed since.
class ZoneFollower {
 public:
  std::mutex& Lock() { return m_lock; }

  // Call with the lock held.
  void Follow() {
    const char* tz = getenv("TZ");
    bool set = tz != NULL;
    if (m_read && set == m_set && (!set || m_zone == tz)) return;
    tzset();
    m_read = false;
    try {
      m_zone = set ? tz : "";
      m_set = set;
      m_read = true;
    } catch (...) {
      // Not remembered: read again next time.
    }
  }

 private:
  std::mutex m_lock;
  bool m_read = false;
  bool m_set = false;
  std::string m_zone;
};

ZoneFollower& Zone() {
  static ZoneFollower* zone = new ZoneFollower();
  return *zone;
}

bool LocalTimeHeld(std::int64_t seconds, std::tm& out) {
  Zone().Follow();
  time_t t = static_cast<time_t>(seconds);
  return localtime_r(&t, &out) != NULL;
}

}  // namespace

void FWGetTimeB64(FWTimeB64& out) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  out.time = static_cast<std::int64_t>(now.tv_sec);
  out.millitm = static_cast<std::uint16_t>(now.tv_nsec / 1000000);
  std::lock_guard<std::mutex> guard(Zone().Lock());
  std::tm local;
  if (LocalTimeHeld(out.time, local)) {
    out.dstflag = static_cast<std::int16_t>(local.tm_isdst > 0 ? 1 : 0);
    // The zone's own standard offset: daylight shifts are not all one hour
    // forward (half an hour in some zones, backward in others).
    out.timezone = static_cast<std::int16_t>(::timezone / 60);
  } else {
    out.dstflag = 0;
    out.timezone = 0;
  }
}

bool FWLocalTime(std::int64_t seconds, std::tm& out) {
  std::lock_guard<std::mutex> guard(Zone().Lock());
  return LocalTimeHeld(seconds, out);
}

bool FWUniversalTime(std::int64_t seconds, std::tm& out) {
  time_t t = static_cast<time_t>(seconds);
  return gmtime_r(&t, &out) != NULL;
}

}  // namespace CoreFW

namespace CoreFW {

void FWGetTimeB64Often(FWTimeB64& out) {
  struct Zone {
    std::int64_t second;
    std::int16_t timezone;
    std::int16_t dstflag;
  };
  static thread_local Zone zone = {-1, 0, 0};
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  std::int64_t second = static_cast<std::int64_t>(now.tv_sec);
  if (second != zone.second) {
    FWTimeB64 full;
    FWGetTimeB64(full);
    zone.second = full.time;
    zone.timezone = full.timezone;
    zone.dstflag = full.dstflag;
  }
  out.time = second;
  out.millitm = static_cast<std::uint16_t>(now.tv_nsec / 1000000);
  out.timezone = zone.timezone;
  out.dstflag = zone.dstflag;
}

}  // namespace CoreFW
