#!/usr/bin/env python3
"""Solves the benchmark sets of bench/solve-sets with talvor4-solve and prints,
per set and solver: the positions, how many scores match the set's, the nodes,
the nodes per second and the mean microseconds per position. Each set is run
--repeat times and its fastest run is shown, as other work on the machine
only ever slows a run down. --before names a second solver (an older build)
to print beside the first, run in turns with it, on one thread (or on
--before-threads). --weak solves for the sign only and checks the sign.

Usage: run-solve-sets.py --solver PATH [--before PATH] [--threads 1,2,4]
                         [--before-threads 1,2] [--weak] [--repeat N] [--sets DIR]
"""
import argparse
import subprocess
import sys
from pathlib import Path

ORDER = ["end-easy", "middle-easy", "middle-medium", "begin-easy", "begin-medium", "begin-hard"]


def run(solver, threads, weak, lines):
    """The nodes, microseconds and score of every position of one run."""
    command = [solver] + (["--threads", str(threads)] if threads > 1 else []) + (["--weak"] if weak else [])
    out = subprocess.run(command, input="\n".join(lines) + "\n", text=True, capture_output=True,
                         check=True).stdout
    results = []
    for line in out.splitlines():
        _, score, _, nodes, micros = line.split()
        results.append((int(score), int(nodes), float(micros)))
    return results


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solver", required=True)
    parser.add_argument("--before")
    parser.add_argument("--threads", default="1")
    parser.add_argument("--before-threads", default="1")
    parser.add_argument("--weak", action="store_true")
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--sets", default=str(Path(__file__).resolve().parent / "solve-sets"))
    args = parser.parse_args()

    # An older build may not know --threads: by default it runs on one.
    runs = [("before", args.before, int(t)) for t in args.before_threads.split(",")] if args.before else []
    runs += [("after" if args.before else "solver", args.solver, int(t)) for t in args.threads.split(",")]
    print(f"{'set':<14} {'solver':<7} {'threads':>7} {'positions':>9} {'exact':>6} {'nodes':>13}"
          f" {'M nodes/s':>10} {'us/position':>12}")
    mismatches = 0
    for name in ORDER:
        path = Path(args.sets) / f"{name}.txt"
        entries = [line.split() for line in path.read_text().splitlines() if line.strip()]
        lines = [moves for moves, _ in entries]
        expected = [int(score) for _, score in entries]
        if args.weak:
            expected = [(score > 0) - (score < 0) for score in expected]
        best = {}
        for _ in range(args.repeat):
            for label, solver, threads in runs:
                results = run(solver, threads, args.weak, lines)
                micros = sum(r[2] for r in results)
                if (label, threads) not in best or micros < best[(label, threads)][1]:
                    best[(label, threads)] = (results, micros)
        for label, _, threads in runs:
            results, micros = best[(label, threads)]
            exact = sum(r[0] == e for r, e in zip(results, expected))
            mismatches += len(results) - exact
            nodes = sum(r[1] for r in results)
            rate = nodes / micros if micros else 0.0
            print(f"{name:<14} {label:<7} {threads:>7} {len(results):>9} {exact:>6} {nodes:>13}"
                  f" {rate:>10.2f} {micros / len(results):>12.1f}")
        sys.stdout.flush()
    if mismatches:
        print(f"{mismatches} scores differ from the sets'", file=sys.stderr)
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
