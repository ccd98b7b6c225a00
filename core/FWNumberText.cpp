#include "FWNumberText.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace CoreFW {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// strtol and strtoll clamp to their limits on overflow.
long FWTextToLong(const std::string& text) { return std::strtol(text.c_str(), NULL, 10); }

int FWTextToInt(const std::string& text) {
  long value = FWTextToLong(text);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::int64_t FWTextToInt64(const std::string& text) {
  return static_cast<std::int64_t>(std::strtoll(text.c_str(), NULL, 10));
}

double FWTextToDouble(const std::string& text) {
  // strtod also takes hex, inf and nan: hand it only the decimal prefix.
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t exponent = i + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && IsDigit(text[exponent])) {
      i = exponent;
      while (i < text.size() && IsDigit(text[i])) ++i;
    }
  }
  // Out of range gives strtod's own limit, HUGE_VAL or 0.
  return std::strtod(text.substr(start, i - start).c_str(), NULL);
}

}  // namespace CoreFW
