#pragma once

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "ALogger.h"

// A logger that keeps every line it is given, for checking log output.
// Threads may log at once; read `lines` directly once they are done, or
// through Lines() and Has() while they may still log.
class RecordingLogger : public CoreFW::ALogger {
 public:
  struct Line {
    unsigned long logID;
    CoreFW::_EnumLogLevelType level;
    std::string text;
  };

  RecordingLogger() {}
  ~RecordingLogger() override {}

  void Release() override {}
  long Start() override { return 0; }
  long Stop() override { return 0; }
  long HandleMessage(CoreFW::CMessage*) override { return 0; }

  long LogMessage(unsigned long logID, CoreFW::_EnumLogLevelType level, const char* format, ...) override
      __attribute__((format(printf, 4, 5))) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    int length = vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) vsnprintf(&text[0], text.size() + 1, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(m_linesLock);
    lines.push_back(Line{logID, level, text});
    return 0;
  }

  std::vector<Line> Lines() {
    std::lock_guard<std::mutex> guard(m_linesLock);
    return lines;
  }
  bool Has(unsigned long logID) {
    std::lock_guard<std::mutex> guard(m_linesLock);
    for (const Line& line : lines)
      if (line.logID == logID) return true;
    return false;
  }
  std::vector<unsigned long> IDs() {
    std::lock_guard<std::mutex> guard(m_linesLock);
    std::vector<unsigned long> ids;
    for (const Line& line : lines) ids.push_back(line.logID);
    return ids;
  }

  std::vector<Line> lines;

 private:
  std::mutex m_linesLock;
};
