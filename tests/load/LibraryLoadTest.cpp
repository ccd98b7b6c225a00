// The libraries load and unload cleanly at run time: the attach makes the
// factory's lock before the static initialisers ask for locks, the detach
// frees the process-wide locks before the static destructors run. This
// program links neither library; it opens them itself.
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(LibraryLoadTest, ParserLibraryLoadsAndUnloadsTwice) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    void* library = dlopen(VANTREL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    // A symbol of each library answers.
    EXPECT_NE(dlsym(library, "_ZN11SIPParserFW25CPoolSIPParserInformation17GetObjectPoolSizeEPN6CoreFW7ALoggerE"),
              nullptr);
    EXPECT_EQ(dlclose(library), 0) << dlerror();
  }
}

TEST(LibraryLoadTest, FrameworkLibraryLoadsAndUnloads) {
  void* library = dlopen(ORBELIN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_NE(dlsym(library, "_ZN6CoreFW20CPoolCoreInformation17GetObjectPoolSizeEPNS_7ALoggerE"), nullptr);
  EXPECT_EQ(dlclose(library), 0) << dlerror();
}

}  // namespace
