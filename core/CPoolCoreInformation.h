#pragma once

#include "CPoolObject.h"
#include "OrbelinExport.h"

namespace CoreFW {

class ALogger;

/// The pool operations applied to the framework library's ten pools at
/// once, in one fixed order: message processors, messages, timer items,
/// message data, log entries, the three typed payloads, loggers, socket
/// data. No object of the class is made.
class ORBELIN_API CPoolCoreInformation {
 public:
  CPoolCoreInformation(const CPoolCoreInformation& other);
  CPoolCoreInformation& operator=(const CPoolCoreInformation& other);

  /// Deletes every object the pools made, in use or not.
  static void ReleaseAllocatedObjects();
  /// One statistics line per pool (allocated, then free count), then "\r\n";
  /// nothing without a logger.
  static void GetObjectPoolSize(ALogger* logger);
  /// Trims every pool but the message processors'.
  static void ReleasePooledObjects(double percent, ALogger* logger);
  static void SetLogger(ALogger* logger);
  static void ReleaseStaticSyncronizationObject();
  static void SetObjectAllocationType(_EnumObjectAllocationType type);

 protected:
  CPoolCoreInformation();
  virtual ~CPoolCoreInformation();
};

}  // namespace CoreFW
