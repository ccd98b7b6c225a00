// The Quillon program run as a user runs it: from a working directory whose
// "../../DataSet" holds the sample files and whose "../../Log" gets the log.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "TestFileReaders.h"
#include "support/TempFolder.h"

namespace {

// The sample files in the order the program runs its tests.
// clang-format off
const char* const kSampleFiles[] = {
    "SIPURI.txt",             "SIPFrom.txt",               "SIPTo.txt",
    "SIPContact.txt",         "SIPAccept.txt",             "SIPContentType.txt",
    "SIPAcceptEncoding.txt",  "SIPAcceptLanguage.txt",     "SIPAlertInfo.txt",
    "SIPCallInfo.txt",        "SIPAllow.txt",              "SIPAuthorization.txt",
    "SIPAuthenticationInfo.txt", "SIPCallID.txt",          "SIPContentDisposition.txt",
    "SIPContentEncoding.txt", "SIPContentLanguage.txt",    "SIPContentLength.txt",
    "SIPCSeq.txt",            "SIPErrorInfo.txt",          "SIPExpires.txt",
    "SIPInReplyTo.txt",       "SIPMaxForwards.txt",        "SIPMinExpires.txt",
    "SIPMimeVersion.txt",     "SIPOrganization.txt",       "SIPPriority.txt",
    "SIPProxyAuthenticate.txt", "SIPProxyAuthorization.txt", "SIPRequire.txt",
    "SIPProxyRequire.txt",    "SIPRoute.txt",              "SIPRecordRoute.txt",
    "SIPReplyTo.txt",         "SIPRetryAfter.txt",         "SIPServer.txt",
    "SIPSubject.txt",         "SIPTimestamp.txt",          "SIPSupported.txt",
    "SIPUnSupported.txt",     "SIPUserAgent.txt",          "SIPWWWAuthenticate.txt",
    "SIPWarning.txt",         "SIPDate.txt",               "SIPVia.txt",
    "SIPMessage.txt",
};
// clang-format on

std::string Named(const std::string& file) { return "..\\..\\DataSet\\" + file; }
std::string StartLine(const std::string& file) { return "Start Parsing : " + Named(file) + "***************"; }
std::string EndLine(const std::string& file) { return "End Parsing : " + Named(file) + "***************"; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Whether `text` has the shape: each "9" of the shape stands for a digit,
// every other character for itself.
bool HasShape(const std::string& text, const std::string& shape) {
  if (text.size() != shape.size()) return false;
  for (std::string::size_type i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '9' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

// The texts of a log file whose optional columns are all off: each entry is
// its creation time, "^", a tab, the text, "^", a tab and a line feed. The
// text may hold line feeds of its own. False when the file departs from that.
bool ReadLogEntries(const std::string& log, std::vector<std::string>& texts) {
  const std::string stamp = "9999-99-99 99:99:99.999";
  const std::string open = "^\t";
  const std::string close = "^\t\n";
  std::string::size_type at = 0;
  while (at < log.size()) {
    if (!HasShape(log.substr(at, stamp.size()), stamp) || log.compare(at + stamp.size(), open.size(), open) != 0) {
      return false;
    }
    at += stamp.size() + open.size();
    const std::string::size_type end = log.find(close, at);
    if (end == std::string::npos) return false;
    texts.push_back(log.substr(at, end - at));
    at = end + close.size();
  }
  return true;
}

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// A root folder with run/quillon as the working directory, so the program's
// "../../DataSet" and "../../Log" are folders of the root.
class QuillonRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(m_folder.Path().empty());
    m_root = m_folder.Path();
    m_folder.Write("run/quillon/.keep", "");
  }

  void WriteSample(const std::string& file, const std::string& bytes) { m_folder.Write("DataSet/" + file, bytes); }

  RunResult Run() {
    const std::string command = "cd '" + m_root + "/run/quillon' && '" QUILLON_EXE "' ignored arguments > '" + m_root +
                                "/stdout' 2> '" + m_root + "/stderr'";
    RunResult result;
    const int status = std::system(command.c_str());
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(m_root + "/stdout");
    result.err = ReadFile(m_root + "/stderr");
    return result;
  }

  // The texts of the one log file in the root's Log folder.
  std::vector<std::string> LogTexts() {
    const std::vector<std::string> files = FilesIn(m_root + "/Log");
    std::vector<std::string> texts;
    if (files.size() != 1) {
      ADD_FAILURE() << files.size() << " files in the log folder";
      return texts;
    }
    EXPECT_TRUE(HasShape(files[0], "ParseLog_D9999_99_99T99_99_99_999.log")) << files[0];
    EXPECT_TRUE(ReadLogEntries(ReadFile(m_root + "/Log/" + files[0]), texts)) << "the log's lines are malformed";
    return texts;
  }

  testsupport::TempFolder m_folder{"quillon-run"};
  std::string m_root;
};

TEST_F(QuillonRunTest, LogsEverySampleAndEveryTestsStartAndEnd) {
  WriteSample("SIPURI.txt", "$ URIs\nsip:a@example.com\n\n   \nim:x@example.com\r\n");
  WriteSample("SIPCSeq.txt", "  4711 INVITE  \nINVITE\n");
  WriteSample("SIPSubject.txt", "Lunch\t\n");
  WriteSample("SIPMessage.txt",
              "intro\n#BEGIN\nBYE sip:b@example.com SIP/2.0\nCall-ID: c1@example.com\n\n#END\n$"
              "#BEGIN\nnot a message\n#END\n$");
  const RunResult run = Run();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");

  // Standard output: a line per missing file, and the two built-in lists,
  // each holding the elements of its three values in the order parsed.
  std::string expectedOut;
  for (const char* file : kSampleFiles) {
    const std::string name = file;
    if (name == "SIPContact.txt" || name == "SIPRecordRoute.txt") {
      const std::string::size_type lineEnd = run.out.find('\n', expectedOut.size());
      ASSERT_NE(lineEnd, std::string::npos);
      const std::string line = run.out.substr(expectedOut.size(), lineEnd + 1 - expectedOut.size());
      const std::vector<std::string> elements =
          name == "SIPContact.txt"
              ? std::vector<std::string>{"sip:ada@", "sip:ben@", "sips:192.0.2.14", "sip:carol@"}
              : std::vector<std::string>{"sip:edge_proxy@", "maddr=core.example.net", "sip:p3.", "sip:p4."};
      std::string::size_type at = 0;
      for (const std::string& element : elements) {
        at = line.find(element, at);
        EXPECT_NE(at, std::string::npos) << element << " in " << line;
      }
      expectedOut += line;
    }
    if (name != "SIPURI.txt" && name != "SIPCSeq.txt" && name != "SIPSubject.txt" && name != "SIPMessage.txt") {
      expectedOut += "file " + Named(name) + " could not open\r\n";
    }
  }
  EXPECT_EQ(run.out, expectedOut);

  // The log: every test's start and end, and between them each sample as
  // parsed followed by its rendering or the failure line.
  std::vector<std::string> expected;
  for (const char* file : kSampleFiles) {
    const std::string name = file;
    expected.push_back(StartLine(name));
    if (name == "SIPURI.txt") {
      expected.insert(expected.end(), {"STRING: sip:a@example.com", "PARSE : sip:a@example.com",
                                       "STRING: im:x@example.com", "PARSE ERROR: "});
    } else if (name == "SIPCSeq.txt") {
      expected.insert(expected.end(),
                      {"STRING: 4711 INVITE", "PARSE : 4711 INVITE", "STRING: INVITE", "PARSE ERROR: "});
    } else if (name == "SIPSubject.txt") {
      expected.insert(expected.end(), {"STRING: Lunch\t", "PARSE : Lunch\t"});
    } else if (name == "SIPMessage.txt") {
      const std::string message = "BYE sip:b@example.com SIP/2.0\nCall-ID: c1@example.com\n\n";
      expected.insert(expected.end(),
                      {"STRING: " + message, "PARSE : " + message, "STRING: not a message\n", "PARSE ERROR: "});
    }
    expected.push_back(EndLine(name));
  }
  EXPECT_EQ(LogTexts(), expected);
}

TEST_F(QuillonRunTest, LogFolderThatCannotBeMadeFailsTheRunButTheTestsStillRun) {
  // A file where the log folder belongs.
  m_folder.Write("Log", "not a folder");
  const RunResult run = Run();
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("log could not be started"), std::string::npos) << run.err;
  std::string::size_type at = 0;
  for (const char* file : kSampleFiles) {
    at = run.out.find("file " + Named(file) + " could not open\r\n", at);
    EXPECT_NE(at, std::string::npos) << file;
  }
}

TEST_F(QuillonRunTest, BundledDataSetRunsThroughEveryTest) {
  ASSERT_EQ(symlink(QUILLON_DATA_SET, (m_root + "/DataSet").c_str()), 0);
  const RunResult run = Run();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.find("could not open"), std::string::npos) << run.out;

  const std::vector<std::string> texts = LogTexts();
  std::vector<std::string>::size_type at = 0;
  for (const char* file : kSampleFiles) {
    SCOPED_TRACE(file);
    const std::string name = file;
    std::list<std::string> samples;
    const std::string path = std::string(QUILLON_DATA_SET) + "/" + name;
    const int count =
        name == "SIPMessage.txt" ? ReadTestMessages(path, "#BEGIN\n", "#END", samples) : ReadTestLines(path, samples);
    ASSERT_GT(count, 0);
    ASSERT_LT(at, texts.size());
    ASSERT_EQ(texts[at++], StartLine(name));
    for (const std::string& sample : samples) {
      ASSERT_LT(at + 1, texts.size());
      EXPECT_EQ(texts[at++], "STRING: " + sample);
      const std::string& result = texts[at++];
      EXPECT_TRUE(result == "PARSE ERROR: " || result.rfind("PARSE : ", 0) == 0) << result;
    }
    ASSERT_LT(at, texts.size());
    ASSERT_EQ(texts[at++], EndLine(name));
  }
  EXPECT_EQ(at, texts.size());
}

}  // namespace
