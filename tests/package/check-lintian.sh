#!/usr/bin/env bash
# Builds the Debian package of a build tree into a temporary folder and has
# lintian check it: any error, warning or informational tag fails; pedantic
# ones are shown only. Exits 77 (skipped) when lintian is not installed.
# Usage: check-lintian.sh <build folder> <cpack command>
set -euo pipefail

readonly build="$1"
readonly cpack="$2"

command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not build the package" >&2; exit 1; }

# lintian leaves cache files in TMPDIR: keep them in the folder removed on exit.
TMPDIR="$work" lintian --pedantic --display-info --fail-on error,warning,info "$work"/talvor4_*.deb
echo "ok: lintian accepts $(basename "$work"/talvor4_*.deb)"
