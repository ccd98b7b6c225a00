#include "platform/FWTokenizer.h"

namespace CoreFW {

FWTokenizer::FWTokenizer(const std::string& text, const std::string& delimiters)
    : m_strText(text), m_strDelimiters(delimiters), m_nPosition(0) {}

bool FWTokenizer::Next(std::string& item) { return Next(item, m_strDelimiters); }

bool FWTokenizer::Next(std::string& item, const std::string& delimiters) {
  std::size_t start = m_strText.find_first_not_of(delimiters, m_nPosition);
  if (start == std::string::npos) {
    m_nPosition = m_strText.size();
    item.clear();
    return false;
  }
  std::size_t end = m_strText.find_first_of(delimiters, start);
  if (end == std::string::npos) {
    item.assign(m_strText, start, std::string::npos);
    m_nPosition = m_strText.size();
  } else {
    item.assign(m_strText, start, end - start);
    m_nPosition = end + 1;
  }
  return true;
}

std::string FWTokenizer::Rest() const { return m_strText.substr(m_nPosition); }

}  // namespace CoreFW
