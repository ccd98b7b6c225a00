/*
 * Drives the logger from the outside: tests configure one, start it, log, stop it, then read the
 * files back and compare lines, names and result codes. CLoggerTest supplies a private folder and
 * releases the loggers by name; CLoggerProcessorTest adds a running message processor and an
 * observer, so entries are written on another thread and a test has to wait for notifications
 * before it reads. Loggers live in a registry shared by the whole program, and a few settings are
 * static, so tests use distinct names and put changed settings back. Stop comes before reading
 * wherever entries may still be pending.
 */
#include "CLogger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CLogConfiguration.h"
#include "CLoggerMessageData.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "FWErrorCodes.h"
#include "FWMessageIDs.h"
#include "platform/FWThread.h"
#include "platform/FWTime.h"
#include "support/MessagingHelpers.h"
#include "support/TestApplication.h"

namespace {

namespace fs = std::filesystem;
using CoreFW::_EnumLogLevelType;
using CoreFW::CLogger;

// Shapes of written texts: '#' stands for a decimal digit, '?' for a
// lower-case hex digit, every other character for itself.
const char kStamp[] = "####-##-## ##:##:##.###";
// Eight digits, the same width that Hex32 produces.
const char kThread[] = "0x????????";

// The lengths must match before characters are compared, so a shape covers the whole text. A
// literal '#' or '?' cannot be demanded with it: shape "#" accepts "7" and refuses "#" itself.
bool HasShape(const std::string& text, const std::string& shape) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool digit = c >= '0' && c <= '9';
    if (shape[i] == '#' ? !digit : shape[i] == '?' ? !(digit || (c >= 'a' && c <= 'f')) : c != shape[i]) return false;
  }
  return true;
}

// Captures standard output while it lives; Text() ends the capture. A test
// that returns early on a failed assertion ends it as well, so the next
// capture of the program can begin.
class CapturedStdout {
 public:
  CapturedStdout() { testing::internal::CaptureStdout(); }
  ~CapturedStdout() {
    if (m_capturing) testing::internal::GetCapturedStdout();
  }
  // A copy would end the same capture a second time.
  CapturedStdout(const CapturedStdout&) = delete;
  CapturedStdout& operator=(const CapturedStdout&) = delete;
  std::string Text() {
    // Cleared first so that the destructor does not end the capture again.
    m_capturing = false;
    return testing::internal::GetCapturedStdout();
  }

 private:
  bool m_capturing = true;
};

// A fresh log folder per test, removed with everything in it.
class CLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/loggertestXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // The closing slash matters: the logger puts the file name directly behind the folder text.
    folder_ = root_ + "/";
  }
  void TearDown() override {
    // Loggers are released before their folder goes. Releasing a name that is no longer registered
    // just returns an error code, which is ignored here.
    for (const std::string& name : registered_) CLogger::Release(name);
    // With an error code argument remove_all reports failures through it instead of throwing out
    // of the teardown.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // A registered logger writing into the folder, not started.
  CLogger* Make(const std::string& name) {
    // Instance returns the existing logger when the name is already registered, so a test that
    // needs a fresh one has to choose a new name.
    CLogger* logger = CLogger::Instance(name, nullptr);
    registered_.push_back(name);
    logger->SetLogFolderPath(folder_);
    return logger;
  }

  std::vector<std::string> Files(const std::string& folder) const {
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) files.push_back(e.path().string());
    // Directory order is unspecified. File names carry a zero-padded opening time, so for one
    // logger the sorted order is also the order of opening.
    std::sort(files.begin(), files.end());
    return files;
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(Read(path));
    // The final line feed does not produce an extra empty line: "a\n" gives one line. A message
    // with a line feed inside counts as two.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::string root_;
  std::string folder_;
  std::vector<std::string> registered_;
};

std::string Hex32(unsigned long value) {
  char text[16];
  // The cast keeps the low 32 bits, so a 64-bit thread ID of 0x7f12345678 becomes 0x12345678. Ten
  // characters and the terminator fit the buffer.
  std::snprintf(text, sizeof(text), "0x%08x", static_cast<unsigned int>(value));
  return text;
}

TEST_F(CLoggerTest, LineColumnsFollowTheirSwitches) {
  struct ColumnCase {
    const char* name;
    bool dateTime, threadID, level, applicationName, logID;
    std::string shape;  // one line
  };
  // Without a processor the entry is made and written by the calling thread, so the exact ID is
  // known and can stand in the shape literally.
  std::string thread = Hex32(CoreFW::FWCurrentThreadID());
  std::string s = kStamp;
  // The leading stamp stays even with all switches off; the date switch governs the second one. A
  // logger without an application leaves that column out although its switch is on, instead of
  // writing an empty one.
  const ColumnCase cases[] = {
      {"all off", false, false, false, false, false, s + "^\ttext 7^\t"},
      {"all on, no application", true, true, true, true, true,
       s + "^\t" + s + "^\t" + thread + "^\t[ ERR]^\ttext 7^\t0x00ff0a01^\t"},
      {"level and log ID", false, false, true, false, true, s + "^\t[ ERR]^\ttext 7^\t0x00ff0a01^\t"},
      {"received time and thread", true, true, false, false, false, s + "^\t" + s + "^\t" + thread + "^\ttext 7^\t"},
  };
  int n = 0;
  for (const ColumnCase& c : cases) {
    SCOPED_TRACE(c.name);
    CLogger* logger = Make("Columns" + std::to_string(n++));
    logger->SetDateTimeLogging(c.dateTime);
    logger->SetThreadIDLogging(c.threadID);
    logger->SetLogLevelTypeLogging(c.level);
    logger->SetApplicationNameLogging(c.applicationName);
    logger->SetLogIDLogging(c.logID);
    ASSERT_EQ(logger->Start(), 0);
    EXPECT_EQ(logger->LogMessage(0xFF0A01, CoreFW::LOG_LEVEL_ERR, "text %d", 7), 0);
    EXPECT_EQ(logger->Stop(), 0);
    std::string written = Read(logger->GetLogFilePath());
    EXPECT_TRUE(HasShape(written, c.shape + "\n")) << written;
  }
}

