#!/usr/bin/env bash
# Builds the benchmarks and the game, runs every benchmark and the start-up
# measurement, and prints the figures beside their budgets. Budgets are shown,
# never enforced: the script fails only when something cannot be built or run.
# Usage: tools/bench.sh [--long] [--before SOLVER] [build folder]   (default: build)
# --long runs the computer opponent's benchmark in full (several hours).
# --before names an older build of talvor4-solve to solve the benchmark sets beside.
# The raw results stay in <build folder>/bench-results.
set -euo pipefail

engine_flags=()
before=()
while [ $# -gt 0 ]; do
  case "$1" in
  --long) engine_flags=(--long); shift ;;
  --before) before=(--before "$(realpath "$2")"); shift 2 ;;
  *) break ;;
  esac
done
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$repo/build}")"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
cmake --build "$build" --target bench talvor4 talvor4-solve -j2

results="$build/bench-results"
mkdir -p "$results"

# Runs one benchmark binary; its table goes to a log, its figures to JSON.
run_bench() {
  local name="$1" binary="$2"
  shift 2
  echo "running $name ..." >&2
  "$binary" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" \
    >"$results/$name.txt" 2>&1
}

# The quick ones are repeated and summed up by their median; the window's own
# benchmarks already report the median and spread of single moves.
run_bench rules "$build/bench/bench_rules" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
run_bench sound "$build/bench/bench_sound" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
run_bench window "$build/bench_window"

echo "running the delay of a move between two windows (about ten seconds) ..." >&2
"$build/bench_play_delay" >"$results/play-delay.txt" 2>/dev/null

echo "running the computer opponent's benchmark (about ten minutes; --long for the full one) ..." >&2
"$build/bench/bench_engine" "${engine_flags[@]}" >"$results/engine.txt"

echo "running the solver on the benchmark sets (a few minutes) ..." >&2
python3 "$repo/bench/run-solve-sets.py" --solver "$build/tools/solve/talvor4-solve" --threads 1,2,4 \
  "${before[@]}" >"$results/solve-sets.txt"
python3 "$repo/bench/run-solve-sets.py" --solver "$build/tools/solve/talvor4-solve" --threads 1,2 --weak \
  >"$results/weak-solve-sets.txt"

echo "running the start-up measurement (about a minute) ..." >&2
python3 "$repo/bench/run-startup.py" "$build" >"$results/startup.txt"

echo "running the computer opponent's memory measurement (about half a minute) ..." >&2
python3 "$repo/bench/run-opponent-memory.py" --game "$build/talvor4" >"$results/opponent-memory.txt" 2>/dev/null

echo "running the network benchmark (a few seconds) ..." >&2
"$build/bench/bench_network" >"$results/network.txt"

python3 - "$results" <<'EOF'
import json
import re
import sys
from pathlib import Path

results = Path(sys.argv[1])
STANDARD = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
    "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "label",
}


def short(run_name):
    """The run's name without the run settings Google Benchmark appends to it."""
    return re.sub(r"/(manual_time|min_time:[^/]*|iterations:[^/]*)", "", run_name)


def runs(name):
    """The runs to show: the median of repeated runs, else the single run."""
    data = json.loads((results / f"{name}.json").read_text())
    shown = {}
    for run in data["benchmarks"]:
        if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
            continue
        shown[short(run["run_name"])] = run
    return shown


def fmt(value):
    return f"{value:.4g}" if abs(value) < 1e4 else f"{value:.0f}"


def table(title, name):
    print(title)
    for run_name, run in runs(name).items():
        if run.get("error_occurred"):
            print(f"  {run_name:<44} ERROR: {run.get('error_message')}")
            continue
        counters = "  ".join(f"{key}={fmt(value)}" for key, value in run.items() if key not in STANDARD)
        kind = f"median of {run['repetitions']}" if run.get("run_type") == "aggregate" else f"{run['iterations']} iterations"
        print(f"  {run_name:<44} {fmt(run['real_time']):>8} {run['time_unit']:<2} wall"
              f" {fmt(run['cpu_time']):>8} {run['time_unit']:<2} CPU  ({kind})  {counters}")
    print()


