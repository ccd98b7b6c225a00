#pragma once

#include <cstdint>
#include <ctime>

#include "OrbelinExport.h"

namespace CoreFW {

/// Wall-clock time with milliseconds: seconds since 1970-01-01 UTC, the
/// milliseconds 0 to 999, the standard zone in minutes west of UTC and
/// whether daylight saving time is in effect.
struct FWTimeB64 {
  std::int64_t time;
  std::uint16_t millitm;
  std::int16_t timezone;
  std::int16_t dstflag;
};

/// Fills `out` from the system clock and the local time zone.
ORBELIN_API void FWGetTimeB64(FWTimeB64& out);

/// Breaks `seconds` down as local time; false when it cannot be represented.
ORBELIN_API bool FWLocalTime(std::int64_t seconds, std::tm& out);

/// Breaks `seconds` down as UTC; false when it cannot be represented.
ORBELIN_API bool FWUniversalTime(std::int64_t seconds, std::tm& out);

}  // namespace CoreFW

namespace CoreFW {

/// FWGetTimeB64 for callers that read the clock very often (log entries):
/// the zone fields are worked out once a second per thread, so a change of
/// TZ shows in them from the next second on.
ORBELIN_API void FWGetTimeB64Often(FWTimeB64& out);

}  // namespace CoreFW
