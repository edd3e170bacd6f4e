#!/usr/bin/env bash
# Prints what the Debian package costs a player: its own size, and the packages
# and disk space it pulls in on a fresh Debian 12 without recommended packages.
#
# Method: apt resolves the install against a made-up "fresh system": the
# Priority required and Essential packages of the configured archive with their
# dependencies (what debootstrap --variant=minbase and the debian:12 container
# image hold), written as a dpkg status file in a temporary folder. Nothing on
# this machine is installed, removed or locked: every apt call is a simulation.
# Needs current package lists (apt-get update).
#
# Usage: tools/package-figures.sh [build folder | talvor4_*.deb]   (default: build)
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
input="${1:-$repo/build}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ -d "$input" ]; then
  cpack -G DEB --config "$input/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; exit 1; }
  debs=("$work"/talvor4_*.deb)
  deb="${debs[0]}"
else
  deb="$(realpath "$input")"
fi

# Installed-Size counts KiB; apt shows sizes in MB of 10^6 bytes, and so do we.
megabytes() { awk -v k="$1" 'BEGIN { print k * 1024 / 1e6 }'; }

# Reads "name=version" lines, prints "<Installed-Size in KiB> <download bytes> <name>"
# per package.
archive_sizes() {
  xargs --no-run-if-empty apt-cache show | awk -v RS= '
    function field(f) { return match($0, "\n" f ": [0-9]+") ? substr($0, RSTART + length(f) + 3, RLENGTH - length(f) - 3) : 0 }
    { name = $0; sub(/^Package: /, "", name); sub(/\n.*/, "", name) }
    seen[name]++ { next }
    { print field("Installed-Size"), field("Size"), name }'
}

# "name=version" of every package a simulated install would unpack.
simulated_installs() {
  apt-get -s -o Dir::State::status="$work/state/status" "$@" 2>"$work/apt.err" \
    | awk '/^Inst / { v = $3; gsub(/[()]/, "", v); print $2 "=" v }' \
    || { cat "$work/apt.err" >&2; exit 1; }
}

mkdir "$work/state"
: >"$work/state/status"
apt-cache dumpavail | awk -v RS= '
  /(^|\n)(Priority: required|Essential: yes)(\n|$)/ {
    name = $0; sub(/^Package: /, "", name); sub(/\n.*/, "", name); print name }' \
  | sort -u >"$work/required"
[ -s "$work/required" ] || { echo "no package lists: run apt-get update first" >&2; exit 1; }

# The fresh system: the required packages as apt would install them on nothing,
# turned into an installed-package database.
simulated_installs -o APT::Install-Recommends=false install $(cat "$work/required") >"$work/base"
xargs apt-cache show <"$work/base" | awk -v RS= -v ORS='\n\n' '
  { name = $0; sub(/^Package: /, "", name); sub(/\n.*/, "", name) }
  seen[name]++ { next }
  { sub(/\n/, "\nStatus: install ok installed\n"); print }' >"$work/state/status.new"
mv "$work/state/status.new" "$work/state/status"

report() {
  local label="$1"; shift
  simulated_installs "$@" install "$deb" >"$work/installs"
  grep -v '^talvor4=' "$work/installs" >"$work/pulled" || true
  archive_sizes <"$work/pulled" | sort -rn >"$work/sizes"
  local count total_kib download
  count=$(($(wc -l <"$work/pulled") + 1))
  total_kib=$(($(awk '{ t += $1 } END { print t + 0 }' "$work/sizes") + own_kib))
  download=$(awk '{ t += $2 } END { print t / 1e6 }' "$work/sizes")
  printf '%-40s %4d packages %6.1f MB installed, %5.1f MB to download\n' \
    "$label" "$count" "$(megabytes "$total_kib")" "$download"
}

own_kib="$(dpkg-deb -f "$deb" Installed-Size)"
printf 'package %s: %.1f MB file, %.1f MB installed\n' "$(basename "$deb")" \
  "$(awk -v b="$(stat -c %s "$deb")" 'BEGIN { print b / 1e6 }')" "$(megabytes "$own_kib")"
echo "fresh Debian 12 base: $(wc -l <"$work/base") packages (required and their dependencies)"
echo "counted with the package itself; sizes are the archive's Installed-Size and Size:"
report "apt-get install --no-install-recommends" --no-install-recommends
echo "largest dependencies (MB):"
head -5 "$work/sizes" | awk '{ printf "  %-20s %6.1f\n", $3, $1 * 1024 / 1e6 }'
report "apt-get install (with recommends)" -o APT::Install-Recommends=true
