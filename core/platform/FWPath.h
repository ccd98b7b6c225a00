#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// Turns a path written with "\" separators into the form the file system
/// takes ("/"); other bytes are left as they are.
ORBELIN_API std::string FWToNativePath(const std::string& path);

}  // namespace CoreFW
