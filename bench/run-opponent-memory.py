#!/usr/bin/env python3
"""Resident memory of the real game before, during and after playing the computer.

Usage: run-opponent-memory.py --game BUILD/talvor4

On an Xvfb display of its own: VmRSS of the idle game (two players, level
"Expert" chosen, after two players played the same moves and cleared the
board); then "Expert" answering three
moves and suggesting two (its transposition table is taken at the first search
and filled by the next ones); then "Deux joueurs", which gives the table back. The growth is
printed beside the table's size.
"""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import harness  # noqa: E402  (the end-to-end suite's game driver)
from harness import MENU_OPPONENT, MENU_RESTART, wait_for  # noqa: E402

OPPONENT_TWO_PLAYERS = 0
OPPONENT_PLAYS_YELLOW = 1
LEVEL_EXPERT = 6
TABLE_MIB = 64  # 4 Mi entries of 16 bytes
SETTLE_SECONDS = 3.0
REPLY_SECONDS = 5.0
PLAYER_MOVES = (4, 4, 3)
HINTS = 2  # "Suggérer un coup" searches as Expert does, without playing


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


class OpponentMemory(harness.GameTestCase):

    def choose(self, position):
        self.menu(MENU_OPPONENT, "Right", *([position] if position else []), "Return")

    def test_memory(self):
        self.launch()
        self.wait_main_window()
        # The same moves played first by two players, then the board cleared, so
        # that what any game takes (the pawns' pictures, the sound device) is in
        # the baseline; the level is chosen first for the same reason.
        for col in PLAYER_MOVES * 2:
            pawns = len(self.board_pawns())
            self.drop(col)
            wait_for(lambda: len(self.board_pawns()) > pawns, f"a pawn in column {col}")
        self.menu(MENU_RESTART, "Return")
        self.choose(LEVEL_EXPERT)
        time.sleep(SETTLE_SECONDS)
        idle = rss_mib(self.game.pid)

        self.choose(OPPONENT_PLAYS_YELLOW)
        for col in PLAYER_MOVES:
            pawns = len(self.board_pawns())
            self.drop(col)
            wait_for(lambda: len(self.board_pawns()) >= pawns + 2, f"the reply to column {col}",
                     timeout=REPLY_SECONDS)
        for _ in range(HINTS):
            self.keys("ctrl+h")
            time.sleep(REPLY_SECONDS / 2)
        time.sleep(SETTLE_SECONDS)
        playing = rss_mib(self.game.pid)

        self.choose(OPPONENT_TWO_PLAYERS)
        time.sleep(SETTLE_SECONDS)
        after = rss_mib(self.game.pid)

        print("\nResident memory of the game (MiB)")
        print(f"  {'idle, two players, Expert chosen':<40} {idle:7.1f}")
        print(f"  {f'after {len(PLAYER_MOVES)} moves and {HINTS} hints of Expert':<40} {playing:7.1f}"
              f"  ({playing - idle:+.1f}; its table: {TABLE_MIB} MiB)")
        print(f"  {'after «Deux joueurs»':<40} {after:7.1f}  ({after - idle:+.1f} against idle)")
        print(f"  beyond the table: {playing - idle - TABLE_MIB:+.1f} MiB (budget: nothing beyond the table)")

if __name__ == "__main__":
    harness.main()