TEST_F(CLoggerTest, ApplicationNameColumnFollowsTheText) {
  TestApplication application("App");
  CLogger* logger = CLogger::Instance("WithApplication", &application);
  registered_.push_back("WithApplication");
  logger->SetLogFolderPath(folder_);
  ASSERT_EQ(logger->Start(), 0);
  logger->LogMessage(0x2101000A, CoreFW::LOG_LEVEL_STEP, "text");
  // Changed between two entries without a restart: the first line still shows the column, the
  // second does not.
  logger->SetApplicationNameLogging(false);
  logger->LogMessage(0x2101000A, CoreFW::LOG_LEVEL_STEP, "text");
  logger->Stop();
  std::vector<std::string> lines = Lines(logger->GetLogFilePath());
  ASSERT_EQ(lines.size(), 2u);
  std::string head = std::string(kStamp) + "^\t" + kStamp + "^\t" + kThread + "^\t[STEP]^\t";
  EXPECT_TRUE(HasShape(lines[0], head + "text^\tApp^\t0x2101000a^\t")) << lines[0];
  EXPECT_TRUE(HasShape(lines[1], head + "text^\t0x2101000a^\t")) << lines[1];
  // The application is a local of this test and is gone before TearDown runs, so the logger that
  // points to it has to be released here. Clearing the list keeps TearDown from trying the name
  // again.
  CLogger::Release("WithApplication");
  registered_.clear();
}

TEST_F(CLoggerTest, LevelTextsAndOtherDelimiter) {
  struct LevelCase {
    _EnumLogLevelType level;
    const char* text;
  };
  // The last two values have no name in the enumeration; they give empty brackets and the entry is
  // still written.
  const LevelCase cases[] = {{CoreFW::LOG_LEVEL_NONE, "[NONE]"},        {CoreFW::LOG_LEVEL_ERR, "[ ERR]"},
                             {CoreFW::LOG_LEVEL_WRN, "[ WRN]"},         {CoreFW::LOG_LEVEL_ERR_WRN, "[ERR&WRN]"},
                             {CoreFW::LOG_LEVEL_STEP, "[STEP]"},        {CoreFW::LOG_LEVEL_INFO, "[INFO]"},
                             {static_cast<_EnumLogLevelType>(7), "[]"}, {static_cast<_EnumLogLevelType>(9), "[]"}};
  // The delimiter is static and applies to all loggers. It is put back before the first assertion,
  // so a failure here cannot change the lines other tests expect.
  CLogger::SetLogFieldDelimiter("|#");
  CLogger* logger = Make("Levels");
  logger->SetLogLevelType(static_cast<_EnumLogLevelType>(9));  // above 5: everything passes
  logger->SetDateTimeLogging(false);
  logger->SetThreadIDLogging(false);
  logger->SetLogIDLogging(false);
  ASSERT_EQ(logger->Start(), 0);
  for (const LevelCase& c : cases) logger->LogMessage(1, c.level, "x");
  logger->Stop();
  CLogger::SetLogFieldDelimiter("^");
  std::vector<std::string> lines = Lines(logger->GetLogFilePath());
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(cases[i].text);
    // The leading stamp is 23 characters long, which this skips. For the second case the rest
    // reads "|#\t[ ERR]|#\tx|#\t".
    EXPECT_EQ(lines[i].substr(23), std::string("|#\t") + cases[i].text + "|#\tx|#\t");
  }
}

