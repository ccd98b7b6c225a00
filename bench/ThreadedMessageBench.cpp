// Whole messages on several threads at once: each of 1, 2, 4 and 8 threads
// parses, writes and gives back its own copy of the sample corpus, with the
// pools off (argument 0) and on (argument 1). Ends with the messages per
// second of all threads together, how that scales from one thread, and the
// pooled throughput against plain allocation at each thread count.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchCorpus.h"

namespace {

using benchcorpus::Corpus;
using benchcorpus::ParseWrite;
using benchcorpus::SetAllPools;

const int kThreadCounts[] = {1, 2, 4, 8};

void BM_Threads(benchmark::State& state) {
  // The pools are switched by one thread while the others wait for the
  // measured loop to begin, and emptied once every thread has left it.
  if (state.thread_index() == 0) SetAllPools(static_cast<CoreFW::_EnumObjectAllocationType>(state.range(0)));
  const std::vector<std::string> own = Corpus();
  for (auto _ : state) {
    for (const std::string& m : own) benchmark::DoNotOptimize(ParseWrite(m));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(own.size()));
  if (state.thread_index() == 0) SetAllPools(CoreFW::OBJECT_ALLOCATION_NEW);
}
BENCHMARK(BM_Threads)->Arg(0)->Arg(1)->ThreadRange(1, 8)->UseRealTime();

// Keeps the messages per second of every run for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0 || run.run_type == Run::RT_Aggregate) continue;
      std::map<std::string, benchmark::Counter>::const_iterator rate = run.counters.find("items_per_second");
      if (rate == run.counters.end()) continue;
      // The name ends in "/real_time/threads:N"; the argument comes first.
      const std::string name = run.benchmark_name();
      const int pooled = name.compare(0, 13, "BM_Threads/1/") == 0 ? 1 : 0;
      // With repetitions, the fastest: the one least disturbed by other load.
      double& kept = perSecond[std::make_pair(pooled, static_cast<int>(run.threads))];
      if (rate->second.value > kept) kept = rate->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // (pooled, threads) -> messages per second of all threads together.
  std::map<std::pair<int, int>, double> perSecond;
};

double Find(const std::map<std::pair<int, int>, double>& t, int pooled, int threads) {
  std::map<std::pair<int, int>, double>::const_iterator it = t.find(std::make_pair(pooled, threads));
  return it == t.end() ? 0.0 : it->second;
}

void PrintSummary(const std::map<std::pair<int, int>, double>& t) {
  std::printf("\nMessages per second, all threads together (%zu messages per round, %u processors):\n", Corpus().size(),
              std::thread::hardware_concurrency());
  std::printf("  %-8s %12s %8s %12s %8s %14s\n", "threads", "pools off", "scaling", "pools on", "scaling", "on/off");
  for (int threads : kThreadCounts) {
    const double off = Find(t, 0, threads);
    const double on = Find(t, 1, threads);
    const double off1 = Find(t, 0, 1);
    const double on1 = Find(t, 1, 1);
    if (off <= 0 && on <= 0) continue;
    std::printf("  %-8d %11.0fk %7.2fx %11.0fk %7.2fx %13.2fx\n", threads, off / 1e3, off1 > 0 ? off / off1 : 0.0,
                on / 1e3, on1 > 0 ? on / on1 : 0.0, off > 0 ? on / off : 0.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  SummaryReporter reporter;
  return benchcorpus::RunWithSummary(argc, argv, reporter, [](const SummaryReporter& r) { PrintSummary(r.perSecond); });
}
