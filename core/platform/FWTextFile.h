#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The longest line, in bytes before its line end, that FWReadTextLine gives.
constexpr std::size_t FW_TEXT_LINE_MAX_LENGTH = 1024 * 1024;

/// Reads one line of a text file, as a text-mode read would give it: the
/// line end is removed, and so is a single CR before it, so files written
/// with CRLF line ends read like files with LF line ends. False at the end.
/// A line longer than FW_TEXT_LINE_MAX_LENGTH is not read: like a read error
/// (a folder opened as a file, say) it sets the stream's badbit and gives
/// false, so that a reader tells both from the end of its file by `bad()`.
ORBELIN_API bool FWReadTextLine(std::istream& stream, std::string& line);

}  // namespace CoreFW
