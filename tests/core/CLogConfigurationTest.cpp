/*
 * Exercises the log configuration through real files: a table of texts goes in through Load, and
 * the items it left, the count it returned or the exception it threw are compared with literal
 * expectations. The fixture owns a temporary folder, Write fills it and records the paths for
 * removal, and LoadFailure turns a thrown exception into its text. Items are then checked by ID
 * with ExpectItems. Later tests cover reloading with and without the update flag, a save and load
 * round trip, refused additions, and copying of single items.
 */
#include "CLogConfiguration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CBaseException.h"
#include "FWErrorCodes.h"

namespace {

using CoreFW::CBaseException;
using CoreFW::CLogConfiguration;
using CoreFW::CLogConfigurationItem;

// A temporary folder for the files a test writes, removed with its files.
class CLogConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/logconfigXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // The files go first because rmdir removes an empty folder only. A path recorded twice is
    // harmless: the second remove fails and its result is ignored.
    for (const std::string& file : files_) std::remove(file.c_str());
    rmdir(folder_.c_str());
  }

  std::string Write(const std::string& name, const std::string& text) {
    std::string path = folder_ + "/" + name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file, so Load sees the whole text as soon as Write returns. Binary mode keeps the line ends
    // as given. An existing file of that name is replaced.
    std::ofstream(path, std::ios::binary) << text;
    files_.push_back(path);
    return path;
  }

  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The message of the exception Load throws, or "<none>".
  static std::string LoadFailure(CLogConfiguration& config, const std::string& path, bool update) {
    try {
      config.Load(path, update);
    } catch (CBaseException* e) {
      // Load throws a pointer, so the catcher has to delete the object. The text is copied out
      // before that.
      std::string message = e->GetExceptionMessage();
      EXPECT_EQ(e->GetExceptionID(), 0);
      delete e;
      return message;
    }
    return "<none>";
  }

  std::string folder_;
  std::vector<std::string> files_;
};

// Expected state of one item. The ID is the number spelled by the hex digits of base and offset
// written one after the other: FF05 and 0001 give 0xFF050001.
struct ItemCase {
  unsigned long id;
  const char* level;
  int subLevel;
  const char* description;
};

void ExpectItems(CLogConfiguration& config, std::initializer_list<ItemCase> items) {
  // Comparing the size as well catches surplus items, which the lookups by ID below would not
  // notice.
  EXPECT_EQ(config.GetSize(), static_cast<int>(items.size()));
  for (const ItemCase& c : items) {
    SCOPED_TRACE(c.id);
    CLogConfigurationItem* item = config.GetLogConfigurationItem(c.id);
    // A missing item ends this helper at once, since the lines below dereference it.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetLogID(), c.id);
    EXPECT_EQ(item->GetLogLevelType(), c.level);
    EXPECT_EQ(item->GetLogSubLevelType(), c.subLevel);
    EXPECT_EQ(item->GetLogDescription(), c.description);
  }
}

TEST_F(CLogConfigurationTest, GoodFilesLoad) {
  struct GoodCase {
    const char* name;
    const char* text;
    int read;
    std::initializer_list<ItemCase> items;
  };
  // IDs are joined as digits, not added: FF05 with offset 0x1 gives 0xFF051. In "F0xF,zz" the 0x
  // is dropped and each z counts as 0, giving FF00. 123456789 with A spells ten digits, of which
  // 3456789A remain.
  const GoodCase cases[] = {
      {"comments and blanks only", "$ comment\n\n   \n\r\n$x,y,z\n", 0, {}},
      {"all keys, LF lines",
       "$ log IDs of the pools\n0xFF05, 0x0001, INFO, 3, Pool statistics\n\nFF07,0006,STEP,1,Release\n",
       2,
       {{0xFF050001, "INFO", 3, "Pool statistics"}, {0xFF070006, "STEP", 1, "Release"}}},
      {"CRLF lines",
       "0xFF05,0x0001,ERR,2,one\r\n\r\n$c\r\n0xFF05,0x0002,WRN,4,two\r\n",
       2,
       {{0xFF050001, "ERR", 2, "one"}, {0xFF050002, "WRN", 4, "two"}}},
      {"short offset spells another ID", "0xFF05,0x1,INFO,1,short\n", 1, {{0xFF051, "INFO", 1, "short"}}},
      {"quoted description keeps its quotes", "1,2,INFO,0,\"a text\"\n", 1, {{0x12, "INFO", 0, "\"a text\""}}},
      {"0x anywhere, other characters as zero", "F0xF,zz,L,7,d\n", 1, {{0xFF00, "L", 7, "d"}}},
      {"more than eight digits keep the last eight", "123456789,A,L,1,d\n", 1, {{0x3456789A, "L", 1, "d"}}},
      {"sub level read like atoi, clamped",
       "1,1,L,12abc,a\n1,2,L,x,b\n1,3,L,99999999999,c\n1,4,L,-99999999999,d\n",
       4,
       {{0x11, "L", 12, "a"}, {0x12, "L", 0, "b"}, {0x13, "L", 2147483647, "c"}, {0x14, "L", -2147483647 - 1, "d"}}},
      // A short line does not inherit the fields of the line before it.
      {"short lines leave the rest empty",
       "1,1,INFO,5,long one\n2,2\n3\n",
       3,
       {{0x11, "INFO", 5, "long one"}, {0x22, "", 0, ""}, {0x3, "", 0, ""}}},
  };
  int n = 0;
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.name);
    CLogConfiguration config;
    // Load returns the number of item lines read; comments and blank lines do not count. The
    // running number gives each case its own file.
    EXPECT_EQ(config.Load(Write("good" + std::to_string(n++) + ".cfg", c.text), false), c.read);
    ExpectItems(config, c.items);
  }
}

