#!/usr/bin/env python3
"""Photographs a game in progress for the README: the real game on Xvfb, a few
moves played by clicks, the next pawn waiting above the board, on a plain grey
desktop. Usage: screenshot.py --game build/talvor4 --output docs/screenshot.png"""

import argparse
import subprocess
import sys
import unittest

import harness

DESKTOP_COLOUR = "#5b6572"
MOVES = [4, 4, 3, 5, 5, 3, 2, 4, 6]
HOVER_CELL = (3, 2)
MARGIN = 24


class ReadmeScreenshot(harness.GameTestCase):
    output = None

    def runTest(self):
        self.launch()
        self.wait_main_window()
        self.x("xsetroot", "-solid", DESKTOP_COLOUR)
        board = {}
        for turn, col in enumerate(MOVES):
            row = harness.ROWS - sum(1 for c, _ in board if c == col)
            board[(col, row)] = ("red", "yellow")[turn % 2]
            self.drop(col)
            self.wait_board(board, f"the pawn in column {col}")
        self.move_to(*self.cell_point(*HOVER_CELL))
        harness.wait_for(lambda: self.pawn_at(self.screenshot(), HOVER_CELL[0], 0) == "yellow",
                         "yellow's pawn waiting above the board")
        # The window's see-through parts show the desktop: frame what is drawn, evenly.
        left, top, right, bottom = self.drawn_bounds(self.screenshot())
        geometry = f"{right - left + 2 * MARGIN}x{bottom - top + 2 * MARGIN}+{left - MARGIN}+{top - MARGIN}"
        subprocess.run(["import", "-window", "root", "-crop", geometry, "-strip",
                        "-define", "png:exclude-chunks=date,time", f"png:{self.output}"],
                       env=self.server.env(), check=True)

    def drawn_bounds(self, shot):
        desktop = tuple(int(DESKTOP_COLOUR[i:i + 2], 16) for i in (1, 3, 5))
        drawn = [(x, y) for y in range(shot.height) for x in range(shot.width) if shot.pixel(x, y) != desktop]
        xs, ys = [p[0] for p in drawn], [p[1] for p in drawn]
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    harness.GAME_EXECUTABLE = args.game
    ReadmeScreenshot.output = args.output
    result = unittest.TextTestRunner(verbosity=0).run(ReadmeScreenshot())
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
