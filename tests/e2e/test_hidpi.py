#!/usr/bin/env python3
"""A screen of two device pixels to a pixel (Xft.dpi 192, as a 4K laptop screen at
200 %): the window is twice the size, its pictures are the sharp @2x pictures, no
pixel of the colour key shows, and clicks land in the column under the pointer.
Fractional ratios are rounded to whole ones."""

import harness
from harness import (BOARD_RECT, CELL_PITCH, MAGENTA, MAIN_SIZE, MAIN_TITLE, PAWN_FILES, PAWN_PICTURE_OFFSET, Image,
                     read_bmp)

RATIO = 2
DOUBLE_SIZE = (MAIN_SIZE[0] * RATIO, MAIN_SIZE[1] * RATIO)
BOARD_CORNER = BOARD_RECT[:2]
# A short game: red stacks four in column 1, yellow answers in column 2.
MOVES = [(1, 6, "red"), (2, 6, "yellow"), (1, 5, "red"), (2, 5, "yellow"), (1, 4, "red"), (2, 4, "yellow")]
WINNING_MOVE = (1, 3, "red")  # four in column 1: the announcement, then a fresh board
# The pawn's disc differs from its picture at its size, pixels repeated, in at
# least this many device pixels: the @2x picture's finer outline and shading.
SHARPER_PIXELS = 500


def double_size_name(name):
    stem, dot, extension = name.rpartition(".")
    return f"{stem}@2x{dot}{extension}"


