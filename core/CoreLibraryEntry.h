#pragma once

// The library's entry routine: what the loader's attach and detach of the
// framework library do, in their fixed order. Internal.

namespace CoreFW {

enum _EnumLibraryEntryReason {
  LIBRARY_PROCESS_DETACH = 0,
  LIBRARY_PROCESS_ATTACH = 1,
  LIBRARY_THREAD_ATTACH = 2,
  LIBRARY_THREAD_DETACH = 3
};

/// Attach makes the factory's own lock, before any static initialiser asks
/// the factory for one; detach frees the process-wide locks (the pools',
/// the registration's, the processor and logger registries', the factory's,
/// the processor container's) before the static destructors run. True to
/// let the load or unload go on.
bool CoreLibraryEntry(void* instance, _EnumLibraryEntryReason reason, void* reserved);

}  // namespace CoreFW
