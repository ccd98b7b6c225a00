#include "CKvString.h"

#include <cctype>

namespace CoreFW {

CKvString::CKvString() {}

CKvString::~CKvString() {}

void CKvString::TrimLeft(std::string& text) {
  std::string::size_type first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
  } else {
    text.erase(0, first);
  }
}

void CKvString::TrimRight(std::string& text) {
  std::string::size_type last = text.find_last_not_of(' ');
  if (last == std::string::npos) {
    text.clear();
  } else {
    text.erase(last + 1);
  }
}

void CKvString::TrimAll(std::string& text) {
  TrimRight(text);
  TrimLeft(text);
}

// Through unsigned char: bytes of 0x80 and above are valid arguments then.
void CKvString::ToUpper(std::string& text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void CKvString::ToLower(std::string& text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string CKvString::Parse(const std::string& text, const std::string& delimiter, int index) {
  if (delimiter.empty()) return "";
  const std::string::size_type d = delimiter.size();
  int count = -1;
  std::string::size_type position = 0;
  std::string::size_type found = std::string::npos;
  while ((found = text.find(delimiter, position)) != std::string::npos) {
    ++count;
    position = found;
    if (count >= index) break;
    position = found + d;
  }
  // No delimiter at all, or fewer than the field asked for.
  if (count == -1 || found == std::string::npos) return "";
  std::string::size_type start = position + d;
  std::string::size_type end = text.find(delimiter, start);
  std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  TrimAll(field);
  return field;
}

}  // namespace CoreFW
