#pragma once

// Writing parser objects into one buffer. The classes a whole message holds
// most often append their text to a buffer they are handed, so no text of
// their own is built and then copied again. Internal to the library.

#include <cstddef>
#include <string>

#include "ASIPParser.h"

namespace SIPParserFW {

/// The classes that write in place name this one a friend.
struct SIPTextWriter {
  /// Appends exactly the text `parser.ToString()` gives.
  static void Append(std::string& out, const ASIPParser& parser);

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

 private:
  // An object of `Class`, written by `Writer`, the class whose ToString
  // `Class` keeps.
  template <class Class, class Writer = Class>
  static void AppendWith(std::string& out, const ASIPParser& parser);
};

}  // namespace SIPParserFW
