#include "CProcessorContainerItem.h"

#include <cstddef>
#include <cstdio>
#include <utility>

#include "AApplication.h"
#include "ALogger.h"
#include "CMessageProcessor.h"
#include "CScopeLockSyncronization.h"
#include "CSyncronizationClassFactory.h"
#include "FWErrorCodes.h"
#include "FWLogIDs.h"
#include "FWMessageIDs.h"

namespace CoreFW {

namespace {

const unsigned long kLogProcessorUsage = FW_LOG_PROC_CONTAINER_ITEM_USAGE;

// The notifications an application hears from the processors it owns.
const long kProcessorNotifications[] = {NOTIFY_MESSAGE_PROCESSOR_STARTED, NOTIFY_MESSAGE_PROCESSOR_STOPPED};
const int kProcessorNotificationCount = 2;

// prefix + index, as "%s%ld" in a buffer of 64 characters.
std::string ProcessorName(const std::string& prefix, long index) {
  char name[64];
  std::snprintf(name, sizeof(name), "%s%ld", prefix.c_str(), index);
  return name;
}

}  // namespace

CProcessorContainerItem::CProcessorContainerItem() : m_pSyncronizationObject(NULL), m_ProcessorMap() {
  CSyncronizationClassFactory* factory = CSyncronizationClassFactory::Instance();
  if (factory != NULL) m_pSyncronizationObject = factory->CreateSyncronizationObject(SYNC_FW_CRITICAL_SECTION, "");
}

CProcessorContainerItem::~CProcessorContainerItem() {
  ReleaseProcessors();
  delete m_pSyncronizationObject;
  m_pSyncronizationObject = NULL;
}

std::vector<CMessageProcessor*> CProcessorContainerItem::Processors() {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  std::vector<CMessageProcessor*> processors;
  processors.reserve(m_ProcessorMap.size());
  for (ProcessorMap::const_iterator it = m_ProcessorMap.begin(); it != m_ProcessorMap.end(); ++it) {
    processors.push_back(it->second);
  }
  return processors;
}

CMessageProcessor* CProcessorContainerItem::GetAvailableProcessor() {
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  ProcessorMap::const_iterator it = m_ProcessorMap.begin();
  if (it == m_ProcessorMap.end()) return NULL;
  // The count of messages ever queued, not the current queue length.
  CMessageProcessor* choice = it->second;
  unsigned long fewest = choice->GetNoOfMessageQueued();
  for (++it; it != m_ProcessorMap.end(); ++it) {
    unsigned long queued = it->second->GetNoOfMessageQueued();
    if (queued < fewest) {
      choice = it->second;
      fewest = queued;
    }
  }
  return choice;
}

CMessageProcessor* CProcessorContainerItem::GetProcessor(_EnumMessageProcessorType type, int index) {
  std::string prefix = CProcessorConfigurationItem::GetProcessorTypeString(type);
  if (prefix.empty()) return NULL;
  std::string name = ProcessorName(prefix, index);
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  ProcessorMap::const_iterator found = m_ProcessorMap.find(name);
  return found == m_ProcessorMap.end() ? NULL : found->second;
}

long CProcessorContainerItem::InsertProcessor(CMessageProcessor* processor) {
  if (processor == NULL) return FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  m_ProcessorMap.insert(std::make_pair(processor->GetResourceName(), processor));
  return 0;
}

long CProcessorContainerItem::RemoveProcessor(CMessageProcessor* processor) {
  if (processor == NULL) return FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  m_ProcessorMap.erase(processor->GetResourceName());
  return 0;
}

int CProcessorContainerItem::CreateProcessors(_EnumMessageProcessorType type, int channels, int channelsPerProcessor,
                                              ALogger* logger, AApplication* application) {
  if (channels <= 0 || channelsPerProcessor <= 0) return 0;
  std::string prefix = CProcessorConfigurationItem::GetProcessorTypeString(type);
  if (prefix.empty()) return static_cast<int>(FW_ERR_PROCESSOR_TYPE_NOT_FOUND);

  const long processors = channels / channelsPerProcessor + (channels % channelsPerProcessor != 0 ? 1 : 0);
  int count = 0;
  for (long i = 0; i < processors; ++i) {
    std::string name = ProcessorName(prefix, i);
    // The registry's processor of that name, or a new one (not started).
    CMessageProcessor* processor = CMessageProcessor::Instance(static_cast<unsigned long>(i), name, application);
    if (processor == NULL) continue;
    processor->SetLogger(logger);
    {
      CScopeLockSyncronization guard(m_pSyncronizationObject);
      m_ProcessorMap.insert(std::make_pair(name, processor));
    }
    ++count;
  }
  return count;
}

int CProcessorContainerItem::ReleaseProcessors() {
  std::vector<CMessageProcessor*> processors = Processors();
  {
    CScopeLockSyncronization guard(m_pSyncronizationObject);
    m_ProcessorMap.clear();
  }
  int released = 0;
  for (std::size_t i = 0; i < processors.size(); ++i) {
    CMessageProcessor* processor = processors[i];
    AApplication* application = processor->GetApplication();
    processor->UnregisterObserver(application, NOTIFY_MESSAGE_PROCESSOR_STARTED);
    processor->UnregisterObserver(application, NOTIFY_MESSAGE_PROCESSOR_STOPPED);
    // Copied: the processor and its name are gone once the registry has
    // deleted it.
    std::string name = processor->GetResourceName();
    if (CMessageProcessor::Release(name) == 0) ++released;
  }
  return released;
}

long CProcessorContainerItem::StartProcessors() {
  std::vector<CMessageProcessor*> processors = Processors();
  for (std::size_t i = 0; i < processors.size(); ++i) {
    CMessageProcessor* processor = processors[i];
    // A processor without an application registers a NULL observer, which
    // its notifications report and skip.
    AApplication* application = processor->GetApplication();
    processor->RegisterObserver(application, kProcessorNotifications, kProcessorNotificationCount, application);
    long result = processor->Start();
    if (result != 0) return result;
  }
  return 0;
}

long CProcessorContainerItem::StopProcessors() {
  std::vector<CMessageProcessor*> processors = Processors();
  long first = 0;
  for (std::size_t i = 0; i < processors.size(); ++i) {
    long result = processors[i]->Stop();
    if (first == 0) first = result;
  }
  return first;
}

long CProcessorContainerItem::GetProcessorUsage(ALogger* logger) {
  if (logger == NULL) return FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND;
  CScopeLockSyncronization guard(m_pSyncronizationObject);
  for (ProcessorMap::const_iterator it = m_ProcessorMap.begin(); it != m_ProcessorMap.end(); ++it) {
    CMessageProcessor* processor = it->second;
    double idleSeconds = processor->GetProcessorIdleTimeInSec();
    logger->LogMessage(
        kLogProcessorUsage, LOG_LEVEL_INFO,
        "%s:\t\t PROC_THREAD_ID: 0x%08x\t\t Queued: %ld\t\t Served: %ld\t\tIdle In Sec: %.0f( %.2f hrs ) ",
        processor->GetResourceName().c_str(), static_cast<unsigned int>(processor->GetMessageProcessorThreadID()),
        static_cast<long>(processor->GetNoOfMessageQueued()), static_cast<long>(processor->GetNoOfMessageServed()),
        idleSeconds, idleSeconds / 3600.0);
  }
  return 0;
}

}  // namespace CoreFW
