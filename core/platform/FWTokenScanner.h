#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace CoreFW {

/// The tokenising step, written once: re-entrant, over a text read where it
/// is, which must outlive the scanner. Each call takes the next item:
/// separators (any byte of the delimiter set) before it are skipped, runs of
/// them count as one, and the one separator that ends an item is consumed.
/// Works on the whole text, zero bytes included. Header-only, so the parser
/// library's list parsers inline it.
class FWTokenScanner {
 public:
  /// A delimiter set as one bit per byte value, so each byte is tested once.
  class ByteSet {
   public:
    explicit ByteSet(const std::string& members) : m_bits{0, 0, 0, 0}, m_single(-1) {
      bool one = !members.empty();
      for (unsigned char c : members) {
        m_bits[c >> 6] |= std::uint64_t(1) << (c & 63);
        one = one && c == static_cast<unsigned char>(members[0]);
      }
      if (one) m_single = static_cast<unsigned char>(members[0]);
    }
    bool Has(unsigned char c) const { return (m_bits[c >> 6] >> (c & 63)) & 1u; }
    /// The only byte of a set of one byte value, else -1.
    int Single() const { return m_single; }

   private:
    std::uint64_t m_bits[4];
    int m_single;
  };

  FWTokenScanner(std::string_view text, const std::string& delimiters)
      : m_text(text), m_delimiters(delimiters), m_set(delimiters), m_position(0) {}

  /// The next item with the delimiter set given at construction.
  bool Next(std::string_view& item) { return Next(item, m_set); }
  /// The next item with another delimiter set, as a changed set on a later
  /// call does in classic tokenising.
  bool Next(std::string_view& item, const std::string& delimiters) {
    return delimiters == m_delimiters ? Next(item, m_set) : Next(item, ByteSet(delimiters));
  }

  const std::string& GetDelimiters() const { return m_delimiters; }
  /// The text not yet tokenised (after the last consumed separator).
  std::string_view Rest() const { return m_text.substr(m_position); }

 private:
  bool Next(std::string_view& item, const ByteSet& set) {
    const std::size_t size = m_text.size();
    const char* text = m_text.data();
    std::size_t start = m_position;
    while (start < size && set.Has(static_cast<unsigned char>(text[start]))) ++start;
    if (start == size) {
      m_position = size;
      item = std::string_view();
      return false;
    }
    std::size_t end = start + 1;
    if (set.Single() >= 0) {
      // One separator byte (the usual case): let memchr find it.
      const void* found = std::memchr(text + end, set.Single(), size - end);
      end = found == NULL ? size : static_cast<std::size_t>(static_cast<const char*>(found) - text);
    } else {
      while (end < size && !set.Has(static_cast<unsigned char>(text[end]))) ++end;
    }
    item = m_text.substr(start, end - start);
    m_position = end < size ? end + 1 : size;
    return true;
  }

  std::string_view m_text;
  std::string m_delimiters;
  ByteSet m_set;
  std::size_t m_position;
};

}  // namespace CoreFW