TEST_F(CLoggerTest, FileNameCarriesFolderNameAndOpeningTime) {
  // "\" separators in the folder are taken as "/"; Start makes the folder.
  CLogger* logger = Make("ParseLog");
  logger->SetLogFolderPath(root_ + "\\Log\\");
  // The two readings enclose Start, so the time in the file name must lie between them, both ends
  // included.
  CoreFW::FWTimeB64 before, after;
  CoreFW::FWGetTimeB64(before);
  ASSERT_EQ(logger->Start(), 0);
  CoreFW::FWGetTimeB64(after);
  std::string path = logger->GetLogFilePath();
  std::string prefix = root_ + "/Log/ParseLog";
  // Has to hold before the tail is cut off, since substr throws when the position lies beyond the
  // end of the path.
  ASSERT_EQ(path.substr(0, prefix.size()), prefix);
  ASSERT_TRUE(HasShape(path.substr(prefix.size()), "_D####_##_##T##_##_##_###.log")) << path;
  std::tm utc = {};
  ASSERT_NE(strptime(path.substr(prefix.size() + 2, 19).c_str(), "%Y_%m_%dT%H_%M_%S", &utc), nullptr);
  // Behind the prefix come "_D" (offsets 0 and 1), 19 characters of date and time (2 to 20), an
  // underscore (21) and three digits of milliseconds (22 to 24). timegm reads the fields as UTC,
  // so the result does not depend on the time zone of the machine.
  long long stamp = static_cast<long long>(timegm(&utc)) * 1000 + std::stoi(path.substr(prefix.size() + 22, 3));
  EXPECT_LE(before.time * 1000 + before.millitm, stamp);
  EXPECT_GE(after.time * 1000 + after.millitm, stamp);
  // The file is there, empty and closed.
  EXPECT_EQ(Files(root_ + "/Log"), std::vector<std::string>{path});
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(logger->GetFileHandle(), nullptr);
}

TEST_F(CLoggerTest, StartFailsWhenTheFolderCannotBeMade) {
  // A missing parent folder, or a plain file where the folder should be.
  std::ofstream(root_ + "/file") << "not a folder";
  int n = 0;
  for (const std::string& folder : {root_ + "/missing/Log/", root_ + "/file/"}) {
    SCOPED_TRACE(folder);
    CLogger* logger = Make("NoFolder" + std::to_string(n++));
    logger->SetLogFolderPath(folder);
    EXPECT_EQ(logger->Start(), CoreFW::FW_ERR_LOGGER_LOG_FOLDER_NOT_CREATED);
    // A caller that ignored the result of Start still learns from LogMessage that nothing can be
    // written.
    EXPECT_EQ(logger->LogMessage(1, CoreFW::LOG_LEVEL_ERR, "kept"), CoreFW::FW_ERR_LOGGER_NOT_OPENED_WRITING);
  }
}

TEST_F(CLoggerTest, LoggedTextIsNeverAFormatAndKeepsItsLineFeeds) {
  CLogger* logger = Make("Text");
  logger->SetDateTimeLogging(false);
  logger->SetThreadIDLogging(false);
  logger->SetLogLevelTypeLogging(false);
  logger->SetLogIDLogging(false);
  ASSERT_EQ(logger->Start(), 0);
  std::string longText(3000, 'y');
  // The argument is formatted once, into the message. Running the finished text through a printf
  // function again would interpret the %s and %n it now contains.
  logger->LogMessage(0, CoreFW::LOG_LEVEL_INFO, "%s", "100%s%n");
  logger->LogMessage(0, CoreFW::LOG_LEVEL_INFO, "one\ntwo");
  logger->LogMessage(0, CoreFW::LOG_LEVEL_INFO, "%s", longText.c_str());
  logger->Stop();
  std::vector<std::string> lines = Lines(logger->GetLogFilePath());
  // Three entries make four lines, because the line feed inside the second one is written as it
  // is. Its continuation "two" therefore has no stamp of its own.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(23), "^\t100%s%n^\t");
  EXPECT_EQ(lines[1].substr(23), "^\tone");
  EXPECT_EQ(lines[2], "two^\t");
  EXPECT_EQ(lines[3].substr(23), "^\t" + longText + "^\t");
}

TEST_F(CLoggerTest, ConfigurationDropsHigherSubLevelsAndComplainsAboutUnknownIDs) {
  CoreFW::CLogConfiguration config;
  // The configured sub level 3 is compared with that of the logger: at 2 the entry is dropped, at
  // 3 it passes.
  config.AddLogConfigurationItem(0xFF050001, new CoreFW::CLogConfigurationItem(0xFF050001, "INFO", 3, ""));
  CLogger* logger = Make("Config");
  logger->SetLogConfiguration(&config);
  logger->SetLogLevelTypeLogging(false);
  logger->SetDateTimeLogging(false);
  logger->SetThreadIDLogging(false);
  ASSERT_EQ(logger->Start(), 0);
  logger->SetLogSubLevelType(2);
  logger->LogMessage(0xFF050001, CoreFW::LOG_LEVEL_INFO, "dropped");
  logger->SetLogSubLevelType(3);
  logger->LogMessage(0xFF050001, CoreFW::LOG_LEVEL_INFO, "passes");
  logger->LogMessage(0xFF050002, CoreFW::LOG_LEVEL_INFO, "unknown");
  // An unknown ID of 0 is logged without a complaint. The complaint itself is an entry with ID 0,
  // as the expected lines show.
  logger->LogMessage(0, CoreFW::LOG_LEVEL_INFO, "unknown zero");
  // Static like the delimiter, so it is switched on again before any assertion can leave the test.
  CLogger::SetLogUnDefinedLogConfigurationItem(false);
  logger->LogMessage(0xFF050003, CoreFW::LOG_LEVEL_INFO, "quiet");
  CLogger::SetLogUnDefinedLogConfigurationItem(true);
  logger->Stop();
  std::vector<std::string> lines = Lines(logger->GetLogFilePath());
  // For 0xff050002 the complaint comes first and the entry follows, so an ID absent from the
  // configuration costs an extra line but loses no message.
  std::vector<std::string> expected = {
      "^\tpasses^\t0xff050001^\t",
      "^\tALogger::IsAllowLogging:ERR\t The LogID : 0xff050002 \tnot found in Log Configuration File^\t0x00000000^\t",
      "^\tunknown^\t0xff050002^\t",
      "^\tunknown zero^\t0x00000000^\t",
      "^\tquiet^\t0xff050003^\t",
  };
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].substr(23), expected[i]);
}

