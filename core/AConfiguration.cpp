#include "AConfiguration.h"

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

}  // namespace CoreFW
