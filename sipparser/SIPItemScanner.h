#pragma once

// Cuts the text of a list into its items in place, for the list parsers that
// run on every header: the tokenising of CoreFW::FWTokenScanner, plus quoted
// items kept whole as ASIPParser::GetQuotedString keeps them, handing out
// views into the text, so nothing is copied, not even a joined item.
// Internal to the library.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/FWTokenScanner.h"

namespace SIPParserFW {

/// Where a scan of an item's text stands: inside a quoted string (where a
/// backslash escapes the byte after it) or, when brackets are tracked,
/// inside "<" and ">" (where a delimiter does not end an item either). Only
/// the first "<" before the item's parameters (its first ";" outside quotes
/// and brackets) opens brackets: that is where its one address or URI is
/// written.
class SIPEnclosure {
 public:
  explicit SIPEnclosure(bool brackets)
      : m_bBrackets(brackets), m_bQuoted(false), m_bBracketed(false), m_bParameters(false), m_Position(0) {}

  /// Scans `text` on from where the last scan ended (a text that grew is not
  /// scanned again) and tells whether it ends inside quotes or brackets. A
  /// backslash may leave the scan just past the end, on the byte it escapes
  /// once more text is joined.
  bool IsOpenAtEnd(std::string_view text) {
    while (m_Position < text.size()) {
      if (m_bBracketed && !m_bQuoted) {
        // Only the ">" that closes counts in between: memchr finds it.
        const void* close = std::memchr(text.data() + m_Position, '>', text.size() - m_Position);
        if (close == NULL) {
          m_Position = text.size();
          break;
        }
        m_Position = static_cast<std::size_t>(static_cast<const char*>(close) - text.data()) + 1;
        m_bBracketed = false;
        continue;
      }
      const char c = text[m_Position];
      if (m_bQuoted) {
        if (c == '\\') {
          m_Position += 2;
          continue;
        }
        if (c == '"') m_bQuoted = false;
      } else if (m_bBracketed) {
        if (c == '>') m_bBracketed = false;
      } else if (c == '"') {
        m_bQuoted = true;
      } else if (c == '<' && m_bBrackets && !m_bParameters) {
        m_bBracketed = true;
        m_bBrackets = false;
      } else if (c == ';') {
        m_bParameters = true;
      }
      ++m_Position;
    }
    return m_bQuoted || m_bBracketed;
  }

  /// Whether the last scan ended inside "<" and ">" (and outside quotes).
  bool IsBracketed() const { return m_bBracketed && !m_bQuoted; }

  /// Whether a scan of `text` can find anything open at all.
  bool MayOpen(std::string_view text) const {
    if (text.empty()) return false;
    if (std::memchr(text.data(), '"', text.size()) != NULL) return true;
    return m_bBrackets && std::memchr(text.data(), '<', text.size()) != NULL;
  }

 private:
  bool m_bBrackets;
  bool m_bQuoted;
  bool m_bBracketed;
  bool m_bParameters;
  std::size_t m_Position;
};

/// The first `wanted` at or after `from` that lies outside double-quoted
/// text (a backslash escapes the byte after it inside quotes); npos when
/// there is none. A quote that is never closed quotes nothing: no later quote
/// can close it, so the rest is read as plain text.
inline std::size_t FindUnquoted(std::string_view text, char wanted, std::size_t from = 0) {
  if (from >= text.size()) return std::string_view::npos;
  // Mostly no quote comes before the first `wanted`: memchr settles that.
  const char* const data = text.data();
  const void* found = std::memchr(data + from, wanted, text.size() - from);
  const std::size_t limit =
      found == NULL ? text.size() : static_cast<std::size_t>(static_cast<const char*>(found) - data);
  const void* quote = std::memchr(data + from, '"', limit - from);
  if (quote == NULL) return found == NULL ? std::string_view::npos : limit;
  from = static_cast<std::size_t>(static_cast<const char*>(quote) - data);
  bool quotesClose = true;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == wanted) return i;
    if (text[i] != '"' || !quotesClose) continue;
    std::size_t close = i + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    if (close >= text.size()) {
      quotesClose = false;
    } else {
      i = close;
    }
  }
  return std::string_view::npos;
}

/// Blanks and tabs off both ends.
inline std::string_view TrimBlanksAndTabs(std::string_view text) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && (text[first] == ' ' || text[first] == '\t')) ++first;
  if (first == end) return std::string_view();
  while (end > first && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return text.substr(first, end - first);
}

class SIPItemScanner : public CoreFW::FWTokenScanner {
 public:
  /// `text` must outlive the scanner; every byte of `delimiters` separates.
  SIPItemScanner(std::string_view text, const std::string& delimiters) : CoreFW::FWTokenScanner(text, delimiters) {}

  /// `item` itself, unless it ends inside a quoted string (or, with
  /// `brackets`, inside "<" and ">"): then it runs on over the following
  /// pieces, until nothing is open at its end or the pieces run out, and the
  /// stretch of the text from the start of `item` to the end of the last
  /// piece taken is returned, every separator between them kept as written.
  /// Quotes are followed through the whole item, so a later quoted string
  /// holding a delimiter is kept whole too. A "<" that no ">" closes keeps
  /// nothing together: `item` is returned as it was. `item` must be the
  /// piece this scanner gave last.
  std::string_view JoinQuoted(std::string_view item, bool brackets = false) {
    SIPEnclosure enclosure(brackets);
    if (!enclosure.MayOpen(item)) return item;
    if (!enclosure.IsOpenAtEnd(item)) return item;
    // Where the scan stands, for a "<" that turns out never to be closed.
    const CoreFW::FWTokenScanner before(*this);
    std::string_view joined = item;
    std::string_view piece;
    while (Next(piece)) {
      joined = std::string_view(item.data(), static_cast<std::size_t>(piece.data() + piece.size() - item.data()));
      if (!enclosure.IsOpenAtEnd(joined)) break;
    }
    if (enclosure.IsBracketed()) {
      // The pieces taken are items of their own again.
      static_cast<CoreFW::FWTokenScanner&>(*this) = before;
      return item;
    }
    return joined;
  }
};

}  // namespace SIPParserFW
