#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// What every failing socket call throws, by value: the platform's error
/// number (or the resolver's code) and its text. The fields are read directly.
class ORBELIN_API CKvSocketException {
 public:
  /// Code 0, text "".
  CKvSocketException();
  /// With `fromSystem`, the calling thread's last error and its text.
  explicit CKvSocketException(bool fromSystem);
  /// A code taken at the failing call, before anything could change it.
  CKvSocketException(long code, const std::string& text);
  CKvSocketException(const CKvSocketException& other);
  CKvSocketException& operator=(const CKvSocketException& other);
  virtual ~CKvSocketException();

  /// The platform's text for an error number; "" for a number it does not know.
  static std::string GetSystemErrorText(long code);
  /// An exception for a platform error number with its text.
  static CKvSocketException FromSystemError(int error);

  long m_lErrorCode;
  std::string m_strErrorText;

 protected:
  void GetSocketException();
};

}  // namespace CoreFW
