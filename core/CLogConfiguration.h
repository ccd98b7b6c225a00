#pragma once

#include <fstream>
#include <map>
#include <string>

#include "AConfiguration.h"
#include "CLogConfigurationItem.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The log configuration file: one line per log ID,
///   Base ID, Offset, level type, sub level, description
/// with Base ID and Offset in hexadecimal ("0x" optional) whose digits, joined,
/// spell the log ID. The configuration owns its items.
class ORBELIN_API CLogConfiguration : public AConfiguration {
 public:
  typedef std::map<unsigned long, CLogConfigurationItem*> LogConfigurationItemMap;

  CLogConfiguration();
  ~CLogConfiguration() override;

  /// Reads the file into the map (never emptied first); the number of entry
  /// lines read. With `update`, a line whose ID is held only changes that
  /// item's sub level. Failures throw a CBaseException pointer.
  int Load(const std::string& path, bool update) override;
  void Unload() override;
  /// Writes every item, in ID order; 0 or FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING.
  long Save(const std::string& path) override;
  int GetSize() const override;

  /// Takes ownership of `item` under `logId`; FW_ERR_LOG_CONFIG_ITEM_ALREADY_EXIST
  /// when the ID is held, FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED for a
  /// NULL item; the item stays the caller's on failure.
  long AddLogConfigurationItem(unsigned long logId, CLogConfigurationItem* item);
  /// The item held under exactly this ID, or NULL.
  CLogConfigurationItem* GetLogConfigurationItem(unsigned long logId);
  /// The log ID that a Base ID and an Offset text spell: the first "0x" of
  /// each dropped, the two joined and read as hexadecimal, any other
  /// character counting as the digit 0, modulo 2^32.
  unsigned long ConvertToDecimalValue(const std::string& baseId, const std::string& offset);
  LogConfigurationItemMap* GetLogConfigurationItemMap() { return &m_LogConfigurationItemMap; }

 private:
  CLogConfiguration(const CLogConfiguration&) = delete;
  CLogConfiguration& operator=(const CLogConfiguration&) = delete;

  long WriteStaticDataToFile(std::ofstream& stream) override;
  unsigned long GetLogIDClassBase(unsigned long logId);

  LogConfigurationItemMap m_LogConfigurationItemMap;
};

}  // namespace CoreFW
