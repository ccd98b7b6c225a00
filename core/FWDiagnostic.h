#pragma once

#include "OrbelinExport.h"

namespace CoreFW {

/// The one way a diagnostic reaches standard output where no logger can take
/// it: a class that cannot make or find its logger, a reader failing on its
/// file, a notification that cannot be delivered. The text is written as the
/// printf-style format makes it, in the form of a log line's text
/// ("CLogger::Instance():ERR\t...", the caller adds the "\r\n"), then
/// standard output is flushed so the line is out before an exit or a crash.
ORBELIN_API void FWPrintDiagnostic(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace CoreFW
