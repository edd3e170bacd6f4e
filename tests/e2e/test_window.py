#!/usr/bin/env python3
"""The main window on the desktop: see-through where it is magenta, dragged by
its board, and driven through its context menu with the keyboard."""

import harness
from harness import (BOARD_RECT, MAGENTA, MAIN_SIZE, MENU_LEFT_MAGNET, RED_COUNTER_RECT, ROOT_COLOUR, SCREEN_SIZE,
                     YELLOW_COUNTER_RECT, wait_for)

# A see-through part of the window: left of the bottom magnet, below the hidden left one.
SEE_THROUGH_RECT = (20, 560, 80, 80)
DRAG_STEPS = [(12, 7), (15, -4), (20, 10), (-6, 9), (17, 13), (9, -2)]
DRAG_STEP_DELAY = "0.05"


class SeeThrough(harness.GameTestCase):

    def test_magenta_shows_the_desktop_and_lets_clicks_through(self):
        # Placed where the centred game will leave a see-through hole, and mapped
        # first, so the game lies above it.
        expected_origin = ((SCREEN_SIZE[0] - MAIN_SIZE[0]) // 2, (SCREEN_SIZE[1] - MAIN_SIZE[1]) // 2)
        x, y, w, h = SEE_THROUGH_RECT
        below = self.spawn(["xev", "-geometry", f"{w}x{h}+{expected_origin[0] + x}+{expected_origin[1] + y}",
                            "-event", "button"])
        events = self.tmp / "xev.log"
        self.wait_window("the window below the game", "Event Tester")
        self.launch()
        self.wait_main_window()
        self.assertEqual(self.origin, expected_origin)

        self.move_to(*self.cell_point(3, 3))  # a click on the game now would drop a pawn in column 3
        shot = self.screenshot()
        self.assertEqual(shot.count(MAGENTA), 0)
        self.assertEqual(shot.pixel(*self.screen_point(20, 20)), ROOT_COLOUR)
        board = harness.read_bmp(self.asset("images", "Plateau.bmp"))
        seen = self.window_area(shot, BOARD_RECT)
        board_pixels = [i for i in range(0, len(board.rgb), 3 * 101) if tuple(board.rgb[i:i + 3]) != MAGENTA]
        self.assertGreater(len(board_pixels), 1000)
        self.assertEqual([i for i in board_pixels if board.rgb[i:i + 3] != seen.rgb[i:i + 3]], [])

        self.click_at(x + w // 2, y + h // 2)
        wait_for(lambda: "ButtonPress" in events.read_text(), "the window below to receive the click")
        self.assertIsNone(below.poll())

        # Had the game seen that click, red would be in column 3 and yellow would drop next.
        self.drop(5)
        self.wait_board({(5, 6): "red"}, "the game's first pawn")


class Drag(harness.GameTestCase):

    def test_dragging_the_board_moves_the_window_and_drops_nothing(self):
        self.launch()
        start = self.wait_main_window()
        fresh = self.screenshot()
        counters = [self.window_area(fresh, r) for r in (RED_COUNTER_RECT, YELLOW_COUNTER_RECT)]

        px, py = self.screen_point(300, 300)
        command = ["xdotool", "mousemove", str(px), str(py), "mousedown", "1"]
        for dx, dy in DRAG_STEPS:
            px, py = px + dx, py + dy
            command += ["sleep", DRAG_STEP_DELAY, "mousemove", str(px), str(py)]
        command += ["sleep", DRAG_STEP_DELAY, "mouseup", "1"]
        self.x(*command)

        delta = (sum(d[0] for d in DRAG_STEPS), sum(d[1] for d in DRAG_STEPS))
        expected = (start.x + delta[0], start.y + delta[1])
        self.wait_equal(lambda: next((w.x, w.y) for w in self.viewable(harness.MAIN_TITLE)), expected,
                        "the window to follow the pointer")
        self.wait_main_window()
        shot = self.screenshot()
        self.assertEqual([self.window_area(shot, r) for r in (RED_COUNTER_RECT, YELLOW_COUNTER_RECT)], counters)
        # A pawn dropped by the release would make this one yellow, or land it on a red one.
        self.drop(4)
        self.wait_board({(4, 6): "red"}, "the first pawn after the drag")


class MenuByKeys(harness.GameTestCase):

    def test_keys_choose_the_left_magnet(self):
        self.launch()
        self.wait_main_window()
        fresh = self.screenshot()
        self.assertEqual(self.shown_magnets(fresh), ["bas"])
        counters = [self.window_area(fresh, r) for r in (RED_COUNTER_RECT, YELLOW_COUNTER_RECT)]
        self.drop(3)
        self.wait_board({(3, 6): "red"}, "red's pawn")

        self.menu(MENU_LEFT_MAGNET, "Return")
        wait_for(lambda: self.shown_magnets(self.screenshot()) == ["gauche"], "the left magnet alone")
        self.wait_board({}, "the new game's empty board")
        shot = self.screenshot()
        self.assertEqual([self.window_area(shot, r) for r in (RED_COUNTER_RECT, YELLOW_COUNTER_RECT)], counters)

        # Yellow's turn survives the new game; the pawn travels left along the pointer's row.
        self.drop(5, 3)
        self.wait_board({(1, 3): "yellow"}, "yellow's pawn at the left edge")


if __name__ == "__main__":
    harness.main()
