#include "CKvString.h"

#include <cctype>

namespace CoreFW {

CKvString::CKvString() {}

CKvString::~CKvString() {}

// The ends are scanned in place and the text is cut at most once per end,
// so a text without outer blanks costs two byte tests.
void CKvString::TrimLeft(std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  const char* first = begin;
  while (first != end && *first == ' ') ++first;
  if (first != begin) text.erase(0, static_cast<std::string::size_type>(first - begin));
}

void CKvString::TrimRight(std::string& text) {
  const char* begin = text.data();
  const char* last = begin + text.size();
  while (last != begin && last[-1] == ' ') --last;
  if (last != begin + text.size()) text.resize(static_cast<std::string::size_type>(last - begin));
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
