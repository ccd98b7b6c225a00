#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// Static helpers on std::string. A blank is the space character only:
/// tabs, CR and LF are ordinary characters.
class ORBELIN_API CKvString {
 public:
  CKvString();
  virtual ~CKvString();

  /// Removes the leading blanks, in place.
  static void TrimLeft(std::string& text);
  /// Removes the trailing blanks, in place.
  static void TrimRight(std::string& text);
  /// Removes leading and trailing blanks, in place; inner blanks stay.
  static void TrimAll(std::string& text);
  /// Maps every byte through toupper of the current locale, in place.
  static void ToUpper(std::string& text);
  /// Maps every byte through tolower of the current locale, in place.
  static void ToLower(std::string& text);
  /// The trimmed field after the (index+1)-th `delimiter` (an index below 0
  /// acts as 0); "" when there is no such field or the delimiter is empty.
  static std::string Parse(const std::string& text, const std::string& delimiter, int index);
};

}  // namespace CoreFW
