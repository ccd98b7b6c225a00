#pragma once

// The README's excuse for texts that may not read back, stated on the values
// as the parser cuts them: in a value the parser cuts into parts, a double
// quote may stand only around a display name or around a parameter's value
// (the items of URI parameters and headers, and of credentials, count as
// parameters), and every quoted string closes. Anywhere else (in a token, a
// URI's user or host, a parameter's name, part of a value) writing may
// reorder or drop the text around it, so the quotes left may pair up
// otherwise. The cutting is the parser's own (SIPItemScanner.h), so the
// parts judged here are the parts the parser reads.
//
// Also the oracle for what quoted strings become: the parser stores parts of
// the value and writes them back, so every quoted string of a written text
// is one of the value's; a written quoted string the value never held means
// bytes inside quotes were changed.

#include <cstddef>
#include <string>
#include <string_view>

#include "SIPItemScanner.h"

namespace fuzzsupport {

using SIPParserFW::FindUnquoted;
using SIPParserFW::TrimBlanksAndTabs;

constexpr std::size_t npos = std::string_view::npos;

/// How the parser cuts a value, by the class that reads it.
enum class ValueShape {
  kWhole,            ///< kept whole (single values, CSeq, Call-ID, a token alone)
  kToken,            ///< a list's token (Allow, In-Reply-To): no quoted string belongs
  kNameAddr,         ///< display name, URI in "<" ">" or bare, ";" parameters
  kURI,              ///< a URI: its ";" parameters and "&" headers
  kParameters,       ///< ";" parameters alone
  kTokenParameters,  ///< a head and ";" parameters (media ranges, codings, Via)
  kInfo,             ///< "<" an absolute URI ">" and ";" parameters
  kCredentials,      ///< a scheme, a blank, "," items
  kCredentialItems   ///< "," items alone (Authentication-Info)
};

inline bool HasNoQuote(std::string_view text) { return text.find('"') == npos; }

/// Whether `text` is one quoted string and nothing else: it opens with a
/// quote whose closing quote (a backslash escaping the byte after it) is its
/// last byte.
inline bool IsOneQuotedString(std::string_view text) {
  if (text.size() < 2 || text.front() != '"') return false;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1 == text.size();
    }
  }
  return false;
}

/// A display name or a parameter's value, blanks and tabs aside: without
/// quotes, or one quoted string.
inline bool QuotedAround(std::string_view text) {
  const std::string_view trimmed = TrimBlanksAndTabs(text);
  return HasNoQuote(trimmed) || IsOneQuotedString(trimmed);
}

/// The items of a parameter list as the list reads them (a quoted string
/// keeps its delimiters): a quote only around a value after the name's "=".
/// An item without "=" is a flag (or, with "%3D", a name and a value).
inline bool ParameterQuotesInPlace(std::string_view text, const std::string& delimiter) {
  SIPParserFW::SIPItemScanner scanner(text, delimiter);
  std::string_view piece;
  while (scanner.Next(piece)) {
    const std::string_view item = scanner.JoinQuoted(piece);
    std::size_t split = item.find('=');
    std::size_t valueStart = split + 1;
    if (split == npos) {
      split = item.find("%3D");
      if (split == npos) {
        if (!HasNoQuote(item)) return false;
        continue;
      }
      valueStart = split + 3;
    }
    if (!HasNoQuote(item.substr(0, split)) || !QuotedAround(item.substr(valueStart))) return false;
  }
  return true;
}

/// A URI as the URI parser cuts it: no quote before its parameters, which
/// end at a "?", after which come its headers.
inline bool URIQuotesInPlace(std::string_view uri) {
  const std::size_t schemeEnd = uri.find(':');
  if (schemeEnd == npos) return HasNoQuote(uri);
  const std::size_t at = uri.find('@', schemeEnd + 1);
  const std::size_t hostStart = at == npos ? schemeEnd + 1 : at + 1;
  std::size_t semicolon = uri.find(';', hostStart);
  const std::size_t question = uri.find('?', hostStart);
  if (question != npos && semicolon != npos && semicolon > question) semicolon = npos;
  const std::size_t hostEnd = semicolon != npos ? semicolon : question;
  if (!HasNoQuote(uri.substr(0, hostEnd))) return false;
  if (semicolon != npos) {
    const std::size_t end = question == npos ? npos : question - semicolon - 1;
    if (!ParameterQuotesInPlace(uri.substr(semicolon + 1, end), ";")) return false;
  }
  return question == npos || ParameterQuotesInPlace(uri.substr(question + 1), "&");
}