TEST_F(CLoggerTest, ConsoleEchoFollowsTheOnScreenLevel) {
  CLogger* logger = Make("Console");
  ASSERT_EQ(logger->Start(), 0);
  testing::internal::CaptureStdout();
  logger->LogMessage(1, CoreFW::LOG_LEVEL_ERR, "not shown at 0");
  // Levels up to the chosen one are shown, so a warning appears and a step does not. The console
  // gets the bare text with CR LF and no columns; the file receives all three entries regardless.
  logger->SetLogLevelShownOnScreen(CoreFW::LOG_LEVEL_ERR_WRN);
  logger->LogMessage(1, CoreFW::LOG_LEVEL_WRN, "shown %d", 2);
  logger->LogMessage(1, CoreFW::LOG_LEVEL_STEP, "not shown at 3");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown 2\r\n");
  logger->Stop();
  EXPECT_EQ(Lines(logger->GetLogFilePath()).size(), 3u);
}

TEST_F(CLoggerTest, PendingEntriesWaitForTheFlushSizeOrAnError) {
  CLogger* logger = Make("Flush");
  // One MiB is far more than these few lines need, so size alone never triggers a write here.
  logger->SetMaxLogBufferSizeToFlushInBytes(1 << 20);
  ASSERT_EQ(logger->Start(), 0);
  std::string path = logger->GetLogFilePath();
  // The combined level does not count as an error; LOG_LEVEL_ERR itself is what forces the write,
  // and it takes the entries waiting before it along.
  logger->LogMessage(1, CoreFW::LOG_LEVEL_ERR_WRN, "waits");
  logger->LogMessage(1, CoreFW::LOG_LEVEL_STEP, "waits too");
  EXPECT_EQ(Read(path), "");
  logger->LogMessage(1, CoreFW::LOG_LEVEL_ERR, "an error writes all");
  EXPECT_EQ(Lines(path).size(), 3u);
  logger->LogMessage(1, CoreFW::LOG_LEVEL_WRN, "until stop");
  EXPECT_EQ(Lines(path).size(), 3u);
  logger->Stop();
  EXPECT_EQ(Lines(path).size(), 4u);
  EXPECT_GT(logger->GetCurrentLogFileSizeInBytes(), 0);

  // A small flush size writes once the pending size reaches it.
  logger->SetMaxLogBufferSizeToFlushInBytes(1);
  // Logging still works after Stop and continues in the same file, which grows from four lines to
  // five.
  logger->LogMessage(1, CoreFW::LOG_LEVEL_WRN, "at once");
  EXPECT_EQ(Lines(path).size(), 5u);
}

TEST_F(CLoggerTest, FullFilesRotateAndReleaseLeavesNoEmptyFile) {
  CLogger* logger = Make("Rotate");
  // One byte is less than any line, so the file is full after each entry and the next entry needs
  // a new one.
  logger->SetMaxLogFileSizeInBytes(1);
  ASSERT_EQ(logger->Start(), 0);
  std::string first = logger->GetLogFilePath();
  for (int i = 0; i < 3; ++i) {
    logger->LogMessage(1, CoreFW::LOG_LEVEL_INFO, "line %d", i);
    // After a rotation no name is held until there is something to write. That is why the release
    // below leaves three files and not an empty fourth.
    EXPECT_EQ(logger->GetLogFilePath(), "") << "the next burst names a new file";
    EXPECT_EQ(logger->GetCurrentLogFileSizeInBytes(), 0);
  }
  logger->Stop();
  logger->Release();
  registered_.clear();
  std::vector<std::string> files = Files(root_);
  ASSERT_EQ(files.size(), 3u);
  // Sorting by name gives the order of opening, so the file named by Start comes first and file i
  // holds "line i".
  EXPECT_EQ(files[0], first);
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::vector<std::string> lines = Lines(files[i]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("line " + std::to_string(i)), std::string::npos);
  }
}

TEST_F(CLoggerTest, ReleaseOfAnIdleLoggerCreatesNoFile) {
  CLogger* never = Make("Never");
  never->Release();
  CLogger* idle = Make("Idle");
  ASSERT_EQ(idle->Start(), 0);
  ASSERT_EQ(idle->Stop(), 0);
  idle->Release();
  testing::internal::CaptureStdout();
  // The release through the object has already removed the name, so asking for it again finds
  // nothing. The message printed for that is captured and discarded.
  EXPECT_EQ(CLogger::Release("Idle"), CoreFW::FW_ERR_LOGGER_RESOURCE_NOT_FOUND);
  testing::internal::GetCapturedStdout();
  registered_.clear();
  // The logger that never started has no file, and releasing the idle one does not add a second.
  EXPECT_EQ(Files(root_).size(), 1u) << "only the file Start made";
}

