#include "CProcessorContainer.h"

#include <cstddef>
#include <new>
#include <utility>

#include "ALogger.h"
#include "CProcessorContainerItem.h"
#include "CSyncronizationClassFactory.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"

namespace CoreFW {

namespace {

const unsigned long kLogProcessorType = FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE;
const unsigned long kLogProcessorTypeEnd = FW_LOG_PROC_CONTAINER_PROCESSOR_TYPE_END;

}  // namespace

CProcessorContainer::ItemMap CProcessorContainer::m_ProcessorContainerItemMap;
ASyncronizationClass* CProcessorContainer::m_pProcessorContainerSyncObject =
    CProcessorContainer::CreateStaticSyncronizationObject();

ASyncronizationClass* CProcessorContainer::CreateStaticSyncronizationObject() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  return factory == NULL ? NULL : factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

void CProcessorContainer::ReleaseStaticSyncronizationObject() {
  delete m_pProcessorContainerSyncObject;
  m_pProcessorContainerSyncObject = NULL;
}

CProcessorContainer::CProcessorContainer() {}

CProcessorContainer::~CProcessorContainer() {
  StopProcessorsOfAllProcessorType();
  ReleaseProcessorsOfAllProcessorType();
}

CProcessorContainerItem* CProcessorContainer::GetProcessorContainerItem(_EnumMessageProcessorType type) {
  ItemMap::const_iterator found = m_ProcessorContainerItemMap.find(type);
  return found == m_ProcessorContainerItemMap.end() ? NULL : found->second;
}

CProcessorContainerItem* CProcessorContainer::GetOrCreateProcessorContainerItem(_EnumMessageProcessorType type,
                                                                                long& result) {
  result = 0;
  CProcessorContainerItem* item = GetProcessorContainerItem(type);
  if (item != NULL) return item;
  item = new (std::nothrow) CProcessorContainerItem();
  if (item == NULL) {
    result = FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_CREATED;
    return NULL;
  }
  try {
    m_ProcessorContainerItemMap.insert(std::make_pair(type, item));
  } catch (...) {
  }
  if (GetProcessorContainerItem(type) != item) {
    delete item;
    result = FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND;
    return NULL;
  }
  return item;
}

int CProcessorContainer::CreateProcessors(_EnumMessageProcessorType type, int channels, int channelsPerProcessor,
                                          ALogger* logger, AApplication* application) {
  if (channels <= 0 || channelsPerProcessor <= 0) return 0;
  long result = 0;
  CProcessorContainerItem* item = GetOrCreateProcessorContainerItem(type, result);
  if (item == NULL) return static_cast<int>(result);
  return item->CreateProcessors(type, channels, channelsPerProcessor, logger, application);
}

CMessageProcessor* CProcessorContainer::GetAvailableProcessor(_EnumMessageProcessorType type) {
  CProcessorContainerItem* item = GetProcessorContainerItem(type);
  return item == NULL ? NULL : item->GetAvailableProcessor();
}

CMessageProcessor* CProcessorContainer::GetProcessor(_EnumMessageProcessorType type, int index) {
  CProcessorContainerItem* item = GetProcessorContainerItem(type);
  return item == NULL ? NULL : item->GetProcessor(type, index);
}

long CProcessorContainer::InsertProcessor(_EnumMessageProcessorType type, CMessageProcessor* processor) {
  if (processor == NULL) return FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND;
  long result = 0;
  CProcessorContainerItem* item = GetOrCreateProcessorContainerItem(type, result);
  if (item == NULL) return result;
  return item->InsertProcessor(processor);
}

long CProcessorContainer::RemoveProcessor(_EnumMessageProcessorType type, CMessageProcessor* processor) {
  CProcessorContainerItem* item = GetProcessorContainerItem(type);
  return item == NULL ? FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND : item->RemoveProcessor(processor);
}

long CProcessorContainer::StartProcessors(_EnumMessageProcessorType type) {
  CProcessorContainerItem* item = GetProcessorContainerItem(type);
  return item == NULL ? FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND : item->StartProcessors();
}

long CProcessorContainer::StopProcessors(_EnumMessageProcessorType type) {
  CProcessorContainerItem* item = GetProcessorContainerItem(type);
  return item == NULL ? FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND : item->StopProcessors();
}

int CProcessorContainer::ReleaseProcessors(_EnumMessageProcessorType type) {
  ItemMap::iterator found = m_ProcessorContainerItemMap.find(type);
  if (found == m_ProcessorContainerItemMap.end()) return 0;
  CProcessorContainerItem* item = found->second;
  m_ProcessorContainerItemMap.erase(found);
  if (item == NULL) return 0;
  int released = item->ReleaseProcessors();
  delete item;
  return released;
}

long CProcessorContainer::StopProcessorsOfAllProcessorType() {
  for (ItemMap::const_iterator it = m_ProcessorContainerItemMap.begin(); it != m_ProcessorContainerItemMap.end();
       ++it) {
    if (it->second != NULL) it->second->StopProcessors();
  }
  return 0;
}

long CProcessorContainer::ReleaseProcessorsOfAllProcessorType() {
  while (!m_ProcessorContainerItemMap.empty()) ReleaseProcessors(m_ProcessorContainerItemMap.begin()->first);
  return 0;
}

long CProcessorContainer::GetProcessorUsage(ALogger* logger) {
  if (logger == NULL) return FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND;
  for (ItemMap::const_iterator it = m_ProcessorContainerItemMap.begin(); it != m_ProcessorContainerItemMap.end();
       ++it) {
    logger->LogMessage(kLogProcessorType, LOG_LEVEL_INFO, "Processor %s\r\n",
                       CProcessorConfigurationItem::GetProcessorTypeString(it->first).c_str());
    if (it->second != NULL) {
      it->second->GetProcessorUsage(logger);
      logger->LogMessage(kLogProcessorTypeEnd, LOG_LEVEL_INFO, "\r\n");
    }
  }
  return 0;
}

}  // namespace CoreFW
