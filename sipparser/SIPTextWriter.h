#pragma once

// Delimiters appended to a text being written (see ASIPParser::AppendTo).
// Internal to the library.

#include <cstddef>
#include <string>

namespace SIPParserFW {

struct SIPTextWriter {
  /// Appends a delimiter. Delimiters are mostly one byte, which is pushed
  /// rather than appended as a text.
  static void AppendDelimiter(std::string& out, const std::string& delimiter) {
    if (delimiter.size() == 1) {
      out.push_back(delimiter[0]);
    } else {
      out += delimiter;
    }
  }
  template <std::size_t N>
  static void AppendDelimiter(std::string& out, const char (&delimiter)[N]) {
    if constexpr (N == 2) {
      out.push_back(delimiter[0]);
    } else {
      out.append(delimiter, N - 1);
    }
  }
};

}  // namespace SIPParserFW