TEST_F(CLogConfigurationTest, BadFilesThrowTheirTextsAndKeepEarlierItems) {
  struct BadCase {
    const char* name;
    const char* text;
    std::string message;  // after the path is put in
    int kept;
  };
  // The expected messages contain the full path, so it is built before the table, and must name
  // the same file that Write creates in the loop.
  std::string path = folder_ + "/bad.cfg";
  // Up to four commas separate the five fields, so a fifth is an error even with nothing after it.
  // The quoted line in the first message has lost its outer blanks. A failing line does not undo
  // the lines before it, hence one kept item in two of the cases.
  const BadCase cases[] = {
      {"three quotes", "1,1,L,1,a\n 1,2,L,1,\"a\"\" \n",
       "Too many Quotation in line '1,2,L,1,\"a\"\"' Of File " + path + " \r\n", 1},
      {"five commas, last field empty", "1,2,L,1,a,\n",
       "Too many Delimiters in line '1,2,L,1,a,' of File " + path + " \r\n", 0},
      {"an ID twice", "0xFF05,0x0001,L,1,a\nFF05,0001,L,2,b\n",
       "The Configuration of Base ID: 'FF05'  and  Offset: '0001'is already in Log configuration File \r\n", 1},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    Write("bad.cfg", c.text);
    CLogConfiguration config;
    // The same text is both printed and thrown. The capture keeps it out of the test output and
    // lets the two be compared.
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadFailure(config, path, false), c.message);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    EXPECT_EQ(config.GetSize(), c.kept);
  }
  CLogConfiguration config;
  testing::internal::CaptureStdout();
  EXPECT_EQ(LoadFailure(config, folder_ + "/missing.cfg", false),
            "file " + folder_ + "/missing.cfg could not open\r\n");
  testing::internal::GetCapturedStdout();
}

TEST_F(CLogConfigurationTest, FileTextIsNeverAFormat) {
  // The three quotes make the line fail, which carries its text into the error message. Used as a
  // printf format there, %s and %n would read arguments nobody passed.
  Write("format.cfg", "%s%n%s,1,L,1,\"a\"\"\n");
  CLogConfiguration config;
  testing::internal::CaptureStdout();
  std::string message = LoadFailure(config, folder_ + "/format.cfg", false);
  testing::internal::GetCapturedStdout();
  EXPECT_NE(message.find("'%s%n%s,1,L,1,\"a\"\"'"), std::string::npos) << message;
}

