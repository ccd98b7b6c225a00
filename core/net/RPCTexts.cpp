/*
 * Checks ports, builds gRPC target strings and formats log lines.
 */
#include "net/RPCTexts.h"

#include <cstdio>

#include "ALogger.h"

namespace CoreFW {

bool IsValidRPCPort(const std::string& port) {
  // The length limit keeps the sum at 99999 or less, so it cannot overflow.
  if (port.empty() || port.size() > 5) return false;
  long value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535;
}

std::string MakeRPCTarget(const std::string& host, const std::string& port) {
  // "::1" with port "50051" becomes "[::1]:50051"; a host already in brackets is kept.
  if (host.find(':') != std::string::npos && host[0] != '[') return "[" + host + "]:" + port;
  return host + ":" + port;
}

void LogFormatted(ALogger* logger, unsigned long logID, int level, const char* format, va_list args) {
  if (logger == NULL) return;
  va_list count;
  // Measuring uses up an argument list, so it works on a copy.
  va_copy(count, args);
  const int length = std::vsnprintf(NULL, 0, format, count);
  va_end(count);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(&text[0], text.size() + 1, format, args);
  logger->LogMessage(logID, static_cast<_EnumLogLevelType>(level), "%s", text.c_str());
}

}  // namespace CoreFW
