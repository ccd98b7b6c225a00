// The sample file readers: line files and message files.
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "TestFileReaders.h"
#include "support/TempFolder.h"

namespace {

using Texts = std::list<std::string>;

// A folder of its own for the files of one test, removed afterwards.
class TestFileReadersTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so a test never goes on to write files
  // without a folder.
  void SetUp() override { ASSERT_FALSE(m_folder.Path().empty()); }

  // Returns the path to hand to the readers. The table tests write the same name once per row, so
  // their results hold only if each write replaces the earlier content.
  std::string Write(const std::string& name, const std::string& bytes) { return m_folder.Write(name, bytes); }

  testsupport::TempFolder m_folder{"quillon-readers"};
};

// The bytes are a std::string rather than a literal pointer so that a row can build its input,
// such as the line of 100000 characters.
struct LineCase {
  const char* name;
  std::string bytes;
  Texts samples;
};

// In the second row "  70  " loses its blanks and gives "70", while the tabs around x stay. "US$5
// each" is kept because only a dollar that comes first after leading blanks makes a line a
// comment.
const LineCase kLines[] = {
    {"comments, blanks and space-only lines are skipped",
     "$ comment\n\n   \nsip:a@example.com\n   $ indented comment\n\r\n \r\nsip:b@example.com\n",
     {"sip:a@example.com", "sip:b@example.com"}},
    {"blanks trimmed, a tab kept, a dollar after the first character kept",
     "  70  \n\tx\t\nUS$5 each\n",
     {"70", "\tx\t", "US$5 each"}},
    {"CR before LF dropped, a CR elsewhere kept", "4711 INVITE\r\n2 BYE  \r\na\rb\n", {"4711 INVITE", "2 BYE", "a\rb"}},
    {"last line without a line end", "gzip\nidentity", {"gzip", "identity"}},
    {"nothing but skipped lines", "$a\n\n  \n$\n", {}},
    {"empty file", "", {}},
    {"a line longer than any buffer", std::string(100000, 'x') + "\ny\n", {std::string(100000, 'x'), "y"}},
};

TEST_F(TestFileReadersTest, LineFilesGiveTheirSamplesInOrder) {
  for (const LineCase& c : kLines) {
    SCOPED_TRACE(c.name);
    // The element put in beforehand shows that the reader appends. The count covers new samples
    // only: the first row returns 2 while the list then holds 3.
    Texts samples{"held"};
    const int count = ReadTestLines(Write("lines.txt", c.bytes), samples);
    EXPECT_EQ(count, static_cast<int>(c.samples.size()));
    Texts expected{"held"};
    expected.insert(expected.end(), c.samples.begin(), c.samples.end());
    EXPECT_EQ(samples, expected);
  }
}

struct MessageCase {
  const char* name;
  std::string bytes;
  Texts messages;
};

// Two blocks give two messages only with a dollar between them: "$ between" yields A and B, but
// "#BEGIN\nA#END\n#BEGIN\nB#END" yields A alone. A dollar inside an open block is taken out
// instead, so "US$5" becomes "US5".
const MessageCase kMessages[] = {
    {"one message, ending with the LF before the end marker", "#BEGIN\nOPTIONS x\n\n#END\n$\n", {"OPTIONS x\n\n"}},
    {"text before, after and between the blocks is ignored",
     "intro\n#BEGIN\nA\n#END trailing\n$ between\n#BEGIN\nB\n#END\n",
     {"A\n", "B\n"}},
    {"a dollar inside a message is dropped and the halves joined", "#BEGIN\nUS$5\n#END$", {"US5\n"}},
    {"a begin marker inside an open block is kept as text", "#BEGIN\nA$x#BEGIN\nB#END", {"Ax#BEGIN\nB"}},
    {"two messages without a dollar between them give the first", "#BEGIN\nA#END\n#BEGIN\nB#END", {"A"}},
    {"a block never closed is not given", "#BEGIN\nA#END$#BEGIN\nB\n$C\n", {"A"}},
    {"a begin marker without its line end opens nothing", "#BEGIN A\n#END$#BEGIN\r#END", {}},
    {"CR LF pairs read as LF, a lone CR kept", "#BEGIN\r\nA\r\nB\rC\r\n#END\r\n$", {"A\nB\rC\n"}},
    {"an empty message counts", "#BEGIN\n#END$", {""}},
    {"empty file", "", {}},
};

TEST_F(TestFileReadersTest, MessageFilesGiveTheTextBetweenTheMarkers) {
  for (const MessageCase& c : kMessages) {
    SCOPED_TRACE(c.name);
    Texts messages{"held"};
    // The begin marker includes its LF, so "#BEGIN A" opens nothing. The end marker has none, so
    // "#END trailing" still closes a block.
    const int count = ReadTestMessages(Write("messages.txt", c.bytes), "#BEGIN\n", "#END", messages);
    EXPECT_EQ(count, static_cast<int>(c.messages.size()));
    Texts expected{"held"};
    expected.insert(expected.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(messages, expected);
  }
}

TEST_F(TestFileReadersTest, PathsWithBackslashesOpenTheFile) {
  const std::string path = Write("lines.txt", "sip:a@example.com\n");
  std::string windowsPath(path);
  for (char& c : windowsPath) {
    if (c == '/') c = '\\';
  }
  Texts samples;
  EXPECT_EQ(ReadTestLines(windowsPath, samples), 1);
  Texts messages;
  Write("messages.txt", "#BEGIN\nA#END");
  // "lines.txt" has 9 characters, so cutting 9 leaves the folder and its last backslash, to which
  // the other file name is added.
  EXPECT_EQ(
      ReadTestMessages(windowsPath.substr(0, windowsPath.size() - 9) + "messages.txt", "#BEGIN\n", "#END", messages),
      1);
}

TEST_F(TestFileReadersTest, MissingFileSaysSoWithThePathAsGiven) {
  // The path is printed as text, never read as a format.
  const std::string path = m_folder.Path() + "\\missing %s %n.txt";
  for (bool lines : {true, false}) {
    SCOPED_TRACE(lines ? "line file" : "message file");
    Texts held{"held"};
    ::testing::internal::CaptureStdout();
    const int count = lines ? ReadTestLines(path, held) : ReadTestMessages(path, "#BEGIN\n", "#END", held);
    // The capture ends before the checks, as their failure messages go to standard output too and
    // would otherwise be swallowed.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // A missing file gives -1, which keeps it apart from an empty file, whose count is 0.
    EXPECT_EQ(count, -1);
    EXPECT_EQ(held, Texts{"held"});
    EXPECT_EQ(printed, "file " + path + " could not open\r\n");
  }
}

}  // namespace
