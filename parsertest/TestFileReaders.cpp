#include "TestFileReaders.h"

#include <fstream>

#include "CKvString.h"
#include "FWDiagnostic.h"
#include "platform/FWPath.h"
#include "platform/FWTextFile.h"

namespace {

// Says on standard output that `path` cannot be read; -1.
int CannotRead(const std::string& path) {
  CoreFW::FWPrintDiagnostic("file %s could not open\r\n", path.c_str());
  return -1;
}

bool OpenSampleFile(const std::string& path, std::ifstream& file) {
  file.open(CoreFW::FWToNativePath(path), std::ios::in | std::ios::binary);
  return file.is_open();
}

}  // namespace

int ReadTestLines(const std::string& path, std::list<std::string>& samples) {
  std::ifstream file;
  if (!OpenSampleFile(path, file)) return CannotRead(path);
  std::list<std::string> read;
  std::string line;
  while (CoreFW::FWReadTextLine(file, line)) {
    CoreFW::CKvString::TrimAll(line);
    if (line.empty() || line == "\r\n" || line == "\r" || line == "\n") continue;
    if (line[0] == '$') continue;
    read.push_back(line);
  }
  // A folder, a read error or an overlong line: nothing of the file is taken.
  if (file.bad()) return CannotRead(path);
  const int count = static_cast<int>(read.size());
  samples.splice(samples.end(), read);
  return count;
}

int ReadTestMessages(const std::string& path, const std::string& beginMarker, const std::string& endMarker,
                     std::list<std::string>& messages) {
  std::ifstream file;
  if (!OpenSampleFile(path, file)) return CannotRead(path);
  // The text as a text-mode read gives it: each CR LF pair becomes an LF.
  std::string text;
  std::string line;
  while (CoreFW::FWReadTextLine(file, line)) {
    text += line;
    if (!file.eof()) text += '\n';  // the last line may have no line end
  }
  if (file.bad()) return CannotRead(path);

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
