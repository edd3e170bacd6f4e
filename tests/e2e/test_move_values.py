#!/usr/bin/env python3
""""Afficher la valeur des coups" through the real window: turned on from the
menu, its captions read from screenshots above the columns as the game goes:
new values after a move, the same again after the move is taken back, and
none of them left after a new game; and at twice the size, drawn with their
pixels repeated and no pixel of the colour key around them."""

import harness
from harness import COLUMNS, LAYOUT, MENU_OPPONENT, Image, wait_for
from test_hidpi import DOUBLE_SIZE, RATIO, ScaledScreen, key_pixels, repeated

# In the "Adversaire" submenu, Down presses from "Deux joueurs".
OPPONENT_VALUES = 8
# Far enough into the game for every value to be proven in moments.
OPENING = [4, 4, 4, 3, 3, 2, 2, 5, 5, 6, 6, 1]
OPENING_KINDS = ["red", "yellow"]
MOVE = 7

# A caption, under the bottom magnet, sits above the pawn in hand's disc
# (46 pixels across, at 79 from the top), 2 pixels away, centred on its column.
CAPTION_SIZE = LAYOUT["ValueCaption"]
DISC = 46
GAP = 2
# The caption's box, and where a settled value's frame is drawn in its text's colour.
BOX = (32, 32, 32)


def caption_rect(col):
    width, height = CAPTION_SIZE
    left = harness.CELL_PITCH * col + harness.PAWN_PICTURE_OFFSET + DISC // 2 - width // 2
    return (left, harness.PAWN_PICTURE_OFFSET - GAP - height, width, height)


class MoveValues(harness.GameTestCase):

    def captions(self):
        shot = self.screenshot()
        return [self.window_area(shot, caption_rect(col)) for col in range(1, COLUMNS + 1)]

    @staticmethod
    def shown(caption):
        return caption.pixel(1, 1) == BOX

    @staticmethod
    def settled(caption):
        corners = [caption.pixel(0, 0), caption.pixel(caption.width - 1, caption.height - 1)]
        return MoveValues.shown(caption) and all(corner not in (BOX, harness.ROOT_COLOUR) for corner in corners)

    def wait_settled(self, what, unlike=None):
        """Every column's value settled, and different from `unlike` if given."""
        def done():
            captions = self.captions()
            if all(map(self.settled, captions)) and captions != unlike:
                return (captions,)
            return None
        return wait_for(done, what)[0]

    def play(self, cols):
        board = self.board_pawns()
        for col in cols:
            row = min(row for row in range(1, harness.ROWS + 2) if row > harness.ROWS or (col, row) in board) - 1
            board[(col, row)] = OPENING_KINDS[len(board) % 2]
            self.drop(col)
            self.wait_board(board, f"a pawn on ({col}, {row})")
        return board

    def test_values_follow_the_game(self):
        self.launch()
        self.wait_main_window()
        before = self.play(OPENING)
        self.assertFalse(any(map(self.shown, self.captions())), "captions before the item is chosen")

        self.menu(MENU_OPPONENT, "Right", OPPONENT_VALUES, "Return")
        opening = self.wait_settled("the values of the opening")

        self.play([MOVE])
        after = self.wait_settled("the values after the move", unlike=opening)

        self.keys("ctrl+z")
        self.wait_board(before, "the move taken back")
        self.wait_equal(self.captions, opening, "the opening's values again")

        self.keys("ctrl+n")
        self.wait_board({}, "an empty board")
        wait_for(lambda: (captions := self.captions()) and all(map(self.shown, captions))
                 and all(c != o and c != a for c, o, a in zip(captions, opening, after)),
                 "the new game's values, none of the last game's left")


class MoveValuesAtTwiceTheSize(ScaledScreen):

    def setUp(self):
        super().setUp()
        self.set_xft_dpi(96 * RATIO)

    def device_area(self, shot, rect):
        x, y, w, h = rect
        return shot.crop(self.origin[0] + RATIO * x, self.origin[1] + RATIO * y, RATIO * w, RATIO * h)

    @staticmethod
    def pixels_repeated(seen):
        """Whether the device pixels are the caption's own, each repeated RATIO times across and down."""
        own = Image(seen.width // RATIO, seen.height // RATIO,
                    b"".join(bytes(seen.pixel(RATIO * x, RATIO * y)) for y in range(seen.height // RATIO)
                             for x in range(seen.width // RATIO)))
        return repeated(own, RATIO).rgb == seen.rgb

    def test_captions_at_twice_the_size(self):
        self.launch()
        main = self.wait_main_window_at_any_size()
        self.assertEqual((main.width, main.height), DOUBLE_SIZE)
        x, y = self.cell_point(4, 1)
        self.x("xdotool", "mousemove", str(self.origin[0] + RATIO * x), str(self.origin[1] + RATIO * y))
        self.menu(MENU_OPPONENT, "Right", OPPONENT_VALUES, "Return")

        def all_shown():
            shot = self.screenshot()
            captions = [self.device_area(shot, caption_rect(col)) for col in range(1, COLUMNS + 1)]
            return (shot, captions) if all(c.pixel(RATIO, RATIO) == BOX for c in captions) else None
        shot, captions = wait_for(all_shown, "a caption above every column")
        for col, caption in enumerate(captions, 1):
            self.assertTrue(self.pixels_repeated(caption), f"the caption above column {col}")
        window = shot.crop(main.x, main.y, main.width, main.height)
        self.assertEqual(key_pixels(window), 0)


if __name__ == "__main__":
    harness.main()
