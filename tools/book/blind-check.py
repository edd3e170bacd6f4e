#!/usr/bin/env python3
"""Checks "Expert" blind, away from the opening book's own line.

Plays random games of the classic game (magnet at the bottom, four to win, no
option) to a random ply, keeps the positions the book does not hold (all of
them with --include-book, as a player or a published test set meets them), asks
talvor4-solve --level expert for Expert's move in each (one at a time, so
that the time figures are Expert's own), solves the position
and the one the move leaves weakly with talvor4-solve --weak, and counts the
moves that keep the game's value. Prints every position and the figures:
kept share and Expert's time per move (median, p99, most).

Usage: tools/book/blind-check.py --solve build/tools/solve/talvor4-solve
           [--count 50] [--seed 1] [--plies 2-12] [--book engine/book/classic.book] [--include-book]
           [--jobs 4] [--timeout 300] [--cache solves.json] [--extra MOVES...]
"""
import argparse
import concurrent.futures
import json
import os
import random
import subprocess
import sys

LINES, DEPTH = 7, 6


class Board:
    def __init__(self):
        self.cells = [[] for _ in range(LINES)]  # per line, colours from the magnet up
        self.moves = ""

    def landings(self):
        return [line for line in range(LINES) if len(self.cells[line]) < DEPTH]

    def mover(self):
        return len(self.moves) % 2  # 0 red, 1 yellow

    def colour_at(self, line, depth):
        if 0 <= line < LINES and 0 <= depth < len(self.cells[line]):
            return self.cells[line][depth]
        return None

    def wins_with(self, line):
        """Whether the mover's pawn in `line` completes four."""
        depth = len(self.cells[line])
        me = self.mover()
        for dl, dd in ((1, 0), (0, 1), (1, 1), (1, -1)):
            count = 1
            for sign in (1, -1):
                step = 1
                while self.colour_at(line + sign * step * dl, depth + sign * step * dd) == me:
                    count += 1
                    step += 1
            if count >= 4:
                return True
        return False

    def play(self, line):
        self.cells[line].append(self.mover())
        self.moves += str(line + 1)

    def key(self):
        """The same for the board and its mirror image."""
        board = tuple(tuple(c) for c in self.cells)
        return min(board, board[::-1])


def replay(moves):
    board = Board()
    for c in moves:
        board.play(int(c) - 1)
    return board


def book_keys(path):
    keys = set()
    with open(path) as book:
        for line in book:
            if line.strip() and not line.startswith("#"):
                moves = line.split()[0]
                keys.add(replay("" if moves == "-" else moves).key())
    return keys


def random_positions(count, seed, low, high, skip):
    rng = random.Random(seed)
    seen = set()
    positions = []
    while len(positions) < count:
        board = Board()
        plies = rng.randint(low, high)
        while len(board.moves) < plies:
            safe = [line for line in board.landings() if not board.wins_with(line)]
            if not safe:
                break
            board.play(rng.choice(safe))
        if len(board.moves) < plies or not board.landings() or board.key() in skip or board.key() in seen:
            continue
        seen.add(board.key())
        positions.append(board.moves)
    return positions


def run_solver(solver, arguments, moves, timeout):
    """The solver's output line for one position, None past the timeout."""
    try:
        done = subprocess.run([solver, *arguments], input=(moves or "-") + "\n", capture_output=True,
                              text=True, timeout=timeout, check=True)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout.split()


SOLVED = {}  # moves -> (value, a best line), from --cache and this run


def weak_value(solver, moves, timeout):
    """(value, a best line) for the side to move, None past the timeout."""
    if moves not in SOLVED:
        answer = run_solver(solver, ["--weak"], moves, timeout)
        if answer is None:
            return None
        SOLVED[moves] = (int(answer[1]), int(answer[2]))
    return SOLVED[moves]


def expert_moves(solver, positions):
    """Expert's (line, proven, microseconds) in each position, one after the
    other in one process, as in a game: the table stays from move to move."""
    done = subprocess.run([solver, "--level", "expert"], input="".join((m or "-") + "\n" for m in positions),
                          capture_output=True, text=True, check=True)
    answers = [line.split() for line in done.stdout.splitlines()]
    return [(int(a[1]), a[3] == "proven", int(a[4])) for a in answers]


def check(solver, moves, expert, timeout):
    """(value, Expert's line, the value its move keeps, microseconds, proven).
    The position's own solve settles the move when it names the same line or
    the position is lost; otherwise the position the move leaves is solved."""
    line, proven, micros = expert
    board = replay(moves)
    solved = weak_value(solver, moves, timeout)
    if solved is None:
        return None, line, None, micros, proven
    value, best = solved
    if board.wins_with(line - 1):
        kept = 1
    elif len(board.moves) + 1 == LINES * DEPTH:
        kept = 0
    elif line == best or value == -1:
        kept = value
    else:
        after = weak_value(solver, moves + str(line), timeout)
        kept = None if after is None else -after[0]
    return value, line, kept, micros, proven


def verdict(value, after):
    if value is None or after is None:
        return "unknown"
    return "kept" if after == value else "LOST"


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--solve", required=True)
    parser.add_argument("--count", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--plies", default="2-12")
    parser.add_argument("--book", default="engine/book/classic.book")
    parser.add_argument("--include-book", action="store_true",
                        help="keep the positions the book holds too, as a player or a test set meets them")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=300, help="seconds for one solve")
    parser.add_argument("--cache", help="a JSON file of weak solves, read and written: a second run is quicker")
    parser.add_argument("--extra", nargs="*", default=[], help="positions checked first, as move strings")
    options = parser.parse_args()
    low, high = (int(x) for x in options.plies.split("-"))
    if options.cache and os.path.exists(options.cache):
        with open(options.cache) as cache:
            SOLVED.update({moves: tuple(solved) for moves, solved in json.load(cache).items()})

    skip = set() if options.include_book else book_keys(options.book)
    positions = options.extra + random_positions(options.count, options.seed, low, high, skip)
    experts = expert_moves(options.solve, positions)
    results = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        checks = pool.map(lambda args: check(options.solve, *args, options.timeout), zip(positions, experts))
        for moves, result in zip(positions, checks):
            value, line, after, micros, proven = result
            print(f"{moves} value {value} expert {line} {'proven' if proven else 'estimate'} "
                  f"keeps {after} {micros} us {verdict(value, after)}", flush=True)
            results.append(result)
    if options.cache:
        with open(options.cache, "w") as cache:
            json.dump(SOLVED, cache)
    verdicts = [verdict(r[0], r[2]) for r in results]
    kept, lost = verdicts.count("kept"), verdicts.count("LOST")
    unknown = len(results) - kept - lost
    seconds = [r[3] / 1e6 for r in results]
    print(f"kept {kept} of {kept + lost} ({100.0 * kept / max(1, kept + lost):.1f} %), {unknown} not solved "
          f"within {options.timeout:g} s; proven {sum(r[4] for r in results)} of {len(results)}; time per move "
          f"median {percentile(seconds, 0.5):.3f} s, p99 {percentile(seconds, 0.99):.3f} s, "
          f"most {max(seconds):.3f} s")
    return 0 if lost == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
