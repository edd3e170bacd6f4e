#!/usr/bin/env python3
""""Annuler le coup" through the real window: three moves taken back one by one,
the board and the counters each time as they were photographed before the move."""

import harness
from harness import BOARD_RECT, MENU_UNDO, RED_COUNTER_RECT, YELLOW_COUNTER_RECT

MOVES = [(4, 6, "red"), (4, 5, "yellow"), (5, 6, "red")]


class Undo(harness.GameTestCase):

    def look(self):
        shot = self.screenshot()
        return [self.window_area(shot, rect) for rect in (BOARD_RECT, RED_COUNTER_RECT, YELLOW_COUNTER_RECT)]

    def test_three_moves_taken_back(self):
        self.launch()
        self.wait_main_window()
        before = []
        board = {}
        for col, row, kind in MOVES:
            before.append((dict(board), self.look()))
            self.drop(col)
            board[(col, row)] = kind
            self.wait_board(board, f"{kind} on ({col}, {row})")

        # By the menu once, then by the keyboard.
        for step, (expected_board, expected_look) in enumerate(reversed(before)):
            if step == 0:
                self.menu(MENU_UNDO, "Return")
            else:
                self.keys("ctrl+z")
            self.wait_board(expected_board, f"the board before move {len(before) - step}")
            self.wait_equal(self.look, expected_look, f"the pictures before move {len(before) - step}")


if __name__ == "__main__":
    harness.main()
