#include "CoreLibraryEntry.h"

#include <cxxabi.h>

#include "CLogger.h"
#include "CMessageProcessor.h"
#include "CPoolCoreInformation.h"
#include "CProcessorContainer.h"
#include "CRegistration.h"
#include "CSyncronizationClassFactory.h"

// The handle of this library, for the registrations made on its behalf.
extern void* __dso_handle;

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
// all constructors of the library (its priority).
__attribute__((constructor(101))) void OrbelinLibraryAttach() { CoreLibraryEntry(NULL, LIBRARY_PROCESS_ATTACH, NULL); }

bool g_bDetachRegistered = false;

void OrbelinLibraryDetach(void*) { CoreLibraryEntry(NULL, LIBRARY_PROCESS_DETACH, NULL); }

// The static destructors are registered as the static initialisers run, and
// run in the reverse order at the last dlclose and at exit. The detach is
// registered the same way after all of them (this source is the last the
// library is linked from, and constructors without a priority run in link
// order), so it runs before every one of them on both paths.
__attribute__((constructor)) void OrbelinLibraryRegisterDetach() {
  g_bDetachRegistered = __cxxabiv1::__cxa_atexit(OrbelinLibraryDetach, NULL, &__dso_handle) == 0;
}

// Only when the registration failed: the detach then runs at unload, after
// the static destructors at exit.
__attribute__((destructor)) void OrbelinLibraryDetachUnregistered() {
  if (!g_bDetachRegistered) OrbelinLibraryDetach(NULL);
}

}  // namespace

}  // namespace CoreFW
