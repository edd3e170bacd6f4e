#!/usr/bin/env bash
# Runs the end-to-end suite N times on the machine as it is (leave it idle),
# then N times with every core kept busy by stress-ng, and prints how often
# each test passed and failed under each. Exits non-zero on any failure.
#
# Usage: tools/stress-tests.sh N [build folder] [idle|busy]
#   build folder: build by default, as the default preset makes it (build it first)
#   idle or busy: that half alone
set -euo pipefail

usage="usage: tools/stress-tests.sh N [build folder] [idle|busy]"
runs=${1:?$usage}
build=${2:-build}
phases=${3:-idle busy}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "N must be a whole number above 0" >&2; exit 2; }
[[ $phases =~ ^(idle|busy|idle\ busy)$ ]] || { echo "$usage" >&2; exit 2; }
[ -f "$build/CTestTestfile.cmake" ] || { echo "$build: not a built tree" >&2; exit 2; }
command -v stress-ng >/dev/null || { echo "stress-ng is missing: run tools/install-deps.sh" >&2; exit 2; }

results=$(mktemp -d)
load=
cleanup() {
  [ -z "$load" ] || { kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true; }
  rm -rf "$results"
}
trap cleanup EXIT

run_suite() {  # phase
  echo "$1: load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2
  for i in $(seq "$runs"); do
    ctest --test-dir "$build" -L e2e --output-on-failure --output-junit "$results/$1-$i.xml" >"$results/$1-$i.log" 2>&1 || true
    echo "$1 run $i of $runs: $(grep -E '^[0-9]+% tests passed' "$results/$1-$i.log" || echo 'no summary')" >&2
  done
}

if [[ $phases == *idle* ]]; then
  run_suite idle
fi
if [[ $phases == *busy* ]]; then
  stress-ng --cpu "$(nproc)" --quiet &
  load=$!
  run_suite busy
fi

python3 - "$results" <<'PY'
import sys
import xml.etree.ElementTree as ET
from collections import defaultdict
from pathlib import Path

tally = defaultdict(lambda: {"idle": [0, 0], "busy": [0, 0]})
for report in sorted(Path(sys.argv[1]).glob("*.xml")):
    phase = report.name.split("-")[0]
    for case in ET.parse(report).getroot().iter("testcase"):
        failed = case.get("status") != "run" or case.find("failure") is not None
        tally[case.get("name")][phase][failed] += 1

width = max(len(name) for name in tally)
print(f"{'test':<{width}}  idle pass/fail  busy pass/fail")
failures = 0
for name, counts in sorted(tally.items()):
    (ip, if_), (bp, bf) = counts["idle"], counts["busy"]
    failures += if_ + bf
    print(f"{name:<{width}}  {ip:>9}/{if_:<4}  {bp:>9}/{bf:<4}")
print(f"failures: {failures}")
sys.exit(1 if failures else 0)
PY
