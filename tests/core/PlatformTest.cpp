// The platform stand-ins: tokenising, paths and the millisecond clock.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/FWPath.h"
#include "platform/FWTime.h"
#include "platform/FWTokenizer.h"

namespace {
// Times the local zone was read, through tzset, by anyone in this program.
int g_zoneReads = 0;
}  // namespace

// Counts the zone reads, then reads the zone.
extern "C" void tzset() {
  ++g_zoneReads;
  static void (*real)() = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "tzset"));
  real();
}

namespace {

using namespace CoreFW;

std::vector<std::string> Items(const std::string& text, const std::string& delimiters) {
  FWTokenizer tokenizer(text, delimiters);
  std::vector<std::string> out;
  std::string item;
  while (tokenizer.Next(item)) out.push_back(item);
  return out;
}

struct TokenCase {
  const char* name;
  std::string text;
  const char* delimiters;
  std::vector<std::string> items;
};

const TokenCase kTokens[] = {
    {"plain", "a,b,c", ",", {"a", "b", "c"}},
    {"runs and both ends", ",,a,,b,,", ",", {"a", "b"}},
    {"delimiters only", ",,,", ",", {}},
    {"empty text", "", ",", {}},
    {"set of delimiters", "a; b;c", "; ", {"a", "b", "c"}},
    {"set naming one byte twice", ",a,,b", ",,", {"a", "b"}},
    {"item ends at the text's end", "ab,cd", ",", {"ab", "cd"}},
    {"zero byte is ordinary", std::string("a\0b,c", 5), ",", {std::string("a\0b", 3), "c"}},
};

TEST(FWTokenizerTest, SplitsLikeReentrantTokenising) {
  for (const TokenCase& c : kTokens) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Items(c.text, c.delimiters), c.items);
  }
}

TEST(FWTokenizerTest, ChangingTheSetMidwayConsumesOneSeparator) {
  FWTokenizer tokenizer("name=value;next", ";");
  std::string item;
  ASSERT_TRUE(tokenizer.Next(item, "="));
  EXPECT_EQ(item, "name");
  EXPECT_EQ(tokenizer.Rest(), "value;next");
  ASSERT_TRUE(tokenizer.Next(item));
  EXPECT_EQ(item, "value");
  ASSERT_TRUE(tokenizer.Next(item));
  EXPECT_EQ(item, "next");
  EXPECT_FALSE(tokenizer.Next(item));
  EXPECT_FALSE(tokenizer.Next(item));
}

TEST(FWPathTest, BackslashesBecomeSlashes) {
  EXPECT_EQ(FWToNativePath("..\\..\\DataSet\\SIPFrom.txt"), "../../DataSet/SIPFrom.txt");
  EXPECT_EQ(FWToNativePath("plain/path"), "plain/path");
}

// Sets TZ for one test and puts the old value back.
class FWTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadZone_ = old != nullptr;
    if (hadZone_) oldZone_ = old;
  }
  void TearDown() override {
    if (hadZone_) {
      setenv("TZ", oldZone_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  bool hadZone_ = false;
  std::string oldZone_;
};

TEST_F(FWTimeTest, ClockGivesMillisecondsAndZone) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  FWTimeB64 now;
  FWGetTimeB64(now);
  EXPECT_LT(now.millitm, 1000);
  EXPECT_LE(std::abs(static_cast<long long>(now.time) - static_cast<long long>(std::time(nullptr))), 2);
  EXPECT_EQ(now.timezone, -60);  // one hour east of UTC, daylight saving or not

  std::tm local;
  ASSERT_TRUE(FWLocalTime(1719835200, local));  // 2024-07-01 12:00:00 UTC, summer time
  EXPECT_EQ(local.tm_hour, 14);
  EXPECT_EQ(local.tm_isdst, 1);
  setenv("TZ", "UTC", 1);
  ASSERT_TRUE(FWLocalTime(1719835200, local));
  EXPECT_EQ(local.tm_hour, 12);
}

struct ZoneCase {
  const char* name;
  const char* zone;  // daylight saving all year where it has any
  short minutesWest;
  short dst;
};

const ZoneCase kZones[] = {
    {"no daylight saving", "UTC0", 0, 0},
    {"one hour forward", "CET-1CEST,J1/0,J365/25", -60, 1},
    {"half an hour forward", "LHST-10:30LHDT-11,J1/0,J365/25", -630, 1},
    {"one hour backward", "IST-1GMT0,J1/0,J365/25", -60, 1},
    {"west of UTC", "EST5EDT,J1/0,J365/25", 300, 1},
};

// The zone field is the zone's own standard offset, whatever its daylight
// shift; TZ set after start-up is followed.
TEST_F(FWTimeTest, ClockGivesTheZonesOwnStandardOffset) {
  for (const ZoneCase& c : kZones) {
    SCOPED_TRACE(c.name);
    setenv("TZ", c.zone, 1);
    FWTimeB64 now;
    FWGetTimeB64(now);
    EXPECT_EQ(now.timezone, c.minutesWest);
    EXPECT_EQ(now.dstflag, c.dst);
  }
}

// The zone is read once, and again only when TZ changes (set, changed or
// unset): not once per time stamp.
TEST_F(FWTimeTest, ZoneIsReadAgainOnlyWhenTZChanges) {
  std::tm local;
  setenv("TZ", "UTC0", 1);
  ASSERT_TRUE(FWLocalTime(0, local));
  int reads = g_zoneReads;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(FWLocalTime(i, local));
  FWTimeB64 now;
  FWGetTimeB64(now);
  EXPECT_EQ(g_zoneReads, reads);

  setenv("TZ", "CET-1", 1);
  ASSERT_TRUE(FWLocalTime(0, local));
  EXPECT_EQ(local.tm_hour, 1);
  EXPECT_EQ(g_zoneReads, reads + 1);
  ASSERT_TRUE(FWLocalTime(0, local));
  EXPECT_EQ(g_zoneReads, reads + 1);

  unsetenv("TZ");
  ASSERT_TRUE(FWLocalTime(0, local));
  EXPECT_EQ(g_zoneReads, reads + 2);
}

}  // namespace
