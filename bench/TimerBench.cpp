// Setting and killing timers with N pending, all with the same interval, so
// they arrive in expiry order; each iteration sets one timer and kills the
// oldest. Boost.Asio's steady_timer does the same in the same run, and the
// end of the run prints the time per operation and the ratio of the two.
#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "AMessageHandler.h"
#include "CMessage.h"
#include "CPoolObject.h"
#include "CTimerDataItem.h"
#include "CTimerProcessor.h"

namespace {

const long kPending[] = {1000, 10000, 100000};
const std::int64_t kIntervalMs = 3600 * 1000;  // never due while measured

// Receives nothing: the timers are killed long before they are due.
class IdleHandler : public CoreFW::AMessageHandler {
 public:
  long HandleMessage(CoreFW::CMessage*) override { return 0; }
};

void BM_TimerProcessorSetKill(benchmark::State& state) {
  CoreFW::CPoolObject<CoreFW::CTimerDataItem>::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_POOL);
  IdleHandler handler;
  {
    // Not started: no thread competes for the lock while we measure.
    CoreFW::CTimerProcessor processor(1, "BENCH_TIMERS", 100, NULL);
    const long pending = static_cast<long>(state.range(0));
    long oldest = 0;
    long next = 0;
    for (; next < pending; ++next) processor.SetTimer(&handler, next, kIntervalMs, NULL);
    for (auto _ : state) {
      processor.SetTimer(&handler, next++, kIntervalMs, NULL);
      if (processor.KillTimer(&handler, oldest++) != 0) state.SkipWithError("kill found nothing");
    }
    state.SetItemsProcessed(2 * state.iterations());
  }
  CoreFW::CPoolObject<CoreFW::CTimerDataItem>::ReleaseAllocatedObjects();
  CoreFW::CPoolObject<CoreFW::CTimerDataItem>::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
}

void BM_AsioSteadyTimerSetCancel(benchmark::State& state) {
  boost::asio::io_context io;
  const long pending = static_cast<long>(state.range(0));
  std::vector<boost::asio::steady_timer> timers;
  timers.reserve(pending);
  auto ignore = [](const boost::system::error_code&) {};
  for (long i = 0; i < pending; ++i) {
    timers.emplace_back(io);
    timers.back().expires_after(std::chrono::milliseconds(kIntervalMs));
    timers.back().async_wait(ignore);
  }
  // The oldest timer is cancelled and armed again as the newest.
  long oldest = 0;
  for (auto _ : state) {
    boost::asio::steady_timer& timer = timers[oldest];
    timer.cancel();
    timer.expires_after(std::chrono::milliseconds(kIntervalMs));
    timer.async_wait(ignore);
    if (++oldest == pending) oldest = 0;
    // Cancelled waits complete through the queue: drain it now and then.
    if ((oldest & 255) == 0) io.poll();
  }
  state.SetItemsProcessed(2 * state.iterations());
  for (auto& timer : timers) timer.cancel();
  io.poll();
}

void PendingCounts(benchmark::internal::Benchmark* bench) {
  for (long pending : kPending) bench->Arg(pending);
}

BENCHMARK(BM_TimerProcessorSetKill)->Apply(PendingCounts);
BENCHMARK(BM_AsioSteadyTimerSetCancel)->Apply(PendingCounts);

// The console report, and the nanoseconds per operation of every run kept
// for the comparison at the end.
class ComparingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      double perOperation = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations) / 2.0;
      // With repetitions, the fastest: the one least disturbed by other load.
      double& kept = m_nsPerOperation[run.run_name.function_name][run.run_name.args];
      if (kept == 0 || perOperation < kept) kept = perOperation;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintComparison() const {
    auto ours = m_nsPerOperation.find("BM_TimerProcessorSetKill");
    auto asio = m_nsPerOperation.find("BM_AsioSteadyTimerSetCancel");
    if (ours == m_nsPerOperation.end() || asio == m_nsPerOperation.end()) return;
    std::printf("\n%10s %16s %16s %8s\n", "pending", "timers ns/op", "asio ns/op", "ratio");
    for (const auto& entry : ours->second) {
      auto other = asio->second.find(entry.first);
      if (other == asio->second.end()) continue;
      std::printf("%10s %16.1f %16.1f %8.2f\n", entry.first.c_str(), entry.second, other->second,
                  entry.second / other->second);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> m_nsPerOperation;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ComparingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintComparison();
  benchmark::Shutdown();
  return 0;
}
