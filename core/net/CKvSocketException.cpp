/*
 * Holds an error number with its text, so a failure can travel by value. Socket code builds it
 * through FromSystemError from a saved number, or from a code and text of its own; the bool
 * constructor reads errno itself.
 */
#include "CKvSocketException.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace CoreFW {

CKvSocketException::CKvSocketException() : m_lErrorCode(0), m_strErrorText() {}

CKvSocketException::CKvSocketException(bool fromSystem) : m_lErrorCode(0), m_strErrorText() {
  if (fromSystem) GetSocketException();
}

CKvSocketException::CKvSocketException(long code, const std::string& text) : m_lErrorCode(code), m_strErrorText(text) {}

CKvSocketException::CKvSocketException(const CKvSocketException& other)
    : m_lErrorCode(other.m_lErrorCode), m_strErrorText(other.m_strErrorText) {}

CKvSocketException& CKvSocketException::operator=(const CKvSocketException& other) {
  m_lErrorCode = other.m_lErrorCode;
  m_strErrorText = other.m_strErrorText;
  return *this;
}

CKvSocketException::~CKvSocketException() {}

void CKvSocketException::GetSocketException() {
  // errno first: building the text may change it.
  const int error = errno;
  m_lErrorCode = error;
  m_strErrorText = GetSystemErrorText(error);
}

std::string CKvSocketException::GetSystemErrorText(long code) {
  // The range is checked before narrowing: where long has 64 bits, 4294967298 would otherwise turn
  // into error 2.
  if (code <= 0 || code > INT_MAX) return "";
  const int error = static_cast<int>(code);
  // Only numbers the platform names have a text; the rest read "".
  if (strerrorname_np(error) == NULL) return "";
  char buffer[256];
  // This form of strerror_r may return a fixed text and leave the buffer untouched, so the
  // returned pointer is what gets copied.
  return strerror_r(error, buffer, sizeof(buffer));
}

CKvSocketException CKvSocketException::FromSystemError(int error) {
  return CKvSocketException(error, GetSystemErrorText(error));
}

}  // namespace CoreFW
