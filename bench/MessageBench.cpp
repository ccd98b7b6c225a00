// Whole messages: parse, write and give back each message of our sample
// corpus, with the pools off (argument 0) and on (argument 1), beside two peer
// C parsers over the same corpus (with CRLF line ends, as they expect). Ends
// with the time per message and the ratio to each peer; and one message with
// 1 to 1,000 Via and Route elements, whose time per element should stay flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "PeerParsers.h"

namespace {

using namespace SIPParserFW;

using benchcorpus::Corpus;
using benchcorpus::ParseWrite;
using benchcorpus::SetAllPools;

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
  state.counters["per_element"] =
      benchmark::Counter(static_cast<double>(2 * state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  SetAllPools(CoreFW::OBJECT_ALLOCATION_NEW);
}
BENCHMARK(BM_ViaAndRouteElements)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

// Keeps the real time per message of every benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0 || run.run_type == Run::RT_Aggregate) continue;
      double nsPerIteration = run.GetAdjustedRealTime() * NanosecondsPer(run.time_unit);
      // With repetitions, the fastest: the one least disturbed by other load.
      const double ns = nsPerIteration / static_cast<double>(Corpus().size());
      double& kept = perMessage[run.benchmark_name()];
      if (kept == 0 || ns < kept) kept = ns;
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
  if (off > 0 && on > 0) std::printf("  %-20s %8.2f\n", "pools off/pools on", off / on);
  PrintLine("libosip2", find("BM_Osip"), ours, peers::HaveOsip());
  PrintLine("sofia-sip", find("BM_Sofia"), ours, peers::HaveSofia());
}

}  // namespace

int main(int argc, char** argv) {
  SummaryReporter reporter;
  return benchcorpus::RunWithSummary(argc, argv, reporter,
                                     [](const SummaryReporter& r) { PrintSummary(r.perMessage); });
}
