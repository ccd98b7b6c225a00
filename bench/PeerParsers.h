#pragma once

// The peer SIP parsers the message benchmark measures against, when their
// Debian packages are installed. Each ParseWrite call parses one CRLF message
// and writes it back; the result is the written length, 0 on failure. Each
// Parse call parses one and frees it; true when it parsed.

#include <cstddef>
#include <string>

namespace peers {

bool HaveOsip();
bool HaveSofia();
std::size_t OsipParseWrite(const std::string& message);
std::size_t SofiaParseWrite(const std::string& message);
bool OsipParse(const std::string& message);
bool SofiaParse(const std::string& message);

}  // namespace peers
