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
//   left pair up otherwise and may cut the text elsewhere; the round trips
//   do not read such a text back either.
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
/// but at the start of a value (after "=") or of a list element, blanks
/// aside, and one at the start of an element only as a display name, which
/// "<" follows; so in a parameter's name (after a ";"), inside "<" and ">",
/// in the middle of a value, in a URI, or, in a credential's
/// "name=value, ..." list (`commaStartsName`), in an item's name.
inline bool QuoteOutOfPlace(std::string_view text, bool commaStartsName) {
  bool quoted = false;
  bool bracketed = false;
  bool inName = commaStartsName;
  bool atValue = false;               // at the start of a value, blanks aside
  bool atElement = !commaStartsName;  // at the start of an element, blanks aside
  bool displayName = false;           // a display name has closed: "<" must follow
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (displayName && c != ' ' && c != '\t') {
      if (c != '<') return true;
      displayName = false;
    }
    if (c == '"') {
      if (bracketed || inName || !(atValue || atElement)) return true;
      displayName = atElement;
      quoted = true;
      atValue = atElement = false;
    } else if (bracketed) {
      if (c == '>') bracketed = false;
    } else if (c == '<') {
      bracketed = true;
      atValue = atElement = false;
    } else if (c == ';') {
      inName = true;
      atValue = atElement = false;
    } else if (c == ',') {
      inName = commaStartsName;
      atElement = !commaStartsName;
      atValue = false;
    } else if (c == '=') {
      // Only a name's "=" starts a value; one in an element's head (a URI's)
      // does not.
      atValue = inName;
      inName = false;
      atElement = false;
    } else if (c != ' ' && c != '\t') {
      atValue = atElement = false;
    }
  }
  return displayName;
}

/// The same for a credential or challenge value, which begins with its
/// scheme and a blank when `scheme` is set (a quote in the scheme is out of
/// place too).
inline bool CredentialQuoteOutOfPlace(std::string_view text, bool scheme) {
  if (scheme) {
    const std::size_t blank = text.find(' ');
    if (text.substr(0, blank).find('"') != std::string_view::npos) return true;
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
  }
  return QuoteOutOfPlace(text, true);
}

/// Whether a message has two lines of one credential or challenge header:
/// they go into one object, which writes one line, so the message is not
/// read back.
inline bool RepeatsACredentialHeader(std::string_view text);

/// How a message line's value is read: 0 an ordinary header, 1 a credential
/// or challenge (a scheme, then items), 2 Authentication-Info (items only).
inline int CredentialLineKind(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return 0;
  std::string name;
  for (char c : line.substr(0, colon)) {
    if (c != ' ' && c != '\t') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (name == "authentication-info") return 2;
  return name == "authorization" || name == "proxy-authorization" || name == "www-authenticate" ||
                 name == "proxy-authenticate"
             ? 1
             : 0;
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
    if (colon == std::string_view::npos) return false;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    const int kind = CredentialLineKind(line);
    return kind == 0 ? QuoteOutOfPlace(value, false) : CredentialQuoteOutOfPlace(value, kind == 1);
  });
}

inline bool RepeatsACredentialHeader(std::string_view text) {
  std::string seen;
  return AnyLine(text, [&seen](std::string_view line) {
    if (CredentialLineKind(line) == 0) return false;
    std::string name;
    for (char c : line.substr(0, line.find(':'))) {
      if (c != ' ' && c != '\t') name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    name += '\n';
    if (seen.find(name) != std::string::npos) return true;
    seen += name;
    return false;
  });
}

}  // namespace fuzzsupport
