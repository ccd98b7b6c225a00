// Parse, write, copy and give back single header values, with the pools
// off (argument 0) and on (argument 1).
#include <benchmark/benchmark.h>

#include <string>

#include "CPoolObject.h"
#include "CSIPCSeqParser.h"
#include "CSIPContentLengthParser.h"
#include "CSIPSubjectParser.h"

namespace {

using namespace SIPParserFW;

template <class T>
void ParseWriteCopyRelease(benchmark::State& state, const std::string& value) {
  CoreFW::CPoolObject<T>::SetObjectAllocationType(static_cast<CoreFW::_EnumObjectAllocationType>(state.range(0)));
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
}

void BM_CSeq(benchmark::State& state) { ParseWriteCopyRelease<CSIPCSeqParser>(state, "314159 INVITE"); }
void BM_Subject(benchmark::State& state) {
  ParseWriteCopyRelease<CSIPSubjectParser>(state, "Project review, rescheduled to Thursday afternoon");
}
void BM_ContentLength(benchmark::State& state) { ParseWriteCopyRelease<CSIPContentLengthParser>(state, "142"); }

BENCHMARK(BM_CSeq)->Arg(0)->Arg(1);
BENCHMARK(BM_Subject)->Arg(0)->Arg(1);
BENCHMARK(BM_ContentLength)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
