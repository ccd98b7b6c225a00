#include "platform/FWTextFile.h"

#include <exception>

namespace CoreFW {

bool FWReadTextLine(std::istream& stream, std::string& line) {
  line.clear();
  const std::istream::sentry ready(stream, true);
  if (!ready) return false;
  // Byte by byte from the buffer, so that no more than the limit is ever
  // held: a file without line ends (/dev/zero) ends the reading at the limit.
  std::streambuf* input = stream.rdbuf();
  std::ios_base::iostate state = std::ios_base::goodbit;
  bool any = false;
  try {
    for (;;) {
      const int c = input->sbumpc();
      if (c == std::char_traits<char>::eof()) {
        state |= any ? std::ios_base::eofbit : std::ios_base::eofbit | std::ios_base::failbit;
        break;
      }
      any = true;
      if (c == '\n') break;
      // One byte beyond the limit is allowed for the CR of a CR LF line end.
      if (line.size() >= FW_TEXT_LINE_MAX_LENGTH && !(line.size() == FW_TEXT_LINE_MAX_LENGTH && c == '\r')) {
        state |= std::ios_base::badbit;
        break;
      }
      line.push_back(static_cast<char>(c));
    }
  } catch (const std::exception&) {
    // The file buffer throws when the system's read fails.
    state |= std::ios_base::badbit;
  }
  stream.setstate(state);
  if ((state & (std::ios_base::badbit | std::ios_base::failbit)) != 0) {
    line.clear();
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace CoreFW
