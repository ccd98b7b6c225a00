#pragma once

// Writing parser objects into one buffer. The classes a whole message holds
// most often append their text to a buffer they are handed, so no text of
// their own is built and then copied again. Internal to the library.

#include <string>

#include "ASIPParser.h"

namespace SIPParserFW {

/// The classes that write in place name this one a friend.
struct SIPTextWriter {
  /// Appends exactly the text `parser.ToString()` gives.
  static void Append(std::string& out, const ASIPParser& parser);

 private:
  // An object of `Class`, written by `Writer`, the class whose ToString
  // `Class` keeps.
  template <class Class, class Writer = Class>
  static void AppendWith(std::string& out, const ASIPParser& parser);
};

}  // namespace SIPParserFW
