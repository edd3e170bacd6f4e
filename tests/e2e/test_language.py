#!/usr/bin/env python3
"""The game in English under LANG=en_US.UTF-8: a won game announced in
English, the rules window opened with F1 and closed with Escape, a game saved
in English loaded in French, and a French host playing an English joiner to
the end of a game."""

import harness
import netpeer
import netplay
from harness import MAIN_SIZE, MENU_CLOSE, MENU_LOAD, MENU_RESTART, MENU_SAVE, ROWS, wait_for
from test_play import OPENING, WINNING_MOVE
from test_savegame import BOARD_AFTER_MOVES, MOVES, expected_file

ENGLISH = {**harness.FRENCH, "LANG": "en_US.UTF-8"}
ENGLISH_JOIN_TITLE = "Join a network game"
RULES_TITLE = "Rules of the game"
# Red stacks in column 1, yellow in column 2: red's fourth pawn wins.
NETWORK_MOVES = [(1, "red"), (2, "yellow")] * 3 + [(1, "red")]


class EnglishWin(harness.GameTestCase):
    """A won game and the rules, in English."""

    def test_a_won_game_is_announced_in_english(self):
        self.launch(**ENGLISH)
        self.wait_main_window()
        board = {}
        for col, row, kind in OPENING + [WINNING_MOVE]:
            self.drop(col)
            board[(col, row)] = kind
            if (col, row, kind) != WINNING_MOVE:
                self.wait_board(board, f"{kind} to land on ({col}, {row})")
        box = self.wait_box()
        self.assert_box_text(box, "Player 1 has won")
        self.close_box(box)


    def test_f1_opens_the_rules_in_english_and_escape_closes_them(self):
        self.launch(**ENGLISH)
        self.wait_main_window()
        self.drop(4)  # the game's window has the keyboard
        self.wait_board({(4, ROWS): "red"}, "red's pawn")
        self.keys("F1")
        rules = wait_for(lambda: next((w for w in self.viewable() if w.name.startswith(RULES_TITLE)), None),
                         "the rules window")
        self.keys("Escape")
        self.wait_gone(rules, "the rules window to close")


class SavedInEnglishLoadedInFrench(harness.GameTestCase):

    def play_and_save(self, saved):
        self.launch(folder=b"english", **ENGLISH)
        self.wait_main_window()
        self.move_to(*self.cell_point(4, 1))
        self.menu(MENU_RESTART, "Return")  # every cell written, as the French test's file has
        board = {}
        for col, row, kind in MOVES:
            self.drop(col)
            board[(col, row)] = kind
            self.wait_board(board, f"{kind} to land on ({col}, {row})")
        self.choose_file(MENU_SAVE, saved)
        wait_for(saved.exists, "the saved game")
        self.move_to(*self.cell_point(4, 1))
        self.menu(MENU_CLOSE, "Return")
        game = self.game
        wait_for(lambda: game.poll() is not None, "the English game to end")

    def test_the_file_is_the_same_and_loads(self):
        saved = self.tmp / "game.txt"
        self.play_and_save(saved)
        self.assertEqual(saved.read_bytes(), expected_file(), "the file depends on the language")

        self.launch(folder=b"french")
        self.wait_main_window()
        self.move_to(*self.cell_point(4, 1))
        self.choose_file(MENU_LOAD, saved)
        self.wait_board(BOARD_AFTER_MOVES, "the loaded pawns")


class FrenchHostEnglishJoiner(netplay.NetworkTestCase):

    def test_a_game_to_its_end(self):
        host = self.start_player("host", 0)
        joiner = self.start_player("joiner", self.screen_size[0] - MAIN_SIZE[0], **ENGLISH)
        box, port, code = self.host(host)
        dialog = self.join(joiner, f"{netpeer.LOOPBACK}:{port}", code, ENGLISH_JOIN_TITLE)
        self.wait_gone(box, "the host's box to close as the joiner comes")
        self.wait_gone(dialog, "the join dialog to close")

        # The host is red and opens.
        seats = {"red": host, "yellow": joiner}
        board = {}
        heights = {}
        for col, kind in NETWORK_MOVES:
            self.use(seats[kind])
            self.drop(col)
            heights[col] = heights.get(col, 0) + 1
            board[(col, ROWS + 1 - heights[col])] = kind
            if len(board) < len(NETWORK_MOVES):
                self.wait_equal(lambda: self.boards(host, joiner), [board, board], f"{kind}'s pawn on both boards")

        boxes = [self.wait_box_of(player, f"{player.name}'s announcement") for player in (host, joiner)]
        texts = self.announcements(host, joiner, boxes)
        self.assertEqual(texts, ["Joueur 1 à gagné", "Player 1 has won"])


if __name__ == "__main__":
    harness.main()
