#include "CLogConfiguration.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "CBaseException.h"
#include "CKvString.h"
#include "FWDiagnostic.h"
#include "FWErrorCodes.h"
#include "platform/FWPath.h"

namespace CoreFW {

namespace {

const int kFieldCount = 5;

// A sub level as atoi reads it (blanks, a sign, the leading digits; 0 when
// there are none), but clamped to the range of int instead of overflowing.
int ReadSubLevel(const std::string& text) {
  long value = std::strtol(text.c_str(), NULL, 10);
  // This matters where long is wider than int: "3000000000" is read in full there and comes back
  // as INT_MAX. Where both have the same width, strtol has already clamped the value.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

unsigned int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned int>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<unsigned int>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<unsigned int>(c - 'a' + 10);
  // The character still takes up a digit position: ConvertToDecimalValue reads "1G" as 0x10, that
  // is 16.
  return 0;
}

// Prints the failure and throws it.
[[noreturn]] void Fail(const std::string& message) {
  FWPrintDiagnostic("%s", message.c_str());
  throw new CBaseException(message, 0);
}

}  // namespace

CLogConfiguration::CLogConfiguration() {}

CLogConfiguration::~CLogConfiguration() { Unload(); }

int CLogConfiguration::Load(const std::string& path, bool update) {
  int read = 0;
  const bool whole = TakeItemLines(FWToNativePath(path), [&](const std::string& line) {
    int quotes = 0;
    int commas = 0;
    for (char c : line) {
      if (c == '"') ++quotes;
      if (c == ',') ++commas;
    }
    if (quotes > 2) Fail("Too many Quotation in line '" + line + "' Of File " + path + " \r\n");
    if (commas >= kFieldCount) Fail("Too many Delimiters in line '" + line + "' of File " + path + " \r\n");

    // Fields the line does not reach stay empty.
    std::string fields[kFieldCount];
    std::string::size_type start = 0;
    for (int i = 0; i < kFieldCount; ++i) {
      std::string::size_type comma = line.find(',', start);
      fields[i] = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      CKvString::TrimAll(fields[i]);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    ++read;

    unsigned long logId = ConvertToDecimalValue(fields[0], fields[1]);
    int subLevel = ReadSubLevel(fields[3]);
    if (update) {
      CLogConfigurationItem* held = GetLogConfigurationItem(logId);
      if (held != NULL) {
        held->SetLogSubLevelType(subLevel);
        return;
      }
    }
    CLogConfigurationItem* item = new (std::nothrow) CLogConfigurationItem(logId, fields[2], subLevel, fields[4]);
    if (item == NULL) Fail("Not Enough Memory to Create CLogConfigurationItem Object \r\n");
    if (AddLogConfigurationItem(logId, item) != 0) {
      delete item;
      Fail("The Configuration of Base ID: '" + fields[0] + "'  and  Offset: '" + fields[1] +
           "'is already in Log configuration File \r\n");
    }
  });
  // A folder, a read error or an overlong line fails like a file that does not open.
  if (!whole) Fail("file " + path + " could not open\r\n");
  return read;
}

void CLogConfiguration::Unload() {
  for (LogConfigurationItemMap::iterator it = m_LogConfigurationItemMap.begin(); it != m_LogConfigurationItemMap.end();
       ++it) {
    // Pointers handed out earlier by GetLogConfigurationItem dangle from here on.
    delete it->second;
  }
  m_LogConfigurationItemMap.clear();
}

long CLogConfiguration::Save(const std::string& path) {
  const bool written = WriteConfigurationFile(FWToNativePath(path), [this](std::ostream& stream) {
    for (const LogConfigurationItemMap::value_type& entry : m_LogConfigurationItemMap) {
      const CLogConfigurationItem* item = entry.second;
      // Each half as four hex digits, so that joining them again spells the ID.
      char ids[32];
      std::snprintf(ids, sizeof(ids), "0x%04X,0x%04X,", static_cast<unsigned int>((entry.first >> 16) & 0xFFFF),
                    static_cast<unsigned int>(entry.first & 0xFFFF));
      stream << ids << item->GetLogLevelType() << ',' << item->GetLogSubLevelType() << ',' << item->GetLogDescription()
             << "\n\n";
    }
  });
  // A write that fails (a full disk) leaves no saved file either.
  return written ? 0 : FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING;
}

int CLogConfiguration::GetSize() const { return static_cast<int>(m_LogConfigurationItemMap.size()); }

long CLogConfiguration::WriteStaticDataToFile(std::ofstream&) { return 0; }

long CLogConfiguration::AddLogConfigurationItem(unsigned long logId, CLogConfigurationItem* item) {
  if (item == NULL) return FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED;
  // insert leaves an entry that is already held untouched and reports it, so a duplicate ID needs
  // no search beforehand.
  if (!m_LogConfigurationItemMap.insert(LogConfigurationItemMap::value_type(logId, item)).second) {
    return FW_ERR_LOG_CONFIG_ITEM_ALREADY_EXIST;
  }
  return 0;
}

CLogConfigurationItem* CLogConfiguration::GetLogConfigurationItem(unsigned long logId) {
  LogConfigurationItemMap::const_iterator it = m_LogConfigurationItemMap.find(logId);
  return it == m_LogConfigurationItemMap.end() ? NULL : it->second;
}

unsigned long CLogConfiguration::ConvertToDecimalValue(const std::string& baseId, const std::string& offset) {
  std::string base(baseId);
  std::string low(offset);
  std::string::size_type prefix = base.find("0x");
  if (prefix != std::string::npos) base.erase(prefix, 2);
  prefix = low.find("0x");
  if (prefix != std::string::npos) low.erase(prefix, 2);
  // 32-bit arithmetic: only the last eight positions count.
  std::uint32_t value = 0;
  // "0x0001" and "0x0002" join to "00010002", which is 65538. A ninth digit pushes the first one
  // out of the 32 bits.
  for (char c : base + low) value = value * 16u + HexDigitValue(c);
  return value;
}

// 0x00010002 gives 0x00010000, the half that Save writes as the Base ID.
unsigned long CLogConfiguration::GetLogIDClassBase(unsigned long logId) { return logId & 0xFFFF0000UL; }

}  // namespace CoreFW
