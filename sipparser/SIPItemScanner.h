#pragma once

// Cuts the text of a list into its items in place, for the list parsers that
// run on every header: the tokenising of CoreFW::FWTokenScanner, plus quoted
// items kept whole as ASIPParser::GetQuotedString keeps them, handing out
// views into the text, so nothing is copied unless a quoted item has to be
// joined. Internal to the library.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/FWTokenScanner.h"

namespace SIPParserFW {

class SIPItemScanner : public CoreFW::FWTokenScanner {
 public:
  /// `text` must outlive the scanner; every byte of `delimiters` separates.
  SIPItemScanner(std::string_view text, const std::string& delimiters) : CoreFW::FWTokenScanner(text, delimiters) {}

  /// `value` itself, unless it opens a double quote it does not close: then
  /// the following pieces are joined to it in `joined`, each after the whole
  /// delimiter text, until the quote closes or the pieces run out, and the
  /// joined text is returned. A backslash escapes the byte after it.
  std::string_view JoinQuoted(std::string_view value, std::string& joined) {
    const std::size_t open = value.find('"');
    if (open == std::string_view::npos) return value;
    std::size_t position = open + 1;
    std::string_view piece;
    if (FindClosingQuote(value, position) || !Next(piece)) return value;
    joined.assign(value.data(), value.size());
    do {
      joined += GetDelimiters();
      joined.append(piece.data(), piece.size());
    } while (!FindClosingQuote(joined, position) && Next(piece));
    return joined;
  }

  /// Scans from `position` for the quote that closes an open one; a backslash
  /// escapes the byte after it. Stops where the scan ended, so a text that
  /// grew is not scanned again (a backslash may leave `position` just past
  /// the end, on the byte it escapes once more text is joined).
  static bool FindClosingQuote(std::string_view text, std::size_t& position) {
    while (position < text.size()) {
      if (text[position] == '\\') {
        position += 2;
      } else if (text[position] == '"') {
        return true;
      } else {
        ++position;
      }
    }
    return false;
  }
};

}  // namespace SIPParserFW
