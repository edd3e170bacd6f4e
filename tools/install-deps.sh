#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing Talvor4 need;
# with --play, only what building and running the game need (the play preset).
# Idempotent: when everything is already there it only checks and returns.
set -euo pipefail

packages=(
  # build
  cmake g++ ninja-build pkgconf
  qt6-base-dev qt6-qpa-plugins libsdl2-dev libjpeg-dev libxcb1-dev
  # translations: lupdate and lrelease, and CMake's Qt6LinguistTools for them
  qt6-l10n-tools qt6-tools-dev
  # run: a metric-compatible Arial; Qt's own texts in the player's language
  fonts-liberation qt6-translations-l10n
)
[ "${1:-}" = --play ] || packages+=(
  # tests and benchmarks
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils x11-apps x11-xserver-utils xclip imagemagick python3 stress-ng
  # packaging checks
  desktop-file-utils appstream dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
