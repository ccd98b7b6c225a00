#pragma once

#include <string>

#include "OrbelinExport.h"

namespace CoreFW {

/// The kinds of message processor; each names its processors with the prefix
/// of CProcessorConfigurationItem::GetProcessorTypeString. Based on int so a
/// type read from a file that lies outside the list is still a valid value.
enum _EnumMessageProcessorType : int {
  MESSAGE_PROCESSOR_TYPE_UNKNOWN = -1,
  MESSAGE_PROCESSOR_TYPE_MAIN = 0,
  MESSAGE_PROCESSOR_TYPE_CFP = 1,
  MESSAGE_PROCESSOR_TYPE_LGP = 2,
  MESSAGE_PROCESSOR_TYPE_OTR = 3,
  MESSAGE_PROCESSOR_TYPE_DB = 4,
  MESSAGE_PROCESSOR_TYPE_LGC = 5,
  MESSAGE_PROCESSOR_TYPE_STR = 6,
  MESSAGE_PROCESSOR_TYPE_LIB = 7,
  MESSAGE_PROCESSOR_TYPE_MATH = 8,
  MESSAGE_PROCESSOR_TYPE_PBX = 9,
  MESSAGE_PROCESSOR_TYPE_CHN = 10,
  MESSAGE_PROCESSOR_TYPE_THRD = 11,
  MESSAGE_PROCESSOR_TYPE_CIQ = 12,
  MESSAGE_PROCESSOR_TYPE_APS = 13,
  MESSAGE_PROCESSOR_TYPE_DAT = 14,
  MESSAGE_PROCESSOR_TYPE_SYS = 15,
  MESSAGE_PROCESSOR_TYPE_LOG = 16,
  MESSAGE_PROCESSOR_TYPE_ALRM = 17,
  MESSAGE_PROCESSOR_TYPE_TELE = 18,
  MESSAGE_PROCESSOR_TYPE_FAX = 19,
  MESSAGE_PROCESSOR_TYPE_TIMR = 20
};

/// Where a processor comes from.
enum _EnumMessageProcessorCreationType : int {
  MESSAGE_PROCESSOR_FROM_POOL = 0,
  MESSAGE_PROCESSOR_NEW = 1,
  MESSAGE_PROCESSOR_FROM_PARENT = 2
};

/// One line of the processor configuration file: for a processor type, the
/// processor name, the channels each processor serves, the type that may take
/// over its work and whether its processors are allocated at run time.
class ORBELIN_API CProcessorConfigurationItem {
 public:
  /// Type -1, name "MSG_PROCESSOR_UNKNOWN", 0 channels, alternate -1, false.
  CProcessorConfigurationItem();
  CProcessorConfigurationItem(_EnumMessageProcessorType type, const std::string& name, int channelsPerProcessor,
                              _EnumMessageProcessorType alternateType, bool runtimeAllocation);
  CProcessorConfigurationItem(const CProcessorConfigurationItem& other);
  CProcessorConfigurationItem& operator=(const CProcessorConfigurationItem& other);
  virtual ~CProcessorConfigurationItem();

  _EnumMessageProcessorType GetMessageProcessorType() const { return m_eMessageProcessorType; }
  void SetMessageProcessorType(_EnumMessageProcessorType type) { m_eMessageProcessorType = type; }
  const std::string& GetMessageProcessorName() const { return m_strMessageProcessorName; }
  void SetMessageProcessorName(const std::string& name) { m_strMessageProcessorName = name; }
  int GetNoOfChannelPerProcessor() const { return m_iNoOfChannelPerProcessor; }
  void SetNoOfChannelPerProcessor(int channels) { m_iNoOfChannelPerProcessor = channels; }
  _EnumMessageProcessorType GetAlternateMessageProcessorType() const { return m_eAlternateMessageProcessorType; }
  void SetAlternateMessageProcessorType(_EnumMessageProcessorType type) { m_eAlternateMessageProcessorType = type; }
  bool IsRuntimeAllocated() const { return m_bRuntimeAllocation; }
  void SetRuntimeAllocation(bool runtimeAllocation) { m_bRuntimeAllocation = runtimeAllocation; }

  /// The name prefix of a type ("UNK_", "MAIN_", ... "TIMR_"); "" for others.
  static std::string GetProcessorTypeString(_EnumMessageProcessorType type);
  /// "From Pool", "New" or "From Parent"; "" for others.
  static std::string GetProcessorCreationTypeString(_EnumMessageProcessorCreationType type);

 private:
  _EnumMessageProcessorType m_eMessageProcessorType;
  std::string m_strMessageProcessorName;
  int m_iNoOfChannelPerProcessor;
  _EnumMessageProcessorType m_eAlternateMessageProcessorType;
  bool m_bRuntimeAllocation;
};

}  // namespace CoreFW
