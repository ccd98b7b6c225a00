#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// Re-entrant tokenising of a text it keeps its own copy of. Each call takes
/// the next item: separators (any byte of the delimiter set) before it are
/// skipped, runs of them count as one, and the one separator that ends an
/// item is consumed. Works on the whole text, zero bytes included.
class ORBELIN_API FWTokenizer {
 public:
  FWTokenizer(const std::string& text, const std::string& delimiters);

  /// The next item with the delimiter set given at construction.
  bool Next(std::string& item);
  /// The next item with another delimiter set, as a changed set on a later
  /// call does in classic tokenising.
  bool Next(std::string& item, const std::string& delimiters);

  /// The text not yet tokenised (after the last consumed separator).
  std::string Rest() const;

 private:
  // The delimiter set as a bit per byte value, so each byte is tested once.
  struct ByteSet {
    std::uint64_t bits[4];
    int single;  // the only byte of a one-byte set, else -1
    explicit ByteSet(const std::string& members);
    bool Has(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1u; }
  };

  bool Next(std::string& item, const ByteSet& delimiters);

  std::string m_strText;
  std::string m_strDelimiters;
  ByteSet m_delimiterSet;
  std::size_t m_nPosition;
};

}  // namespace CoreFW
