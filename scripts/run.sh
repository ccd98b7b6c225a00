#!/usr/bin/env bash
# Builds the Quillon program and runs it over the bundled data set:
#   bash scripts/run.sh
# The program finds its sample files and its log folder relative to its
# working directory ("../../DataSet", "../../Log"), so it runs from
# data/run/quillon: it reads data/DataSet/ and writes its log into data/Log/.
# BUILD_DIR chooses another build directory, JOBS the build parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target Quillon
program="$(cd "$build" && pwd)/parsertest/Quillon"

mkdir -p data/run/quillon
status=0
(cd data/run/quillon && "$program") || status=$?

log="$(ls -t data/Log/ParseLog_*.log 2>/dev/null | head -n 1 || true)"
if [ "$status" -eq 0 ] && [ -n "$log" ]; then
  echo "Log file: $PWD/$log"
else
  echo "Quillon failed (exit code $status); see the messages above." >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
