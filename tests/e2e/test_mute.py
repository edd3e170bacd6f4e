#!/usr/bin/env python3
""""Son" unchecked: the game plays on in silence, and checked again its cues come back."""

import harness
from harness import BYTES_PER_SECOND, MENU_MODES, wait_for

START_CUE = "m04cat1A.wav"
POINTER_CUE = "bottle.wav"
DROP_CUE = "coin08.wav"
MODES_SOUND = 5  # Down presses in "Mode de jeu", its first item highlighted on opening


class Mute(harness.GameTestCase):

    def first_cue_of_last_move(self, data):
        """Where, in bytes, the last move's cues begin: its pointer cue, or its
        drop cue when the pointer stayed on its line."""
        drop = self.sound.find(self.asset("audio", DROP_CUE), data)[-1].start
        pointer = [c.start for c in self.sound.find(self.asset("audio", POINTER_CUE), data) if c.start <= drop]
        return round(max(pointer, default=drop) * BYTES_PER_SECOND)

    def test_unchecked_sound_leaves_the_output_silent(self):
        self.launch(audio="all", record_sound=True)
        self.wait_main_window()
        wait_for(lambda: any(c.complete for c in self.sound.find(self.asset("audio", START_CUE))),
                 "the start-up sound to end")

        self.menu(MENU_MODES, "Right", MODES_SOUND, "Return")
        start = self.sound.size()
        self.drop(4)
        self.wait_board({(4, 6): "red"}, "red's pawn")

        self.menu(MENU_MODES, "Right", MODES_SOUND, "Return")
        self.drop(5)
        self.wait_board({(4, 6): "red", (5, 6): "yellow"}, "yellow's pawn")
        wait_for(lambda: self.sound.find(self.asset("audio", DROP_CUE)), "the drop cue, sound on again")
        # The device plays in order: all that red's move sounded is in the
        # output before yellow's cues.
        data = self.sound.data()
        self.assertEqual(len(self.sound.find(self.asset("audio", DROP_CUE), data)), 1)
        muted = data[start:self.first_cue_of_last_move(data)]
        self.assertEqual(self.sound.stretches(muted), [], "a cue sounded with the sound off")


if __name__ == "__main__":
    harness.main()
