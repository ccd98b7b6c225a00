#pragma once

#include <cstdint>
#include <string>

// Decimal numbers read from configuration text the way atol, atoi, _atoi64
// and atof read them: leading white space, an optional sign, then the
// leading digits (for doubles also a fraction and an exponent); 0 when no
// digit comes first. Unlike those, a value out of range is clamped to the
// type's limits instead of being undefined. Hex, "inf" and "nan" read 0.
// Internal to the library.

namespace CoreFW {

long FWTextToLong(const std::string& text);
int FWTextToInt(const std::string& text);
std::int64_t FWTextToInt64(const std::string& text);
double FWTextToDouble(const std::string& text);

}  // namespace CoreFW
