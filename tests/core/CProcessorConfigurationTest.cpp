/*
 * Checks how processor settings pass between a text file, the items held in a
 * CProcessorConfiguration and the lookups by type. Contents flattens a configuration into Row
 * tuples, so the result of a load is compared as one list in map order. The files sit in a
 * TempFolder owned by the test, and ThrownMessage turns an exception into its text so that the
 * exact wording is checked. Save and Load are also run one after the other, so a change to the
 * file layout touches both of them and the literal texts below.
 */
#include "CProcessorConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "FWErrorCodes.h"
#include "support/TempFolder.h"
#include "support/ThrownMessage.h"

namespace {

using CoreFW::_EnumMessageProcessorCreationType;
using CoreFW::_EnumMessageProcessorType;
using CoreFW::CProcessorConfiguration;
using CoreFW::CProcessorConfigurationItem;

// One item as (type, name, channels, alternate type, runtime allocation).
typedef std::tuple<int, std::string, int, int, bool> Row;

// The rows come out in the map's order, ascending by type, so expected lists must be sorted by
// type and not by their order in the file: lines for 1, 5 and 4 are expected as 1, 4, 5. A key
// that disagrees with its item's own type fails the test, but the walk goes on to the end.
std::vector<Row> Contents(CProcessorConfiguration& config) {
  std::vector<Row> rows;
  for (const auto& entry : *config.GetProcessorConfigurationItemMap()) {
    const CProcessorConfigurationItem& item = *entry.second;
    EXPECT_EQ(entry.first, item.GetMessageProcessorType());
    rows.emplace_back(item.GetMessageProcessorType(), item.GetMessageProcessorName(), item.GetNoOfChannelPerProcessor(),
                      item.GetAlternateMessageProcessorType(), item.IsRuntimeAllocated());
  }
  return rows;
}

// The cast is unchecked, so tests can also pass values that have no prefix text, such as 21 or -2.
_EnumMessageProcessorType Type(int value) { return static_cast<_EnumMessageProcessorType>(value); }

// The longest name that Load accepts; 64 characters make it throw, as the failure test below
// shows.
const std::string kName63(63, 'n');

// `count` is what Load returns and `rows` what is held afterwards. They differ when a type is
// repeated: two lines for type 0 count as 2 but leave one item.
struct GoodFileCase {
  const char* name;
  std::string text;
  int count;
  std::vector<Row> rows;
};

// White space separates the fields, and one comma at the end of a field is dropped. In "8, A,,,
// 2,, 0, 0" the name field "A,,," becomes "A,,", and "2,," becomes "2,", which reads as 2. Numbers
// end at the first character that does not fit, so 99x is 99 and 0x3 is 0, and a runtime
// allocation other than zero, even -5, is true.
const GoodFileCase kGoodFiles[] = {
    {"comments and blanks only", "$ Processor Type, Name\n\n  \r\n\r\n$0, MAIN, 4, -1, 0\n", 0, {}},
    {"commas after the fields, CRLF", "$ main\r\n  0, MAIN, 4, -1, 0  \r\n\r\n", 1, {Row(0, "MAIN", 4, -1, false)}},
    {"tabs, no commas, a sixth field",
     "1,\tCFP,\t2,\t0,\t1\n5 LGC 8 2 7\n4, DB, 1, 0, 0, extra fields\n",
     3,
     {Row(1, "CFP", 2, 0, true), Row(4, "DB", 1, 0, false), Row(5, "LGC", 8, 2, true)}},
    {"missing fields stay empty", "3, OTR\n6\n", 2, {Row(3, "OTR", 0, 0, false), Row(6, "", 0, 0, false)}},
    {"a repeated type keeps its first item",
     "0, FIRST, 1, -1, 0\n0, SECOND, 2, -1, 1\n",
     2,
     {Row(0, "FIRST", 1, -1, false)}},
    {"widest fields, with and without their comma",
     "-000000000000000000000000000001, " + kName63 + ", 9999999, 0000000000000000000000000000020, 0000001\n" + "7 " +
         kName63 + " 1234567 -1 1\n",
     2,
     {Row(-1, kName63, 9999999, 20, true), Row(7, kName63, 1234567, -1, true)}},
    {"only the last comma is the field's", "8, A,,, 2,, 0, 0\n", 1, {Row(8, "A,,", 2, 0, false)}},
    {"numbers as atol reads them", "99x, N, 12abc, 0x3, -5\n", 1, {Row(99, "N", 12, 0, true)}},
};

TEST(CProcessorConfigurationTest, LoadReadsGoodFiles) {
  TempFolder folder;
  for (const GoodFileCase& c : kGoodFiles) {
    SCOPED_TRACE(c.name);
    // Each case needs a new configuration, because Load adds to the items already held and keeps
    // the first one of a type.
    CProcessorConfiguration config;
    EXPECT_EQ(config.Load(folder.Write("processors.cfg", c.text), false), c.count);
    EXPECT_EQ(Contents(config), c.rows);
    EXPECT_EQ(config.GetSize(), static_cast<int>(c.rows.size()));
  }
}

// A column that is too long ends the load with an exception instead of being cut. The limits are
// crossed by 32 characters in either type column, 64 in the name and 8 in the channels or the
// runtime allocation.
TEST(CProcessorConfigurationTest, LoadFailuresThrowTheirTextsAndKeepEarlierLines) {
  TempFolder folder;
  const std::string good = "0, MAIN, 4, -1, 0\r\n";
  const std::string longType(32, '1');
  const std::string missing = folder.Path("missing.cfg");
  // The last case breaks two columns at once, with a name of 66 characters and an allocation of 8
  // digits. The text must name column 2, the first of them.
  struct {
    const char* name;
    std::string text;  // no file is written when empty
    std::string column;
  } cases[] = {
      {"type too long", longType + ", X, 1, 1, 1\r\n", "ProcessorType ( Column no. 1 )"},
      {"name too long", "1, " + std::string(64, 'n') + ", 1, 1, 1\r\n", "ProcessorName ( Column no. 2 )"},
      {"channels too long", "1, X, 12345678, 1, 1\r\n", "Number of channels per Processor ( Column no. 3 )"},
      {"alternate type too long", "1, X, 1, " + longType + ", 1\r\n", "Alternate Processor Type ( Column no. 4 )"},
      {"runtime allocation too long", "1, X, 1, 1, 00000001\r\n", "Processor Runtime Allocation ( Column no. 5 )"},
      {"the first long column is named", "1, %s%n" + std::string(62, 'n') + ", 1, 1, 00000001\n",
       "ProcessorName ( Column no. 2 )"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad line stands between two good ones. Type 0 was stored before the exception and stays,
    // while type 2 comes after it and must not appear.
    const std::string path = folder.Write("processors.cfg", good + c.text + "2, LATER, 1, 1, 1\n");
    CProcessorConfiguration config;
    EXPECT_EQ(ThrownMessage([&] { config.Load(path, true); }),
              "Buffer Overflow : in Column " + c.column + " in file " + path);
    EXPECT_EQ(Contents(config), std::vector<Row>{Row(0, "MAIN", 4, -1, false)});
  }

  CProcessorConfiguration config;
  // A file that cannot be opened throws even with false as the second argument, and leaves the
  // configuration empty.
  EXPECT_EQ(ThrownMessage([&] { config.Load(missing, false); }), "file " + missing + " could not open");
  EXPECT_EQ(ThrownMessage([&] { config.Load(folder.Path(""), false); }), "file " + folder.Path("") + " could not open");
  EXPECT_EQ(config.GetSize(), 0);
}

TEST(CProcessorConfigurationTest, SecondLoadAddsOnlyNewTypes) {
  TempFolder folder;
  CProcessorConfiguration config;
  EXPECT_EQ(config.Load(folder.Write("a.cfg", "0, MAIN, 4, -1, 0\n"), false), 1);
  // The 2 counts the lines read from b.cfg, not the items added: the line for type 0 is counted
  // although MAIN keeps its place, and only type 16 is new.
  EXPECT_EQ(config.Load(folder.Write("b.cfg", "0, OTHER, 9, 2, 1\n16, LOG, 1, 0, 1\n"), true), 2);
  EXPECT_EQ(Contents(config), (std::vector<Row>{Row(0, "MAIN", 4, -1, false), Row(16, "LOG", 1, 0, true)}));
}

TEST(CProcessorConfigurationTest, LookupsByType) {
  CProcessorConfiguration config;
  // The item is made with new because a stored item passes to the configuration, and the test does
  // not delete it.
  EXPECT_EQ(config.AddProcessorConfigurationItem(
                CoreFW::MESSAGE_PROCESSOR_TYPE_LOG,
                new CProcessorConfigurationItem(CoreFW::MESSAGE_PROCESSOR_TYPE_LOG, "LOGGER", 3,
                                                CoreFW::MESSAGE_PROCESSOR_TYPE_MAIN, true)),
            CoreFW::FW_ERR_SUCCESS);
  // A type already held keeps its item; the one not taken stays the caller's.
  CProcessorConfigurationItem refused(CoreFW::MESSAGE_PROCESSOR_TYPE_LOG, "OTHER", 1, CoreFW::MESSAGE_PROCESSOR_TYPE_DB,
                                      false);
  // The code is FW_ERR_SUCCESS although the item is not stored, so the return value does not tell
  // a caller who owns the item now. This one lives on the stack, so the configuration must not
  // delete it.
  EXPECT_EQ(config.AddProcessorConfigurationItem(CoreFW::MESSAGE_PROCESSOR_TYPE_LOG, &refused), CoreFW::FW_ERR_SUCCESS);
  EXPECT_EQ(config.AddProcessorConfigurationItem(CoreFW::MESSAGE_PROCESSOR_TYPE_FAX, nullptr),
            CoreFW::FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED);
  EXPECT_EQ(config.GetSize(), 1);

  EXPECT_EQ(config.GetNoOfChannelPerProcessor(CoreFW::MESSAGE_PROCESSOR_TYPE_LOG), 3);
  EXPECT_EQ(config.GetAlternateMessageProcessorType(CoreFW::MESSAGE_PROCESSOR_TYPE_LOG),
            CoreFW::MESSAGE_PROCESSOR_TYPE_MAIN);
  EXPECT_TRUE(config.IsRuntimeAllocated(CoreFW::MESSAGE_PROCESSOR_TYPE_LOG));
  EXPECT_EQ(config.GetMessageProcessorName(CoreFW::MESSAGE_PROCESSOR_TYPE_LOG), "LOGGER");

  // The fallbacks for a type that is not held. An item read from a line with missing fields has 0
  // channels, an empty name and false, so of these only the channel count of -1 and the unknown
  // alternate type differ from such an item.
  for (_EnumMessageProcessorType absent : {CoreFW::MESSAGE_PROCESSOR_TYPE_FAX, Type(-1), Type(1000)}) {
    SCOPED_TRACE(absent);
    EXPECT_EQ(config.GetNoOfChannelPerProcessor(absent), -1);
    EXPECT_EQ(config.GetAlternateMessageProcessorType(absent), CoreFW::MESSAGE_PROCESSOR_TYPE_UNKNOWN);
    EXPECT_FALSE(config.IsRuntimeAllocated(absent));
    EXPECT_EQ(config.GetMessageProcessorName(absent), "");
  }

  config.Unload();
  EXPECT_EQ(config.GetSize(), 0);
}

// Save must write exactly these bytes, spelling included, ahead of the items. Each line is blank
// or starts with $, so Load skips them all and they add nothing to its count.
const char kBanner[] =
    "$           ------------- : Processor Configuration File : --------------------------\n\n"
    "$ Brief Info :  The goal of this configuration file is to the processor which are taking fewer number of "
    "channels,\n"
    "$               instead of generating seperate processor for them, any alternate running processor could be "
    "assign.\n"
    "$               These would lessen the thread requirement and hence the resources.\n\n"
    "$  Column No.- 1  :  Processor Type\n"
    "$  Column No.- 2  :  Processor Name\n"
    "$  Column No.- 3  :  Number of channels per Processor\n"
    "$  Column No.- 4  :  Alternate Processor Type\n"
    "$  Column No.- 5  :  Processor Runtime Allocation\n\n"
    "$*****************************************************************************************************************"
    "\n\n";

TEST(CProcessorConfigurationTest, SaveWritesBannerAndAlignedLinesThatLoadBack) {
  TempFolder folder;
  // Listed in ascending type order to match Contents. The values sit at the edges of the format:
  // an empty name, a name that itself ends in a comma, a negative channel count, and the longest
  // name with the widest count.
  const std::vector<Row> rows = {
      Row(-1, "", 0, -1, false),
      Row(0, "MAIN", 4, -1, false),
      Row(2, std::string(50, 'L') + ",", -3, 20, true),
      Row(20, kName63, 9999999, 0, true),
  };
  CProcessorConfiguration config;
  for (const Row& row : rows) {
    config.AddProcessorConfigurationItem(
        Type(std::get<0>(row)),
        new CProcessorConfigurationItem(Type(std::get<0>(row)), std::get<1>(row), std::get<2>(row),
                                        Type(std::get<3>(row)), std::get<4>(row)));
  }
  const std::string path = folder.Path("processors.cfg");
  ASSERT_EQ(config.Save(path), CoreFW::FW_ERR_SUCCESS);
  // A name and its comma are padded to 41 characters: the empty name gives a comma and 40 spaces,
  // "MAIN," gives 5 characters and 36 spaces. Longer names are neither padded nor cut. The name of
  // 50 letters and a comma is written with two commas, and Load drops only the last, which
  // restores it.
  EXPECT_EQ(folder.Read("processors.cfg"), std::string(kBanner) + "-1,\t," + std::string(40, ' ') + "\t0,\t-1,\t0\n\n" +
                                               "0,\tMAIN," + std::string(36, ' ') + "\t4,\t-1,\t0\n\n" + "2,\t" +
                                               std::string(50, 'L') + ",,\t-3,\t20,\t1\n\n" + "20,\t" + kName63 +
                                               ",\t9999999,\t0,\t1\n\n");

  CProcessorConfiguration loaded;
  EXPECT_EQ(loaded.Load(path, false), static_cast<int>(rows.size()));
  EXPECT_EQ(Contents(loaded), rows);
}

TEST(CProcessorConfigurationTest, SaveThrowsWhenTheFileCannotBeWritten) {
  TempFolder folder;
  CProcessorConfiguration config;
  // The key is MAIN while the default item reports the unknown type. Contents would report that
  // mismatch, so this test looks only at the size.
  config.AddProcessorConfigurationItem(CoreFW::MESSAGE_PROCESSOR_TYPE_MAIN, new CProcessorConfigurationItem());
  const std::string noFolder = folder.Path("no/such/processors.cfg");
  EXPECT_EQ(ThrownMessage([&] { config.Save(noFolder); }), "file " + noFolder + " could not open for writing");
  // On Linux /dev/full can be opened, but writing to it fails for lack of space. The failure
  // therefore shows up only once data is written, and still gives the same text as a path that
  // cannot be opened.
  EXPECT_EQ(ThrownMessage([&] { config.Save("/dev/full"); }), "file /dev/full could not open for writing");
  EXPECT_EQ(config.GetSize(), 1);
}

TEST(CProcessorConfigurationItemTest, DefaultsAndCopies) {
  CProcessorConfigurationItem item;
  EXPECT_EQ(item.GetMessageProcessorType(), CoreFW::MESSAGE_PROCESSOR_TYPE_UNKNOWN);
  EXPECT_EQ(item.GetMessageProcessorName(), "MSG_PROCESSOR_UNKNOWN");
  EXPECT_EQ(item.GetNoOfChannelPerProcessor(), 0);
  EXPECT_EQ(item.GetAlternateMessageProcessorType(), CoreFW::MESSAGE_PROCESSOR_TYPE_UNKNOWN);
  EXPECT_FALSE(item.IsRuntimeAllocated());

  CProcessorConfigurationItem source(CoreFW::MESSAGE_PROCESSOR_TYPE_PBX, "PBX", 30, CoreFW::MESSAGE_PROCESSOR_TYPE_CHN,
                                     true);
  CProcessorConfigurationItem copy(source);
  item = source;
  // Renaming the source after both copies were made shows that neither shares the name with it.
  source.SetMessageProcessorName("changed");
  for (const CProcessorConfigurationItem* c : {&copy, &item}) {
    EXPECT_EQ(c->GetMessageProcessorType(), CoreFW::MESSAGE_PROCESSOR_TYPE_PBX);
    EXPECT_EQ(c->GetMessageProcessorName(), "PBX");
    EXPECT_EQ(c->GetNoOfChannelPerProcessor(), 30);
    EXPECT_EQ(c->GetAlternateMessageProcessorType(), CoreFW::MESSAGE_PROCESSOR_TYPE_CHN);
    EXPECT_TRUE(c->IsRuntimeAllocated());
  }
}

TEST(CProcessorConfigurationItemTest, TypeAndCreationTexts) {
  const char* const prefixes[] = {"UNK_", "MAIN_", "CFP_",  "LGP_",  "OTR_",  "DB_",  "LGC_", "STR_",
                                  "LIB_", "MATH_", "PBX_",  "CHN_",  "THRD_", "CIQ_", "APS_", "DAT_",
                                  "SYS_", "LOG_",  "ALRM_", "TELE_", "FAX_",  "TIMR_"};
  // Types start at -1 and the array at 0, hence the shift by one: type -1 reads prefixes[0],
  // "UNK_", and type 20 reads prefixes[21], "TIMR_". A type inserted in the middle of the
  // enumeration needs its prefix at the same place here.
  for (int type = -1; type <= 20; ++type) {
    EXPECT_EQ(CProcessorConfigurationItem::GetProcessorTypeString(Type(type)), prefixes[type + 1]) << type;
  }
  EXPECT_EQ(CProcessorConfigurationItem::GetProcessorTypeString(CoreFW::MESSAGE_PROCESSOR_TYPE_TIMR), "TIMR_");
  EXPECT_EQ(CProcessorConfigurationItem::GetProcessorTypeString(Type(21)), "");
  EXPECT_EQ(CProcessorConfigurationItem::GetProcessorTypeString(Type(-2)), "");

  // Values on either side of the three known ones, 3 and -1, give an empty text and not an error.
  const struct {
    int type;
    const char* text;
  } creations[] = {{0, "From Pool"}, {1, "New"}, {2, "From Parent"}, {3, ""}, {-1, ""}};
  for (const auto& c : creations) {
    EXPECT_EQ(CProcessorConfigurationItem::GetProcessorCreationTypeString(
                  static_cast<_EnumMessageProcessorCreationType>(c.type)),
              c.text)
        << c.type;
  }
}

}  // namespace
