#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "ALogger.h"

// A logger that keeps every line it is given, for checking log output.
class RecordingLogger : public CoreFW::ALogger {
 public:
  struct Line {
    unsigned long logID;
    CoreFW::_EnumLogLevelType level;
    std::string text;
  };

  long LogMessage(unsigned long logID, CoreFW::_EnumLogLevelType level, const char* format, ...) override
      __attribute__((format(printf, 4, 5))) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    lines.push_back(Line{logID, level, buffer});
    return 0;
  }

  std::vector<Line> lines;
};
