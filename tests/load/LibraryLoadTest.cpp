// The libraries load and unload cleanly at run time: the attach makes the
// factory's lock before the static initialisers ask for locks, the detach
// frees the process-wide locks before the static destructors run, on the
// last dlclose and at process exit alike, and the last dlclose takes the
// library out of the process. This program links neither library; it opens
// them itself.
//
// What runs at unload or exit is registered with __cxa_atexit. The program
// defines that function itself (and exports it, so the libraries bind to it)
// and passes every registration through a watcher, which notes, before each
// of the framework's static maps is destroyed, whether its process-wide locks
// had been freed by then.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// The framework's static maps, destroyed by its static destructors.
const char* const kMaps[] = {
    "_ZN6CoreFW7CLogger23m_LoggerResourceNameMapB5cxx11E",
    "_ZN6CoreFW17CMessageProcessor33m_MessageProcessorResourceNameMapB5cxx11E",
    "_ZN6CoreFW19CProcessorContainer27m_ProcessorContainerItemMapE",
    "_ZN6CoreFW22CKvCoreErrorDefinition20m_ErrorDefinitionMapB5cxx11E",
    "_ZN6CoreFW24CKvCoreMessageDefinition22m_MessageDefinitionMapB5cxx11E",
    "_ZN6CoreFW11CPoolObjectINS_7CLoggerEE20m_ObjectAllocatedMapE",
    "_ZN6CoreFW11CPoolObjectINS_13CLongTypeDataEE20m_ObjectAllocatedMapE",
    "_ZN6CoreFW11CPoolObjectINS_13CKvSocketDataEE20m_ObjectAllocatedMapE",
    "_ZN6CoreFW11CPoolObjectINS_14CTimerDataItemEE20m_ObjectAllocatedMapE",
    "_ZN6CoreFW11CPoolObjectINS_17CDateTimeTypeDataEE20m_ObjectAllocatedMapE",
    "_ZN6CoreFW11CPoolObjectINS_21CUnsignedLongTypeDataEE20m_ObjectAllocatedMapE",
};
// The process-wide locks the detach frees (each pointer is NULL afterwards).
const char* const kLocks[] = {
    "_ZN6CoreFW7CLogger28m_pSingletonLoggerSyncObjectE",
    "_ZN6CoreFW17CMessageProcessor38m_pSingletonMessageProcessorSyncObjectE",
    "_ZN6CoreFW19CProcessorContainer31m_pProcessorContainerSyncObjectE",
    "_ZN6CoreFW13CRegistration34m_pSingletonRegistrationSyncObjectE",
    "_ZN6CoreFW27CSyncronizationClassFactory32m_pSingletonSyncronizationObjectE",
    "_ZN6CoreFW11CPoolObjectINS_7CLoggerEE27m_pObjectPoolSyncronizationE",
    "_ZN6CoreFW11CPoolObjectINS_13CLongTypeDataEE27m_pObjectPoolSyncronizationE",
    "_ZN6CoreFW11CPoolObjectINS_13CKvSocketDataEE27m_pObjectPoolSyncronizationE",
    "_ZN6CoreFW11CPoolObjectINS_14CTimerDataItemEE27m_pObjectPoolSyncronizationE",
    "_ZN6CoreFW11CPoolObjectINS_17CDateTimeTypeDataEE27m_pObjectPoolSyncronizationE",
    "_ZN6CoreFW11CPoolObjectINS_21CUnsignedLongTypeDataEE27m_pObjectPoolSyncronizationE",
};
const int kMapCount = sizeof(kMaps) / sizeof(kMaps[0]);
const int kLockCount = sizeof(kLocks) / sizeof(kLocks[0]);

// One registration, run through RunWatched. Fixed storage: the watcher runs
// while the process exits. A slot is used again once its registration ran
// (at an unload), so loading many times never runs out of them.
struct Registration {
  void (*function)(void*);
  void* argument;
  std::atomic<bool> used;
};
const unsigned kMostRegistrations = 1 << 16;
Registration g_registrations[kMostRegistrations];
std::atomic<unsigned> g_nextRegistration(0);

// The loaded framework's maps and locks; none while nothing is watched.
void* g_maps[kMapCount];
void* const* g_locks[kLockCount];
std::atomic<bool> g_watching(false);
// Maps destroyed since the watch began, and those destroyed while a lock
// was still held.
std::atomic<int> g_mapsDestroyed(0);
std::atomic<int> g_mapsDestroyedBeforeTheLocks(0);

bool AllLocksFreed() {
  for (void* const* lock : g_locks) {
    if (*lock != nullptr) return false;
  }
  return true;
}

void RunWatched(void* registration) {
  Registration* r = static_cast<Registration*>(registration);
  void (*function)(void*) = r->function;
  void* argument = r->argument;
  r->used = false;
  if (g_watching.load()) {
    for (void* map : g_maps) {
      if (argument != map) continue;
      ++g_mapsDestroyed;
      if (!AllLocksFreed()) ++g_mapsDestroyedBeforeTheLocks;
    }
  }
  function(argument);
}

// Finds the framework's maps and locks through `library` (the framework or
// a library that depends on it) and starts watching them.
void Watch(void* library) {
  for (int i = 0; i < kMapCount; ++i) {
    g_maps[i] = dlsym(library, kMaps[i]);
    ASSERT_NE(g_maps[i], nullptr) << kMaps[i];
  }
  for (int i = 0; i < kLockCount; ++i) {
    g_locks[i] = static_cast<void* const*>(dlsym(library, kLocks[i]));
    ASSERT_NE(g_locks[i], nullptr) << kLocks[i];
  }
  g_mapsDestroyed = 0;
  g_mapsDestroyedBeforeTheLocks = 0;
  g_watching = true;
}

