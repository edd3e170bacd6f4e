#!/usr/bin/env bash
# Starts the game on the display in DISPLAY, which it must have to itself (run
# it through tests/xserver.py), from an empty working folder, and checks that it
# found its files: the start-up sound comes out of the sound device and the main
# window maps with no error box beside it.
# Usage: xserver.py -- check-game-starts.sh <talvor4 command or path>
set -euo pipefail

readonly game_command="$1"
readonly main_window_name="Talvor4"  # boxes bear the same title: the size tells them apart
readonly main_window_size="764x693"
readonly start_timeout_steps=300   # 0.1 s each; the start-up sound alone lasts about 1 s

work="$(mktemp -d)"
game_pid=""
# SDL turns SIGTERM into a quit event nobody reads, so the game may need SIGKILL.
stop() {
  local pid="$1"
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  stop "$game_pid"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- visible windows:" >&2
  visible_windows >&2 || true
  echo "--- game output:" >&2
  cat "$work/game.log" >&2 || true
  exit 1
}

# One line per mapped top-level window: "<name> <width>x<height>".
# Without a window manager every top-level window is a child of the root.
visible_windows() {
  local root id name size
  root=$(printf '%d' "$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')")
  for id in $(xdotool search --onlyvisible --maxdepth 1 --name ''); do
    [ "$id" = "$root" ] && continue
    name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
    size=$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    echo "$name $size"
  done
}

[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run this through tests/xserver.py" >&2; exit 1; }
mkdir "$work/elsewhere"
cd "$work/elsewhere"
# Qt's runtime folder goes with the rest of this check's files.
mkdir -m 0700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw" "$game_command" \
  >"$work/game.log" 2>&1 &
game_pid=$!

for _ in $(seq "$start_timeout_steps"); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during start-up"
  visible_windows | grep -qx "$main_window_name $main_window_size" && break
  sleep 0.1
done
visible_windows | grep -qx "$main_window_name $main_window_size" \
  || fail "no $main_window_name window after $((start_timeout_steps / 10)) s (an error box holds start-up?)"

# An error raised after the window is shown would open its box within moments.
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended after showing its window"
windows="$(visible_windows)"
[ "$windows" = "$main_window_name $main_window_size" ] \
  || fail "expected only the $main_window_size main window, found: $windows"

# The device opens for the first sound found; silence is all zero bytes. Either
# way, sound here is the start-up sound, read from the audio folder beside the
# real executable.
[ -f "$work/sound.raw" ] || fail "the sound device was never opened: the start-up sound was not found"
[ "$(tr -d '\0' <"$work/sound.raw" | head -c 1 | wc -c)" -eq 1 ] \
  || fail "the sound device received only silence: the start-up sound was not found"

echo "ok: $game_command started from $PWD, main window $windows, start-up sound played"
