#!/usr/bin/env python3
"""A whole game without the mouse: arrows, the drop keys, the box closed with
Return and the game closed with Ctrl+Q."""

import harness
from harness import wait_for

# From a fresh pawn in hand, the first Right shows it over column 4.
RED_MOVE = ("Right", "Down")                 # column 4
YELLOW_MOVE = ("Right", "Right", "space")    # column 5


class KeyboardOnly(harness.GameTestCase):

    def test_a_game_by_keys(self):
        self.launch()
        self.wait_main_window()
        board = {}
        for turn in range(7):
            red = turn % 2 == 0
            self.keys(*(RED_MOVE if red else YELLOW_MOVE))
            board[(4, 6 - turn // 2) if red else (5, 6 - turn // 2)] = "red" if red else "yellow"
            if turn < 6:
                self.wait_board(board, f"move {turn + 1}")
        box = self.wait_box()
        self.assert_box_text(box, "Joueur 1 à gagné")
        self.close_box(box)
        self.wait_board({}, "the next game's empty board")

        self.keys("ctrl+q")
        wait_for(lambda: self.game.poll() is not None, "the game to close")


if __name__ == "__main__":
    harness.main()
