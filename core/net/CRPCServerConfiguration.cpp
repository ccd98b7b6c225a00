#include "net/CRPCServerConfiguration.h"

#include <climits>
#include <cstdlib>
#include <fstream>

#include "CBaseException.h"
#include "CKvString.h"
#include "platform/FWTextFile.h"

namespace CoreFW {

namespace {

// A decimal number as atol reads it, clamped to [low, high] instead of
// overflowing; text that is no number reads as 0.
long long ReadNumber(const std::string& text, long long low, long long high) {
  long long value = std::strtoll(text.c_str(), NULL, 10);
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

bool StartsWith(const std::string& text, const char* key) {
  return text.compare(0, std::char_traits<char>::length(key), key) == 0;
}

}  // namespace

CRPCServerConfiguration::CRPCServerConfiguration()
    : m_bEnabled(false), m_uiMinCallThreads(0), m_uiMaxSimulRequests(0) {}

CRPCServerConfiguration::~CRPCServerConfiguration() {}

long CRPCServerConfiguration::Load(const std::string& path) {
  std::ifstream file(path.c_str());
  if (!file.is_open()) throw new CBaseException("file " + path + " could not open", 0);
  std::string line;
  while (FWReadTextLine(file, line)) {
    CKvString::TrimAll(line);
    if (line.empty() || line == "\r\n" || line == "\r" || line == "\n") continue;
    if (line[0] == '$') continue;
    std::string name = line;
    std::string value = line;
    const std::string::size_type comma = line.find(',');
    if (comma != std::string::npos) {
      name = line.substr(0, comma);
      value = line.substr(comma + 1);
      CKvString::TrimAll(name);
      CKvString::TrimAll(value);
    }
    ApplySetting(name, value);
  }
  // A folder, a read error or an overlong line is no settings file.
  if (file.bad()) throw new CBaseException("file " + path + " could not open", 0);
  return 0;
}

void CRPCServerConfiguration::ApplySetting(const std::string& name, const std::string& value) {
  // Negative thread and request counts mean nothing; they read as 0 (the runtime's default).
  if (StartsWith(name, "gb_RPC_SERVER_ENABLED")) {
    m_bEnabled = ReadNumber(value, LONG_MIN, LONG_MAX) != 0;
  } else if (StartsWith(name, "gul_RPC_SERVER_TCPIP_PORT")) {
    m_strPort = value;
  } else if (StartsWith(name, "gstr_RPC_SERVER_CONNECTION_TYPE")) {
    m_strConnectionType = value;
  } else if (StartsWith(name, "gui_MIN_NUMBER_CALL_THREADS")) {
    m_uiMinCallThreads = static_cast<unsigned int>(ReadNumber(value, 0, INT_MAX));
  } else if (StartsWith(name, "gui_MAX_SIMUL_REQUEST_TO_HANDLE")) {
    m_uiMaxSimulRequests = static_cast<unsigned int>(ReadNumber(value, 0, INT_MAX));
  }
}

bool CRPCServerConfiguration::IsEnable() const { return m_bEnabled; }

const std::string& CRPCServerConfiguration::GetRPCServerPort() const { return m_strPort; }

const std::string& CRPCServerConfiguration::GetConnectionType() const { return m_strConnectionType; }

unsigned int CRPCServerConfiguration::GetMinNoOfCallThreads() const { return m_uiMinCallThreads; }

unsigned int CRPCServerConfiguration::GetMaxSimulRequestToHandle() const { return m_uiMaxSimulRequests; }

}  // namespace CoreFW
