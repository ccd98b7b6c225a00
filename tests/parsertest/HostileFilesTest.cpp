// Every reader of text files over one set of hostile files: each gives its
// own failure or loads what it can, and none crashes, hangs or reports a
// failure as success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <string>

#include "CBaseException.h"
#include "CGlobalConfiguration.h"
#include "CLogConfiguration.h"
#include "CProcessorConfiguration.h"
#include "TestFileReaders.h"
#include "net/CRPCServerConfiguration.h"
#include "platform/FWTextFile.h"
#include "support/TempFolder.h"

namespace {

using namespace CoreFW;

// What a reader made of a file: "loaded N" with the count it returned, or
// its failure text with the path cut out; and how many items it holds
// afterwards (for the settings, the maximum simultaneous requests).
struct Outcome {
  std::string result;
  long kept;
};

std::string WithoutPath(std::string text, const std::string& path) {
  for (std::string::size_type at = text.find(path); at != std::string::npos; at = text.find(path))
    text.replace(at, path.size(), "PATH");
  return text;
}

// Runs a configuration reader; its thrown CBaseException* becomes the result.
template <class Load>
std::string Thrown(const std::string& path, Load load) {
  try {
    return "loaded " + std::to_string(load());
  } catch (CBaseException* e) {
    const std::string message = WithoutPath(e->GetExceptionMessage(), path);
    delete e;
    return message;
  }
}

// The three configuration files share their loading and their size.
template <class Configuration>
Outcome LoadConfiguration(const std::string& path) {
  Configuration config;
  const std::string result = Thrown(path, [&] { return config.Load(path, false); });
  return Outcome{result, config.GetSize()};
}

// The sample readers give -1 for a file they cannot read.
Outcome Samples(int count, const std::list<std::string>& samples) {
  return Outcome{count < 0 ? std::string("could not open") : "loaded " + std::to_string(count),
                 static_cast<long>(samples.size())};
}

struct NamedReader {
  const char* name;
  std::function<Outcome(const std::string& path)> read;
};

const NamedReader kReaders[] = {
    {"log configuration", LoadConfiguration<CLogConfiguration>},
    {"global parameters", LoadConfiguration<CGlobalConfiguration>},
    {"processor configuration", LoadConfiguration<CProcessorConfiguration>},
    {"RPC settings",
     [](const std::string& path) {
       CRPCServerConfiguration config;
       const std::string result = Thrown(path, [&] { return config.Load(path); });
       return Outcome{result, static_cast<long>(config.GetMaxSimulRequestToHandle())};
     }},
    {"sample lines",
     [](const std::string& path) {
       std::list<std::string> samples;
       const int count = ReadTestLines(path, samples);
       return Samples(count, samples);
     }},
    {"sample messages",
     [](const std::string& path) {
       std::list<std::string> messages;
       const int count = ReadTestMessages(path, "#BEGIN\n", "#END", messages);
       return Samples(count, messages);
     }},
};
const int kReaderCount = sizeof(kReaders) / sizeof(kReaders[0]);

// A line every reader takes: the settings read 5 requests from it.
const std::string kGoodLine = "gui_MAX_SIMUL_REQUEST_TO_HANDLE, 5\n";

// Every byte value in order, four times over: control bytes, a NUL, line
// ends, quotes, commas and "$" in each round.
std::string BinaryBytes() {
  std::string bytes;
  for (int round = 0; round < 4; ++round)
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
  return bytes;
}

struct FileCase {
  const char* name;
  std::function<std::string(const TempFolder&)> make;  // the path to read
  Outcome expected[kReaderCount];                      // in the order of kReaders; results compared by their start
};

const std::string kOpen = "file PATH could not open";

const FileCase kFiles[] = {
    {"a folder",
     [](const TempFolder& folder) {
       std::filesystem::create_directory(folder.Path("folder.cfg"));
       return folder.Path("folder.cfg");
     },
     {{kOpen, 0}, {kOpen, 0}, {kOpen, 0}, {kOpen, 0}, {"could not open", 0}, {"could not open", 0}}},
    {"a NUL byte",
     [](const TempFolder& folder) {
       static const char text[] =
           "gui_MAX_SIMUL_REQUEST_TO_HANDLE,3\0"
           "7\n#BEGIN\nINVITE\0x\n#END\n";
       return folder.Write("nul.cfg", std::string(text, sizeof(text) - 1));
     },
     {{"loaded 4", 4},
      {"Delimiter Between Parameter Name and Value not found in String#BEGIN in file PATH", 1},
      {"Buffer Overflow : in Column ProcessorType ( Column no. 1 )", 0},
      {"loaded 0", 3},
      {"loaded 4", 4},
      {"loaded 1", 1}}},
    {"binary",
     [](const TempFolder& folder) { return folder.Write("binary.cfg", BinaryBytes()); },
     {{"The Configuration of Base ID", 1},
      {"Delimiter Between Parameter Name and Value not found in String", 0},
      {"Buffer Overflow : in Column ProcessorName ( Column no. 2 )", 1},
      {"loaded 0", 0},
      {"loaded 5", 5},
      {"loaded 0", 0}}},
    {"a 64 MiB line",
     [](const TempFolder& folder) {
       const std::string path = folder.Write("long.cfg", kGoodLine);
       std::ofstream file(path, std::ios::binary | std::ios::app);
       const std::string block(1 << 20, 'x');
       for (int i = 0; i < 64; ++i) file << block;
       file << "\n" << kGoodLine;
       return path;
     },
     {{kOpen, 1}, {kOpen, 1}, {kOpen, 1}, {kOpen, 5}, {"could not open", 0}, {"could not open", 0}}},
    {"/dev/zero",
     [](const TempFolder&) { return std::string("/dev/zero"); },
     {{kOpen, 0}, {kOpen, 0}, {kOpen, 0}, {kOpen, 0}, {"could not open", 0}, {"could not open", 0}}},
    {"a line without a delimiter",
     [](const TempFolder& folder) { return folder.Write("nodelimiter.cfg", kGoodLine + "no delimiter here\n"); },
     {{"loaded 2", 2},
      {"Delimiter Between Parameter Name and Value not found in Stringno delimiter here in file PATH", 1},
      {"loaded 2", 1},
      {"loaded 0", 5},
      {"loaded 2", 2},
      {"loaded 0", 0}}},
    {"duplicate names",
     [](const TempFolder& folder) {
       return folder.Write("duplicates.cfg",
                           "gui_MAX_SIMUL_REQUEST_TO_HANDLE, 5, first\ngui_MAX_SIMUL_REQUEST_TO_HANDLE, 5, second\n");
     },
     {{"The Configuration of Base ID: 'gui_MAX_SIMUL_REQUEST_TO_HANDLE'  and  Offset: '5'", 1},
      {"loaded 2", 1},
      {"loaded 2", 1},
      {"loaded 0", 5},
      {"loaded 2", 2},
      {"loaded 0", 0}}},
    {"numbers out of range",
     [](const TempFolder& folder) {
       return folder.Write("range.cfg",
                           "99999999999, x, 9999999, -99999999999, 1\n"
                           "gui_MAX_SIMUL_REQUEST_TO_HANDLE, 99999999999999999999, 99999999999999999999, "
                           "-99999999999999999999\n");
     },
     {{"loaded 2", 2},
      {"loaded 2", 2},
      {"Buffer Overflow : in Column Number of channels per Processor ( Column no. 3 )", 1},
      {"loaded 0", 2147483647},
      {"loaded 2", 2},
      {"loaded 0", 0}}},
};

TEST(HostileFilesTest, EveryReaderFailsAsItsOwnOrLoadsWhatItCan) {
  TempFolder folder("hostile-files");
  for (const FileCase& file : kFiles) {
    SCOPED_TRACE(file.name);
    const std::string path = file.make(folder);
    for (int r = 0; r < kReaderCount; ++r) {
      SCOPED_TRACE(kReaders[r].name);
      testing::internal::CaptureStdout();
      const Outcome outcome = kReaders[r].read(path);
      const std::string printed = WithoutPath(testing::internal::GetCapturedStdout(), path);
      const Outcome& expected = file.expected[r];
      EXPECT_EQ(outcome.result.substr(0, expected.result.size()), expected.result) << outcome.result.substr(0, 200);
      EXPECT_EQ(outcome.kept, expected.kept);
      // The readers that print their failures print the open failure alike.
      if (expected.result == "could not open" || (r == 0 && expected.result == kOpen)) {
        EXPECT_EQ(printed, kOpen + "\r\n");
      }
    }
  }
}

}  // namespace