TEST_F(CLogConfigurationTest, SecondLoadFailsWithoutUpdateAndOnlyChangesSubLevelsWithIt) {
  std::string first = Write("first.cfg", "$\n1,1,ERR,1,one\n2,2,WRN,2,two\n");
  std::string second = Write("second.cfg", "1,1,INFO,8,other text\n3,3,STEP,3,three\n");
  CLogConfiguration config;
  EXPECT_EQ(config.Load(first, false), 2);
  testing::internal::CaptureStdout();
  // The second load of the same file stops at its first item, and the two items already held stay
  // as they were.
  EXPECT_NE(LoadFailure(config, first, false).find("Base ID: '1'  and  Offset: '1'"), std::string::npos);
  testing::internal::GetCapturedStdout();
  ExpectItems(config, {{0x11, "ERR", 1, "one"}, {0x22, "WRN", 2, "two"}});

  EXPECT_EQ(config.Load(first, true), 2);
  // Both lines count as read, though one changes an item and the other adds one. For 0x11 the sub
  // level goes from 1 to 8 while ERR and "one" stay; 0x33 is new.
  EXPECT_EQ(config.Load(second, true), 2);
  ExpectItems(config, {{0x11, "ERR", 8, "one"}, {0x22, "WRN", 2, "two"}, {0x33, "STEP", 3, "three"}});
}

TEST_F(CLogConfigurationTest, SaveThenLoadGivesTheSameItems) {
  CLogConfiguration config;
  EXPECT_EQ(config.AddLogConfigurationItem(0xFF050001, new CLogConfigurationItem(0xFF050001, "INFO", 3, "pools")), 0);
  // Halves with leading zeros: written as four digits each, they spell the ID again.
  EXPECT_EQ(config.AddLogConfigurationItem(0x00010002, new CLogConfigurationItem(0x00010002, "ERR", -1, "")), 0);
  // Added last but expected first in the file, which shows that Save orders by ID and not by
  // insertion. Two quotes in the description stay within what Load accepts.
  EXPECT_EQ(config.AddLogConfigurationItem(0x5, new CLogConfigurationItem(0x5, "", 0, "low \"quoted\"")), 0);
  std::string path = folder_ + "/saved.cfg";
  files_.push_back(path);
  ASSERT_EQ(config.Save(path), 0);
  EXPECT_EQ(Read(path).substr(0, 19), "0x0000,0x0005,,0,lo") << "no banner, IDs in order";

  CLogConfiguration loaded;
  EXPECT_EQ(loaded.Load(path, false), 3);
  ExpectItems(loaded, {{0xFF050001, "INFO", 3, "pools"}, {0x00010002, "ERR", -1, ""}, {0x5, "", 0, "low \"quoted\""}});

  EXPECT_EQ(config.Save(folder_ + "/no/such/folder.cfg"), CoreFW::FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING);
  // Opens, but takes no byte: the items are not saved.
  EXPECT_EQ(config.Save("/dev/full"), CoreFW::FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING);
}

TEST_F(CLogConfigurationTest, AddRefusesHeldIDsAndNullItems) {
  CLogConfiguration config;
  CLogConfigurationItem* first = new CLogConfigurationItem(7, "A", 1, "first");
  // On the stack on purpose of the check below: a refused item stays with the caller, and a
  // configuration that kept and deleted it would corrupt memory.
  CLogConfigurationItem second(7, "B", 2, "second");
  EXPECT_EQ(config.AddLogConfigurationItem(7, first), 0);
  EXPECT_EQ(config.AddLogConfigurationItem(7, &second), CoreFW::FW_ERR_LOG_CONFIG_ITEM_ALREADY_EXIST);
  EXPECT_EQ(config.AddLogConfigurationItem(8, nullptr), CoreFW::FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED);
  EXPECT_EQ(config.GetSize(), 1);
  EXPECT_EQ(config.GetLogConfigurationItem(7), first);
  EXPECT_EQ(config.GetLogConfigurationItem(8), nullptr);
  // Looking up an unknown ID must not leave a null entry behind, as operator[] on a map would.
  EXPECT_EQ(config.GetLogConfigurationItemMap()->count(8), 0u);
  config.Unload();
  EXPECT_EQ(config.GetSize(), 0);
}

TEST(CLogConfigurationItemTest, DefaultsAndCopies) {
  CLogConfigurationItem item;
  EXPECT_EQ(item.GetLogID(), 0u);
  EXPECT_EQ(item.GetLogSubLevelType(), -1);
  CLogConfigurationItem full(3, "L", 4, "D");
  // The values travel from full to item by assignment and on to copy by the copy constructor, so
  // the checks below cover both.
  item = full;
  CLogConfigurationItem copy(item);
  EXPECT_EQ(copy.GetLogID(), 3u);
  EXPECT_EQ(copy.GetLogLevelType(), "L");
  EXPECT_EQ(copy.GetLogSubLevelType(), 4);
  EXPECT_EQ(copy.GetLogDescription(), "D");
}

}  // namespace
