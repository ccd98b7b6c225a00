// Allocation failures inside the logger, made by replacing the nothrow
// allocation functions of this program (which the library's calls reach).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "CLogger.h"
#include "CLoggerMessageData.h"
#include "FWErrorCodes.h"

namespace {

// The size of the single object or array whose next allocations fail.
std::atomic<std::size_t> g_failObjectSize{0};
std::atomic<bool> g_failArrays{false};

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (size == g_failObjectSize.load()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (g_failArrays.load()) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// The plain forms share the same heap, so memory from either is freed by either.
void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(CLoggerAllocationTest, FailuresFreeWhatWasMadeAndReportTheirCodes) {
  char pattern[] = "/tmp/loggeralloctestXXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string folder = std::string(pattern) + "/";
  CoreFW::CLogger* logger = CoreFW::CLogger::Instance("Alloc", nullptr);
  ASSERT_NE(logger, nullptr);
  logger->SetLogFolderPath(folder);
  ASSERT_EQ(logger->Start(), 0);

  // No entry: the text made for it is freed (the leak checker sees it).
  g_failObjectSize = sizeof(CoreFW::CLoggerMessageData);
  EXPECT_EQ(logger->LogMessage(1, CoreFW::LOG_LEVEL_ERR, "no entry %d", 1),
            CoreFW::FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT);
  g_failObjectSize = 0;

  g_failArrays = true;
  EXPECT_EQ(logger->LogMessage(1, CoreFW::LOG_LEVEL_ERR, "no text"), CoreFW::FW_ERR_LOGGER_LOG_BUFFER_NOT_CREATED);
  g_failArrays = false;

  // The logger goes on as before.
  EXPECT_EQ(logger->LogMessage(1, CoreFW::LOG_LEVEL_ERR, "written"), 0);
  std::string path = logger->GetLogFilePath();
  EXPECT_EQ(CoreFW::CLogger::Release("Alloc"), 0);
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  std::filesystem::remove_all(pattern);
}

}  // namespace
