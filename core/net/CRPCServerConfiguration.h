#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The RPC server's settings file: one "name, value" line per setting, "$"
/// lines are comments. A name selects the first key it begins with.
class ORBELIN_API CRPCServerConfiguration {
 public:
  CRPCServerConfiguration();
  virtual ~CRPCServerConfiguration();

  /// Reads the settings at `path`; keys the file lacks keep their values.
  /// Throws a CBaseException* when the file cannot be opened.
  long Load(const std::string& path);

  bool IsEnable() const;
  const std::string& GetRPCServerPort() const;
  const std::string& GetConnectionType() const;
  unsigned int GetMinNoOfCallThreads() const;
  unsigned int GetMaxSimulRequestToHandle() const;

 private:
  void ApplySetting(const std::string& name, const std::string& value);

  bool m_bEnabled;
  std::string m_strPort;
  std::string m_strConnectionType;
  unsigned int m_uiMinCallThreads;
  unsigned int m_uiMaxSimulRequests;
};

}  // namespace CoreFW
