#pragma once

// Helpers the RPC server and client share. Internal.

#include <cstdarg>
#include <string>

namespace CoreFW {

class ALogger;

/// The only protocol sequence the runtime speaks: TCP.
constexpr const char* RPC_PROTOCOL_SEQUENCE_TCP = "ncacn_ip_tcp";

/// True when `port` is a decimal TCP port from 1 to 65535.
bool IsValidRPCPort(const std::string& port);

/// "host:port", with an IPv6 address in brackets.
std::string MakeRPCTarget(const std::string& host, const std::string& port);

/// Formats a line and logs it as text (never as a format); nothing when
/// `logger` is NULL.
void LogFormatted(ALogger* logger, unsigned long logID, int level, const char* format, va_list args)
    __attribute__((format(printf, 4, 0)));

}  // namespace CoreFW
