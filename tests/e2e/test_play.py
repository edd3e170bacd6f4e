#!/usr/bin/env python3
"""A whole game by clicks: pawns stack from the bottom row, the counters count
down, a four is announced with its sound, and the next game starts empty."""

import harness
from harness import RED_COUNTER_RECT, YELLOW_COUNTER_RECT, wait_for

DROP_CUE = "coin08.wav"
WIN_CUE = "Applaus.wav"
# Red in columns 1 to 3 of the bottom row, yellow on top of each.
OPENING = [(1, 6, "red"), (1, 5, "yellow"), (2, 6, "red"), (2, 5, "yellow"), (3, 6, "red"), (3, 5, "yellow")]
WINNING_MOVE = (4, 6, "red")
# Cut off by the next cue, a cue ends where the next begins, give or take a device buffer.
CUT_TOLERANCE = 0.03
# A drop cue sounds during the pawn's travel, which takes 50 ms a row.
SHORTEST_DROP_CUE = 0.04


class Play(harness.GameTestCase):

    def counters(self, shot):
        return self.window_area(shot, RED_COUNTER_RECT), self.window_area(shot, YELLOW_COUNTER_RECT)

    def changed_counter(self, kind, before):
        """Both counters once `kind`'s differs from `before`, else None."""
        now = dict(zip(("red", "yellow"), self.counters(self.screenshot())))
        return now if now[kind] != before else None

    def test_clicks_stack_pawns_and_a_bottom_row_four_wins(self):
        self.launch(audio=(DROP_CUE, WIN_CUE), record_sound=True)
        self.wait_main_window()
        fresh = self.counters(self.screenshot())
        shown = {"red": [fresh[0]], "yellow": [fresh[1]]}

        board = {}
        for col, row, kind in OPENING:
            self.drop(col)
            board[(col, row)] = kind
            self.wait_board(board, f"{kind} to land on ({col}, {row})")
            other = "yellow" if kind == "red" else "red"
            now = wait_for(lambda: self.changed_counter(kind, shown[kind][-1]), f"{kind}'s counter to change")
            shown[kind].append(now[kind])
            self.assertEqual(now[other], shown[other][-1], f"{other}'s counter changed")
        for kind in ("red", "yellow"):
            distinct = {picture.rgb for picture in shown[kind]}
            self.assertEqual(len(distinct), 4, f"{kind}'s counter did not count down 21, 20, 19, 18")

        col, row, kind = WINNING_MOVE
        self.drop(col)
        box = self.wait_box()
        self.assertEqual(self.pawn_at(self.screenshot(), col, row), kind, "the four is on the board while announced")
        self.assert_box_text(box, "Joueur 1 à gagné")
        self.close_box(box)
        self.wait_board({}, "the next game's empty board")
        self.assertEqual(self.counters(self.screenshot()), fresh)

        applause_path = self.asset("audio", WIN_CUE)
        wait_for(lambda: any(c.complete for c in self.sound.find(applause_path)), "the applause to end")
        data = self.sound.data()
        applause = self.sound.find(applause_path, data)
        drops = self.sound.find(self.asset("audio", DROP_CUE), data)
        self.assertEqual(len(applause), 1, applause)
        self.assertEqual(len(drops), len(OPENING) + 1, drops)
        following = drops[1:] + applause
        for cue, next_cue in zip(drops, following):
            self.assertLess(cue.start, next_cue.start)
            self.assertTrue(cue.complete or abs(cue.end - next_cue.start) < CUT_TOLERANCE, (cue, next_cue))
            self.assertGreaterEqual(cue.played, SHORTEST_DROP_CUE, cue)
        self.assertTrue(applause[0].complete)


if __name__ == "__main__":
    harness.main()
