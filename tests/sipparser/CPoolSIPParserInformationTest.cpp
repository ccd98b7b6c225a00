// The parser library's pools taken together: their order, statistics, trim,
// release of all, and that every pooled class of the library is listed.
#include "CPoolSIPParserInformation.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CPoolObject.h"
#include "CSIPCSeqParser.h"
#include "CSIPCallIDParser.h"
#include "CSIPMessageParser.h"
#include "SIPMessageHeaders.h"
#include "SIPParserLogIDs.h"
#include "support/PoolStatistics.h"
#include "support/RecordingLogger.h"

namespace {

using namespace SIPParserFW;

// The pools are reached through static functions and outlive each test. Without this teardown,
// objects and the pooled allocation type set by one test would show up in the counts of the next.
class PoolInformationTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CPoolSIPParserInformation::ReleaseAllocatedObjects();
    CPoolSIPParserInformation::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  }
};

// "SIPParserFW::CSIPCSeqParser:\t\t Alloc: 1\t\tPool: 1" read back.
std::vector<StatisticsLine> Statistics(const RecordingLogger& logger) { return Statistics(logger, "SIPParserFW::"); }

// The log holds 54 pool lines and one closing line, 55 in all, and Statistics reads back the 54.
// The checks at fixed positions pin the order, so a new pool moves both the counts and the indexes
// behind its place.
TEST_F(PoolInformationTest, StatisticsListEveryPoolInItsOrderThenAClosingLine) {
  RecordingLogger logger;
  CPoolSIPParserInformation::GetObjectPoolSize(&logger);
  ASSERT_EQ(logger.lines.size(), 55u);
  const std::vector<StatisticsLine> lines = Statistics(logger);
  // Stops the test on a wrong count, because the fixed indexes below would otherwise read past the
  // end.
  ASSERT_EQ(lines.size(), 54u);
  EXPECT_EQ(lines.front().name, "CSIPMessageParser");
  EXPECT_EQ(lines.front().logID, SIP_PARSER_LOG_POOL_SIZE_CSIPMessageParser);
  EXPECT_EQ(lines[15].name, "CSIPCSeqParser");  // case-blind: CSeq after Content-Type
  EXPECT_EQ(lines[49].name, "CSIPCallIDParser");
  EXPECT_EQ(lines[49].logID, SIP_PARSER_LOG_POOL_SIZE_CSIPCallIDParser);
  EXPECT_EQ(lines[50].logID, SIP_PARSER_LOG_POOL_SIZE_CSIPInfoParser);
  EXPECT_EQ(lines.back().name, "CSIPParam");
  EXPECT_EQ(lines.back().logID, SIP_PARSER_LOG_POOL_SIZE_CSIPParam);
  for (const StatisticsLine& line : lines) {
    EXPECT_EQ(line.allocated, 0) << line.name;
    EXPECT_EQ(line.pooled, 0) << line.name;
  }
  EXPECT_EQ(logger.lines.back().logID, SIP_PARSER_LOG_POOL_SIZES_END);
  EXPECT_EQ(logger.lines.back().text, "\r\n");
  EXPECT_EQ(logger.lines.back().level, CoreFW::LOG_LEVEL_INFO);
  CPoolSIPParserInformation::GetObjectPoolSize(NULL);  // nothing to log to, nothing done
}

// A released object goes back to its pool but stays allocated, so one object taken and given back
// counts as 1 in both columns.
TEST_F(PoolInformationTest, PooledObjectShowsAllocatedAndFree) {
  // Set before the object is requested, so that the request goes through the pool and is counted.
  CPoolSIPParserInformation::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  CSIPCSeqParser* cseq = CSIPCSeqParser::GetAvailable();
  ASSERT_NE(cseq, nullptr);
  cseq->Release();
  RecordingLogger logger;
  CPoolSIPParserInformation::GetObjectPoolSize(&logger);
  for (const StatisticsLine& line : Statistics(logger)) {
    // Every other pool must stay at 0, which shows that a CSeq object draws on no other pooled
    // class.
    const int expected = line.name == "CSIPCSeqParser" ? 1 : 0;
    EXPECT_EQ(line.allocated, expected) << line.name;
    EXPECT_EQ(line.pooled, expected) << line.name;
  }
}

// Each pool logs two lines even when it has nothing to trim, so 54 pools give 108 lines.
TEST_F(PoolInformationTest, TrimVisitsEveryPoolWithItsTwoLines) {
  CPoolSIPParserInformation::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  CSIPCallIDParser* callID = CSIPCallIDParser::GetAvailable();
  callID->Release();
  RecordingLogger logger;
  CPoolSIPParserInformation::ReleasePooledObjects(0, &logger);
  EXPECT_EQ(logger.lines.size(), 2u * 54u);
  // The first line belongs to CSIPMessageParser, the same class that opens the statistics.
  EXPECT_NE(logger.lines.front().text.find("CPoolObject<SIPParserFW::CSIPMessageParser>::ReleasePooledObjects():IN"),
            std::string::npos)
      << logger.lines.front().text;
  // The trim size of 0 leaves no free object behind, so the one Call-ID object released above is
  // gone from the allocated count.
  EXPECT_EQ(CoreFW::CPoolObject<CSIPCallIDParser>::GetObjectAllocatedSize(), 0);
}