TEST_F(CLoggerTest, ExistingFileOfTheSameNameSurvives) {
  // Every name the next five seconds can give is taken already.
  CoreFW::FWTimeB64 now;
  CoreFW::FWGetTimeB64(now);
  std::set<std::string> taken;
  // Creates 5 times 1000 files, one for each millisecond. UTC is used because the logger names its
  // files in UTC.
  for (time_t second = static_cast<time_t>(now.time); second < now.time + 5; ++second) {
    std::tm utc;
    gmtime_r(&second, &utc);
    char stamp[64];
    std::strftime(stamp, sizeof(stamp), "_D%Y_%m_%dT%H_%M_%S", &utc);
    for (int ms = 0; ms < 1000; ++ms) {
      char name[128];
      std::snprintf(name, sizeof(name), "Taken%s_%03d.log", stamp, ms);
      std::ofstream(folder_ + name) << "kept\n";
      taken.insert(folder_ + name);
    }
  }
  CLogger* logger = Make("Taken");
  ASSERT_EQ(logger->Start(), 0);
  logger->LogMessage(1, CoreFW::LOG_LEVEL_INFO, "appended");
  logger->Stop();
  // Proves that the logger really met a taken name; without this, a start outside the prepared
  // span would leave the append path untested.
  EXPECT_EQ(taken.count(logger->GetLogFilePath()), 1u) << logger->GetLogFilePath();
  std::vector<std::string> lines = Lines(logger->GetLogFilePath());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "kept");
  EXPECT_NE(lines[1].find("appended"), std::string::npos);
  std::vector<std::string> files = Files(root_);
  // No file was added and, by the loop below, no other file was touched: the entry went behind the
  // old content of exactly one.
  EXPECT_EQ(files.size(), taken.size());
  for (const std::string& file : files) {
    if (file != logger->GetLogFilePath()) {
      ASSERT_EQ(Read(file), "kept\n") << file;
    }
  }
}

TEST_F(CLoggerTest, RegistryFindsReleasesAndForgets) {
  CLogger* first = Make("Named");
  // The made-up address is never to be followed. It differs from the null of the first call, so
  // the next check can tell which application the logger kept.
  EXPECT_EQ(CLogger::Instance("Named", reinterpret_cast<CoreFW::AApplication*>(0x10)), first);
  EXPECT_EQ(first->GetApplication(), nullptr) << "the second call's application is ignored";
  EXPECT_EQ(first->GetResourceName(), "Named");

  testing::internal::CaptureStdout();
  EXPECT_EQ(CLogger::Release("Unknown"), CoreFW::FW_ERR_LOGGER_RESOURCE_NOT_FOUND);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CLogger::Release():ERR\t CLogger of Resource Unknown Not Found \r\n");

  // The virtual Release takes the logger out of the registry: the name
  // makes a new logger afterwards.
  first->Release();
  CLogger* second = CLogger::Instance("Named", nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetResourceName(), "Named");
  EXPECT_EQ(CLogger::Release("Named"), 0);
  registered_.clear();
}

// A registered logger renamed afterwards leaves the registry all the same:
// the name it was registered under makes a new logger, and a logger
// registered under its new name stays.
TEST_F(CLoggerTest, RenamedLoggerLeavesTheRegistryUnderTheNameItHad) {
  CLogger* renamed = Make("First");
  CLogger* other = Make("Second");
  // The registry now holds this logger under "First" while its own name is "Second". Removing it
  // by its current name would throw out the other logger and leave a dangling entry under "First".
  renamed->SetResourceName("Second");
  renamed->Release();
  TestApplication application("App");
  // The allocator may give the new logger the address of the old one, so comparing pointers would
  // prove nothing. The application passed here tells them apart.
  CLogger* fresh = CLogger::Instance("First", &application);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetApplication(), &application) << "a new logger, not the released one";
  EXPECT_EQ(CLogger::Instance("First", nullptr), fresh);
  EXPECT_EQ(CLogger::Instance("Second", nullptr), other);
}

TEST_F(CLoggerTest, PooledLoggerIsSetUpAndOpened) {
  CoreFW::CLogConfiguration config;
  CLogger* logger = CLogger::GetAvailable("Pooled", nullptr, nullptr, &config, CoreFW::LOG_LEVEL_STEP, 4,
                                          CoreFW::LOG_LEVEL_ERR, root_ + "/pool/", 100, 200);
  ASSERT_NE(logger, nullptr);
  EXPECT_EQ(logger->GetResourceName(), "Pooled");
  EXPECT_EQ(logger->GetLogConfiguration(), &config);
  EXPECT_EQ(logger->GetLogLevelType(), CoreFW::LOG_LEVEL_STEP);
  EXPECT_EQ(logger->GetLogSubLevelType(), 4);
  EXPECT_EQ(logger->GetLogLevelShownOnScreen(), CoreFW::LOG_LEVEL_ERR);
  EXPECT_EQ(logger->GetMaxLogFileSizeInBytes(), 100);
  EXPECT_EQ(logger->GetMaxLogBufferSizeToFlushInBytes(), 200);
  // GetAvailable has already opened the log: the folder and one file exist without a call to
  // Start.
  EXPECT_EQ(Files(root_ + "/pool").size(), 1u);
  // Not made through Make, so TearDown does not know it; it is released here while the
  // configuration it points to still exists.
  logger->Release();
}

