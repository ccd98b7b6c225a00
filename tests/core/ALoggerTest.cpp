/*
 * Checks the filtering, notification switches, size arithmetic and pending list of the logger base
 * class. FilterLogger makes the base's inherited members callable, while its recording base keeps
 * the lines that the logger writes about itself. Each test builds its own logger, but the field
 * delimiter is shared by all loggers, so a test that changes it has to put it back. The expected
 * sizes assume the one-character delimiter "^".
 */
#include "ALogger.h"

#include <gtest/gtest.h>

#include "CLogConfiguration.h"
#include "CLoggerMessageData.h"
#include "FWErrorCodes.h"
#include "support/RecordingLogger.h"
#include "support/TestApplication.h"

namespace {

using CoreFW::_EnumLogLevelType;

// The filters of the interface, reached through a recording logger.
class FilterLogger : public RecordingLogger {
 public:
  using ALogger::FindOtherLogParametersFieldSize;
  using ALogger::GetPendingSize;
  using ALogger::InsertLoggerMessageDataInList;
  using ALogger::IsAllowLogging;
  using ALogger::IsAllowPrintingOnConsole;
  using ALogger::IsNotifyLog;
  using ALogger::ReleaseParameters;
};

// Lets loops and tables count levels as plain integers.
_EnumLogLevelType Level(int level) { return static_cast<_EnumLogLevelType>(level); }

// Both filters are given the same value, so one table checks logging and console printing alike.
TEST(ALoggerTest, LevelFilterAndOnScreenFilter) {
  struct FilterCase {
    int filter;
    // Indexed by the entry's level: with filter 3, "0110000" lets levels 1 and 2 pass and nothing
    // else.
    const char* passes;  // per entry level 0..6, '1' when it passes
  };
  // Filters 1 and 2 each pass just their own level and 3 passes both. 4 passes everything but
  // level 5, and from 5 on everything passes.
  const FilterCase cases[] = {
      {0, "0000000"}, {1, "0100000"}, {2, "0010000"}, {3, "0110000"},
      {4, "1111101"}, {5, "1111111"}, {7, "1111111"}, {9, "1111111"},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.filter);
    FilterLogger logger;
    logger.SetLogLevelType(Level(c.filter));
    logger.SetLogLevelShownOnScreen(Level(c.filter));
    for (int level = 0; level <= 6; ++level) {
      EXPECT_EQ(logger.IsAllowLogging(1, Level(level)), c.passes[level] == '1') << level;
      EXPECT_EQ(logger.IsAllowPrintingOnConsole(1, Level(level)), c.passes[level] == '1') << level;
    }
  }
}

TEST(ALoggerTest, ConfigurationOnlyAtTheInformationLevel) {
  CoreFW::CLogConfiguration config;
  // The item for ID 0x10 carries 3, the sub-level from which its entries are let through: 2 is
  // refused below and 3 is accepted.
  config.AddLogConfigurationItem(0x10, new CoreFW::CLogConfigurationItem(0x10, "", 3, ""));
  FilterLogger logger;
  logger.SetLogConfiguration(&config);
  logger.SetLogSubLevelType(2);
  EXPECT_FALSE(logger.IsAllowLogging(0x10, CoreFW::LOG_LEVEL_ERR));
  logger.SetLogSubLevelType(3);
  EXPECT_TRUE(logger.IsAllowLogging(0x10, CoreFW::LOG_LEVEL_ERR));
  logger.SetLogLevelType(CoreFW::LOG_LEVEL_STEP);
  logger.SetLogSubLevelType(0);
  // Sub-level 0 would fail against the item's 3, so passing here shows that the item was not
  // consulted.
  EXPECT_TRUE(logger.IsAllowLogging(0x10, CoreFW::LOG_LEVEL_ERR)) << "below 5 the configuration is not asked";
  EXPECT_TRUE(logger.lines.empty());

  logger.SetLogLevelType(CoreFW::LOG_LEVEL_INFO);
  // The sub-level is still 0 here. An ID without an item passes regardless, and the gap is
  // reported in the log instead.
  EXPECT_TRUE(logger.IsAllowLogging(0x11, CoreFW::LOG_LEVEL_INFO));
  EXPECT_TRUE(logger.IsAllowLogging(0, CoreFW::LOG_LEVEL_INFO));
  ASSERT_EQ(logger.lines.size(), 1u) << "one complaint, none for ID 0";
  // The complaint is itself logged under ID 0, the ID for which a missing item raises no
  // complaint.
  EXPECT_EQ(logger.lines[0].logID, 0u);
  EXPECT_EQ(logger.lines[0].level, CoreFW::LOG_LEVEL_ERR);
  EXPECT_EQ(logger.lines[0].text,
            "ALogger::IsAllowLogging:ERR\t The LogID : 0x00000011 \tnot found in Log Configuration File");
}

