#pragma once

// A Parse handed the text of one of its own object's fields, as in
// Parse(GetCallID()), changes the text it reads while it stores the fields.
// Such a Parse reads a copy instead. Internal to the library.

#include <string>

namespace SIPParserFW {

/// Whether `text` is one of `members` itself.
template <class... Members>
bool IsOwnText(const std::string& text, const Members&... members) {
  return ((&text == &members) || ...);
}

}  // namespace SIPParserFW
