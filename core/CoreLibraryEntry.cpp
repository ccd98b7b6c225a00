#include "CoreLibraryEntry.h"

#include "CLogger.h"
#include "CMessageProcessor.h"
#include "CPoolCoreInformation.h"
#include "CProcessorContainer.h"
#include "CRegistration.h"
#include "CSyncronizationClassFactory.h"

namespace CoreFW {

bool CoreLibraryEntry(void*, _EnumLibraryEntryReason reason, void*) {
  switch (reason) {
    case LIBRARY_PROCESS_ATTACH:
      CSyncronizationClassFactory::CreateSyncronizationObject();
      return true;
    case LIBRARY_PROCESS_DETACH:
      CPoolCoreInformation::ReleaseStaticSyncronizationObject();
      CRegistration::ReleaseStaticSyncronizationObject();
      CMessageProcessor::ReleaseStaticSyncronizationObject();
      CLogger::ReleaseStaticSyncronizationObject();
      CSyncronizationClassFactory::ReleaseSyncronizationObject();
      CProcessorContainer::ReleaseStaticSyncronizationObject();
      return true;
    default:
      return true;
  }
}

namespace {

// ELF stands in for the platform's entry point. The attach runs first of
// all constructors of the library (its priority); the detach has no
// priority, so at unload it runs before the static destructors, which the
// runtime registered as it constructed them.
__attribute__((constructor(101))) void OrbelinLibraryAttach() { CoreLibraryEntry(NULL, LIBRARY_PROCESS_ATTACH, NULL); }

__attribute__((destructor)) void OrbelinLibraryDetach() { CoreLibraryEntry(NULL, LIBRARY_PROCESS_DETACH, NULL); }

}  // namespace

}  // namespace CoreFW
