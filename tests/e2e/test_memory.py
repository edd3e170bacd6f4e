#!/usr/bin/env python3
"""The game in a short address space, as `ulimit -v` gives it: with less room
above what it takes at rest than the computer's full table (64 MiB), the
computer's first search used to end the game. It plays on a smaller table."""

import shutil

import harness
from harness import MENU_CLOSE, MENU_OPPONENT, wait_for

OPPONENT_PLAYS_RED = 2  # Down presses in the "Adversaire" submenu
# Above the game's address space at rest: short of the full table, room to
# spare for a smaller one, the search thread's stack and the menus.
HEADROOM = 60 * 1024  # KiB


def address_space_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmSize:"))


class ShortMemory(harness.GameTestCase):
    limit_kib = None

    def spawn(self, command, **extra_env):
        if self.limit_kib is not None:
            command = ["sh", "-c", f'ulimit -v {self.limit_kib} && exec "$0"', *command]
        return super().spawn(command, **extra_env)

    def test_computer_plays_in_a_short_address_space(self):
        # What the game takes at rest, on this machine, with its window shown.
        self.launch()
        self.wait_main_window()
        at_rest = address_space_kib(self.game.pid)
        self.menu(MENU_CLOSE, "Return")
        self.assertEqual(self.game.wait(harness.TIMEOUT), 0)

        shutil.rmtree(self.tmp / "runtime")
        self.limit_kib = at_rest + HEADROOM
        self.launch(folder=b"limited")
        self.wait_main_window()
        self.menu(MENU_OPPONENT, "Right", OPPONENT_PLAYS_RED, "Return")
        wait_for(lambda: self.game.poll() is not None or self.boxes() or self.board_pawns(),
                 "the computer's first pawn, a box or the game's end")
        self.assertIsNone(self.game.poll(), "the game has ended")
        self.assertEqual(self.boxes(), [])
        self.assertEqual(list(self.board_pawns().values()), ["red"])


if __name__ == "__main__":
    harness.main()
