/*
 * Reads the system clock and breaks seconds down into calendar fields. The full reading works out
 * the zone through FWLocalTime on each call, while the frequent one keeps the zone fields per
 * thread and renews them when the second changes.
 */
#include "platform/FWTime.h"

#include <time.h>

namespace CoreFW {

void FWGetTimeB64(FWTimeB64& out) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  out.time = static_cast<std::int64_t>(now.tv_sec);
  out.millitm = static_cast<std::uint16_t>(now.tv_nsec / 1000000);
  std::tm local;
  if (FWLocalTime(out.time, local)) {
    out.dstflag = static_cast<std::int16_t>(local.tm_isdst > 0 ? 1 : 0);
    // tm_gmtoff includes the daylight shift; the standard zone does not.
    long westSeconds = -local.tm_gmtoff + (local.tm_isdst > 0 ? 3600 : 0);
    // Central European summer time has tm_gmtoff 7200 with daylight saving on: -7200 + 3600 =
    // -3600 seconds, stored as -60 minutes west.
    out.timezone = static_cast<std::int16_t>(westSeconds / 60);
  } else {
    out.dstflag = 0;
    out.timezone = 0;
  }
}

bool FWLocalTime(std::int64_t seconds, std::tm& out) {
  time_t t = static_cast<time_t>(seconds);
  tzset();  // follow changes of TZ made after start-up
  return localtime_r(&t, &out) != NULL;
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
  // No second from 1970 on equals -1, so a thread's first call fills the zone.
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