TEST_F(CLoggerTest, ManyThreadsLogWholeLinesAndLoseNone) {
  const int kThreads = 8;
  const int kLines = 400;
  const long flushSizes[] = {-1, 4096};
  for (long flush : flushSizes) {
    SCOPED_TRACE(flush);
    CLogger* logger = Make("Threads" + std::to_string(flush));
    logger->SetMaxLogBufferSizeToFlushInBytes(flush);
    // 3200 lines of roughly 100 bytes are about 320 KB, several times this limit, so rotation
    // happens while the threads compete.
    logger->SetMaxLogFileSizeInBytes(64 * 1024);
    ASSERT_EQ(logger->Start(), 0);
    std::mutex mutex;
    std::condition_variable go;
    bool started = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      // t is captured by value because the loop goes on changing it. The other captures are
      // references, which stay valid since the threads are joined before these locals end.
      threads.emplace_back([&, t] {
        {
          std::unique_lock<std::mutex> lock(mutex);
          // The predicate lets a thread through that arrives after the notification; without it
          // such a thread would wait forever.
          go.wait(lock, [&] { return started; });
        }
        for (int i = 0; i < kLines; ++i) logger->LogMessage(t, CoreFW::LOG_LEVEL_INFO, "thread %d line %d end", t, i);
      });
    }
    {
      std::lock_guard<std::mutex> lock(mutex);
      started = true;
    }
    go.notify_all();
    for (std::thread& thread : threads) thread.join();
    logger->Stop();

    const std::string head = std::string(kStamp) + "^\t" + kStamp + "^\t" + kThread + "^\t[INFO]^\t";
    std::vector<std::vector<int>> seen(kThreads);
    int files = 0;
    for (const std::string& file : Files(root_)) {
      // Both rounds share the folder. The underscore that begins the time part closes the name, so
      // the match is on the whole logger name.
      if (file.find("Threads" + std::to_string(flush) + "_") == std::string::npos) continue;
      ++files;
      for (const std::string& line : Lines(file)) {
        ASSERT_GT(line.size(), head.size()) << line;
        ASSERT_TRUE(HasShape(line.substr(0, head.size()), head)) << line;
        int t = -1, i = -1, end = 0;
        unsigned int id = 0;
        // %n is not counted in the result, so three conversions are expected. If the closing
        // delimiter is absent, %n is not reached and end stays 0; if something follows, end is too
        // small. The next check catches both, and with them lines run together or cut off.
        ASSERT_EQ(std::sscanf(line.c_str() + head.size(), "thread %d line %d end^\t0x%8x^\t%n", &t, &i, &id, &end), 3)
            << line;
        ASSERT_EQ(static_cast<std::size_t>(end), line.size() - head.size()) << line;
        // Each thread logs with its number as the log ID, so a mismatch means that columns of two
        // entries were mixed.
        ASSERT_EQ(static_cast<unsigned int>(t), id) << line;
        ASSERT_TRUE(t >= 0 && t < kThreads) << line;
        seen[t].push_back(i);
      }
    }
    EXPECT_GT(files, 1) << "the files rotated";
    for (int t = 0; t < kThreads; ++t) {
      ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kLines));
      // One thread's lines come in the order it logged them.
      for (int i = 0; i < kLines; ++i) ASSERT_EQ(seen[t][i], i);
    }
  }
}

// Starts a logger again and again while other threads log through it, and
// gives the number of lines logged. Start computes the per-line overhead that
// every entry's insertion reads (ThreadSanitizer watches both). `started`
// runs after each Start (with the number of Starts so far), once the logging
// threads are under way.
std::size_t LogWhileStarting(CLogger* logger, const std::function<void(int)>& started) {
  const int kThreads = 2;
  const int kStarts = 50;
  const int kMostLines = 100000;  // per thread
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
  bool stop = false;
  std::size_t logged = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      std::size_t own = 0;
      for (int i = 0; i < kMostLines; ++i) {
        // Counts accepted entries alone, so the total can be compared with the lines in the file.
        if (logger->LogMessage(1, CoreFW::LOG_LEVEL_INFO, "line %d", i) == 0) ++own;
        std::lock_guard<std::mutex> lock(mutex);
        // Reported after the first call whether it succeeded or not, so the wait below cannot hang
        // on a logger that refuses entries.
        if (i == 0) {
          ++running;
          changed.notify_all();
        }
        if (stop) break;
      }
      // The lock in the loop ends with each pass, so the mutex is free here even after the break.
      std::lock_guard<std::mutex> lock(mutex);
      logged += own;
    });
  }
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return running == kThreads; });
  }
  for (int starts = 1; starts <= kStarts; ++starts) {
    EXPECT_EQ(logger->Start(), 0);
    started(starts);
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    stop = true;
  }
  for (std::thread& thread : threads) thread.join();
  // Read without the lock, which is fine after the joins: no other thread is left to change it.
  return logged;
}

TEST_F(CLoggerTest, StartWhileOtherThreadsLog) {
  CLogger* logger = Make("Restarted");
  // The large limit keeps many entries pending while Start runs again and again. Equal counts at
  // the end show that a restart neither drops nor repeats them.
  logger->SetMaxLogBufferSizeToFlushInBytes(1 << 20);
  const std::size_t logged = LogWhileStarting(logger, [](int) {});
  ASSERT_EQ(logger->Stop(), 0);
  EXPECT_EQ(Lines(logger->GetLogFilePath()).size(), logged);
}

