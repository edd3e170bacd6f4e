#!/usr/bin/env python3
"""Saving and loading a game through the real file dialogs."""

import os

import harness
from harness import (BOARD_RECT, COLUMNS, MAIN_TITLE, MENU_CLOSE, MENU_LOAD, MENU_RESTART, MENU_SAVE,
                     RED_COUNTER_RECT, ROWS, YELLOW_COUNTER_RECT)

# After a new game: red in column 4, yellow on top of it, red in column 5.
MOVES = [(4, 6, "red"), (4, 5, "yellow"), (5, 6, "red")]
BOARD_AFTER_MOVES = {(col, row): kind for col, row, kind in MOVES}
GAME_AREAS = (BOARD_RECT, RED_COUNTER_RECT, YELLOW_COUNTER_RECT)


def expected_file():
    """The saved game: next kind, columns, rows, then every cell column by column, top row first."""
    cells = {(col - 1, row - 1): {"red": "1", "yellow": "2"}[kind] for (col, row), kind in BOARD_AFTER_MOVES.items()}
    lines = ["2", str(COLUMNS), str(ROWS)]
    lines += [cells.get((col, row), "0") for col in range(COLUMNS) for row in range(ROWS)]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


class SaveAndLoad(harness.GameTestCase):

    def setUp(self):
        super().setUp()
        self.launch()
        self.wait_main_window()
        self.saves = self.tmp / "parties"
        self.saves.mkdir()
        self.fresh_counters = self.counters()
        self.move_to(*self.cell_point(4, 1))
        self.menu(MENU_RESTART, "Return")  # every cell written, so the file has no empty lines
        board = {}
        for col, row, kind in MOVES:
            self.drop(col)
            board[(col, row)] = kind
            self.wait_board(board, f"{kind} to land on ({col}, {row})")

    def test_saved_game_loads_back_after_a_new_game(self):
        saved = self.saves / "partie.txt"
        self.choose_file(MENU_SAVE, saved)
        harness.wait_for(saved.exists, "the saved game")
        self.assertEqual(saved.read_bytes(), expected_file())

        self.menu(MENU_RESTART, "Return")
        self.wait_board({}, "the new game's empty board")
        self.choose_file(MENU_LOAD, saved)
        self.wait_board(BOARD_AFTER_MOVES, "the loaded pawns")
        self.assertEqual(self.counters(), self.fresh_counters, "a load starts both supplies at 21")

    def counters(self):
        shot = self.screenshot()
        return [self.window_area(shot, area) for area in (RED_COUNTER_RECT, YELLOW_COUNTER_RECT)]

    def game_areas(self):
        shot = self.screenshot()
        return [self.window_area(shot, area) for area in GAME_AREAS]

    def test_loading_a_missing_file_leaves_the_game_as_it_was(self):
        before = self.game_areas()
        self.choose_file(MENU_LOAD, self.saves / "absente.txt")
        box = self.wait_box()
        self.assertTrue(self.has_stop_icon(box))
        self.assert_box_text(box, "Fichier introuvable.")
        self.close_box(box)
        self.wait_equal(self.game_areas, before, "the board and counters as they were")
        self.drop(2)
        self.wait_board({**BOARD_AFTER_MOVES, (2, 6): "yellow"}, "yellow's next pawn")


class PlayAfterLoad(harness.GameTestCase):

    def test_next_player_plays_after_a_load(self):
        saved = self.tmp / "partie.txt"
        saved.write_bytes(expected_file())
        self.launch()
        self.wait_main_window()
        self.move_to(*self.cell_point(4, 1))
        self.choose_file(MENU_LOAD, saved)
        self.wait_board(BOARD_AFTER_MOVES, "the loaded pawns")

        # The open dialog suggests the existing file's name as it is typed;
        # that list of suggestions once stayed over the board after the dialog
        # had closed, holding the pointer, so the next click dropped nothing.
        self.assertEqual([w.name for w in self.viewable()], [MAIN_TITLE], "a window left over by the open dialog")
        # Yellow was to play when the game was saved.
        self.drop(1)
        self.wait_board({**BOARD_AFTER_MOVES, (1, 6): "yellow"}, "yellow's pawn after the load")


class NothingElseWritten(harness.GameTestCase):
    """The game writes nothing but the files the player names, and reads no
    settings: the file dialogs keep no history on disk."""

    def setUp(self):
        super().setUp()
        # The game takes its home folder from the environment the harness copies.
        self.home = self.tmp / "home"
        self.home.mkdir()
        saved = {name: os.environ.get(name) for name in ("HOME", "XDG_CONFIG_HOME")}
        self.addCleanup(self._restore, saved)
        os.environ["HOME"] = str(self.home)
        os.environ.pop("XDG_CONFIG_HOME", None)

    @staticmethod
    def _restore(saved):
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value

    def test_dialogs_leave_the_home_folder_untouched(self):
        self.launch()
        self.wait_main_window()
        saved = self.tmp / "partie.txt"
        self.move_to(*self.cell_point(4, 1))
        self.choose_file(MENU_SAVE, saved)
        harness.wait_for(saved.exists, "the saved game")
        self.choose_file(MENU_LOAD, saved)
        self.menu(MENU_CLOSE, "Return")
        self.assertEqual(self.game.wait(harness.TIMEOUT), 0)
        self.assertEqual(sorted(str(p.relative_to(self.home)) for p in self.home.rglob("*")), [])


if __name__ == "__main__":
    harness.main()