/// A name-addr or bare URI as CSIPFromParser cuts it. The text between ">"
/// and the parameters is dropped, so no quote belongs there either. A list
/// ends the address at the first ">" after its "<", quotes or not (a URI
/// holds no quoted string), so the address is judged up to there.
inline bool NameAddrQuotesInPlace(std::string_view value) {
  const std::size_t open = FindUnquoted(value, '<');
  const std::size_t close = open == npos ? FindUnquoted(value, '>') : value.find('>', open + 1);
  if ((open == npos) != (close == npos)) return HasNoQuote(value);  // refused
  std::size_t semicolon;
  if (open == npos) {
    semicolon = FindUnquoted(value, ';');
    if (!URIQuotesInPlace(TrimBlanksAndTabs(value.substr(0, semicolon)))) return false;
  } else {
    semicolon = FindUnquoted(value, ';', close + 1);
    if (!QuotedAround(value.substr(0, open)) || !URIQuotesInPlace(value.substr(open + 1, close - open - 1))) {
      return false;
    }
    const std::size_t between = semicolon == npos ? npos : semicolon - close - 1;
    if (!HasNoQuote(value.substr(close + 1, between))) return false;
  }
  return semicolon == npos || ParameterQuotesInPlace(value.substr(semicolon + 1), ";");
}

/// Where an info element's parameters begin, as CSIPInfoParser finds them.
inline std::size_t InfoParametersStart(std::string_view value) {
  const std::size_t semicolon = FindUnquoted(value, ';');
  const std::size_t open = FindUnquoted(value, '<');
  if (semicolon == npos || open == npos || open > semicolon) return semicolon;
  const std::size_t close = value.find('>', open);
  return close == npos ? semicolon : FindUnquoted(value, ';', close);
}

/// A head that holds no quoted string, then ";" parameters.
inline bool HeadAndParameterQuotesInPlace(std::string_view value, std::size_t split) {
  if (!HasNoQuote(value.substr(0, split))) return false;
  return split == npos || ParameterQuotesInPlace(value.substr(split + 1), ";");
}

inline bool ElementQuotesInPlace(ValueShape shape, std::string_view value) {
  switch (shape) {
    case ValueShape::kWhole:
      return true;
    case ValueShape::kToken:
      return HasNoQuote(value);
    case ValueShape::kNameAddr:
      return NameAddrQuotesInPlace(value);
    case ValueShape::kURI:
      return URIQuotesInPlace(value);
    case ValueShape::kParameters:
      return ParameterQuotesInPlace(value, ";");
    case ValueShape::kTokenParameters:
      return HeadAndParameterQuotesInPlace(value, FindUnquoted(value, ';'));
    case ValueShape::kInfo:
      return HeadAndParameterQuotesInPlace(value, InfoParametersStart(value));
    case ValueShape::kCredentials: {
      const std::size_t blank = value.find(' ');
      if (blank == npos) return HasNoQuote(value);  // refused
      return HasNoQuote(value.substr(0, blank)) && ParameterQuotesInPlace(value.substr(blank + 1), ",");
    }
    case ValueShape::kCredentialItems:
      return ParameterQuotesInPlace(value, ",");
  }
  return false;
}

/// Whether every quote of `value` is in place for a class of `shape`, or of
/// a comma list of such elements when `list` is set (elements that read an
/// address or URI in "<" and ">" when `brackets` is, as the list cuts them).
inline bool QuotesInPlace(ValueShape shape, bool list, bool brackets, std::string_view value) {
  if (!list) return ElementQuotesInPlace(shape, value);
  SIPParserFW::SIPItemScanner scanner(value, ",");
  std::string_view piece;
  while (scanner.Next(piece)) {
    if (!ElementQuotesInPlace(shape, TrimBlanksAndTabs(scanner.JoinQuoted(piece, brackets)))) return false;
  }
  return true;
}

/// Whether every quoted string of `written` (quotes followed from its
/// start, a backslash escaping the byte after it) occurs in `value`; a quote
/// never closed quotes the rest of `written`, which must occur in `value`
/// too. Only meaningful when the quotes of `value` are in place.
inline bool QuotedStringsComeFrom(std::string_view written, std::string_view value) {
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] != '"') continue;
    std::size_t close = i + 1;
    while (close < written.size() && written[close] != '"') close += written[close] == '\\' ? 2 : 1;
    const std::size_t end = close < written.size() ? close + 1 : written.size();
    if (value.find(written.substr(i, end - i)) == npos) return false;
    i = end - 1;
  }
  return true;
}

}  // namespace fuzzsupport
