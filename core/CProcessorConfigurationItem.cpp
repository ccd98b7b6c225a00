#include "CProcessorConfigurationItem.h"

namespace CoreFW {

CProcessorConfigurationItem::CProcessorConfigurationItem()
    : m_eMessageProcessorType(MESSAGE_PROCESSOR_TYPE_UNKNOWN),
      m_strMessageProcessorName("MSG_PROCESSOR_UNKNOWN"),
      m_iNoOfChannelPerProcessor(0),
      m_eAlternateMessageProcessorType(MESSAGE_PROCESSOR_TYPE_UNKNOWN),
      m_bRuntimeAllocation(false) {}

CProcessorConfigurationItem::CProcessorConfigurationItem(_EnumMessageProcessorType type, const std::string& name,
                                                         int channelsPerProcessor,
                                                         _EnumMessageProcessorType alternateType,
                                                         bool runtimeAllocation)
    : m_eMessageProcessorType(type),
      m_strMessageProcessorName(name),
      m_iNoOfChannelPerProcessor(channelsPerProcessor),
      m_eAlternateMessageProcessorType(alternateType),
      m_bRuntimeAllocation(runtimeAllocation) {}

CProcessorConfigurationItem::CProcessorConfigurationItem(const CProcessorConfigurationItem& other)
    : m_eMessageProcessorType(other.m_eMessageProcessorType),
      m_strMessageProcessorName(other.m_strMessageProcessorName),
      m_iNoOfChannelPerProcessor(other.m_iNoOfChannelPerProcessor),
      m_eAlternateMessageProcessorType(other.m_eAlternateMessageProcessorType),
      m_bRuntimeAllocation(other.m_bRuntimeAllocation) {}

CProcessorConfigurationItem& CProcessorConfigurationItem::operator=(const CProcessorConfigurationItem& other) {
  m_eMessageProcessorType = other.m_eMessageProcessorType;
  m_strMessageProcessorName = other.m_strMessageProcessorName;
  m_iNoOfChannelPerProcessor = other.m_iNoOfChannelPerProcessor;
  m_eAlternateMessageProcessorType = other.m_eAlternateMessageProcessorType;
  m_bRuntimeAllocation = other.m_bRuntimeAllocation;
  return *this;
}

CProcessorConfigurationItem::~CProcessorConfigurationItem() { m_strMessageProcessorName.clear(); }

std::string CProcessorConfigurationItem::GetProcessorTypeString(_EnumMessageProcessorType type) {
  static const char* const kPrefixes[] = {"UNK_", "MAIN_", "CFP_",  "LGP_",  "OTR_",  "DB_",  "LGC_", "STR_",
                                          "LIB_", "MATH_", "PBX_",  "CHN_",  "THRD_", "CIQ_", "APS_", "DAT_",
                                          "SYS_", "LOG_",  "ALRM_", "TELE_", "FAX_",  "TIMR_"};
  int index = static_cast<int>(type) - MESSAGE_PROCESSOR_TYPE_UNKNOWN;
  if (index < 0 || index >= static_cast<int>(sizeof(kPrefixes) / sizeof(kPrefixes[0]))) return std::string();
  return kPrefixes[index];
}

std::string CProcessorConfigurationItem::GetProcessorCreationTypeString(_EnumMessageProcessorCreationType type) {
  switch (type) {
    case MESSAGE_PROCESSOR_FROM_POOL:
      return "From Pool";
    case MESSAGE_PROCESSOR_NEW:
      return "New";
    case MESSAGE_PROCESSOR_FROM_PARENT:
      return "From Parent";
  }
  return std::string();
}

}  // namespace CoreFW
