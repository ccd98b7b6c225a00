#pragma once

#include <cstddef>
#include <string>

#include "OrbelinExport.h"
#include "platform/FWTokenScanner.h"

namespace CoreFW {

/// Re-entrant tokenising of a text it keeps its own copy of, item by item as
/// FWTokenScanner cuts it, each item handed out as a text of its own.
class ORBELIN_API FWTokenizer {
 public:
  FWTokenizer(const std::string& text, const std::string& delimiters);
  FWTokenizer(const FWTokenizer&) = delete;
  FWTokenizer& operator=(const FWTokenizer&) = delete;

  /// The next item with the delimiter set given at construction.
  bool Next(std::string& item);
  /// The next item with another delimiter set, as a changed set on a later
  /// call does in classic tokenising.
  bool Next(std::string& item, const std::string& delimiters);

  /// The text not yet tokenised (after the last consumed separator).
  std::string Rest() const;
  /// The whole text being tokenised, as it was given.
  const std::string& GetText() const { return m_strText; }

 private:
  std::string m_strText;
  FWTokenScanner m_scanner;  // over m_strText
};

}  // namespace CoreFW
