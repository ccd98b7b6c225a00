#pragma once

#include "CPoolObject.h"
#include "VantrelExport.h"

namespace CoreFW {
class ALogger;
}

namespace SIPParserFW {

/// The pool operations applied to all 54 pools of the parser library at
/// once, in one fixed order: the message class, the header classes, then the
/// element, URI and parameter classes. Every owner comes before the classes
/// whose objects it owns, so emptying the pools in this order deletes an
/// owner before its parts. No object of the class is made.
class VANTREL_API CPoolSIPParserInformation {
 public:
  CPoolSIPParserInformation(const CPoolSIPParserInformation& other);
  CPoolSIPParserInformation& operator=(const CPoolSIPParserInformation& other);

  /// Clears every pool's logger, then deletes every object the pools made.
  static void ReleaseAllocatedObjects();
  /// One statistics line per pool (allocated, then free count), then "\r\n";
  /// nothing without a logger.
  static void GetObjectPoolSize(CoreFW::ALogger* logger);
  static void ReleasePooledObjects(double percent, CoreFW::ALogger* logger);
  static void SetLogger(CoreFW::ALogger* logger);
  static void ReleaseStaticSyncronizationObject();
  static void SetObjectAllocationType(CoreFW::_EnumObjectAllocationType type);

 protected:
  CPoolSIPParserInformation();
  virtual ~CPoolSIPParserInformation();
};

}  // namespace SIPParserFW
