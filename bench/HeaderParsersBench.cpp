// Parse, write, copy and give back header values, with the pools off
// (argument 0) and on (argument 1); list headers switch their element pools
// with their own.
#include <benchmark/benchmark.h>

#include <string>

#include "CPoolObject.h"
#include "CSIPAllowParser.h"
#include "CSIPCSeqParser.h"
#include "CSIPCallIDParser.h"
#include "CSIPContentLengthParser.h"
#include "CSIPInReplyToParser.h"
#include "CSIPParamListParser.h"
#include "CSIPStringDataParser.h"
#include "CSIPSubjectParser.h"

namespace {

using namespace SIPParserFW;

template <class T, class... Elements>
void ParseWriteCopyRelease(benchmark::State& state, const std::string& value) {
  const auto type = static_cast<CoreFW::_EnumObjectAllocationType>(state.range(0));
  CoreFW::CPoolObject<T>::SetObjectAllocationType(type);
  (CoreFW::CPoolObject<Elements>::SetObjectAllocationType(type), ...);
  for (auto _ : state) {
    T* parser = T::GetAvailable();
    parser->Parse(value);
    std::string written = parser->ToString();
    benchmark::DoNotOptimize(written);
    ASIPParser* copy = parser->Copy();
    parser->Release();
    copy->Release();
  }
  CoreFW::CPoolObject<T>::ReleaseAllocatedObjects();
  CoreFW::CPoolObject<T>::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW);
  (CoreFW::CPoolObject<Elements>::ReleaseAllocatedObjects(), ...);
  (CoreFW::CPoolObject<Elements>::SetObjectAllocationType(CoreFW::OBJECT_ALLOCATION_NEW), ...);
}

void BM_CSeq(benchmark::State& state) { ParseWriteCopyRelease<CSIPCSeqParser>(state, "314159 INVITE"); }
void BM_Subject(benchmark::State& state) {
  ParseWriteCopyRelease<CSIPSubjectParser>(state, "Project review, rescheduled to Thursday afternoon");
}
void BM_ContentLength(benchmark::State& state) { ParseWriteCopyRelease<CSIPContentLengthParser>(state, "142"); }
void BM_Allow(benchmark::State& state) {
  ParseWriteCopyRelease<CSIPAllowParser, CSIPStringDataParser>(
      state, "INVITE, ACK, CANCEL, BYE, OPTIONS, REGISTER, SUBSCRIBE, NOTIFY, REFER, INFO");
}
void BM_InReplyTo(benchmark::State& state) {
  ParseWriteCopyRelease<CSIPInReplyToParser, CSIPCallIDParser>(state,
                                                               "70710@saturn.example.org, 17320@saturn.example.org");
}

// Each call builds its own generator on the system's entropy.
void BM_GenerateCallID(benchmark::State& state) {
  for (auto _ : state) {
    std::string callID = CSIPCallIDParser::GenerateCallID("host.example.org");
    benchmark::DoNotOptimize(callID);
  }
}

BENCHMARK(BM_CSeq)->Arg(0)->Arg(1);
BENCHMARK(BM_Subject)->Arg(0)->Arg(1);
BENCHMARK(BM_ContentLength)->Arg(0)->Arg(1);
BENCHMARK(BM_Allow)->Arg(0)->Arg(1);
BENCHMARK(BM_InReplyTo)->Arg(0)->Arg(1);
BENCHMARK(BM_GenerateCallID);

// A value that opens a quote and never closes it, with many delimiters after:
// the time per byte must stay flat as the value grows.
void BM_UnclosedQuoteList(benchmark::State& state) {
  std::string value = "a=\"open";
  for (int64_t i = 0; i < state.range(0); ++i) value += ";x";
  for (auto _ : state) {
    CSIPParamListParser* list = CSIPParamListParser::GetAvailable();
    list->Parse(value, ";", "=");
    list->Release();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(value.size()));
}
BENCHMARK(BM_UnclosedQuoteList)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
