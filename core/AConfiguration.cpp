/*
 * Reads and writes line-based text configuration files for derived classes, which interpret the
 * items through a callback. Reading filters trimmed lines down to items; writing puts the derived
 * class's banner before them.
 */
#include "AConfiguration.h"

#include "CBaseException.h"
#include "CKvString.h"
#include "platform/FWTextFile.h"

namespace CoreFW {

AConfiguration::AConfiguration() {}

AConfiguration::AConfiguration(const AConfiguration&) {}

AConfiguration& AConfiguration::operator=(const AConfiguration&) { return *this; }

AConfiguration::~AConfiguration() {}

bool AConfiguration::ReadLine(std::istream& stream, std::string& line) {
  if (!FWReadTextLine(stream, line)) return false;
  CKvString::TrimAll(line);
  return true;
}

bool AConfiguration::IsItemLine(const std::string& line) {
  if (line.empty() || line == "\r\n" || line == "\r" || line == "\n") return false;
  return line[0] != '$';
}

// Lines reach the callback as they are read, so a false result may follow items already taken.
bool AConfiguration::TakeItemLines(const std::string& openPath, const std::function<void(const std::string&)>& take) {
  std::ifstream file(openPath.c_str());
  if (!file.is_open()) return false;
  std::string line;
  while (ReadLine(file, line)) {
    if (IsItemLine(line)) take(line);
  }
  // A read error or an overlong line is not an end of file.
  return !file.bad();
}

// The exception is thrown as a pointer, so a handler has to catch CBaseException*.
void AConfiguration::ReadItemLines(const std::string& path, const std::function<void(const std::string&)>& take) {
  if (!TakeItemLines(path, take)) throw new CBaseException("file " + path + " could not open", 0);
}

bool AConfiguration::WriteConfigurationFile(const std::string& path, const std::function<void(std::ostream&)>& items) {
  std::ofstream file(path.c_str(), std::ios::out | std::ios::trunc);
  if (!file.is_open()) return false;
  WriteStaticDataToFile(file);
  items(file);
  // Closed before the check, since buffered output may fail only when it is flushed.
  file.close();
  return !file.fail();
}

}  // namespace CoreFW
