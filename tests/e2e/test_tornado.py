#!/usr/bin/env python3
"""The tornado: a countdown of timer ticks over the active magnet, then the
tornado's sound, a magnet drawn at random and a drop forced at the pointer."""

import time

import harness
from harness import COUNTDOWN_RECTS, LIME, MENU_MODES, MODES_TORNADO, RED_COUNTER_RECT, wait_for

TORNADO_CUE = "FX.WAV"
POINTER_CELL = (2, 2)
# Where a pawn dropped from POINTER_CELL lands on an empty board, by magnet.
LANDING = {"bas": (2, 6), "haut": (2, 1), "gauche": (1, 2), "droit": (7, 2)}
# 22 ticks of a second and the tornado's sound, with room for a busy machine.
TORNADO_TIMEOUT = 45
MIN_DIGIT_PIXELS = 20


class Tornado(harness.GameTestCase):

    def countdown_sides(self, shot):
        return [side for side, rect in COUNTDOWN_RECTS.items()
                if self.window_area(shot, rect).count(LIME) >= MIN_DIGIT_PIXELS]

    def test_countdown_then_a_random_magnet_and_a_forced_drop(self):
        self.launch(audio=(TORNADO_CUE,), record_sound=True)
        self.wait_main_window()
        fresh_counter = self.window_area(self.screenshot(), RED_COUNTER_RECT)
        self.move_to(*self.cell_point(*POINTER_CELL))  # where the forced drop will play
        self.menu(MENU_MODES, "Right", MODES_TORNADO - 1, "Return")

        wait_for(lambda: self.countdown_sides(self.screenshot()) == ["bas"], "the countdown over the bottom magnet")
        first = self.window_area(self.screenshot(), COUNTDOWN_RECTS["bas"])
        wait_for(lambda: self.window_area(self.screenshot(), COUNTDOWN_RECTS["bas"]) != first,
                 "the countdown to go down")

        wait_for(self.board_pawns, "the tornado's forced drop", timeout=TORNADO_TIMEOUT)
        written_at_drop = self.sound.size()
        # The counter changes once the pawn has ended its travel.
        wait_for(lambda: self.window_area(self.screenshot(), RED_COUNTER_RECT) != fresh_counter,
                 "red's counter to go down")
        shot = self.screenshot()
        magnets = self.shown_magnets(shot)
        self.assertEqual(len(magnets), 1, magnets)
        # The drop follows the magnet of before the tornado, or the new one when
        # a tick that fell due during the sound has already switched the menu.
        self.assertIn(self.board_pawns(shot), [{LANDING["bas"]: "red"}, {LANDING[magnets[0]]: "red"}])
        wait_for(lambda: self.countdown_sides(self.screenshot()) == magnets, "the countdown beside the new magnet")

        cues = self.sound.find(self.asset("audio", TORNADO_CUE))
        self.assertEqual(len(cues), 1, cues)
        self.assertTrue(cues[0].complete, cues[0])
        self.assertLessEqual(cues[0].end * harness.BYTES_PER_SECOND, written_at_drop + harness.AUDIO_FILE_LAG,
                             "the pawn fell before the tornado's sound ended")


# The menu item "Aimanter à droite", two below "Aimanter à gauche".
MENU_RIGHT_MAGNET = harness.MENU_LEFT_MAGNET + 2
# From "20", the twelfth look of the countdown is "9"; one more leaves room
# for a look caught halfway through a repaint and taken for a tick.
LOOKS_TO_ONE_DIGIT = 13
# A repaint draws the digits before the see-through mask follows them: a look
# counts once it has stayed this long, a small part of a tick.
STEADY_LOOK = 0.15  # seconds
ONE_DIGIT_WIDTH = 19  # pixels: the widest digit of the counters' font


class ShrinkingCountdown(harness.GameTestCase):

    def test_one_digit_countdown_leaves_nothing_of_the_second_digit(self):
        self.launch()
        self.wait_main_window()
        self.move_to(*self.cell_point(*POINTER_CELL))
        self.menu(MENU_RIGHT_MAGNET, "Return")
        self.menu(MENU_MODES, "Right", MODES_TORNADO - 1, "Return")
        x, y, width, height = COUNTDOWN_RECTS["droit"]
        beside = (x + ONE_DIGIT_WIDTH, y, width - ONE_DIGIT_WIDTH, height)

        seen = []  # the countdown's successive looks, from its first one on

        def countdown_look():
            return self.screen_area(COUNTDOWN_RECTS["droit"])

        def next_look():
            look = countdown_look()
            if look.count(LIME) < MIN_DIGIT_PIXELS or (seen and look == seen[-1]):
                return False
            steady_until = time.monotonic() + STEADY_LOOK
            while time.monotonic() < steady_until:
                time.sleep(harness.POLL_INTERVAL)
                if countdown_look() != look:
                    return False
            seen.append(look)
            return True

        while len(seen) < LOOKS_TO_ONE_DIGIT:
            wait_for(next_look, f"countdown look {len(seen) + 1}")
        # From "9" on, the magnet shows again beside the single digit.
        for _ in range(3):
            self.assertEqual(self.screen_area(beside).count(LIME), 0,
                             f"lime beside the countdown after {len(seen)} looks")
            wait_for(next_look, "the next tick")


if __name__ == "__main__":
    harness.main()