// A logger on a running message processor, with an observer of its
// notifications on the same processor.
class CLoggerProcessorTest : public CLoggerTest {
 protected:
  void SetUp() override {
    CLoggerTest::SetUp();
    processor_ = CoreFW::CMessageProcessor::Instance(1, "LoggerTestProcessor", nullptr);
    ASSERT_NE(processor_, nullptr);
    ASSERT_EQ(processor_->Start(), 0);
    observer_.SetMessageProcessor(processor_);
    logger_ = Make("OnProcessor");
    logger_->SetMessageProcessor(processor_);
    // The count passed to RegisterObserver has to match the number of IDs in this array.
    const long ids[] = {CoreFW::NOTIFY_LOGGER_STARTED, CoreFW::NOTIFY_LOGGER_STOPPED,
                        CoreFW::NOTIFY_LOGGER_LOGGED_ENTRY, CoreFW::NOTIFY_FAILURE};
    logger_->RegisterObserver(&observer_, ids, 4);
  }
  void TearDown() override {
    // The order matters: loggers may still hand work to the processor, so they go before it, and
    // the folder goes last. The cleared list keeps the base class from releasing the same names
    // again.
    for (const std::string& name : registered_) CLogger::Release(name);
    registered_.clear();
    CoreFW::CMessageProcessor::Release("LoggerTestProcessor");
    CLoggerTest::TearDown();
  }

  // Counts are totals since the test began, so waiting for a second start means asking for 2, not
  // for 1 again.
  bool WaitFor(long id, std::size_t count) { return observer_.WaitForCountOf(id, count); }

  CoreFW::CMessageProcessor* processor_ = nullptr;
  RecordingHandler observer_;
  CLogger* logger_ = nullptr;
};

TEST_F(CLoggerProcessorTest, EntriesAreWrittenOnTheProcessorAndNotified) {
  CapturedStdout captured;
  ASSERT_EQ(logger_->Start(), 0);
  // Start merely posts its work. Until this notification arrives, the file may not be open and its
  // path not set.
  ASSERT_TRUE(WaitFor(CoreFW::NOTIFY_LOGGER_STARTED, 1));
  std::string path = logger_->GetLogFilePath();

  // While the processor is busy, logging returns at once and writes nothing.
  std::promise<void> release;
  // A shared future can be copied into the reaction, which a plain one cannot.
  std::shared_future<void> released = release.get_future().share();
  RecordingHandler blocker;
  blocker.SetReaction([released](CoreFW::CMessage*) { released.wait(); });
  ASSERT_EQ(processor_->PostMsg(MakeMessage(0x1234, &blocker)), 0);
  // Once the blocker has its message, the processor thread is held inside the reaction, and
  // whatever is posted now has to queue behind it.
  ASSERT_TRUE(blocker.WaitForCount(1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(logger_->LogMessage(2, CoreFW::LOG_LEVEL_ERR, "posted %d", i), 0);
  // Errors are normally written at once, so an empty file here shows that the calls did no writing
  // of their own.
  EXPECT_EQ(Read(path), "");
  release.set_value();

  ASSERT_EQ(logger_->Stop(), 0);
  // The stop is queued behind the three entries, so after this notification they are all in the
  // file.
  ASSERT_TRUE(WaitFor(CoreFW::NOTIFY_LOGGER_STOPPED, 1));
  EXPECT_EQ(captured.Text(), "Closing Log File OnProcessor \r\n");
  std::vector<std::string> lines = Lines(path);
  ASSERT_EQ(lines.size(), 3u);
  // Taken on the test thread: the line must name the thread that called LogMessage, not the
  // processor thread that wrote it.
  std::string thread = Hex32(CoreFW::FWCurrentThreadID());
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(lines[i].find(thread + "^\t[ ERR]^\tposted " + std::to_string(i) + "^\t"), std::string::npos)
        << "the caller's thread ID, in the order logged: " << lines[i];
  }
  EXPECT_EQ(observer_.CountOf(CoreFW::NOTIFY_LOGGER_LOGGED_ENTRY), 3u);
  for (const RecordingHandler::Seen& seen : observer_.SeenSoFar()) {
    if (seen.id == CoreFW::NOTIFY_LOGGER_LOGGED_ENTRY) {
      EXPECT_NE(seen.dataAddress, nullptr);
    }
  }
}

TEST_F(CLoggerProcessorTest, AfterTheProcessorStopsEntriesAreWrittenOnTheCallersThread) {
  ASSERT_EQ(logger_->Start(), 0);
  ASSERT_TRUE(WaitFor(CoreFW::NOTIFY_LOGGER_STARTED, 1));
  std::string path = logger_->GetLogFilePath();
  logger_->SetNotifyInfoLog(false);
  ASSERT_EQ(processor_->Stop(), 0);
  ASSERT_FALSE(processor_->IsRunning());
  // No wait is needed before reading, since the write is finished when the call returns.
  EXPECT_EQ(logger_->LogMessage(3, CoreFW::LOG_LEVEL_INFO, "not lost"), 0);
  std::vector<std::string> lines = Lines(path);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("not lost"), std::string::npos);
  // The stop is carried out here as well.
  logger_->SetMaxLogBufferSizeToFlushInBytes(1 << 20);
  // An information entry below the flush size stays in memory, so the second line can come from
  // Stop alone.
  logger_->LogMessage(3, CoreFW::LOG_LEVEL_INFO, "pending");
  EXPECT_EQ(logger_->Stop(), 0);
  EXPECT_EQ(Lines(path).size(), 2u);
}

