#pragma once

#include <cstdint>

#include "OrbelinExport.h"

namespace CoreFW {

/// Small helpers that fit no other class.
class ORBELIN_API CKvUtility {
 public:
  CKvUtility();
  virtual ~CKvUtility();

  /// A pseudo-random value from `min` upward: in [min, max-1] for min < max,
  /// in [min, min+(min-max)-1] for min > max; `max` when they are equal, and
  /// 0 when max is not above 0.
  static std::int64_t GetRandomNumber(std::int64_t min, std::int64_t max);
};

}  // namespace CoreFW
