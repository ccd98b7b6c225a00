/*
 * Converts backslashes in a path to slashes, on a copy.
 */
#include "platform/FWPath.h"

namespace CoreFW {

std::string FWToNativePath(const std::string& path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace CoreFW
