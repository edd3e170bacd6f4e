#!/usr/bin/env python3
"""The computer as an opponent through the real window: whole games against
"Expert" as red and as yellow, and searches cancelled by a change of game or
by closing the game while the computer thinks."""

import harness
from harness import COLUMNS, MENU_CLOSE, MENU_OPPONENT, MENU_RESTART, ROWS, wait_for

# In the "Adversaire" submenu, whose first item ("Deux joueurs") is highlighted
# on opening: Down presses to each item (separators are skipped).
OPPONENT_TWO_PLAYERS = 0
OPPONENT_PLAYS_YELLOW = 1
OPPONENT_PLAYS_RED = 2
LEVEL_EXPERT = 6


class Opponent(harness.GameTestCase):

    def choose(self, position, *keys):
        """Opens "Adversaire" and picks the item that many Down presses away."""
        self.menu(MENU_OPPONENT, "Right", *([position] if position else []), *keys)

    def settled_board(self):
        """The pawns once none is travelling: under the bottom magnet every pawn
        then rests on the bottom edge or on another pawn."""
        def at_rest():
            board = self.board_pawns()
            floating = [(col, row) for col, row in board if row < ROWS and (col, row + 1) not in board]
            return (board,) if not floating else None
        return wait_for(at_rest, "the board to settle")[0]

    def lowest_free_row(self, board, col):
        return max((row for row in range(1, ROWS + 1) if (col, row) not in board), default=None)

    def play_out(self):
        """Plays the first open column from the left until the game is
        announced, the computer answering every move. Returns the box."""
        board = self.settled_board()
        while True:
            col = next(c for c in range(1, COLUMNS + 1) if self.lowest_free_row(board, c))
            row = self.lowest_free_row(board, col)
            self.drop(col)
            box = wait_for(lambda: self.box_or_reply(board, (col, row)), "the computer's reply or the outcome")
            if box is not True:
                return box
            board = self.settled_board()

    def box_or_reply(self, before, played):
        boxes = self.boxes()
        if boxes:
            return boxes[0]
        now = self.board_pawns()
        return True if played in now and len(now) >= len(before) + 2 else None

    def test_expert_as_red_wins(self):
        self.launch()
        self.wait_main_window()
        self.choose(LEVEL_EXPERT, "Return")
        self.choose(OPPONENT_PLAYS_RED, "Return")
        wait_for(lambda: len(self.board_pawns()) == 1, "the computer's first pawn")
        self.assertEqual(list(self.settled_board().values()), ["red"])
        box = self.play_out()
        self.assert_box_text(box, "Joueur 1 à gagné")
        self.close_box(box)
        # The next game opens with yellow, the player's turn: the computer waits
        # for it, then answers with one pawn.
        self.drop(1)
        wait_for(lambda: len(self.settled_board()) == 2, "the computer's answer to the player's first pawn")
        board = self.settled_board()
        self.assertEqual(board[(1, ROWS)], "yellow")
        self.assertEqual(sorted(board.values()), ["red", "yellow"])

    def test_expert_as_yellow_wins(self):
        self.launch()
        self.wait_main_window()
        self.choose(LEVEL_EXPERT, "Return")
        self.choose(OPPONENT_PLAYS_YELLOW, "Return")
        box = self.play_out()
        self.assert_box_text(box, "Joueur 2 à gagné")
        self.close_box(box)

    def test_changes_cancel_the_search(self):
        self.launch()
        self.wait_main_window()
        self.choose(LEVEL_EXPERT, "Return")
        # Red is due: each choice below starts a new game while the computer
        # thinks; only the last one's search may ever reach the board.
        self.choose(OPPONENT_PLAYS_RED, "Return")
        self.menu(MENU_RESTART, "Return")
        self.choose(OPPONENT_TWO_PLAYERS, "Return")
        # Two players now: each click plays the colour due, and a pawn of the
        # cancelled search would be one too many. A machine slow enough to let
        # the computer play before the restart leaves yellow due instead.
        self.drop(1)
        first = wait_for(lambda: self.board_pawns().get((1, ROWS)), "the first pawn, played by hand")
        second = "yellow" if first == "red" else "red"
        self.drop(1)
        self.wait_board({(1, ROWS): first, (1, ROWS - 1): second}, "the second pawn, played by hand")

        self.choose(OPPONENT_PLAYS_RED, "Return")
        self.menu(MENU_CLOSE, "Return")
        wait_for(lambda: self.game.poll() is not None, "the game to end while the computer thinks")
        self.assertEqual(self.game.returncode, 0)


if __name__ == "__main__":
    harness.main()
