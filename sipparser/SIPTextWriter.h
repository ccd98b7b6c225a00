#pragma once

// Delimiters appended to a text being written (see ASIPParser::AppendTo).
// Internal to the library.

#include <cstddef>
#include <functional>
#include <string>

namespace SIPParserFW {

struct SIPTextWriter {
  /// `to` = the `length` bytes at `text`. Text from elsewhere is appended to
  /// the emptied string, which costs less than a general assignment; text
  /// that lies in `to` itself is assigned as usual.
  static void Assign(std::string& to, const char* text, std::size_t length) {
    const std::less<const char*> before;
    if (!before(text, to.data()) && !before(to.data() + to.capacity(), text)) {
      to.assign(text, length);
      return;
    }
    to.clear();
    to.append(text, length);
  }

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
