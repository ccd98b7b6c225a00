// The parser tests of the program, run in place with a logger that keeps
// its lines: what they log when the pools give no object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CLogger.h"
#include "HeaderTests.h"
#include "Quillon.h"
#include "support/PoolsRunDry.h"
#include "support/TempFolder.h"

namespace {

// A file logger that keeps the texts it is given instead of writing them.
class RecordingFileLogger : public CoreFW::CLogger {
 public:
  RecordingFileLogger() : CoreFW::CLogger() {}
  ~RecordingFileLogger() override {}

  long LogMessage(unsigned long /*logID*/, CoreFW::_EnumLogLevelType /*level*/, const char* format, ...) override
      __attribute__((format(printf, 4, 5))) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    std::string text(static_cast<std::size_t>(std::vsnprintf(NULL, 0, format, args)), '\0');
    std::vsnprintf(&text[0], text.size() + 1, format, again);
    va_end(again);
    va_end(args);
    texts.push_back(text);
    return 0;
  }

  std::vector<std::string> texts;
};

// Runs the tests from a working directory whose "../../DataSet" holds the
// sample files, with the recording logger as the program's logger; both are
// put back afterwards.
class HeaderTestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_root.Path().empty());
    m_root.Write("run/quillon/.keep", "");
    char* previous = getcwd(NULL, 0);
    ASSERT_NE(previous, nullptr);
    m_previousFolder = previous;
    std::free(previous);
    ASSERT_EQ(chdir((m_root.Path() + "/run/quillon").c_str()), 0);
    m_previousLogger = g_pLogger;
    g_pLogger = &m_logger;
  }
  void TearDown() override {
    g_pLogger = m_previousLogger;
    EXPECT_EQ(chdir(m_previousFolder.c_str()), 0);
  }

  void WriteSample(const std::string& file, const std::string& bytes) { m_root.Write("DataSet/" + file, bytes); }

  RecordingFileLogger m_logger;
  testsupport::TempFolder m_root{"quillon-tests"};
  std::string m_previousFolder;
  CoreFW::CLogger* m_previousLogger = NULL;
};

// Whichever object the pools cannot give, the parser or its copy, the
// sample is logged and followed by the failure line, and the run goes on
// with the next sample; once both are had it is logged with its rendering.
// (CSeq keeps its values in plain strings, so the parser and the copy are
// its only pooled objects.)
TEST_F(HeaderTestsTest, SampleWithoutAParserOrACopyIsLoggedAsAFailure) {
  const std::vector<std::string> samples = {"4711 INVITE", "2 BYE"};
  WriteSample("SIPCSeq.txt", samples[0] + "\n" + samples[1] + "\n");
  const std::string path = "..\\..\\DataSet\\SIPCSeq.txt";

  int firstSampleFailures = 0;
  bool allParsed = false;
  for (int allowed = 0; allowed < 20 && !allParsed; ++allowed) {
    SCOPED_TRACE(allowed);
    m_logger.texts.clear();
    {
      testsupport::PoolsRunDry dry(allowed);
      TestCSeqParser();
    }
    const std::vector<std::string>& texts = m_logger.texts;
    ASSERT_EQ(texts.size(), 2 + 2 * samples.size());
    EXPECT_EQ(texts.front(), "Start Parsing : " + path + "***************");
    EXPECT_EQ(texts.back(), "End Parsing : " + path + "***************");
    allParsed = true;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      EXPECT_EQ(texts[1 + 2 * i], "STRING: " + samples[i]);
      const std::string& result = texts[2 + 2 * i];
      if (result == "PARSE ERROR: ") {
        allParsed = false;
        if (i == 0) ++firstSampleFailures;
      } else {
        EXPECT_EQ(result, "PARSE : " + samples[i]);
      }
    }
    if (allowed == 0) {
      EXPECT_FALSE(allParsed);
    }
  }
  EXPECT_TRUE(allParsed);
  // No parser at all, then a parser without a copy.
  EXPECT_GE(firstSampleFailures, 2);
}

}  // namespace