TEST_F(CLoggerProcessorTest, EventsBecomeNotificationsAndUnknownMessagesAreReported) {
  CoreFW::CMessage* failure = MakeMessage(CoreFW::EVENT_FAILURE, logger_);
  // Called directly and not posted, so the test sees the return value and still has to release the
  // message itself. The resulting notification does travel through the processor, hence the wait.
  EXPECT_EQ(logger_->HandleMessage(failure), 0);
  failure->Release();
  ASSERT_TRUE(WaitFor(CoreFW::NOTIFY_FAILURE, 1));

  CoreFW::CMessage* unknown = MakeMessage(77, logger_);
  testing::internal::CaptureStdout();
  EXPECT_EQ(logger_->HandleMessage(unknown), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "CLogger::HandleMessage():ERR\t Unknown Message of ID: 77 In Resource OnProcessor \r\n");
  unknown->Release();

  // An entry message without an entry is refused, not followed.
  CoreFW::CMessage* empty = MakeMessage(CoreFW::CMD_LOGGER_LOG_ENTRY, logger_, "not an entry");
  EXPECT_EQ(logger_->HandleMessage(empty), CoreFW::FW_ERR_LOGGER_NULL_LOGGER_MESSAGE_DATA_OBJECT);
  empty->Release();

  // A start whose folder cannot be made is reported on the processor.
  logger_->SetLogFolderPath(root_ + "/missing/Log/");
  CoreFW::CMessage* start = MakeMessage(CoreFW::CMD_LOGGER_START, logger_);
  testing::internal::CaptureStdout();
  // A posted start has nobody to return its code to, so the printed line is how such a failure
  // becomes visible.
  EXPECT_EQ(logger_->HandleMessage(start), CoreFW::FW_ERR_LOGGER_LOG_FOLDER_NOT_CREATED);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "CLogger::OpenLogFile():ERR\t Failed \r\n");
  start->Release();
}

TEST_F(CLoggerProcessorTest, StartWhileOtherThreadsLog) {
  logger_->SetMaxLogBufferSizeToFlushInBytes(1 << 20);
  logger_->SetNotifyInfoLog(false);
  CapturedStdout captured;
  // Each Start is carried out on the processor, between the entries, before
  // the next one is made.
  const std::size_t logged = LogWhileStarting(logger_, [this](int starts) {
    EXPECT_TRUE(WaitFor(CoreFW::NOTIFY_LOGGER_STARTED, static_cast<std::size_t>(starts)));
  });
  ASSERT_EQ(logger_->Stop(), 0);
  ASSERT_TRUE(WaitFor(CoreFW::NOTIFY_LOGGER_STOPPED, 1));
  // One closing text for fifty starts: a repeated Start does not close the log with this message.
  EXPECT_EQ(captured.Text(), "Closing Log File OnProcessor \r\n");
  EXPECT_EQ(Lines(logger_->GetLogFilePath()).size(), logged);
}

TEST_F(CLoggerProcessorTest, PooledLoggerComesBackWithoutObservers) {
  // The allocation type is static and applies to all loggers obtained this way, so the end of the
  // test frees the pooled objects and switches it back.
  CoreFW::CPoolObject<CLogger>::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  CLogger* first = CLogger::GetAvailable("Pooled", nullptr, nullptr, nullptr, CoreFW::LOG_LEVEL_INFO, 0,
                                         CoreFW::LOG_LEVEL_NONE, folder_, -1, -1);
  ASSERT_NE(first, nullptr);
  first->RegisterObserver(&observer_, CoreFW::NOTIFY_LOGGER_LOGGED_ENTRY);
  first->Release();
  CLogger* again = CLogger::GetAvailable("Pooled", nullptr, nullptr, nullptr, CoreFW::LOG_LEVEL_INFO, 0,
                                         CoreFW::LOG_LEVEL_NONE, folder_, -1, -1);
  EXPECT_EQ(again, first) << "the pool hands the same logger out again";
  // An error entry is written at once, so an observer left over from the first use would be
  // notified now.
  again->LogMessage(1, CoreFW::LOG_LEVEL_ERR, "quiet");
  again->Release();
  // Whatever was posted to the observer has been handled once this has.
  ASSERT_EQ(processor_->PostMsg(MakeMessage(0x4321, &observer_)), 0);
  ASSERT_TRUE(WaitFor(0x4321, 1));
  EXPECT_EQ(observer_.CountOf(CoreFW::NOTIFY_LOGGER_LOGGED_ENTRY), 0u);
  CoreFW::CPoolObject<CLogger>::ReleaseAllocatedObjects();
  CoreFW::CPoolObject<CLogger>::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
}

}  // namespace
