/*
 * Keeps a copy of the text and lets a scanner cut views from it.
 */
#include "platform/FWTokenizer.h"

namespace CoreFW {

// The scanner's view points into m_strText, so that member must be initialised first.
FWTokenizer::FWTokenizer(const std::string& text, const std::string& delimiters)
    : m_strText(text), m_scanner(m_strText, delimiters) {}

bool FWTokenizer::Next(std::string& item) {
  std::string_view piece;
  bool found = m_scanner.Next(piece);
  item.assign(piece);
  return found;
}

bool FWTokenizer::Next(std::string& item, const std::string& delimiters) {
  std::string_view piece;
  bool found = m_scanner.Next(piece, delimiters);
  item.assign(piece);
  return found;
}

std::string FWTokenizer::Rest() const { return std::string(m_scanner.Rest()); }

}  // namespace CoreFW
