#pragma once

#include <fstream>
#include <map>
#include <string>

#include "AConfiguration.h"
#include "CProcessorConfigurationItem.h"
#include "OrbelinExport.h"

namespace CoreFW {

/// The processor configuration file: per processor type one line of five
/// white-space-separated fields, each but the last ending in a comma:
///   type, name, channels per processor, alternate type, runtime allocation
/// Save pads the name after its comma, so a saved file reads back the same.
/// The map, ordered by type, owns its items and is not copied.
///
/// Every failure, reading or writing, throws a CBaseException pointer (the
/// catcher deletes it); items read before a failing line stay.
class ORBELIN_API CProcessorConfiguration : public AConfiguration {
 public:
  typedef std::map<_EnumMessageProcessorType, CProcessorConfigurationItem*> ItemMap;

  CProcessorConfiguration();
  ~CProcessorConfiguration() override;

  /// Returns the number of entry lines read. `update` has no effect: a type
  /// already held keeps its first item.
  int Load(const std::string& path, bool update) override;
  void Unload() override;
  /// Returns 0; throws when the file cannot be written.
  long Save(const std::string& path) override;
  int GetSize() const override;

  /// Inserts the item when the type is not held yet; 0 either way. An item
  /// not inserted stays the caller's. A NULL item gives
  /// FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED and stores nothing.
  long AddProcessorConfigurationItem(_EnumMessageProcessorType type, CProcessorConfigurationItem* item);

  /// -1 for a type not held.
  int GetNoOfChannelPerProcessor(_EnumMessageProcessorType type) const;
  /// MESSAGE_PROCESSOR_TYPE_UNKNOWN for a type not held.
  _EnumMessageProcessorType GetAlternateMessageProcessorType(_EnumMessageProcessorType type) const;
  /// False for a type not held.
  bool IsRuntimeAllocated(_EnumMessageProcessorType type) const;
  /// "" for a type not held.
  std::string GetMessageProcessorName(_EnumMessageProcessorType type) const;

  ItemMap* GetProcessorConfigurationItemMap() { return &m_ProcessorConfigurationItemMap; }

  CProcessorConfiguration(const CProcessorConfiguration&) = delete;
  CProcessorConfiguration& operator=(const CProcessorConfiguration&) = delete;

 private:
  long WriteStaticDataToFile(std::ofstream& stream) override;
  const CProcessorConfigurationItem* Find(_EnumMessageProcessorType type) const;

  ItemMap m_ProcessorConfigurationItemMap;
};

}  // namespace CoreFW
