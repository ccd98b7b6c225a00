// Whole messages over two corpora, the project's messages and a second mix
// (BenchCorpus.h): parse and give back each message, or parse, write and give
// back, with our pools off and on, beside two peer C parsers over the same
// messages (with CRLF line ends, as they expect). Ends with the time per
// message and per byte of each, and the ratio of each peer to ours with
// pools on; and one message with 1 to 1,000 Via and Route elements, whose
// time per element should stay flat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "FastestRunReporter.h"
#include "PeerParsers.h"

namespace {

using namespace SIPParserFW;

using benchcorpus::ParseOnly;
using benchcorpus::ParseWrite;
using benchcorpus::SetAllPools;

// The first argument of every corpus benchmark.
enum CorpusIndex { kProject = 0, kMix = 1 };
// The argument that says what is measured.
enum Work { kParse = 0, kParseWrite = 1 };

const char* const kCorpusNames[] = {"project", "mix"};

std::string ToCRLF(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const std::vector<std::string>& Messages(int corpus) {
  return corpus == kMix ? benchcorpus::MixCorpus() : benchcorpus::Corpus();
}

const std::vector<std::string>& MessagesCRLF(int corpus) {
  static const std::vector<std::string> converted[2] = {
      [] {
        std::vector<std::string> out;
        for (const std::string& m : Messages(kProject)) out.push_back(ToCRLF(m));
        return out;
      }(),
      [] {
        std::vector<std::string> out;
        for (const std::string& m : Messages(kMix)) out.push_back(ToCRLF(m));
        return out;
      }(),
  };
  return converted[corpus == kMix ? 1 : 0];
}

int64_t Bytes(const std::vector<std::string>& messages) {
  int64_t bytes = 0;
  for (const std::string& m : messages) bytes += static_cast<int64_t>(m.size());
  return bytes;
}

// Counts one round over `messages`: items are messages, bytes are the bytes
// the parser read.
void CountRounds(benchmark::State& state, const std::vector<std::string>& messages) {
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(messages.size()));
  state.SetBytesProcessed(state.iterations() * Bytes(messages));
}

// Runs `work` on every message of `messages` per round, then counts.
template <class Work>
void RunRounds(benchmark::State& state, const std::vector<std::string>& messages, Work work) {
  for (auto _ : state) {
    for (const std::string& m : messages) benchmark::DoNotOptimize(work(m));
  }
  CountRounds(state, messages);
}

// Arguments: corpus, pools (0 off, 1 on), work.
void BM_Vantrel(benchmark::State& state) {
  const std::vector<std::string>& messages = Messages(static_cast<int>(state.range(0)));
  SetAllPools(static_cast<CoreFW::_EnumObjectAllocationType>(state.range(1)));
  if (state.range(2) == kParseWrite) {
    RunRounds(state, messages, ParseWrite);
  } else {
    RunRounds(state, messages, ParseOnly);
  }
  SetAllPools(CoreFW::OBJECT_ALLOCATION_NEW);
}
BENCHMARK(BM_Vantrel)->ArgsProduct({{kProject, kMix}, {0, 1}, {kParse, kParseWrite}});

// A peer over one corpus. Arguments: corpus, work.
void RunPeer(benchmark::State& state, bool installed, const char* missing, bool (*parse)(const std::string&),
             std::size_t (*parseWrite)(const std::string&)) {
  if (!installed) {
    state.SkipWithError(missing);
    return;
  }
  const std::vector<std::string>& messages = MessagesCRLF(static_cast<int>(state.range(0)));
  if (state.range(1) == kParseWrite) {
    RunRounds(state, messages, parseWrite);
  } else {
    RunRounds(state, messages, parse);
  }
}

void BM_Osip(benchmark::State& state) {
  RunPeer(state, peers::HaveOsip(), "libosip2 not built in", peers::OsipParse, peers::OsipParseWrite);
}
BENCHMARK(BM_Osip)->ArgsProduct({{kProject, kMix}, {kParse, kParseWrite}});

void BM_Sofia(benchmark::State& state) {
  RunPeer(state, peers::HaveSofia(), "sofia-sip not built in", peers::SofiaParse, peers::SofiaParseWrite);
}
BENCHMARK(BM_Sofia)->ArgsProduct({{kProject, kMix}, {kParse, kParseWrite}});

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

std::string Name(const char* benchmark, int corpus, int pools, int work) {
  std::string name = std::string(benchmark) + "/" + std::to_string(corpus);
  if (pools >= 0) name += "/" + std::to_string(pools);
  return name + "/" + std::to_string(work);
}

// One measured round: its time and what it read.
struct Round {
  double ns;
  const std::vector<std::string>* messages;
  double PerMessage() const { return ns / static_cast<double>(messages->size()); }
  double PerByte() const { return ns / static_cast<double>(Bytes(*messages)); }
};

// One cell of the summary: time per message and per byte, with the ratios
// to ours when both were measured; a benchmark that did not run (left out by
// a filter, or its peer library missing) is "not measured".
void PrintCell(const Round& t, const Round& ours, bool peer, bool installed) {
  if (t.ns <= 0) {
    std::printf("  %-28s", installed ? "not measured" : "not measured (not installed)");
  } else if (peer && ours.ns > 0) {
    std::printf("  %7.0f %6.3f  %5.2f %5.2f", t.PerMessage(), t.PerByte(), t.PerMessage() / ours.PerMessage(),
                t.PerByte() / ours.PerByte());
  } else {
    std::printf("  %7.0f %6.3f  %11s", t.PerMessage(), t.PerByte(), "");
  }
}

void PrintSummary(const std::map<std::string, double>& t) {
  auto find = [&t](const std::string& name) {
    std::map<std::string, double>::const_iterator it = t.find(name);
    return it == t.end() ? 0.0 : it->second;
  };
  for (int corpus : {kProject, kMix}) {
    const std::vector<std::string>* lf = &Messages(corpus);
    const std::vector<std::string>* crlf = &MessagesCRLF(corpus);
    std::printf("\nCorpus \"%s\": %zu messages, %lld bytes (LF; the peers read CRLF, %lld bytes)\n",
                kCorpusNames[corpus], lf->size(), static_cast<long long>(Bytes(*lf)),
                static_cast<long long>(Bytes(*crlf)));
    std::printf("  %-20s  %-28s  %-28s\n", "", "parse + release", "parse + write + release");
    std::printf("  %-20s  %7s %6s  %11s  %7s %6s  %11s\n", "", "ns/msg", "ns/B", "ratio m, B", "ns/msg", "ns/B",
                "ratio m, B");
    const Round ours[2] = {{find(Name("BM_Vantrel", corpus, 1, kParse)), lf},
                           {find(Name("BM_Vantrel", corpus, 1, kParseWrite)), lf}};
    std::printf("  %-20s", "Vantrel, pools off");
    for (int work : {kParse, kParseWrite}) {
      PrintCell(Round{find(Name("BM_Vantrel", corpus, 0, work)), lf}, ours[work], false, true);
    }
    std::printf("\n  %-20s", "Vantrel, pools on");
    for (int work : {kParse, kParseWrite}) PrintCell(ours[work], ours[work], false, true);
    std::printf("\n  %-20s", "libosip2");
    for (int work : {kParse, kParseWrite}) {
      PrintCell(Round{find(Name("BM_Osip", corpus, -1, work)), crlf}, ours[work], true, peers::HaveOsip());
    }
    std::printf("\n  %-20s", "sofia-sip");
    for (int work : {kParse, kParseWrite}) {
      PrintCell(Round{find(Name("BM_Sofia", corpus, -1, work)), crlf}, ours[work], true, peers::HaveSofia());
    }
    std::printf("\n");
  }
  std::printf(
      "Ratio: the peer's time over ours with pools on, per message and per byte of what each read; above 1, ours is "
      "faster.\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchsummary::FastestRunReporter reporter;
  return benchcorpus::RunWithSummary(argc, argv, reporter,
                                     [](const benchsummary::FastestRunReporter& r) { PrintSummary(r.fastest); });
}
