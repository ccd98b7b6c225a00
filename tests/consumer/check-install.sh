#!/usr/bin/env bash
# Installs the build in BUILD (default: build) into a temporary prefix, checks
# that the installed libraries find their dependencies and that every header
# an installed header includes is installed, then builds this folder's
# application against the prefix with find_package(Vantrel) and runs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/install"
# The installed libraries find their dependencies by themselves.
for lib in "$prefix"/install/lib*/lib*.so; do
  if env -u LD_LIBRARY_PATH ldd "$lib" | grep "not found"; then
    echo "$lib: dependencies not found" >&2
    exit 1
  fi
done
# Every header an installed header includes is installed too.
missing=0
while IFS= read -r header; do
  dir="$(dirname "$header")"
  for included in $(sed -n 's/^#include "\(.*\)"/\1/p' "$header"); do
    found=0
    for root in "$dir" "$prefix"/install/include/orbelin "$prefix"/install/include/vantrel; do
      [ -f "$root/$included" ] && found=1
    done
    if [ "$found" = 0 ]; then
      echo "$header includes $included, which is not installed" >&2
      missing=1
    fi
  done
done < <(find "$prefix/install/include" -name '*.h')
[ "$missing" = 0 ]
cmake -S tests/consumer -B "$prefix/consumer" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix/install"
cmake --build "$prefix/consumer"
env -u LD_LIBRARY_PATH "$prefix/consumer/consumer"
