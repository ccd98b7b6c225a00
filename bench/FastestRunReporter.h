#pragma once

// The console report of a benchmark program, keeping for the summary at the
// end the real time of every benchmark's fastest run (with repetitions, the
// one least disturbed by other load), in nanoseconds, per item of the
// counter named at construction when the run has it.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace benchsummary {

class FastestRunReporter : public benchmark::ConsoleReporter {
 public:
  /// `perCounter`: the counter each run's time is divided by; empty for none.
  explicit FastestRunReporter(const std::string& perCounter = std::string()) : m_perCounter(perCounter) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0 || run.run_type == Run::RT_Aggregate) continue;
      double ns = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      if (!m_perCounter.empty() && run.counters.count(m_perCounter) != 0) {
        ns /= static_cast<double>(run.counters.at(m_perCounter));
      }
      double& kept = fastest[run.benchmark_name()];
      if (kept == 0 || ns < kept) kept = ns;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  /// Benchmark name -> nanoseconds of its fastest run.
  std::map<std::string, double> fastest;

 private:
  std::string m_perCounter;
};

}  // namespace benchsummary
