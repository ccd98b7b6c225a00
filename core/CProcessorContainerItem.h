#pragma once

#include <map>
#include <string>
#include <vector>

#include "CProcessorConfigurationItem.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AApplication;
class ALogger;
class ASyncronizationClass;
class CMessageProcessor;

/// The named message processors of one processor type, by resource name in
/// byte-wise order (MAIN_10 comes before MAIN_2). The processors belong to
/// the processor registry, not to the item.
///
/// The item's lock guards the picking operations (GetAvailableProcessor,
/// GetProcessor, InsertProcessor, RemoveProcessor, GetProcessorUsage), which
/// may run on any thread while the set is in use. Creating, starting,
/// stopping and releasing are meant for the one thread that sets the set up
/// and tears it down; they hold the lock only while they read or change the
/// map, never while they call a processor.
class ORBELIN_API CProcessorContainerItem {
 public:
  typedef std::map<std::string, CMessageProcessor*> ProcessorMap;

  CProcessorContainerItem();
  /// Releases the processors, then the lock.
  virtual ~CProcessorContainerItem();

  CProcessorContainerItem(const CProcessorContainerItem&) = delete;
  CProcessorContainerItem& operator=(const CProcessorContainerItem&) = delete;

  /// The processor with the fewest messages ever queued; the first in name
  /// order on equal counts. NULL when the item has none.
  CMessageProcessor* GetAvailableProcessor();
  /// The processor named prefix + index; NULL when absent or the type has no
  /// prefix.
  CMessageProcessor* GetProcessor(_EnumMessageProcessorType type, int index);
  /// Lists the processor under its resource name; a name already listed
  /// keeps its processor. 0, or FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND for
  /// a NULL processor.
  long InsertProcessor(CMessageProcessor* processor);
  /// Drops the entry of the processor's resource name, if any; 0, or
  /// FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND for a NULL processor.
  long RemoveProcessor(CMessageProcessor* processor);
  /// Finds or makes the named processors prefix + 0 .. prefix + n-1, n being
  /// the channels divided by the channels per processor, rounded up; each
  /// gets the logger. They are not started. Returns how many were made or
  /// found; 0 when a count is not positive; FW_ERR_PROCESSOR_TYPE_NOT_FOUND
  /// for a type without prefix.
  int CreateProcessors(_EnumMessageProcessorType type, int channels, int channelsPerProcessor, ALogger* logger,
                       AApplication* application);
  /// Unregisters the application from each processor and deletes it through
  /// the registry; empties the item. Returns how many the registry deleted.
  int ReleaseProcessors();
  /// In name order: registers the processor's application for its start and
  /// stop notifications, then starts it. The first failing start ends the
  /// walk and is returned; 0 otherwise.
  long StartProcessors();
  /// Stops every processor in name order; the first failure, or 0.
  long StopProcessors();
  /// One usage line per processor in name order; 0, or
  /// FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND for a NULL logger.
  long GetProcessorUsage(ALogger* logger);

 private:
  /// The processors in name order, read under the lock.
  std::vector<CMessageProcessor*> Processors();

  ASyncronizationClass* m_pSyncronizationObject;
  ProcessorMap m_ProcessorMap;
};

}  // namespace CoreFW
