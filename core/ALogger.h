#pragma once

#include "OrbelinExport.h"

namespace CoreFW {

/// Log levels: the argument of LogMessage and a logger's filter.
enum _EnumLogLevelType {
  LOG_LEVEL_NONE = 0,
  LOG_LEVEL_ERR = 1,
  LOG_LEVEL_WRN = 2,
  LOG_LEVEL_ERR_WRN = 3,
  LOG_LEVEL_STEP = 4,
  LOG_LEVEL_INFO = 5
};

/// The logger interface: what the pools and the other framework classes call
/// to log a line.
class ORBELIN_API ALogger {
 public:
  virtual ~ALogger();

  /// Logs one printf-style line under a log ID and level; 0 or a logger code.
  virtual long LogMessage(unsigned long logID, _EnumLogLevelType level, const char* format, ...)
      __attribute__((format(printf, 4, 5))) = 0;

 protected:
  ALogger();
};

}  // namespace CoreFW
