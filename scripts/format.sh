#!/usr/bin/env bash
# Formats our C++ sources with .clang-format.
#   bash scripts/format.sh           formats every tracked .h and .cpp in place
#   bash scripts/format.sh --check   changes nothing; prints each file that is
#                                    not formatted, with what would change, and
#                                    fails when there is one
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

command -v clang-format >/dev/null || bash scripts/install-deps.sh clang-format
mapfile -t files < <(git ls-files '*.h' '*.cpp')

if [ "$check" -eq 0 ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi

unformatted=0
for file in "${files[@]}"; do
  if ! clang-format --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" -; then
    unformatted=$((unformatted + 1))
  fi
done
if [ "$unformatted" -ne 0 ]; then
  echo "$unformatted file(s) not formatted; run: bash scripts/format.sh" >&2
  exit 1
fi
