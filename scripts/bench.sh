#!/usr/bin/env bash
# Builds and runs the benchmarks, with the two peer SIP parsers the message
# benchmark compares against and the logging library the logger benchmark
# compares against (benchmark-only packages): bash scripts/bench.sh
# Extra arguments go to the benchmark programs (e.g. --benchmark_min_time=2;
# with --benchmark_repetitions=5 the message summaries keep the fastest
# repetition of each benchmark, the one least disturbed by other load).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh pkg-config libosip2-dev libsofia-sip-ua-dev libspdlog-dev
build="${BENCH_BUILD_DIR:-build-bench}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORBELIN_TESTS=OFF -DORBELIN_BENCH=ON
cmake --build "$build" -j "$(nproc)"
# Every program; each compares with its peer in the same run.
"$build/bench/HeaderParsersBench" "$@"
"$build/bench/MessageBench" "$@"
"$build/bench/ThreadedMessageBench" "$@"
"$build/bench/LoggerBench" "$@"
"$build/bench/MessageProcessorBench" "$@"
"$build/bench/TimerBench" "$@"
"$build/bench/SocketNotifierBench" "$@"
