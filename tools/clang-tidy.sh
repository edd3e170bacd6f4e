#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the game's own sources, not the
# tests, benchmarks or tools, and prints the findings and their count per check.
# Usage: tools/clang-tidy.sh [build folder]   (default: build; needs its
# compile_commands.json, which every configure writes)
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$repo/build}")"
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build: configure first" >&2; exit 1; }

mapfile -t sources < <(cd "$repo" && git ls-files -- \
  'rules/*.cpp' 'platform/*.cpp' 'sound/*.cpp' 'savegame/*.cpp' 'stats/*.cpp' 'pawns/*.cpp' 'window/*.cpp' \
  'startup/*.cpp' 'engine/*.cpp' 'network/*.cpp' ':!savegame/fuzz/*' ':!stats/fuzz/*' ':!network/fuzz/*')

findings="$(mktemp)"
trap 'rm -f "$findings"' EXIT
# Two at a time, like the build. Findings are counted, not failed on.
(cd "$repo" && printf '%s\0' "${sources[@]}" \
  | xargs -0 -P 2 -n 1 clang-tidy --quiet -p "$build") >"$findings" 2>/dev/null || true

# A header's finding shows once per source that includes it: count each place once.
# No finding at all is a result too: grep finding nothing must not end the script.
places="$(grep -E '^/.*: (warning|error): ' "$findings" | sort -u || true)"
if [ -n "$places" ]; then
  printf '%s\n' "$places" | tee /dev/stderr | sed -E 's/.*\[([^]]+)\]$/\1/' | sort | uniq -c | sort -rn
fi
echo "total: $(printf '%s' "$places" | grep -c . || true)"
