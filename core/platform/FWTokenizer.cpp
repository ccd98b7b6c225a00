#include "platform/FWTokenizer.h"

#include <cstring>

namespace CoreFW {

FWTokenizer::ByteSet::ByteSet(const std::string& members) : bits{0, 0, 0, 0}, single(-1) {
  bool one = true;
  for (unsigned char c : members) {
    bits[c >> 6] |= std::uint64_t(1) << (c & 63);
    one = one && c == static_cast<unsigned char>(members[0]);
  }
  if (one && !members.empty()) single = static_cast<unsigned char>(members[0]);
}

FWTokenizer::FWTokenizer(const std::string& text, const std::string& delimiters)
    : m_strText(text), m_strDelimiters(delimiters), m_delimiterSet(delimiters), m_nPosition(0) {}

bool FWTokenizer::Next(std::string& item) { return Next(item, m_delimiterSet); }

bool FWTokenizer::Next(std::string& item, const std::string& delimiters) {
  if (delimiters == m_strDelimiters) return Next(item, m_delimiterSet);
  return Next(item, ByteSet(delimiters));
}

bool FWTokenizer::Next(std::string& item, const ByteSet& delimiters) {
  const std::size_t size = m_strText.size();
  const char* text = m_strText.data();
  std::size_t start = m_nPosition;
  while (start < size && delimiters.Has(static_cast<unsigned char>(text[start]))) ++start;
  if (start == size) {
    m_nPosition = size;
    item.clear();
    return false;
  }
  std::size_t end = start + 1;
  if (delimiters.single >= 0) {
    // One separator byte (the usual case): let memchr find it.
    const void* found = std::memchr(text + end, delimiters.single, size - end);
    end = found == NULL ? size : static_cast<std::size_t>(static_cast<const char*>(found) - text);
  } else {
    while (end < size && !delimiters.Has(static_cast<unsigned char>(text[end]))) ++end;
  }
  // Into the cleared item: no overlap to allow for, and its buffer is reused.
  item.clear();
  item.append(text + start, end - start);
  // The one separator that ended the item is consumed.
  m_nPosition = end < size ? end + 1 : size;
  return true;
}

std::string FWTokenizer::Rest() const { return m_strText.substr(m_nPosition); }

}  // namespace CoreFW
