#pragma once

#include <istream>
#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// Reads one line of a text file, as a text-mode read would give it: the
/// line end is removed, and so is a single CR before it, so files written
/// with CRLF line ends read like files with LF line ends. False at the end.
ORBELIN_API bool FWReadTextLine(std::istream& stream, std::string& line);

}  // namespace CoreFW