TEST(ALoggerTest, SwitchesNotificationsAndLineOverhead) {
  FilterLogger logger;
  EXPECT_TRUE(logger.GetDateTimeLogging() && logger.GetThreadIDLogging() && logger.GetLogLevelTypeLogging() &&
              logger.GetApplicationNameLogging() && logger.GetLogIDLogging());
  // "^": 50 for both times, 8 thread, 8 level, 12 log ID, 2 line end; no application.
  EXPECT_EQ(logger.FindOtherLogParametersFieldSize(), 80);
  TestApplication application("App");
  logger.SetApplication(&application);
  // "App" adds 5 to the 80: its three characters and two more for the column.
  EXPECT_EQ(logger.FindOtherLogParametersFieldSize(), 85) << "the application's name and its column";
  // The application is declared after the logger and destroyed first, so the logger must not keep
  // the pointer.
  logger.SetApplication(nullptr);
  // By default levels 1, 2, 4 and 5 notify, while 0, 3 and 6 do not.
  const int notified[] = {0, 1, 1, 0, 1, 1, 0};
  for (int level = 0; level <= 6; ++level) EXPECT_EQ(logger.IsNotifyLog(Level(level)), notified[level] == 1) << level;
  logger.SetNotifyErrorLog(false);
  logger.SetNotifyWarningLog(false);
  logger.SetNotifyStepLog(false);
  logger.SetNotifyInfoLog(false);
  for (int level = 0; level <= 6; ++level) EXPECT_FALSE(logger.IsNotifyLog(Level(level))) << level;

  logger.SetDateTimeLogging(false);
  logger.SetThreadIDLogging(false);
  logger.SetLogLevelTypeLogging(false);
  logger.SetApplicationNameLogging(false);
  logger.SetLogIDLogging(false);
  // With every column off, just the 2 for the line end remain.
  EXPECT_EQ(logger.FindOtherLogParametersFieldSize(), 2);
  CoreFW::ALogger::SetLogFieldDelimiter("<=>");
  logger.SetLogIDLogging(true);
  // The log ID column is 11 plus one delimiter: 12 with "^" as above, 14 with the three characters
  // of "<=>". With the line end that makes 16.
  EXPECT_EQ(logger.FindOtherLogParametersFieldSize(), 2 + 3 + 11);
  // The delimiter is static, so leaving "<=>" in place would change the sizes the other tests
  // expect.
  CoreFW::ALogger::SetLogFieldDelimiter("^");

  // A reset switches everything on again.
  logger.ReleaseParameters();
  EXPECT_TRUE(logger.GetNotifyInfoLog() && logger.GetDateTimeLogging());
  EXPECT_EQ(logger.GetLogLevelType(), CoreFW::LOG_LEVEL_INFO);
}

TEST(ALoggerTest, PendingEntriesHoldTheirOwnReference) {
  FilterLogger logger;
  // The overhead is worked out before anything is inserted. The same 80 is part of the pending
  // size below.
  logger.FindOtherLogParametersFieldSize();
  CoreFW::FWTimeB64 now;
  CoreFW::FWGetTimeB64(now);
  CoreFW::CLoggerMessageData* entry =
      CoreFW::CLoggerMessageData::GetAvailable(1, CoreFW::LOG_LEVEL_INFO, "abc", now, 1);
  // A null entry is refused with an error, and its length of 5 is not counted: the pending size
  // below is 83, not 88.
  EXPECT_EQ(logger.InsertLoggerMessageDataInList(nullptr, 5), CoreFW::FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT);
  EXPECT_EQ(logger.InsertLoggerMessageDataInList(entry, 3), 0);
  // One reference belongs to the test and the second to the list, so either may let go first.
  EXPECT_EQ(entry->GetRetentionCount(), 2);
  EXPECT_EQ(logger.GetPendingSize(), 3 + 80);
  logger.ReleaseParameters();
  // The reset drops the list's reference and sets the pending size to 0, but the test's entry
  // stays alive until its own Release.
  EXPECT_EQ(entry->GetRetentionCount(), 1);
  EXPECT_EQ(logger.GetPendingSize(), 0);
  entry->Release();
}

}  // namespace
