#!/usr/bin/env python3
"""Statistics kept across runs: a game won against "Débutant" is counted in the
statistics file of the player's data folder, and shown after a restart."""

import harness
from harness import MENU_CLOSE, MENU_LOAD, MENU_OPPONENT, MENU_STATISTICS, wait_for

# In the "Adversaire" submenu, Down presses from "Deux joueurs".
OPPONENT_PLAYS_YELLOW = 1
LEVEL_DEBUTANT = 3

# Red's three on the bottom row, yellow's three above, red to drop the fourth in column 4.
RED_TO_WIN_ROWS = ["0000000", "0000000", "0000000", "0000000", "2220000", "1110000"]
WON_LINE = "gagner ordinateur debutant rouges seul victoires 1"


def red_to_win():
    lines = ["1", "7", "6"] + [RED_TO_WIN_ROWS[row][col] for col in range(7) for row in range(6)]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


class Statistics(harness.GameTestCase):

    def statistics_file(self):
        return self.tmp / "data" / "talvor4" / "statistiques.txt"

    def test_win_over_debutant_is_shown_after_a_restart(self):
        self.launch()
        self.wait_main_window()
        self.menu(MENU_OPPONENT, "Right", LEVEL_DEBUTANT, "Return")
        self.menu(MENU_OPPONENT, "Right", OPPONENT_PLAYS_YELLOW, "Return")
        saved = self.tmp / "partie.txt"
        saved.write_bytes(red_to_win())
        self.choose_file(MENU_LOAD, saved)
        self.wait_board({(col, 6): "red" for col in (1, 2, 3)} | {(col, 5): "yellow" for col in (1, 2, 3)},
                        "the loaded game")
        self.drop(4)
        box = self.wait_box()
        self.assert_box_text(box, "Joueur 1 à gagné")
        self.close_box(box)
        self.assertIn(WON_LINE, self.statistics_file().read_text().splitlines())
        self.menu(MENU_CLOSE, "Return")
        self.game.wait(harness.TIMEOUT)

        self.launch(folder=b"again")
        self.wait_main_window()
        before = {w.id for w in self.viewable()}
        self.menu(MENU_STATISTICS, "Return")
        shown = wait_for(lambda: next((w for w in self.viewable() if w.id not in before
                                       and (w.name or "").startswith("Statistiques")), None),
                         "the statistics window")
        self.assert_box_text(shown, "Parties comptées : 1 (1 pour gagner, 0 pour perdre)")


if __name__ == "__main__":
    harness.main()
