#!/usr/bin/env bash
# Builds the asset generator and rewrites every picture and sound under assets/.
# Usage: tools/regenerate-assets.sh [build folder]   (default: build-assetgen)
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build-assetgen}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DTALVOR4_TESTS=OFF -DTALVOR4_BENCH=OFF
fi
cmake --build "$build" --target talvor4_assetgen -j2
"$build/tools/assetgen/talvor4_assetgen" "$repo/assets"
