#include "CKvUtility.h"

#include <limits>
#include <mutex>
#include <random>

namespace CoreFW {

CKvUtility::CKvUtility() {}

CKvUtility::~CKvUtility() {}

std::int64_t CKvUtility::GetRandomNumber(std::int64_t min, std::int64_t max) {
  if (max <= 0) return 0;
  if (min == max) return max;
  // One engine for the process, seeded once and shared under a lock.
  static std::mutex engineLock;
  static std::mt19937_64 engine{std::random_device{}()};
  // The span and the sum are taken in unsigned 64-bit arithmetic, which
  // wraps instead of overflowing; the result is in range by construction.
  std::uint64_t span = min < max ? static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min)
                                 : static_cast<std::uint64_t>(min) - static_cast<std::uint64_t>(max);
  if (min > max) {
    // Above `min` the range may run past the largest value: it ends there.
    std::uint64_t room = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() - min) + 1;
    if (span > room) span = room;
  }
  std::uint64_t offset;
  {
    std::lock_guard<std::mutex> guard(engineLock);
    offset = std::uniform_int_distribution<std::uint64_t>(0, span - 1)(engine);
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + offset);
}

}  // namespace CoreFW
