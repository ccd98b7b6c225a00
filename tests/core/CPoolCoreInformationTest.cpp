// The framework library's pools taken together: their order, statistics,
// trim, the switch of allocation type, release of all, and that every pooled
// class of the library is listed.
#include "CPoolCoreInformation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CLongTypeData.h"
#include "CMessageData.h"
#include "CMessageProcessor.h"
#include "FWLogIDs.h"
#include "support/MessagingHelpers.h"
#include "support/PoolStatistics.h"
#include "support/RecordingLogger.h"

namespace {

using namespace CoreFW;

// The pools and their allocation type are static state shared by the whole program, so what one
// test leaves behind would show up in the next one's counts.
class CorePoolInformationTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Deletes what the pools still record, in use or free, so no test may touch a pooled object
    // after its body ends.
    CPoolCoreInformation::ReleaseAllocatedObjects();
    CPoolCoreInformation::SetObjectAllocationType(OBJECT_ALLOCATION_NEW);
  }
};

// Binds the two-argument helper to this library's namespace prefix; the tests then compare bare
// class names such as CMessage.
std::vector<StatisticsLine> Statistics(const RecordingLogger& logger) { return Statistics(logger, "CoreFW::"); }

TEST_F(CorePoolInformationTest, StatisticsListTheTenPoolsInTheirOrder) {
  RecordingLogger logger;
  CPoolCoreInformation::GetObjectPoolSize(&logger);
  // Ten pool rows plus one closing line, which holds only a line break and which Statistics leaves
  // out.
  ASSERT_EQ(logger.lines.size(), 11u);
  const std::vector<StatisticsLine> lines = Statistics(logger);
  const std::vector<std::pair<const char*, unsigned long>> expected = {
      {"CMessageProcessor", FW_LOG_POOL_SIZE_CMessageProcessor},
      {"CMessage", FW_LOG_POOL_SIZE_CMessage},
      {"CTimerDataItem", FW_LOG_POOL_SIZE_CTimerDataItem},
      {"CMessageData", FW_LOG_POOL_SIZE_CMessageData},
      {"CLoggerMessageData", FW_LOG_POOL_SIZE_CLoggerMessageData},
      {"CLongTypeData", FW_LOG_POOL_SIZE_CLongTypeData},
      {"CDateTimeTypeData", FW_LOG_POOL_SIZE_CDateTimeTypeData},
      {"CUnsignedLongTypeData", FW_LOG_POOL_SIZE_CUnsignedLongTypeData},
      {"CLogger", FW_LOG_POOL_SIZE_CLogger},
      {"CKvSocketData", FW_LOG_POOL_SIZE_CKvSocketData}};
  // Has to stop the test on a mismatch, because the loop indexes expected by the number of lines
  // found.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].name, expected[i].first);
    EXPECT_EQ(lines[i].logID, expected[i].second);
    EXPECT_EQ(lines[i].allocated, 0);
    EXPECT_EQ(lines[i].pooled, 0);
  }
  EXPECT_EQ(logger.lines.back().logID, FW_LOG_POOL_SIZES_END);
  EXPECT_EQ(logger.lines.back().text, "\r\n");
  // A null logger has to be accepted; there is nothing to compare, the call just has to return.
  CPoolCoreInformation::GetObjectPoolSize(NULL);
}

TEST_F(CorePoolInformationTest, PooledMessageDataShowsAllocatedAndFree) {
  // Must come before GetAvailable: an object made under plain allocation leaves no record, and its
  // row would stay at 0 and 0.
  CPoolCoreInformation::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  CMessageData* data = CMessageData::GetAvailable("abc", 3, 0);
  ASSERT_NE(data, nullptr);
  data->Release();
  RecordingLogger logger;
  CPoolCoreInformation::GetObjectPoolSize(&logger);
  for (const StatisticsLine& line : Statistics(logger)) {
    // Allocated counts free objects as well as those in use, so one object taken and given back
    // reads 1 allocated and 1 pooled, not 0 and 1.
    const int expected = line.name == "CMessageData" ? 1 : 0;
    EXPECT_EQ(line.allocated, expected) << line.name;
    EXPECT_EQ(line.pooled, expected) << line.name;
  }
}

TEST_F(CorePoolInformationTest, TrimLeavesTheMessageProcessorPoolAlone) {
  CPoolCoreInformation::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  CLongTypeData* value = CLongTypeData::GetAvailable();
  ASSERT_NE(value, nullptr);
  value->Release();
  RecordingLogger logger;
  // At zero percent a single free object is enough for a trim, so the one CLongTypeData has to go.
  CPoolCoreInformation::ReleasePooledObjects(0, &logger);
  // Each trimmed pool logs an IN and an OUT line; ten pools less the processor pool make 9, hence
  // 18 lines.
  ASSERT_EQ(logger.lines.size(), 2u * 9u);
  for (const RecordingLogger::Line& line : logger.lines)
    EXPECT_EQ(line.text.find("CMessageProcessor>"), std::string::npos) << line.text;
  // With the processor pool left out, the trim starts at CMessage, the second row of the
  // statistics.
  EXPECT_NE(logger.lines.front().text.find("CPoolObject<CoreFW::CMessage>::ReleasePooledObjects():IN"),
            std::string::npos)
      << logger.lines.front().text;
  EXPECT_EQ(CPoolObject<CLongTypeData>::GetObjectAllocatedSize(), 0);
}

