#pragma once

// Cuts the text of a list into its items in place, for the list parsers that
// run on every header: it splits as CoreFW::FWTokenizer does and keeps quoted
// items whole as ASIPParser::GetQuotedString does, but hands out views into
// the text, so nothing is copied unless a quoted item has to be joined.
// Internal to the library.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace SIPParserFW {

class SIPItemScanner {
 public:
  /// `text` must outlive the scanner; every byte of `delimiters` separates.
  SIPItemScanner(std::string_view text, const std::string& delimiters)
      : m_text(text), m_delimiters(delimiters), m_position(0) {
    for (unsigned char c : delimiters) m_set[c >> 6] |= std::uint64_t(1) << (c & 63);
  }

  /// The next piece: separators before it are skipped, runs of them count
  /// as one, and the one separator that ends it is consumed.
  bool Next(std::string_view& piece) {
    const std::size_t size = m_text.size();
    std::size_t start = m_position;
    while (start < size && IsDelimiter(m_text[start])) ++start;
    if (start == size) {
      m_position = size;
      return false;
    }
    std::size_t end = start + 1;
    if (m_delimiters.size() == 1) {
      // The usual list has one delimiter, which memchr finds fastest.
      const void* found = std::memchr(m_text.data() + end, m_delimiters[0], size - end);
      end = found == NULL ? size : static_cast<std::size_t>(static_cast<const char*>(found) - m_text.data());
    } else {
      while (end < size && !IsDelimiter(m_text[end])) ++end;
    }
    piece = m_text.substr(start, end - start);
    m_position = end < size ? end + 1 : size;
    return true;
  }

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
      joined += m_delimiters;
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

 private:
  bool IsDelimiter(char c) const {
    const unsigned char byte = static_cast<unsigned char>(c);
    return (m_set[byte >> 6] >> (byte & 63)) & 1u;
  }

  std::string_view m_text;
  std::string m_delimiters;
  std::uint64_t m_set[4] = {0, 0, 0, 0};
  std::size_t m_position;
};

}  // namespace SIPParserFW
