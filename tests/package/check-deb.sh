#!/usr/bin/env bash
# Builds the Debian package of a build tree, installs it on this machine with
# apt-get, starts talvor4 from the PATH, removes the package and checks that the
# machine is as it was: no file of the game, no dependency it pulled in.
# Needs root and apt-get; exits 77 (skipped) without them.
# Usage: check-deb.sh <build folder> <cpack command> <expected version> <expected maintainer>
set -euo pipefail

readonly build="$1"
readonly cpack="$2"
readonly version="$3"
readonly maintainer="$4"
readonly here="$(cd "$(dirname "$0")" && pwd)"
readonly skipped=77

skip() {
  echo "SKIP: $*"
  exit "$skipped"
}
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in apt-get dpkg dpkg-deb dpkg-query; do
  command -v "$tool" >/dev/null || skip "$tool is not available"
done

# One run at a time on this machine, whatever build tree or test run it comes from.
lock_dir=/run/lock
[ -d "$lock_dir" ] || lock_dir=/tmp
exec 9>"$lock_dir/talvor4-package-test.lock"
flock 9

installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}
case "$(dpkg-query -W -f='${db:Status-Status}' talvor4 2>/dev/null || true)" in
  "" | not-installed) ;;
  *) skip "talvor4 is already known to dpkg here: leaving it alone" ;;
esac
for path in /usr/lib/talvor4 /usr/games/talvor4; do
  [ ! -e "$path" ] && [ ! -L "$path" ] || skip "$path exists outside any package: leaving it alone"
done

export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -y -q -o DPkg::Lock::Timeout=300)

work="$(mktemp -d)"
chmod 755 "$work"   # apt reads a local package as its own unprivileged user
apt_cache="$(apt-config shell dir Dir::Cache::archives/d | sed "s/^dir='\(.*\)'$/\1/")"
apt_cache="${apt_cache%/}"
find "$apt_cache" -maxdepth 1 -name '*.deb' >"$work/archives"
pulled_in=()
restore() {
  local status=$?
  set +e
  if installed talvor4; then
    "${apt[@]}" purge talvor4 >/dev/null || status=1
  fi
  local leftover=()
  for package in "${pulled_in[@]}"; do
    installed "$package" && leftover+=("$package")
  done
  if [ ${#leftover[@]} -gt 0 ]; then
    "${apt[@]}" purge "${leftover[@]}" >/dev/null || status=1
  fi
  # Downloaded archives of what was pulled in go too; older ones stay.
  for package in "${pulled_in[@]}"; do
    for archive in "$apt_cache/${package%%:*}"_*.deb; do
      [ -e "$archive" ] && ! grep -qxF "$archive" "$work/archives" && rm -f "$archive"
    done
  done
  rm -rf "$work"
  exit "$status"
}
trap restore EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/talvor4_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no talvor4_*.deb"
deb="${debs[0]}"
chmod 644 "$deb"

# Control fields: what players' tools show and what apt resolves.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = talvor4 ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version is '$(field Version)', not $version"
[ "$(field Section)" = games ] || fail "section is '$(field Section)'"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer is '$(field Maintainer)', not $maintainer"
depends="$(field Depends)"
for needed in qt6-qpa-plugins qt6-translations-l10n fonts-liberation libqt6widgets6 libsdl2-2.0-0 libjpeg62-turbo; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
build_only="$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}' \
  | grep -E -- '-dev$|^(cmake|ninja-build|pkgconf|clang(-[0-9]+)?|g\+\+|libgtest.*|libbenchmark.*|libclang-rt-.*|xvfb|xauth|xdotool|x11-utils|x11-apps|imagemagick|desktop-file-utils|appstream|dpkg-dev|file)$' || true)"
[ -z "$build_only" ] || fail "build or test tools among the run-time dependencies: $build_only"

# What apt is about to add to the machine: the game and any dependency missing
# here (an upgrade of a package already installed is not ours to remove).
while read -r package; do
  [ "$package" = talvor4 ] || installed "$package" || pulled_in+=("$package")
done < <(cd "$work" && apt-get install -s "./$(basename "$deb")" | awk '/^Inst /{print $2}')

(cd "$work" && "${apt[@]}" install "./$(basename "$deb")") >"$work/apt-install.log" 2>&1 \
  || { cat "$work/apt-install.log" >&2; fail "apt-get could not install the package"; }
installed talvor4 || fail "talvor4 is not installed after apt-get install"
echo "ok: installed $(basename "$deb")${pulled_in[*]:+ with ${pulled_in[*]}}"

# A player's PATH as Debian sets it, whatever this test runner's is.
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
[ "$(command -v talvor4)" = /usr/games/talvor4 ] || fail "talvor4 on the PATH is '$(command -v talvor4)'"
[ "$(readlink /usr/games/talvor4)" = ../lib/talvor4/talvor4 ] \
  || fail "/usr/games/talvor4 points to '$(readlink /usr/games/talvor4)'"
dpkg -L talvor4 >"$work/files"
for path in /usr/lib/talvor4/talvor4 "/usr/lib/talvor4/images/Pion rouge.bmp" /usr/lib/talvor4/audio/FX.WAV \
  /usr/share/applications/io.github.talvor4.Talvor4.desktop \
  /usr/share/metainfo/io.github.talvor4.Talvor4.metainfo.xml \
  /usr/share/icons/hicolor/48x48/apps/talvor4.png /usr/share/man/man6/talvor4.6.gz \
  /usr/share/doc/talvor4/changelog.gz; do
  grep -qxF "$path" "$work/files" || fail "the package does not hold $path"
done

"$here/../xserver.py" -- "$here/check-game-starts.sh" talvor4

"${apt[@]}" purge talvor4 >"$work/apt-purge.log" 2>&1 \
  || { cat "$work/apt-purge.log" >&2; fail "apt-get could not remove the package"; }
! dpkg -L talvor4 >/dev/null 2>&1 || fail "dpkg still lists files of talvor4"

# A folder of the package may stay only while another package owns it too.
left=()
while IFS= read -r path; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  left+=("$path")
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left behind after removal: ${left[*]}"
echo "ok: removed, nothing of talvor4 left"
