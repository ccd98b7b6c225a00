// Post-to-execute throughput of one message processor against Boost.Asio's
// io_context::post with one running thread: the same payload (a handler that
// counts and signals the last message of a batch), one producer and four.
// After the run, our time per message is printed as a ratio of Asio's.

#include <benchmark/benchmark.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AMessageHandler.h"
#include "CMessage.h"
#include "CMessageProcessor.h"

namespace {

// Messages per iteration, and the divisor that turns an iteration's time into a time per message.
// Four producers post 10000 each.
constexpr long kBatch = 40000;

// Counts executed messages; the one that completes the batch wakes the
// producer side.
class BatchCounter {
 public:
  // Call it before the first post of a batch and after Wait has returned for the previous one,
  // because Count changes m_count without taking the lock.
  void Expect(long count) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_target = count;
    m_count = 0;
    m_done = false;
  }
  // Runs on the executing thread only.
  void Count() {
    // Every message but the last leaves here without locking, which keeps the counter's own cost
    // out of the comparison. This relies on a single executing thread, since m_count is a plain
    // long.
    if (++m_count != m_target) return;
    std::lock_guard<std::mutex> guard(m_mutex);
    m_done = true;
    m_changed.notify_one();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate covers a batch that finished before the wait began, as well as spurious
    // wake-ups.
    m_changed.wait(lock, [this] { return m_done; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  long m_target = 0;
  long m_count = 0;
  bool m_done = false;
};

class CountingHandler : public CoreFW::AMessageHandler {
 public:
  // Keeps a reference, so the counter must outlive the handler.
  explicit CountingHandler(BatchCounter& counter) : m_counter(counter) {}
  long HandleMessage(CoreFW::CMessage*) override {
    m_counter.Count();
    return 0;
  }

 private:
  BatchCounter& m_counter;
};

// Each iteration arms the counter, posts the whole batch and waits until it has been executed, so
// the time covers posting and execution. Both benchmarks share this loop and differ just in
// `post`, which several threads call at once when there is more than one producer.
template <class Post>
void RunBatch(benchmark::State& state, BatchCounter& counter, Post post) {
  const int producers = static_cast<int>(state.range(0));
  for (auto _ : state) {
    counter.Expect(kBatch);
    if (producers == 1) {
      for (long i = 0; i < kBatch; ++i) post(i);
    } else {
      std::vector<std::thread> threads;
      for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&post, p, producers] {
          // Producers take interleaved indexes: with four, producer 1 posts 1, 5, 9 and so on, so
          // each index is posted exactly once.
          for (long i = p; i < kBatch; i += producers) post(i);
        });
      }
      // Starting and joining the threads is inside the timed loop, equally for both sides.
      for (std::thread& thread : threads) thread.join();
    }
    counter.Wait();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_MessageProcessorPost(benchmark::State& state) {
  BatchCounter counter;
  CoreFW::CMessageProcessor* processor = CoreFW::CMessageProcessor::Instance(1, "BenchProcessor", nullptr);
  processor->Start();
  CountingHandler handler(counter);
  handler.SetMessageProcessor(processor);
  RunBatch(state, counter, [&handler](long i) {
    handler.PostMsg(CoreFW::CMessage::GetAvailable(i, CoreFW::MESSAGE_TYPE_COMMAND, &handler, nullptr, nullptr));
  });
  // Reached after the last Wait, when every posted message has been counted; the handler and the
  // counter still exist here.
  CoreFW::CMessageProcessor::Release("BenchProcessor");
}

void BM_AsioPost(benchmark::State& state) {
  BatchCounter counter;
  boost::asio::io_context context;
  // Without the guard, run() would return as soon as the queue was empty, before the first post or
  // between two batches.
  auto work = boost::asio::make_work_guard(context);
  std::thread runner([&context] { context.run(); });
  RunBatch(state, counter, [&context, &counter](long i) {
    boost::asio::post(context, [&counter, i] {
      // Keeps the captured index in use, so that the posted function carries a value as our
      // message carries its ID.
      benchmark::DoNotOptimize(i);
      counter.Count();
    });
  });
  // Dropping the guard lets run() return once the queue is empty; join would otherwise never end.
  work.reset();
  runner.join();
}

// The messages run on another thread, so wall time is what counts, not the CPU time of the
// benchmark thread. UseRealTime also adds the "/real_time" that PrintRatios looks for.
BENCHMARK(BM_MessageProcessorPost)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AsioPost)->Arg(1)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

// Keeps each run's time per message so that the ratios can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median stands for the benchmark.
    for (const Run& run : runs) {
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!median && (run.run_type != Run::RT_Iteration || run.iterations == 0)) continue;
      // Once a median is stored, a single repetition of the same benchmark must not overwrite it.
      if (!median && m_fromMedian.count(run.run_name.str()) != 0) continue;
      // Stays in the run's unit, milliseconds for both benchmarks, and the unit cancels in the
      // ratio: 120 ms / 40000 = 0.003 against 0.002 gives 1.50.
      m_perMessage[run.run_name.str()] = run.GetAdjustedRealTime() / kBatch;
      if (median) m_fromMedian.insert(run.run_name.str());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    for (const char* producers : {"1", "4"}) {
      auto ours = m_perMessage.find(std::string("BM_MessageProcessorPost/") + producers + "/real_time");
      auto asio = m_perMessage.find(std::string("BM_AsioPost/") + producers + "/real_time");
      // A pair is printed just when both sides were measured; a filter may have left one out.
      if (ours == m_perMessage.end() || asio == m_perMessage.end() || asio->second <= 0) continue;
      std::printf("producers %s: processor / asio time per message = %.2f (target <= 1.50)\n", producers,
                  ours->second / asio->second);
    }
  }

 private:
  std::map<std::string, double> m_perMessage;
  std::set<std::string> m_fromMedian;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