def repeated(picture, factor):
    """The picture with each pixel repeated `factor` times across and down."""
    rows = []
    for y in range(picture.height * factor):
        line = picture.rgb[(y // factor) * picture.width * 3:(y // factor + 1) * picture.width * 3]
        rows.append(b"".join(line[i:i + 3] * factor for i in range(0, len(line), 3)))
    return Image(picture.width * factor, picture.height * factor, b"".join(rows))


def key_pixels(image):
    """How many pixels are in the colour key."""
    count, start = 0, 0
    while (found := image.rgb.find(bytes(MAGENTA), start)) >= 0:
        count += found % 3 == 0
        start = found + 1
    return count


class ScaledScreen(harness.GameTestCase):
    """A screen room enough for the window at twice the size, not three times."""
    screen_size = (2560, 2048)

    def set_xft_dpi(self, dpi):
        resources = self.tmp / "resources"
        resources.write_text(f"Xft.dpi: {dpi}\n")
        self.x("xrdb", "-merge", str(resources))

    def wait_main_window_at_any_size(self):
        """The main window, told from the splash by its shape, whatever its size."""
        def main_window():
            return next((w for w in self.viewable(MAIN_TITLE)
                         if abs(w.width / w.height - MAIN_SIZE[0] / MAIN_SIZE[1]) < 0.01), None)
        main = harness.wait_for(main_window, "the main window")
        self.origin = (main.x, main.y)
        return main

    def check_size(self, dpi, size, **env):
        self.set_xft_dpi(dpi)
        self.launch(**env)
        main = self.wait_main_window_at_any_size()
        self.assertEqual((main.width, main.height), size)


class HighDpi(ScaledScreen):
    def setUp(self):
        super().setUp()
        self.set_xft_dpi(96 * RATIO)

    def device_point(self, wx, wy):
        """The screen pixel of a window pixel, in the game's own pixels."""
        return self.origin[0] + RATIO * wx, self.origin[1] + RATIO * wy

    def device_area(self, shot, x, y, w, h):
        left, top = self.device_point(x, y)
        return shot.crop(left, top, w, h)

    @staticmethod
    def drawn_as(seen, picture, transparent):
        """Whether `seen` holds `picture`'s pixels wherever the picture is not transparent."""
        return all(picture.pixel(x, y) in (transparent, seen.pixel(x, y))
                   for y in range(picture.height) for x in range(picture.width))

    @staticmethod
    def differences(seen, picture, transparent):
        return sum(1 for y in range(picture.height) for x in range(picture.width)
                   if picture.pixel(x, y) not in (transparent, seen.pixel(x, y)))

    def pawn_pictures_2x(self):
        return {kind: read_bmp(self.asset("images", double_size_name(name))) for kind, name in PAWN_FILES.items()}

    def pawn_at(self, shot, col, row):
        """The kind whose @2x picture is drawn, every pixel exact, on a cell (1-based; 0 beside the board)."""
        corner = CELL_PITCH * col + PAWN_PICTURE_OFFSET, CELL_PITCH * row + PAWN_PICTURE_OFFSET
        for kind, picture in self.pawn_pictures_2x().items():
            seen = self.device_area(shot, *corner, picture.width, picture.height)
            if self.drawn_as(seen, picture, picture.pixel(0, picture.height - 1)):
                return kind
        return None

    def board(self, shot):
        return {(col, row): kind for col in range(1, 8) for row in range(1, 7)
                if (kind := self.pawn_at(shot, col, row))}

    def move_over(self, col):
        self.x("xdotool", "mousemove", *map(str, self.device_point(*self.cell_point(col, 1))))

    def drop_at(self, col):
        self.click_at_screen(*self.device_point(*self.cell_point(col, 1)))

    def test_a_short_game_at_twice_the_size(self):
        self.launch()
        main = self.wait_main_window_at_any_size()
        self.assertEqual((main.width, main.height), DOUBLE_SIZE)

        board_2x = read_bmp(self.asset("images", "Plateau@2x.bmp"))
        harness.wait_for(lambda: self.drawn_as(self.device_area(self.screenshot(), *BOARD_CORNER, board_2x.width,
                                                                board_2x.height), board_2x, MAGENTA),
                         "the @2x board, every pixel exact")

        # The pawn in hand over column 3 is the sharp picture, not the small one enlarged.
        self.move_over(3)
        def shot_with_pawn_in_hand():
            shot = self.screenshot()
            return shot if self.pawn_at(shot, 3, 0) == "red" else None
        shot = harness.wait_for(shot_with_pawn_in_hand, "the red @2x pawn in hand over column 3")
        red = read_bmp(self.asset("images", PAWN_FILES["red"]))
        corner = CELL_PITCH * 3 + PAWN_PICTURE_OFFSET, PAWN_PICTURE_OFFSET
        seen = self.device_area(shot, *corner, red.width * RATIO, red.height * RATIO)
        self.assertGreater(self.differences(seen, repeated(red, RATIO), red.pixel(0, red.height - 1)),
                           SHARPER_PIXELS)

        expected = {}
        for col, row, kind in MOVES:
            self.drop_at(col)
            expected[(col, row)] = kind
            self.wait_equal(lambda: self.board(self.screenshot()), expected, f"{kind} to land on ({col}, {row})")

        # Pawns on the board, the pawn in hand and both counters changed: the key shows nowhere.
        window = self.screenshot().crop(main.x, main.y, main.width, main.height)
        self.assertEqual(key_pixels(window), 0)

        col, _, _ = WINNING_MOVE
        self.drop_at(col)
        box = harness.wait_for(lambda: next((w for w in self.viewable(MAIN_TITLE) if w.id != main.id), None),
                               "the announcement")
        self.close_box(box)
        self.wait_equal(lambda: self.board(self.screenshot()), {}, "the board cleared for the next game")

    # A fractional ratio, from the screen's resolution or the desktop's scale
    # factor, is rounded to the nearest whole one.

    def test_screen_at_150_percent_shows_twice_the_size(self):
        self.check_size(144, DOUBLE_SIZE)

    def test_scale_factor_1_4_keeps_the_size(self):
        self.check_size(96, MAIN_SIZE, QT_SCALE_FACTOR="1.4")

    def test_scale_factor_1_6_shows_twice_the_size(self):
        self.check_size(96, DOUBLE_SIZE, QT_SCALE_FACTOR="1.6")


class HostileScale(ScaledScreen):
    """Scale factors no screen could show: the window still appears, at the
    largest whole ratio at which it fits the screen (2 on 2560 x 2048), or at
    1 for factors that mean nothing."""

    def test_huge_factor_gives_the_largest_fitting_ratio(self):
        self.check_size(96, DOUBLE_SIZE, QT_SCALE_FACTOR="1e9")

    def test_infinite_factor_gives_the_largest_fitting_ratio(self):
        self.check_size(96, DOUBLE_SIZE, QT_SCALE_FACTOR="inf")

    def test_huge_screen_factor_gives_the_largest_fitting_ratio(self):
        self.check_size(96, DOUBLE_SIZE, QT_SCREEN_SCALE_FACTORS="100")

    def test_high_resolution_gives_the_largest_fitting_ratio(self):
        self.check_size(960, DOUBLE_SIZE)

    def test_huge_resolution_gives_the_largest_fitting_ratio(self):
        self.check_size(4800, DOUBLE_SIZE)

    def test_factor_that_is_no_number_gives_one(self):
        self.check_size(96, MAIN_SIZE, QT_SCALE_FACTOR="nan")


if __name__ == "__main__":
    harness.main()
