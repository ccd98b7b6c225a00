/*
 * Cuts one line from a stream, dropping at most one trailing CR.
 */
#include "platform/FWTextFile.h"

namespace CoreFW {

bool FWReadTextLine(std::istream& stream, std::string& line) {
  if (!std::getline(stream, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace CoreFW
