#pragma once

// Texts whose written form may read back otherwise:
// - a text that leaves a double-quoted string open: a list joins such an item
//   with the items after it, and writing puts items in name order (or known
//   items first) and leaves out text a name-addr ignores (between its ">"
//   and its parameters), so the quotes left pair up otherwise and cut the
//   text elsewhere; the round trips do not read such a text back;
// - a text with a double quote where no quoted string belongs (in a name,
//   inside "<" and ">", in the middle of a value): writing reorders items,
//   or writes a credential's name as its field's own name, so the quotes
//   left pair up otherwise; the round trips skip their same-text check (the
//   text still parses again).
// Quotes are followed through the whole text, a backslash escaping the byte
// after it inside quotes.

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace fuzzsupport {

inline bool LeavesQuoteOpen(std::string_view text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (quoted && text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      quoted = !quoted;
    }
  }
  return quoted;
}

/// Whether a double quote opens where no quoted string belongs: anywhere
/// but at the start of a value (after "=") or of a list element (a display
/// name), blanks aside; so in a parameter's name (after a ";"), inside "<"
/// and ">", in the middle of a value, or, in a credential's "name=value, ..."
/// list (`commaStartsName`), in an item's name.
inline bool QuoteOutOfPlace(std::string_view text, bool commaStartsName) {
  bool quoted = false;
  bool bracketed = false;
  bool inName = commaStartsName;
  bool atStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      if (bracketed || inName || !atStart) return true;
      quoted = true;
      atStart = false;
    } else if (bracketed) {
      if (c == '>') bracketed = false;
    } else if (c == '<') {
      bracketed = true;
      atStart = false;
    } else if (c == ';') {
      inName = true;
      atStart = false;
    } else if (c == ',') {
      inName = commaStartsName;
      atStart = true;
    } else if (c == '=') {
      inName = false;
      atStart = true;
    } else if (c != ' ' && c != '\t') {
      atStart = false;
    }
  }
  return false;
}

/// Whether a message line is one of the credential or challenge headers.
inline bool IsCredentialLine(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  std::string name;
  for (char c : line.substr(0, colon)) {
    if (c != ' ' && c != '\t') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name == "authorization" || name == "proxy-authorization" || name == "www-authenticate" ||
         name == "proxy-authenticate" || name == "authentication-info";
}

/// Whether `test` holds for any line of a message.
template <class Test>
bool AnyLine(std::string_view text, Test test) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (test(text.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

inline bool AnyLineLeavesQuoteOpen(std::string_view text) { return AnyLine(text, LeavesQuoteOpen); }

inline bool AnyLineHoldsAQuoteOutOfPlace(std::string_view text) {
  return AnyLine(text, [](std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon != std::string_view::npos && QuoteOutOfPlace(line.substr(colon + 1), IsCredentialLine(line));
  });
}

}  // namespace fuzzsupport
