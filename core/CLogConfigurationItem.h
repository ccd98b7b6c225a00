#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// One line of the log configuration file: a log ID with its level type (a
/// text nothing interprets), the sub level the level filter compares and a
/// description.
class ORBELIN_API CLogConfigurationItem {
 public:
  CLogConfigurationItem();
  CLogConfigurationItem(unsigned long logId, const std::string& levelType, int subLevel,
                        const std::string& description);
  CLogConfigurationItem(const CLogConfigurationItem& other);
  CLogConfigurationItem& operator=(const CLogConfigurationItem& other);
  virtual ~CLogConfigurationItem();

  void SetLogID(unsigned long logId) { m_ulLogID = logId; }
  unsigned long GetLogID() const { return m_ulLogID; }
  void SetLogLevelType(const std::string& levelType) { m_strLogLevelType = levelType; }
  const std::string& GetLogLevelType() const { return m_strLogLevelType; }
  void SetLogSubLevelType(int subLevel) { m_iLogSubLevelType = subLevel; }
  int GetLogSubLevelType() const { return m_iLogSubLevelType; }
  void SetLogDescription(const std::string& description) { m_strLogDescription = description; }
  const std::string& GetLogDescription() const { return m_strLogDescription; }

 private:
  void ReleaseCLogConfigurationItemData();

  unsigned long m_ulLogID;
  std::string m_strLogLevelType;
  int m_iLogSubLevelType;
  std::string m_strLogDescription;
};

}  // namespace CoreFW
