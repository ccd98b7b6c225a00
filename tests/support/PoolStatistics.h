#pragma once

// The pool statistics lines of CPoolCoreInformation and
// CPoolSIPParserInformation read back: "<prefix>Class:\t\t Alloc: 1\t\tPool: 1".

#include <cstdio>
#include <string>
#include <vector>

#include "support/RecordingLogger.h"

struct StatisticsLine {
  unsigned long logID;
  std::string name;
  int allocated;
  int pooled;
};

/// The statistics lines among the logger's lines, for class names after `prefix`.
inline std::vector<StatisticsLine> Statistics(const RecordingLogger& logger, const std::string& prefix) {
  const std::string format = prefix + "%127[^:]:\t\t Alloc: %d\t\tPool: %d";
  std::vector<StatisticsLine> lines;
  for (const RecordingLogger::Line& line : logger.lines) {
    char name[128] = {};
    int allocated = -1, pooled = -1;
    if (std::sscanf(line.text.c_str(), format.c_str(), name, &allocated, &pooled) == 3)
      lines.push_back(StatisticsLine{line.logID, name, allocated, pooled});
  }
  return lines;
}
