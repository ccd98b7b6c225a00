#include "TestFileReaders.h"

#include <fstream>
#include <iterator>

#include "CKvString.h"
#include "FWDiagnostic.h"
#include "platform/FWPath.h"
#include "platform/FWTextFile.h"

namespace {

// Opens `path` for reading; says so on standard output when it cannot.
bool OpenSampleFile(const std::string& path, std::ifstream& file) {
  file.open(CoreFW::FWToNativePath(path), std::ios::in | std::ios::binary);
  if (file.is_open()) return true;
  CoreFW::FWPrintDiagnostic("file %s could not open\r\n", path.c_str());
  return false;
}

}  // namespace

int ReadTestLines(const std::string& path, std::list<std::string>& samples) {
  std::ifstream file;
  if (!OpenSampleFile(path, file)) return -1;
  int count = 0;
  std::string line;
  while (CoreFW::FWReadTextLine(file, line)) {
    CoreFW::CKvString::TrimAll(line);
    if (line.empty() || line == "\r\n" || line == "\r" || line == "\n") continue;
    if (line[0] == '$') continue;
    samples.push_back(line);
    ++count;
  }
  return count;
}

int ReadTestMessages(const std::string& path, const std::string& beginMarker, const std::string& endMarker,
                     std::list<std::string>& messages) {
  std::ifstream file;
  if (!OpenSampleFile(path, file)) return -1;
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

  // The text as a text-mode read gives it: each CR LF pair becomes an LF.
  std::string text;
  text.reserve(raw.size());
  for (std::string::size_type i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text.push_back(raw[i]);
  }

  int count = 0;
  bool inBlock = false;
  std::string message;
  std::string::size_type start = 0;
  while (start <= text.size()) {
    std::string::size_type stop = text.find('$', start);
    if (stop == std::string::npos) stop = text.size();
    std::string chunk = text.substr(start, stop - start);
    start = stop + 1;

    const std::string::size_type begin = chunk.find(beginMarker);
    if (!inBlock) {
      if (begin == std::string::npos) continue;
      inBlock = true;
      chunk.erase(0, begin + beginMarker.size());
    }
    const std::string::size_type end = chunk.find(endMarker);
    if (end == std::string::npos) {
      message += chunk;
      continue;
    }
    message.append(chunk, 0, end);
    inBlock = false;
    messages.push_back(message);
    message.clear();
    ++count;
  }
  return count;
}