// Whether a file of the process's loaded objects is the file at `path`.
bool IsLoaded(const char* path) {
  struct Search {
    struct stat wanted;
    bool found;
  } search;
  search.found = false;
  if (stat(path, &search.wanted) != 0) return false;
  dl_iterate_phdr(
      [](struct dl_phdr_info* info, size_t, void* data) {
        Search* s = static_cast<Search*>(data);
        struct stat seen;
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0' && stat(info->dlpi_name, &seen) == 0 &&
            seen.st_dev == s->wanted.st_dev && seen.st_ino == s->wanted.st_ino) {
          s->found = true;
        }
        return s->found ? 1 : 0;
      },
      &search);
  return search.found;
}

// What the application frees before it unloads the libraries, as a program
// that loads and unloads them must (the detach leaves these to it): the
// parser's pool locks, when the parser library is loaded, and the lock
// factory. Without it each unload leaks them.
void FreeWhatTheApplicationOwns(void* library) {
  typedef void (*Call)();
  Call parserLocks = reinterpret_cast<Call>(
      dlsym(library, "_ZN11SIPParserFW25CPoolSIPParserInformation33ReleaseStaticSyncronizationObjectEv"));
  if (parserLocks != nullptr) parserLocks();
  dlerror();  // the framework alone has no parser symbol
  Call factory = reinterpret_cast<Call>(dlsym(library, "_ZN6CoreFW27CSyncronizationClassFactory7ReleaseEv"));
  ASSERT_NE(factory, nullptr) << dlerror();
  factory();
}

// Unloads `library`, loaded once, and checks that the framework went with
// it after freeing its locks.
void UnloadAndCheck(void* library) {
  FreeWhatTheApplicationOwns(library);
  EXPECT_EQ(dlclose(library), 0) << dlerror();
  g_watching = false;
  EXPECT_FALSE(IsLoaded(VANTREL_LIBRARY)) << "the parser library stays loaded";
  EXPECT_FALSE(IsLoaded(ORBELIN_LIBRARY)) << "the framework library stays loaded";
  EXPECT_EQ(g_mapsDestroyed.load(), kMapCount) << "the framework's static destructors ran";
  EXPECT_EQ(g_mapsDestroyedBeforeTheLocks.load(), 0) << "maps destroyed while the locks were held";
}

TEST(LibraryLoadTest, ParserLibraryLoadsAndUnloadsTwice) {
  ASSERT_FALSE(IsLoaded(ORBELIN_LIBRARY));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    void* library = dlopen(VANTREL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_TRUE(IsLoaded(ORBELIN_LIBRARY)) << "loaded with the parser library";
    // A symbol of each library answers.
    EXPECT_NE(dlsym(library, "_ZN11SIPParserFW25CPoolSIPParserInformation17GetObjectPoolSizeEPN6CoreFW7ALoggerE"),
              nullptr);
    Watch(library);
    UnloadAndCheck(library);
  }
}

TEST(LibraryLoadTest, FrameworkLibraryLoadsAndUnloads) {
  ASSERT_FALSE(IsLoaded(ORBELIN_LIBRARY));
  void* library = dlopen(ORBELIN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_NE(dlsym(library, "_ZN6CoreFW20CPoolCoreInformation17GetObjectPoolSizeEPNS_7ALoggerE"), nullptr);
  Watch(library);
  UnloadAndCheck(library);
}

// A library that unloads gives back what the loader set aside for it: the
// static thread storage is small and fixed, and a program that loads the
// libraries again and again must still be able to load them.
TEST(LibraryLoadTest, LibrariesLoadAgainAfterManyUnloads) {
  const int kRounds = 50;  // the static thread storage ran out after about twenty
  const char* const libraries[] = {VANTREL_LIBRARY, ORBELIN_LIBRARY};
  for (int round = 0; round < kRounds; ++round) {
    for (const char* path : libraries) {
      void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
      ASSERT_NE(library, nullptr) << "round " << round << ": " << dlerror();
      FreeWhatTheApplicationOwns(library);
      ASSERT_EQ(dlclose(library), 0) << dlerror();
    }
  }
  EXPECT_FALSE(IsLoaded(VANTREL_LIBRARY));
  EXPECT_FALSE(IsLoaded(ORBELIN_LIBRARY));
}

// Registered before the library is loaded, so it runs after everything the
// library registers: the verdict on the exit, as the exit code.
void JudgeTheExit() {
  const int destroyed = g_mapsDestroyed.load();
  const int early = g_mapsDestroyedBeforeTheLocks.load();
  if (destroyed == kMapCount && early == 0) _exit(0);
  std::fprintf(stderr, "maps destroyed: %d of %d, %d of them while the locks were held\n", destroyed, kMapCount, early);
  _exit(1);
}

void LoadAndExit() {
  std::atexit(JudgeTheExit);
  void* library = dlopen(ORBELIN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) _exit(2);
  Watch(library);
  std::exit(0);
}

TEST(LibraryLoadTest, AtExitTheLocksAreFreedBeforeTheStaticDestructors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LoadAndExit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

// Every registration of the process comes here and runs through the watcher.
int __cxxabiv1::__cxa_atexit(void (*function)(void*), void* argument, void* dso) noexcept {
  typedef int (*Register)(void (*)(void*), void*, void*);
  static Register next = reinterpret_cast<Register>(dlsym(RTLD_NEXT, "__cxa_atexit"));
  for (unsigned tries = 0; tries < kMostRegistrations; ++tries) {
    Registration& r = g_registrations[g_nextRegistration++ % kMostRegistrations];
    bool used = false;
    if (!r.used.compare_exchange_strong(used, true)) continue;
    r.function = function;
    r.argument = argument;
    return next(RunWatched, &r, dso);
  }
  return next(function, argument, dso);
}
