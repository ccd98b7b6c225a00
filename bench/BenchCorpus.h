#pragma once

// The sample messages the message benchmarks run over, and the switch of
// every pool a parsed message can reach. Header-only, shared by the
// benchmark programs. Two corpora: the project's messages (data/messages)
// and a second mix (data/messages/mix: short responses, a large INVITE with
// SDP, a REGISTER with many Contacts, a proxied request with many Via and
// Record-Route elements).

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CPoolCoreInformation.h"
#include "CPoolObject.h"
#include "CSIPMessageParser.h"
#include "support/ParserPools.h"

namespace benchcorpus {

/// Every ".sip" file of a folder under the sample data ("messages",
/// "messages/mix"), in name order.
inline std::vector<std::string> LoadCorpus(const std::string& subfolder) {
  std::vector<std::string> messages;
  const std::string folder = std::string(ORBELIN_DATA_DIR) + "/" + subfolder;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return messages;
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".sip") == 0) names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    messages.push_back(text.str());
  }
  return messages;
}

/// The project's messages.
inline const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> corpus = LoadCorpus("messages");
  return corpus;
}

/// The second mix.
inline const std::vector<std::string>& MixCorpus() {
  static const std::vector<std::string> corpus = LoadCorpus("messages/mix");
  return corpus;
}

/// Switches every pool a message can reach, the parser's and the framework's
/// (whose message data holds the optional texts); switching pooling off also
/// empties them, owners first. No other thread may use the pools meanwhile.
inline void SetAllPools(CoreFW::_EnumObjectAllocationType type) {
  ParserPools::SetObjectAllocationType(type);
  CoreFW::CPoolCoreInformation::SetObjectAllocationType(type);
  if (type == CoreFW::OBJECT_ALLOCATION_NEW) {
    ParserPools::ReleaseAllocatedObjects();
    CoreFW::CPoolCoreInformation::ReleaseAllocatedObjects();
  }
}

/// One message parsed and given back; 0 when it parsed.
inline long ParseOnly(const std::string& text) {
  SIPParserFW::CSIPMessageParser* message = SIPParserFW::CSIPMessageParser::GetAvailable();
  const long code = message->Parse(text);
  message->Release();
  return code;
}

/// One message parsed, written and given back; the length written.
inline std::size_t ParseWrite(const std::string& text) {
  SIPParserFW::CSIPMessageParser* message = SIPParserFW::CSIPMessageParser::GetAvailable();
  message->Parse(text);
  std::size_t written = message->ToString().size();
  message->Release();
  return written;
}

/// The body of a message benchmark's main: runs the benchmarks through
/// `reporter`, then `summary(reporter)`. Refuses to run without the corpus.
template <class Reporter, class Summary>
int RunWithSummary(int argc, char** argv, Reporter& reporter, Summary summary) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (Corpus().empty() || MixCorpus().empty()) {
    std::fprintf(stderr, "no sample messages found under %s/messages (and its mix folder)\n", ORBELIN_DATA_DIR);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchcorpus
