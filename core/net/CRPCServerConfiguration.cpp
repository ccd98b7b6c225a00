#include "net/CRPCServerConfiguration.h"

#include <fstream>

#include "CBaseException.h"
#include "CKvString.h"
#include "FWNumberText.h"
#include "platform/FWTextFile.h"

namespace CoreFW {

namespace {

bool StartsWith(const std::string& text, const char* key) {
  // A text shorter than the key compares unequal, so no length check is needed.
  return text.compare(0, std::char_traits<char>::length(key), key) == 0;
}

}  // namespace

// Until Load says otherwise the server is disabled, and counts of 0 leave gRPC's defaults in
// place.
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
  // The counts are read as atoi reads them (clamped to int) and kept unsigned,
  // so a negative count is a huge one, which the server then refuses.
  if (StartsWith(name, "gb_RPC_SERVER_ENABLED")) {
    m_bEnabled = FWTextToLong(value) != 0;
  } else if (StartsWith(name, "gul_RPC_SERVER_TCPIP_PORT")) {
    m_strPort = value;
  } else if (StartsWith(name, "gstr_RPC_SERVER_CONNECTION_TYPE")) {
    m_strConnectionType = value;
  } else if (StartsWith(name, "gui_MIN_NUMBER_CALL_THREADS")) {
    m_uiMinCallThreads = static_cast<unsigned int>(FWTextToInt(value));
  } else if (StartsWith(name, "gui_MAX_SIMUL_REQUEST_TO_HANDLE")) {
    m_uiMaxSimulRequests = static_cast<unsigned int>(FWTextToInt(value));
  }
}

bool CRPCServerConfiguration::IsEnable() const { return m_bEnabled; }

const std::string& CRPCServerConfiguration::GetRPCServerPort() const { return m_strPort; }

const std::string& CRPCServerConfiguration::GetConnectionType() const { return m_strConnectionType; }

unsigned int CRPCServerConfiguration::GetMinNoOfCallThreads() const { return m_uiMinCallThreads; }

unsigned int CRPCServerConfiguration::GetMaxSimulRequestToHandle() const { return m_uiMaxSimulRequests; }

}  // namespace CoreFW