def figure(name, run_name, key=None):
    run = runs(name).get(run_name)
    if run is None or run.get("error_occurred"):
        return None
    return run[key] if key else run["real_time"]


def budget(label, value, limit, unit):
    if value is None:
        print(f"  {label:<48} not measured")
        return
    verdict = "within budget" if value <= limit else "OVER BUDGET"
    print(f"  {label:<48} {value:9.3f} {unit:<3} (budget {limit} {unit})  {verdict}")


table("Rules (bench_rules)", "rules")
table("Sound (bench_sound)", "sound")
table("Window, offscreen (bench_window)", "window")
play_delay = (results / "play-delay.txt").read_text()
print(play_delay)
print((results / "startup.txt").read_text())
print("Computer opponent (bench_engine)")
print((results / "engine.txt").read_text())
print("Exact solving of the benchmark sets (bench/solve-sets; the fastest of three runs each)")
print((results / "solve-sets.txt").read_text())
print("Weak solving of the same sets, the sign only (as Expert's second stage, on its two threads)")
print((results / "weak-solve-sets.txt").read_text())
print((results / "opponent-memory.txt").read_text())
network = (results / "network.txt").read_text()
print("Network play, on loopback (bench_network)")
print(network)


def network_figure(pattern):
    found = re.search(pattern, network)
    return float(found.group(1)) if found else None

print("Budgets")
budget("scan of the 25 lines, full board, warning off", figure("rules", "ScanAllLinesFullBoard/warning_off"), 10, "us")
budget("whole outcome check, full board (draw)", figure("rules", "CheckEndOfGameFullBoardDraw"), 10, "us")
budget("whole outcome check, four on the last line", figure("rules", "CheckEndOfGameFourOnLastLine"), 10, "us")
budget("pointer move across columns, median",
       figure("window", "PointerMoveAcrossColumns/handler_and_mask", "median_us"), 1000, "us")
budget("  the same with painting, median",
       figure("window", "PointerMoveAcrossColumns/with_painting", "median_us"), 1000, "us")
for run, shown in (("DropSixRows/values_off", ""), ("DropSixRows/values_shown", ", values of the moves shown")):
    budget(f"drop of six rows{shown}, median overrun of 300 ms",
           figure("window", run, "overrun_median_ms"), 10, "ms")
    budget("  worst overrun", figure("window", run, "overrun_max_ms"), 10, "ms")
sound = [figure("sound", f"PlayWaveWithoutWaiting/{args}") for args in ("22050/1", "44100/2")]
budget("starting a cue (worst of the two formats)", max(sound) if None not in sound else None, 2000, "us")
budget("cue on a closed device, to its first samples, p95",
       figure("sound", "ReopenAndStartCue", "p95_ms"), 20, "ms")
budget("MOVE -> PLAY round trip between two links, p95", network_figure(r"p95\s+([\d.]+) us"), 20000, "us")
for label, line in (("host's click to its PLAY at the peer, p95", r"click -> its PLAY .*?p95 ([\d.]+) ms"),
                    ("peer's MOVE to the host's PLAY, p95", r"MOVE -> its PLAY .*?p95 ([\d.]+) ms")):
    found = re.search(line, play_delay)
    budget(label, float(found.group(1)) if found else None, 20, "ms")
after_first = network_figure(r"after\s+1000\s+(\d+) KiB")
after_all = network_figure(r"after\s+5000\s+(\d+) KiB")
# Flat: the 4,000 connections after the first thousand leave nothing behind.
budget("host memory, garbage connections 1000 to 5000", None if None in (after_first, after_all)
       else after_all - after_first, 256, "KiB")
print(f"\nRaw results: {results}")
EOF