// Parsing a whole message takes objects from many pools at once: the message, its headers, and the
// addresses and parameters inside them. The counts at the end would reveal a pool that the release
// of all had left out.
TEST_F(PoolInformationTest, ReleaseAllAfterAWholeMessageLeavesEveryPoolEmpty) {
  CPoolSIPParserInformation::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  const std::string text =
      "INVITE sip:bob@example.com SIP/2.0\n"
      "Via: SIP/2.0/UDP pc33.example.com;branch=z9hG4bK776asdhds\n"
      "Max-Forwards: 70\n"
      "To: Bob <sip:bob@example.com>\n"
      "From: Alice <sip:alice@example.com>;tag=1928301774\n"
      "Call-ID: a84b4c76e66710@pc33.example.com\n"
      "CSeq: 314159 INVITE\n"
      "Contact: <sip:alice@pc33.example.com>\n"
      "Accept: application/sdp;level=1, text/plain\n"
      "Content-Length: 0\n"
      "\n";
  CSIPMessageParser* message = CSIPMessageParser::GetAvailable();
  ASSERT_EQ(message->Parse(text), 0);
  // Copy returns a base type, hence the cast. The copy holds objects of its own, so both messages
  // have to be released.
  CSIPMessageParser* copy = static_cast<CSIPMessageParser*>(message->Copy());
  ASSERT_NE(copy, nullptr);
  message->Release();
  copy->Release();
  // Comes after both releases, so no message is used once the pools are emptied.
  CPoolSIPParserInformation::ReleaseAllocatedObjects();
  RecordingLogger logger;
  CPoolSIPParserInformation::GetObjectPoolSize(&logger);
  for (const StatisticsLine& line : Statistics(logger)) {
    EXPECT_EQ(line.allocated, 0) << line.name;
    EXPECT_EQ(line.pooled, 0) << line.name;
  }
}

// Every class of the library that declares a pool must have its row: a new
// pooled class without one fails here.
TEST_F(PoolInformationTest, EveryPooledClassOfTheLibraryHasItsRow) {
  // Compares two independent sources: the class names found in the headers of the source folder
  // and the names the statistics log. The headers are read as text when the test runs, so the
  // source folder must exist at that time.
  std::set<std::string> declared;
  const std::string folder = VANTREL_SOURCE_DIR;
  DIR* directory = opendir(folder.c_str());
  ASSERT_NE(directory, nullptr);
  // The search text ends right before the class name, and the name runs up to the next closing
  // parenthesis. The match is exact: a declaration with other spacing or a line break inside this
  // stretch would not be counted.
  const std::string pool = "ORBELIN_DECLARE_POOL(VANTREL_API, SIPParserFW::";
  while (dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    // The length is checked first, because for a name such as "." the subtraction would wrap
    // around to a huge position.
    if (name.size() < 2 || name.compare(name.size() - 2, 2, ".h") != 0) continue;
    std::ifstream file(folder + "/" + name);
    std::stringstream content;
    content << file.rdbuf();
    const std::string text = content.str();
    // Goes on searching behind each hit, as one header may declare several pools.
    for (std::size_t at = text.find(pool); at != std::string::npos; at = text.find(pool, at + 1)) {
      const std::size_t start = at + pool.size();
      declared.insert(text.substr(start, text.find(')', start) - start));
    }
  }
  closedir(directory);
  RecordingLogger logger;
  CPoolSIPParserInformation::GetObjectPoolSize(&logger);
  std::set<std::string> listed;
  // insert reports false for a name already present, so a pool listed twice fails here; the
  // comparison of the sets alone would hide it.
  for (const StatisticsLine& line : Statistics(logger)) EXPECT_TRUE(listed.insert(line.name).second) << line.name;
  // Pins the number as well, so a search that finds too little is noticed by itself. A new pooled
  // class changes this 54 and the counts in the tests above.
  EXPECT_EQ(declared.size(), 54u);
  EXPECT_EQ(listed, declared);
}

// The one include list of the header classes names every row's class, in
// the table's order, and nothing else.
TEST_F(PoolInformationTest, HeaderClassIncludesFollowTheHeaderTable) {
  std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/SIPMessageHeaderClasses.h");
  ASSERT_TRUE(file.is_open());
  std::vector<std::string> included;
  std::string line;
  const std::string include = "#include \"";
  while (std::getline(file, line)) {
    // Takes lines that begin with a quoted include and skips the rest, so comments, guards and
    // includes in angle brackets do not count. A line including "CSIPCSeqParser.h" yields
    // CSIPCSeqParser.
    if (line.compare(0, include.size(), include) != 0) continue;
    included.push_back(line.substr(include.size(), line.find(".h\"") - include.size()));
  }
  // The header table is a macro that applies the macro it is given to each row. This one turns the
  // Class column into a string with a trailing comma and ignores the other columns, so the table
  // expands into the initialiser list.
  const std::vector<std::string> rows = {
#define VANTREL_ROW_CLASS(Name, Class, Row, Number, Lower, Canonical, Compact, Code, IsList) #Class,
      VANTREL_SIP_MESSAGE_HEADERS(VANTREL_ROW_CLASS)
#undef VANTREL_ROW_CLASS
  };
  // Vectors compare element by element, so a wrong order or a repeated include fails too, unlike
  // the comparison of sets in the test before.
  EXPECT_EQ(included, rows);
}

}  // namespace
