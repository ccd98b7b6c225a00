/*
 * Checks a store of named text values: reading it from a file of "name,value" lines, querying it
 * by type, adding to it and saving it again. Input files are written into a temporary folder,
 * loaded, and the resulting items copied into a plain map that is compared with the expected one.
 * Failures show up in two ways: loading and queries by name throw text, while adding and saving
 * return codes. The last round trip ties both directions together, since what is saved must load
 * back unchanged.
 */
#include "CGlobalConfiguration.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "FWErrorCodes.h"
#include "support/TempFolder.h"
#include "support/ThrownMessage.h"

namespace {

using CoreFW::CGlobalConfiguration;
using CoreFW::CGlobalConfigurationItem;

// Ordered by name in byte order, so upper case comes before lower case.
typedef std::map<std::string, std::string> Table;

// Copies the items into plain strings so that two contents can be compared with ==. On the way it
// checks that the key an item is filed under equals the name the item itself holds.
Table Contents(CGlobalConfiguration& config) {
  Table table;
  for (const auto& entry : *config.GetGlobalConfigurationItemMap()) {
    EXPECT_EQ(entry.first, entry.second->GetGlobalParameterName());
    table[entry.first] = entry.second->GetGlobalParameterValue();
  }
  return table;
}

struct GoodFileCase {
  const char* name;
  const char* text;
  // Counts the parameter lines read, not the items kept: "A,1" followed by "A,2" gives 2 although
  // one item remains.
  int count;
  Table table;
};

// Spaces around name and value are dropped but tabs are kept, and the first comma splits the line,
// so "Codecs,PCMU,PCMA" gives the value "PCMU,PCMA". An empty name and an empty value are both
// accepted. The long text has seven parameter lines; the blank line and the two comments do not
// count.
const GoodFileCase kGoodFiles[] = {
    {"comments and blanks only", "$ a comment, with a comma\n\n   \n\r\n\r\n$x,y\n", 0, {}},
    {"every line form, CRLF line ends",
     "$ Global parameters\r\n"
     "\r\n"
     "  Host  ,  example.org  \r\n"
     "Codecs,PCMU,PCMA\r\n"
     ",no name\r\n"
     "NoValue,\r\n"
     "\tTabbed,\tvalue\t\r\n"
     "Format,%s%n%x\r\n"
     "  $ indented comment, still a comment\r\n"
     "Last,at end of file without line end\r",
     7,
     {{"Host", "example.org"},
      {"Codecs", "PCMU,PCMA"},
      {"", "no name"},
      {"NoValue", ""},
      {"\tTabbed", "\tvalue\t"},
      {"Format", "%s%n%x"},
      {"Last", "at end of file without line end"}}},
    {"a repeated name keeps its first value", "A,1\nA,2\n", 2, {{"A", "1"}}},
};

TEST(CGlobalConfigurationTest, LoadReadsGoodFiles) {
  TempFolder folder;
  for (const GoodFileCase& c : kGoodFiles) {
    SCOPED_TRACE(c.name);
    CGlobalConfiguration config;
    EXPECT_EQ(config.Load(folder.Write("global.cfg", c.text), false), c.count);
    EXPECT_EQ(Contents(config), c.table);
    // The size counts distinct names, so it can be smaller than what Load() returned.
    EXPECT_EQ(config.GetSize(), static_cast<int>(c.table.size()));
  }
}

// A failed load is not rolled back. In the second file "A,1" is stored, the next line throws, and
// "B,2" is never reached, so only A remains.
TEST(CGlobalConfigurationTest, LoadFailuresThrowTheirTextsAndKeepEarlierLines) {
  TempFolder folder;
  const std::string missing = folder.Path("missing.cfg");
  const std::string noComma = folder.Write("nocomma.cfg", "A,1\r\n  no comma here  \r\nB,2\r\n");
  // File text that looks like printf conversions must come back unchanged in the message. Used as
  // a format, "%s" and "%n" would read and write through arguments that do not exist.
  const std::string formatLike = folder.Write("format.cfg", "%s%n%s\n");
  struct {
    const char* name;
    std::string path;
    std::string message;
    Table kept;
  } cases[] = {
      {"missing file", missing, "file " + missing + " could not open", {}},
      {"a folder is no file", folder.Path(""), "file " + folder.Path("") + " could not open", {}},
      {"line without comma, CR dropped",
       noComma,
       "Delimiter Between Parameter Name and Value not found in Stringno comma here in file " + noComma,
       {{"A", "1"}}},
      {"file text is no format",
       formatLike,
       "Delimiter Between Parameter Name and Value not found in String%s%n%s in file " + formatLike,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CGlobalConfiguration config;
    EXPECT_EQ(ThrownMessage([&] { config.Load(c.path, false); }), c.message);
    EXPECT_EQ(Contents(config), c.kept);
  }
}

// Without update the first value wins, with update the last one does, and this holds inside one
// file as well as between two. A goes 1, 2, 3 with update and stays 1 without. Both loads return 2
// either way, as lines are counted whether or not they change anything.
TEST(CGlobalConfigurationTest, SecondLoadAddsAndUpdatesOnlyWhenAsked) {
  TempFolder folder;
  const std::string first = folder.Write("first.cfg", "A,1\nA,2\n");
  const std::string second = folder.Write("second.cfg", "A,3\nB,4\n");
  for (bool update : {false, true}) {
    SCOPED_TRACE(update ? "update" : "no update");
    CGlobalConfiguration config;
    EXPECT_EQ(config.Load(first, update), 2);
    EXPECT_EQ(config.GetGlobalParameterValue("A"), update ? "2" : "1");
    EXPECT_EQ(config.Load(second, update), 2);
    EXPECT_EQ(Contents(config), (Table{{"A", update ? "3" : "1"}, {"B", "4"}}));
  }
}

// The typed queries read the leading decimal number, clamped to the type.
struct ValueCase {
  const char* value;
  // True when the leading whole number is not zero. So "true" and ".25" are false, while "1.5e3x"
  // is true because of its 1.
  bool asBool;
  long asLong;
  int asInt;
  std::int64_t asInt64;
  double asDouble;
};

// Whole numbers stop at the first character that is no digit, so "1.5e3x" reads as 1, while the
// double goes on through the exponent to 1500. "2e" has no exponent digits and stays 2, and "0x10"
// stops after the 0. The rows with 3000000000 need a 64-bit long: it fits there but is clamped to
// INT_MAX as an int.
const ValueCase kValues[] = {
    {"1", true, 1, 1, 1, 1.0},
    {"-3", true, -3, -3, -3, -3.0},
    {"0", false, 0, 0, 0, 0.0},
    {"true", false, 0, 0, 0, 0.0},
    {"", false, 0, 0, 0, 0.0},
    {"0x10", false, 0, 0, 0, 0.0},
    {"12abc", true, 12, 12, 12, 12.0},
    {"\t+7", true, 7, 7, 7, 7.0},
    {"1.5e3x", true, 1, 1, 1, 1500.0},
    {".25", false, 0, 0, 0, 0.25},
    {"2e", true, 2, 2, 2, 2.0},
    {"inf", false, 0, 0, 0, 0.0},
    {"nan", false, 0, 0, 0, 0.0},
    {"3000000000", true, 3000000000L, INT_MAX, 3000000000LL, 3e9},
    {"-3000000000", true, -3000000000L, INT_MIN, -3000000000LL, -3e9},
    {"99999999999999999999", true, LONG_MAX, INT_MAX, INT64_MAX, 1e20},
    {"-99999999999999999999", true, LONG_MIN, INT_MIN, INT64_MIN, -1e20},
};

TEST(CGlobalConfigurationTest, TypedQueriesConvertClamped) {
  CGlobalConfiguration config;
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(c.value);
    // Each value also serves as its own name, so the rows do not collide in the one configuration
    // they share.
    ASSERT_EQ(config.AddGlobalConfigurationItem(c.value, c.value), CoreFW::FW_ERR_SUCCESS);
    EXPECT_EQ(config.GetGlobalParameterBoolValue(c.value), c.asBool);
    EXPECT_EQ(config.GetGlobalParameterLongValue(c.value), c.asLong);
    EXPECT_EQ(config.GetGlobalParameterIntValue(c.value), c.asInt);
    EXPECT_EQ(config.GetGlobalParameterInt64Value(c.value), c.asInt64);
    EXPECT_DOUBLE_EQ(config.GetGlobalParameterDoubleValue(c.value), c.asDouble);
    EXPECT_EQ(config.GetGlobalParameterStringValue(c.value), c.value);
  }
}

// The text thrown for an absent name, or "" when nothing is thrown.
template <class Query>
const char* Thrown(Query query) {
  // Hands back the thrown pointer itself, not a copy, so the caller can test how long the text
  // stays readable. Only a char* is caught; another type of exception passes through and fails the
  // test.
  try {
    query();
  } catch (char* text) {
    return text;
  }
  return "";
}

TEST(CGlobalConfigurationTest, AbsentNameThrowsTextThatStaysReadable) {
  CGlobalConfiguration config;
  config.AddGlobalConfigurationItem("Present", "1");
  // Kept while eight further throws follow and compared again at the end, so a buffer shared
  // between throws would be noticed.
  const char* first = Thrown([&] { config.GetGlobalConfigurationItem("Missing%s"); });
  const std::string expected = "The Parameter Missing%s Not Found in Global Configuration File\t";
  // Every query by name throws the same text; later throws leave the first one intact.
  const char* texts[] = {
      Thrown([&] { config.GetGlobalParameterValue("Missing%s"); }),
      Thrown([&] { config.GetGlobalParameterStringValue("Missing%s"); }),
      Thrown([&] { config.GetGlobalParameterBoolValue("Missing%s"); }),
      Thrown([&] { config.GetGlobalParameterLongValue("Missing%s"); }),
      Thrown([&] { config.GetGlobalParameterIntValue("Missing%s"); }),
      Thrown([&] { config.GetGlobalParameterInt64Value("Missing%s"); }),
      Thrown([&] { config.GetGlobalParameterDoubleValue("Missing%s"); }),
  };
  for (const char* text : texts) EXPECT_EQ(std::string(text), expected);
  const char* other = Thrown([&] { config.GetGlobalParameterValue("Other"); });
  EXPECT_STREQ(other, "The Parameter Other Not Found in Global Configuration File\t");
  EXPECT_EQ(std::string(first), expected);

  // The pointer starts at a real object, so the check for null proves that a failed search resets
  // it and does not just leave it alone.
  CGlobalConfigurationItem sentinel;
  CGlobalConfigurationItem* item = &sentinel;
  EXPECT_FALSE(config.IsGlobalConfigurationItemFound("Missing%s", &item));
  EXPECT_EQ(item, nullptr);
  EXPECT_TRUE(config.IsGlobalConfigurationItemFound("Present", &item));
  EXPECT_EQ(item->GetGlobalParameterValue(), "1");
  EXPECT_STREQ(Thrown([&] { config.GetGlobalConfigurationItem("Present"); }), "");
}

// Adding a name that already exists returns success but changes nothing, so the code does not tell
// a caller whether the item was stored.
TEST(CGlobalConfigurationTest, AddKeepsTheFirstItemAndRefusesNull) {
  CGlobalConfiguration config;
  EXPECT_EQ(config.AddGlobalConfigurationItem("A", "first"), CoreFW::FW_ERR_SUCCESS);
  EXPECT_EQ(config.AddGlobalConfigurationItem("A", "second"), CoreFW::FW_ERR_SUCCESS);

  // Allocated with new and not deleted here: once accepted, the item is left to the configuration.
  CGlobalConfigurationItem* item = new CGlobalConfigurationItem("B", "2");
  EXPECT_EQ(config.AddGlobalConfigurationItem("B", item), CoreFW::FW_ERR_SUCCESS);
  // A local object, so a configuration that kept or deleted a refused item would break this test.
  // A refused item stays with the caller.
  CGlobalConfigurationItem refused("A", "third");
  EXPECT_EQ(config.AddGlobalConfigurationItem("A", &refused), CoreFW::FW_ERR_SUCCESS);

  // The cast selects the overload that takes an item pointer; a bare null could also match the one
  // that takes text.
  EXPECT_EQ(config.AddGlobalConfigurationItem("C", static_cast<CGlobalConfigurationItem*>(nullptr)),
            CoreFW::FW_ERR_CONFIGURATION_ITEM_OBJECT_NOT_CREATED);
  EXPECT_FALSE(config.IsGlobalConfigurationItemFound("C", nullptr));
  EXPECT_EQ(Contents(config), (Table{{"A", "first"}, {"B", "2"}}));
  // The same pointer comes back, so the item was stored itself and not copied.
  EXPECT_EQ(config.GetGlobalConfigurationItem("B"), item);

  config.Unload();
  EXPECT_EQ(config.GetSize(), 0);
}

// Compared byte for byte with the start of a saved file. Its text lines begin with "$", so Load()
// skips them as comments.
const char kBanner[] =
    "$           ------------- : Tessaly (Asynchronous) Global Parameter Configuration File : "
    "--------------------------\n\n"
    "$  Column No.- 1  :  Global Parameter Name\n"
    "$  Column No.- 2  :  Global Parameter Value\n\n"
    "$*****************************************************************************************************************"
    "\n\n";

// Items are written in byte order of their names, not in the order they were added: the empty
// name, then B, Fmt, NoValue, a, b. The space written after the comma is trimmed on loading, and
// "x, y,z" survives because only the first comma splits.
TEST(CGlobalConfigurationTest, SaveWritesBannerThenNamesInOrderAndLoadsBack) {
  TempFolder folder;
  CGlobalConfiguration config;
  const Table table = {{"b", "2"},      {"B", "upper"},    {"a", "x, y,z"},           {"", "empty name"},
                       {"NoValue", ""}, {"Fmt", "%s%n%x"}, {"in\tner", "tab\tinside"}};
  for (const auto& entry : table) config.AddGlobalConfigurationItem(entry.first, entry.second);

  const std::string path = folder.Path("saved.cfg");
  ASSERT_EQ(config.Save(path), CoreFW::FW_ERR_SUCCESS);
  EXPECT_EQ(folder.Read("saved.cfg"), std::string(kBanner) +
                                          ", empty name\n\n"
                                          "B, upper\n\n"
                                          "Fmt, %s%n%x\n\n"
                                          "NoValue, \n\n"
                                          "a, x, y,z\n\n"
                                          "b, 2\n\n"
                                          "in\tner, tab\tinside\n\n");

  CGlobalConfiguration loaded;
  EXPECT_EQ(loaded.Load(path, false), static_cast<int>(table.size()));
  EXPECT_EQ(Contents(loaded), table);

  // Saving over an existing file replaces it.
  loaded.Unload();
  loaded.AddGlobalConfigurationItem("only", "1");
  ASSERT_EQ(loaded.Save(path), CoreFW::FW_ERR_SUCCESS);
  EXPECT_EQ(folder.Read("saved.cfg"), std::string(kBanner) + "only, 1\n\n");
}

// Both failures give the same code and leave the items in place. A text this short may sit in the
// stream's buffer, so with the full device the error can appear as late as the flush or close.
TEST(CGlobalConfigurationTest, SaveReportsFilesThatCannotBeWritten) {
  TempFolder folder;
  CGlobalConfiguration config;
  config.AddGlobalConfigurationItem("A", "1");
  EXPECT_EQ(config.Save(folder.Path("no/such/folder.cfg")), CoreFW::FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING);
  // A device that takes no bytes: opening works, writing does not.
  EXPECT_EQ(config.Save("/dev/full"), CoreFW::FW_ERR_CONFIGURATION_FILE_NOT_OPEN_FOR_WRITING);
  EXPECT_EQ(config.GetSize(), 1);
}

}  // namespace
