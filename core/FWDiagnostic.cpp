/*
 * Formats a printf-style message straight to standard output and flushes it, so the text does not
 * stay in the stdio buffer.
 */
#include "FWDiagnostic.h"

#include <cstdarg>
#include <cstdio>

namespace CoreFW {

void FWPrintDiagnostic(const char* format, ...) {
  // Leaves before va_start, so no va_end is owed on this path; nothing is written or flushed.
  if (format == NULL) return;
  va_list arguments;
  va_start(arguments, format);
  // The variable arguments can only be passed on as a va_list, hence vprintf and not printf. After
  // the call the list is used up and may only be ended.
  std::vprintf(format, arguments);
  va_end(arguments);
  std::fflush(stdout);
}

}  // namespace CoreFW