TEST_F(CorePoolInformationTest, SwitchingBackToPlainAllocationDeletesEachObjectOnce) {
  CPoolCoreInformation::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  // One object is free and two are still in use when the allocation type changes, so both ways out
  // of the pool are covered.
  CMessageData* free = CMessageData::GetAvailable("free", 4, 0);
  CMessageData* held = CMessageData::GetAvailable("held", 4, 0);
  CLongTypeData* value = CLongTypeData::GetAvailable();
  free->Release();
  CPoolCoreInformation::SetObjectAllocationType(OBJECT_ALLOCATION_NEW);
  held->Release();  // made by the pool: leaves its map and is deleted
  value->Release();
  CPoolCoreInformation::ReleaseAllocatedObjects();  // the free one, once
  RecordingLogger logger;
  CPoolCoreInformation::GetObjectPoolSize(&logger);
  for (const StatisticsLine& line : Statistics(logger)) {
    EXPECT_EQ(line.allocated, 0) << line.name;
    EXPECT_EQ(line.pooled, 0) << line.name;
  }
}

// With the core's pools switched on, a processor from the pool serves one
// message besides its start event, and a given-back one is taken again.
TEST_F(CorePoolInformationTest, PooledProcessorsServeOneMessageAndAreReused) {
  CPoolCoreInformation::SetObjectAllocationType(OBJECT_ALLOCATION_POOL);
  RecordingHandler handler;
  CMessageProcessor* first = CMessageProcessor::GetAvailable(5, "pooled", nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsPooled());
  handler.SetMessageProcessor(first);
  ASSERT_EQ(handler.PostMsg(MakeMessage(1, &handler, "one")), 0);
  // Release drops messages that are still queued, so without this wait the first message might
  // never run.
  ASSERT_TRUE(handler.WaitForCount(1));
  first->Release();
  // The processor pool lives inside the library: read it from the statistics.
  RecordingLogger logger;
  CPoolCoreInformation::GetObjectPoolSize(&logger);
  // The processor pool is the first row of the statistics, so front() picks it. It has to be read
  // before the next GetAvailable, which takes the free processor and would bring pooled down to 0.
  const StatisticsLine processors = Statistics(logger).front();
  EXPECT_EQ(processors.name, "CMessageProcessor");
  EXPECT_EQ(processors.allocated, 1);
  EXPECT_EQ(processors.pooled, 1);
  CMessageProcessor* second = CMessageProcessor::GetAvailable(6, "again", nullptr, nullptr);
  // The handler still points at the first processor, so the posts below are only valid if the
  // second is the same object.
  ASSERT_EQ(second, first);  // the free one, reused
  ASSERT_EQ(handler.PostMsg(MakeMessage(2, &handler, "two")), 0);
  // The handler's count runs on over both uses: message one, then message two.
  ASSERT_TRUE(handler.WaitForCount(2));
  second->Release();
  EXPECT_TRUE(CountingData::WaitForLive(0));
}

// A pooled class of the library without its row fails here.
TEST_F(CorePoolInformationTest, EveryPooledClassOfTheLibraryHasItsRow) {
  std::set<std::string> pooled;
  // A class counts as pooled when its header befriends the pool template or uses one of the two
  // macros. A new way of declaring one needs its marker here.
  const std::vector<std::string> markers = {"friend class CPoolObject<", "friend class CoreFW::CPoolObject<",
                                            "ORBELIN_POOLED_CLASS(", "ORBELIN_POOLED_CLASS_NAMED("};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ORBELIN_SOURCE_DIR)) {
    // In the header of the macros a marker would be followed by a macro parameter, not by a class
    // name.
    if (entry.path().extension() != ".h" || entry.path().filename() == "PooledClassMacros.h") continue;
    std::ifstream file(entry.path());
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    for (const std::string& marker : markers) {
      for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::size_t start = at + marker.size();
        // The name ends at the first closing bracket or comma: "ORBELIN_POOLED_CLASS(Item, Base)"
        // gives Item, and "friend class CPoolObject<CMessage>" gives CMessage.
        const std::size_t end = text.find_first_of(">,)", start);
        pooled.insert(text.substr(start, end - start));
      }
    }
  }
  RecordingLogger logger;
  CPoolCoreInformation::GetObjectPoolSize(&logger);
  std::set<std::string> listed;
  // The insert fails on a name already present, so a pool listed twice is caught here; comparing
  // the sets alone would hide it.
  for (const StatisticsLine& line : Statistics(logger)) EXPECT_TRUE(listed.insert(line.name).second) << line.name;
  // Keeps a scan that finds no headers from going unnoticed. Adding a pooled class means raising
  // this number and extending the expected rows and line counts in the tests above.
  EXPECT_EQ(pooled.size(), 10u);
  EXPECT_EQ(listed, pooled);
}

}  // namespace
