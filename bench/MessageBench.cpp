// Whole messages: parse, write and give back each message of our sample
// corpus, with the pools off (argument 0) and on (argument 1), beside two peer
// C parsers over the same corpus (with CRLF line ends, as they expect). Ends
// with the time per message and the ratio to each peer; and one message with
// 1 to 1,000 Via and Route elements, whose time per element should stay flat.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CPoolObject.h"
#include "CSIPMessageParser.h"
#include "PeerParsers.h"
#include "support/ParserPools.h"

namespace {

using namespace SIPParserFW;

std::vector<std::string> LoadCorpus() {
  std::vector<std::string> messages;
  const std::string folder = std::string(ORBELIN_DATA_DIR) + "/messages";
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

const std::vector<std::string>& Corpus() {
  static const std::vector<std::string> corpus = LoadCorpus();
  return corpus;
}

std::string ToCRLF(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const std::vector<std::string>& CorpusCRLF() {
  static const std::vector<std::string> corpus = [] {
    std::vector<std::string> out;
    for (const std::string& m : Corpus()) out.push_back(ToCRLF(m));
    return out;
  }();
  return corpus;
}

// Switches every pool a message can reach.
void SetAllPools(CoreFW::_EnumObjectAllocationType type);

std::size_t ParseWrite(const std::string& text) {
  CSIPMessageParser* message = CSIPMessageParser::GetAvailable();
  message->Parse(text);
  std::size_t written = message->ToString().size();
  message->Release();
  return written;
}

void BM_Vantrel(benchmark::State& state) {
  SetAllPools(static_cast<CoreFW::_EnumObjectAllocationType>(state.range(0)));
  for (auto _ : state) {
    for (const std::string& m : Corpus()) benchmark::DoNotOptimize(ParseWrite(m));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Corpus().size()));
  SetAllPools(CoreFW::OBJECT_ALLOCATION_NEW);
}
BENCHMARK(BM_Vantrel)->Arg(0)->Arg(1);

void BM_Osip(benchmark::State& state) {
  if (!peers::HaveOsip()) {
    state.SkipWithError("libosip2 not built in");
    return;
  }
  for (auto _ : state) {
    for (const std::string& m : CorpusCRLF()) benchmark::DoNotOptimize(peers::OsipParseWrite(m));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Corpus().size()));
}
BENCHMARK(BM_Osip);

void BM_Sofia(benchmark::State& state) {
  if (!peers::HaveSofia()) {
    state.SkipWithError("sofia-sip not built in");
    return;
  }
  for (auto _ : state) {
    for (const std::string& m : CorpusCRLF()) benchmark::DoNotOptimize(peers::SofiaParseWrite(m));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Corpus().size()));
}
BENCHMARK(BM_Sofia);

// One request with `count` Via lines and `count` Route elements.
std::string ManyElements(int count) {
  std::string text = "INVITE sip:bob@h.example SIP/2.0\n";
  for (int i = 0; i < count; ++i) {
    text += "Via: SIP/2.0/UDP proxy" + std::to_string(i) + ".example:5060;branch=z9hG4bK" + std::to_string(i) + "\n";
  }
  text += "Route: ";
  for (int i = 0; i < count; ++i) text += (i ? ", " : "") + std::string("<sip:p") + std::to_string(i) + ".example;lr>";
  text += "\nCSeq: 1 INVITE\n\n";
  return text;
}

void BM_ViaAndRouteElements(benchmark::State& state) {
  SetAllPools(CoreFW::OBJECT_ALLOCATION_POOL);
  const std::string text = ManyElements(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ParseWrite(text));
  state.counters["per_element"] = benchmark::Counter(static_cast<double>(2 * state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  SetAllPools(CoreFW::OBJECT_ALLOCATION_NEW);
}
BENCHMARK(BM_ViaAndRouteElements)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

// Keeps the real time per message of every run for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      double nsPerIteration = run.GetAdjustedRealTime() * NanosecondsPer(run.time_unit);
      perMessage[run.benchmark_name()] = nsPerIteration / static_cast<double>(Corpus().size());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> perMessage;

 private:
  static double NanosecondsPer(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1e9;
      case benchmark::kMillisecond:
        return 1e6;
      case benchmark::kMicrosecond:
        return 1e3;
      default:
        return 1.0;
    }
  }
};

// One line of the summary: the time, with the ratio to ours when both were
// measured; a benchmark that did not run (left out by a filter, or its peer
// library missing) is "not measured".
void PrintLine(const char* label, double ns, double ours, bool installed) {
  if (ns > 0 && ours > 0) {
    std::printf("  %-20s %8.0f ns   ratio %s/Vantrel %.2f\n", label, ns, label, ns / ours);
  } else if (ns > 0) {
    std::printf("  %-20s %8.0f ns\n", label, ns);
  } else if (installed) {
    std::printf("  %-20s not measured\n", label);
  } else {
    std::printf("  %-20s not measured (library not installed)\n", label);
  }
}

void PrintSummary(const std::map<std::string, double>& t) {
  auto find = [&t](const char* name) {
    std::map<std::string, double>::const_iterator it = t.find(name);
    return it == t.end() ? 0.0 : it->second;
  };
  double off = find("BM_Vantrel/0"), on = find("BM_Vantrel/1");
  double ours = (on > 0 && (off <= 0 || on < off)) ? on : off;
  std::printf("\nPer message over %zu messages (parse + write + release):\n", Corpus().size());
  PrintLine("Vantrel, pools off", off, 0, true);
  PrintLine("Vantrel, pools on", on, 0, true);
  PrintLine("libosip2", find("BM_Osip"), ours, peers::HaveOsip());
  PrintLine("sofia-sip", find("BM_Sofia"), ours, peers::HaveSofia());
}

}  // namespace

namespace {

void SetAllPools(CoreFW::_EnumObjectAllocationType type) {
  ParserPools::SetObjectAllocationType(type);
  if (type == CoreFW::OBJECT_ALLOCATION_NEW) ParserPools::ReleaseAllocatedObjects();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (Corpus().empty()) {
    std::fprintf(stderr, "no sample messages found under %s/messages\n", ORBELIN_DATA_DIR);
    return 1;
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.perMessage);
  benchmark::Shutdown();
  return 0;
}
