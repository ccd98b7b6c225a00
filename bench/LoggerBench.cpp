// Log lines into a file: the file logger on the caller's thread (writing in
// bursts of 64 KiB, and writing every line at once, its default) and through
// its message processor (posting every line, until the last is written),
// beside spdlog writing the same columns: its basic file sink on the
// caller's thread, and its asynchronous logger (its own queue and worker
// thread, until the last line is written), the peer of the processor path.
// Ends with the time per line and the ratios to spdlog. Builds without
// spdlog and says so.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "CLogger.h"
#include "CMessage.h"
#include "CMessageProcessor.h"
#include "FWMessageIDs.h"
#include "FastestRunReporter.h"

#ifdef ORBELIN_HAVE_SPDLOG
#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>
#endif

namespace {

using CoreFW::CLogger;

// The processor benchmark logs this many lines inside its single iteration; the caller's-thread
// and spdlog benchmarks log one line per iteration and use it as their iteration count.
const int kLines = 300000;

// A folder for one run's files, removed with them.
class LogFolder {
 public:
  LogFolder() {
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array and not a literal.
    char pattern[] = "/tmp/loggerbenchXXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = std::string(pattern) + "/";
  }
  ~LogFolder() {
    std::error_code ignored;
    // An empty path means no folder was made and nothing is removed. The overload with an error
    // code reports a failed removal there instead of throwing out of a destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// One iteration logs one line, so the time per iteration is already the time per line. The folder
// is declared first and so is destroyed last, after the logger has been stopped and released.
void RunCLogger(benchmark::State& state, long flushSize) {
  LogFolder folder;
  CLogger* logger = CLogger::Instance("Bench", nullptr);
  logger->SetLogFolderPath(folder.path());
  logger->SetMaxLogBufferSizeToFlushInBytes(flushSize);
  // After SkipWithError the loop below runs no iteration, while Stop and Release still follow, and
  // the reporter leaves the run out of the summary.
  if (logger->Start() != 0) state.SkipWithError("the log file cannot be made");
  int i = 0;
  for (auto _ : state) {
    logger->LogMessage(0xFF010001, CoreFW::LOG_LEVEL_INFO, "CBench::Run():IN\tREQUEST: %d\tTIME: %d", ++i, 42);
  }
  // Stop comes after the timed loop, so the time it takes is not part of the result.
  logger->Stop();
  CLogger::Release("Bench");
  state.SetItemsProcessed(state.iterations());
}

void BM_CLoggerCallerThread(benchmark::State& state) { RunCLogger(state, 64 * 1024); }
BENCHMARK(BM_CLoggerCallerThread)->Iterations(kLines);

void BM_CLoggerCallerThreadEveryLine(benchmark::State& state) { RunCLogger(state, -1); }
// A tenth of the lines, 30000; the result is a time per line, so it still compares with the longer
// runs.
BENCHMARK(BM_CLoggerCallerThreadEveryLine)->Iterations(kLines / 10);

// Told when the logger has written everything and stopped.
class StopWatcher : public CoreFW::AMessageHandler {
 public:
  long HandleMessage(CoreFW::CMessage* message) override {
    // A promise takes its value once and a second set_value would throw, so a watcher serves for
    // one stop only.
    if (message->GetMessageID() == CoreFW::NOTIFY_LOGGER_STOPPED) stopped.set_value();
    return 0;
  }
  std::promise<void> stopped;
};

void BM_CLoggerProcessor(benchmark::State& state) {
  LogFolder folder;
  CoreFW::CMessageProcessor* processor = CoreFW::CMessageProcessor::Instance(1, "BenchProcessor", nullptr);
  processor->Start();
  CLogger* logger = CLogger::Instance("BenchOnProcessor", nullptr);
  logger->SetLogFolderPath(folder.path());
  logger->SetMaxLogBufferSizeToFlushInBytes(64 * 1024);
  logger->SetMessageProcessor(processor);
  logger->Start();
  for (auto _ : state) {
    StopWatcher watcher;
    watcher.SetMessageProcessor(processor);
    logger->RegisterObserver(&watcher, CoreFW::NOTIFY_LOGGER_STOPPED);
    std::future<void> stopped = watcher.stopped.get_future();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLines; ++i) {
      logger->LogMessage(0xFF010001, CoreFW::LOG_LEVEL_INFO, "CBench::Run():IN\tREQUEST: %d\tTIME: %d", i, 42);
    }
    logger->Stop();
    stopped.wait();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    logger->UnregisterObserver(&watcher, CoreFW::NOTIFY_LOGGER_STOPPED);
  }
  CLogger::Release("BenchOnProcessor");
  CoreFW::CMessageProcessor::Release("BenchProcessor");
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["lines"] = kLines;
}
BENCHMARK(BM_CLoggerProcessor)->UseManualTime()->Iterations(1);

#ifdef ORBELIN_HAVE_SPDLOG
void BM_Spdlog(benchmark::State& state) {
  LogFolder folder;
  auto sink = std::make_shared<spdlog::sinks::basic_file_sink_st>(folder.path() + "spdlog.log", true);
  spdlog::logger logger("bench", sink);
  // Our columns: received and creation time, thread, level, text, log ID.
  logger.set_pattern("%Y-%m-%d %H:%M:%S.%e^\t%Y-%m-%d %H:%M:%S.%e^\t0x%t^\t[%l]^\t%v^\t0xff010001^\t");
  logger.set_level(spdlog::level::info);
  int i = 0;
  for (auto _ : state) logger.info("CBench::Run():IN\tREQUEST: {}\tTIME: {}", ++i, 42);
  logger.flush();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Spdlog)->Iterations(kLines);

// The like-for-like peer of BM_CLoggerProcessor: every line goes through
// spdlog's queue (its default size, blocking when full) to its one worker
// thread, which writes the file; the time ends when the worker has written
// the last line and ended.
void BM_SpdlogAsync(benchmark::State& state) {
  LogFolder folder;
  for (auto _ : state) {
    auto pool = std::make_shared<spdlog::details::thread_pool>(spdlog::details::default_async_q_size, 1);
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(folder.path() + "spdlog_async.log", true);
    auto logger =
        std::make_shared<spdlog::async_logger>("bench_async", sink, pool, spdlog::async_overflow_policy::block);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e^\t%Y-%m-%d %H:%M:%S.%e^\t0x%t^\t[%l]^\t%v^\t0xff010001^\t");
    logger->set_level(spdlog::level::info);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kLines; ++i) logger->info("CBench::Run():IN\tREQUEST: {}\tTIME: {}", i, 42);
    logger->flush();
    // The pool's end waits for its worker, which first handles every queued line.
    logger.reset();
    pool.reset();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.counters["lines"] = kLines;
}
BENCHMARK(BM_SpdlogAsync)->UseManualTime()->Iterations(1);
#endif

// Looks up by prefix because the library appends settings such as the iteration count to the name.
// The first match in name order wins; 0 means not measured, and the summary then omits that
// figure.
double Find(const std::map<std::string, double>& t, const std::string& prefix) {
  for (const auto& entry : t) {
    if (entry.first.compare(0, prefix.size(), prefix) == 0) return entry.second;
  }
  return 0.0;
}

void PrintSummary(const std::map<std::string, double>& t) {
  double ours = Find(t, "BM_CLoggerCallerThread/");
  double every = Find(t, "BM_CLoggerCallerThreadEveryLine");
  double processor = Find(t, "BM_CLoggerProcessor");
  double spd = Find(t, "BM_Spdlog/");
  double spdAsync = Find(t, "BM_SpdlogAsync");
  std::printf("\nPer line written to a file:\n");
  if (ours > 0) std::printf("  CLogger, caller's thread, 64 KiB bursts  %8.0f ns  (%.0f lines/s)\n", ours, 1e9 / ours);
  if (every > 0)
    std::printf("  CLogger, caller's thread, every line     %8.0f ns  (%.0f lines/s)\n", every, 1e9 / every);
  if (processor > 0) {
    std::printf("  CLogger, its processor, 64 KiB bursts    %8.0f ns  (%.0f lines/s)\n", processor, 1e9 / processor);
  }
  if (spd > 0) {
    std::printf("  spdlog basic file sink                   %8.0f ns  (%.0f lines/s)\n", spd, 1e9 / spd);
    if (ours > 0) std::printf("  ratio CLogger/spdlog (bursts)            %8.2f  (target at most 1.50)\n", ours / spd);
    if (processor > 0) std::printf("  ratio CLogger processor/spdlog sink      %8.2f\n", processor / spd);
  }
  if (spdAsync > 0) {
    std::printf("  spdlog asynchronous logger               %8.0f ns  (%.0f lines/s)\n", spdAsync, 1e9 / spdAsync);
    if (processor > 0) {
      std::printf("  ratio CLogger processor/spdlog async     %8.2f  (target at most 1.50)\n", processor / spdAsync);
    }
  }
  if (spd <= 0) {
    std::printf("  spdlog                                   not measured (library not installed)\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchsummary::FastestRunReporter reporter("lines");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter.fastest);
  benchmark::Shutdown();
  return 0;
}
