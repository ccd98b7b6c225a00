#!/usr/bin/env bash
# Builds everything and runs every test: bash scripts/test.sh
# BUILD_DIR and CMAKE_ARGS choose another build (CI uses them for sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
jobs="$(nproc)"
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" ${CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs"
# TEST_LAUNCHER runs ctest through a wrapper (CI: setarch -R for ThreadSanitizer).
# shellcheck disable=SC2086
${TEST_LAUNCHER:-} ctest --test-dir "$build" --output-on-failure -j "$jobs"
