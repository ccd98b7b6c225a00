#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each one
# for a bounded time over its seed corpus: bash scripts/fuzz.sh [seconds-per-target]
# (60 by default, as in CI: six targets, about six minutes).
# Any crash, leak or sanitizer finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
bash scripts/install-deps.sh clang libclang-rt-14-dev
build="${FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DORBELIN_SANITIZE=address;undefined" -DORBELIN_FUZZ=ON -DORBELIN_TESTS=OFF -DORBELIN_BENCH=OFF
cmake --build "$build" -j "${JOBS:-$(nproc)}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "$build"/fuzz/*Fuzz; do
  name="$(basename "$target")"
  # A pooled build (Pooled<target>) reads its target's seeds.
  base="${name#Pooled}"
  work="$build/fuzz-work/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  seeds=()
  # The message fuzzer starts from our sample messages, read in place.
  [ "$base" = MessageFuzz ] && seeds+=("data/messages")
  [ -d "fuzz/corpus/$base" ] && seeds+=("fuzz/corpus/$base")
  echo "== $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "${seeds[@]}" 2>&1 | tail -n 40
done
