#pragma once

#include <map>

#include "CProcessorConfigurationItem.h"
#include "OrbelinExport.h"

namespace CoreFW {

class AApplication;
class ALogger;
class ASyncronizationClass;
class CMessageProcessor;
class CProcessorContainerItem;

/// Per processor type a set of named message processors that share the
/// type's work: made for a number of channels at a number of channels per
/// processor, named prefix + index (MAIN_0, MAIN_1, ...), started and stopped
/// together, handed out least used first.
///
/// Static only, over one map of items in ascending type order that owns the
/// items. The map is set up and torn down by one thread (the application's
/// start-up and shut-down) and is used without a lock; each item guards its
/// own processors for the threads that pick them.
class ORBELIN_API CProcessorContainer {
 public:
  typedef std::map<_EnumMessageProcessorType, CProcessorContainerItem*> ItemMap;

  /// Finds or makes the type's processors (see
  /// CProcessorContainerItem::CreateProcessors). 0 when a count is not
  /// positive, and then no item is made either;
  /// FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_CREATED or _NOT_FOUND when the type's
  /// item cannot be had; FW_ERR_PROCESSOR_TYPE_NOT_FOUND for a type without
  /// prefix; the codes are given in the int's 32 bits.
  static int CreateProcessors(_EnumMessageProcessorType type, int channels, int channelsPerProcessor, ALogger* logger,
                              AApplication* application);
  /// The type's least used processor; NULL when the type has none.
  static CMessageProcessor* GetAvailableProcessor(_EnumMessageProcessorType type);
  /// The type's processor prefix + index, or NULL.
  static CMessageProcessor* GetProcessor(_EnumMessageProcessorType type, int index);
  /// Lists a processor made elsewhere under the type. 0,
  /// FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_CREATED or _NOT_FOUND; a NULL
  /// processor is refused with _NOT_FOUND and makes no item.
  static long InsertProcessor(_EnumMessageProcessorType type, CMessageProcessor* processor);
  /// 0, or FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND for a type without item
  /// or a NULL processor.
  static long RemoveProcessor(_EnumMessageProcessorType type, CMessageProcessor* processor);
  /// The first failing start or 0; FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND
  /// for a type without item.
  static long StartProcessors(_EnumMessageProcessorType type);
  /// Stops all; the first failing stop or 0;
  /// FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND for a type without item.
  static long StopProcessors(_EnumMessageProcessorType type);
  /// Drops the type's item and deletes its processors; how many were
  /// deleted, 0 for a type without item.
  static int ReleaseProcessors(_EnumMessageProcessorType type);
  /// StopProcessors of every type, in ascending type order; 0.
  static long StopProcessorsOfAllProcessorType();
  /// ReleaseProcessors of every type, in ascending type order; 0.
  static long ReleaseProcessorsOfAllProcessorType();
  /// Per type a heading line, then the item's usage lines and a blank line;
  /// 0, or FW_ERR_PROCESSOR_CONTAINER_ITEM_NOT_FOUND for a NULL logger.
  static long GetProcessorUsage(ALogger* logger);
  static void ReleaseStaticSyncronizationObject();

  CProcessorContainer(const CProcessorContainer&) = delete;
  CProcessorContainer& operator=(const CProcessorContainer&) = delete;

 protected:
  CProcessorContainer();
  /// Stops, then releases the processors of all types.
  virtual ~CProcessorContainer();

 private:
  static CProcessorContainerItem* GetProcessorContainerItem(_EnumMessageProcessorType type);
  /// The type's item, made when missing; NULL with the code in `result`.
  static CProcessorContainerItem* GetOrCreateProcessorContainerItem(_EnumMessageProcessorType type, long& result);
  static ASyncronizationClass* CreateStaticSyncronizationObject();

  static ItemMap m_ProcessorContainerItemMap;
  // Made at load and freed at unload; no operation takes it.
  static ASyncronizationClass* m_pProcessorContainerSyncObject;
};

}  // namespace CoreFW
