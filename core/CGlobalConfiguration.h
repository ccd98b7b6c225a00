#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "AConfiguration.h"
#include "CGlobalConfigurationItem.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The global parameter file: one "name, value" line per parameter, split at
/// the first comma, name and value trimmed of blanks; "$" lines are comments.
/// The table owns its items and is not copied. It has no lock: one thread
/// loads, adds or unloads while nobody else reads.
///
/// Load throws a CBaseException pointer (the catcher deletes it) when the
/// file cannot be opened or a line has no comma. A query by name for an
/// absent name throws a char* text that stays valid for the whole process.
class ORBELIN_API CGlobalConfiguration : public AConfiguration {
 public:
  typedef std::map<std::string, CGlobalConfigurationItem*> ItemMap;

  CGlobalConfiguration();
  ~CGlobalConfiguration() override;

  /// Returns the number of parameter lines read. With `update` a name already
  /// held takes the new value; without it the first value stays.
  int Load(const std::string& path, bool update) override;
  void Unload() override;
  /// 0, or FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING.
  long Save(const std::string& path) override;
  int GetSize() const override;

  /// 0, or FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED. A name already held
  /// keeps its item.
  long AddGlobalConfigurationItem(const std::string& name, const std::string& value);
  /// Inserts the item when the name is not held yet; 0 either way, and an item
  /// not inserted stays the caller's. A NULL item gives
  /// FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED and stores nothing.
  long AddGlobalConfigurationItem(const std::string& name, CGlobalConfigurationItem* item);
  /// Never throws; `item` gets the item or NULL.
  bool IsGlobalConfigurationItemFound(const std::string& name, CGlobalConfigurationItem** item);
  /// The item; throws the not-found text (char*) when the name is absent.
  CGlobalConfigurationItem* GetGlobalConfigurationItem(const std::string& name);

  std::string GetGlobalParameterValue(const std::string& name);
  std::string GetGlobalParameterStringValue(const std::string& name);
  bool GetGlobalParameterBoolValue(const std::string& name);
  long GetGlobalParameterLongValue(const std::string& name);
  int GetGlobalParameterIntValue(const std::string& name);
  std::int64_t GetGlobalParameterInt64Value(const std::string& name);
  double GetGlobalParameterDoubleValue(const std::string& name);

  ItemMap* GetGlobalConfigurationItemMap() { return &m_GlobalConfigurationItemMap; }

  CGlobalConfiguration(const CGlobalConfiguration&) = delete;
  CGlobalConfiguration& operator=(const CGlobalConfiguration&) = delete;

 private:
  long WriteStaticDataToFile(std::ofstream& stream) override;

  ItemMap m_GlobalConfigurationItemMap;
};

}  // namespace CoreFW
