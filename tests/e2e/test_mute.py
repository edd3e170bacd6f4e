#!/usr/bin/env python3
""""Son" unchecked: the game plays on in silence, and checked again its cues come back."""

import time

import harness
from harness import MENU_MODES, wait_for

START_CUE = "m04cat1A.wav"
DROP_CUE = "coin08.wav"
MODES_SOUND = 5  # Down presses in "Mode de jeu", its first item highlighted on opening
# Longer than the drop cue and the pointer's cue, for the output to have caught up.
LISTEN = 1.5


class Mute(harness.GameTestCase):

    def output_after(self, start):
        """The device's output from `start` until LISTEN seconds from now. A quiet
        device may be closed meanwhile: then nothing more is written at all."""
        time.sleep(LISTEN)
        data = self.sound.data()
        # A device opened again starts its output file afresh.
        return data[start:] if len(data) >= start else data

    def test_unchecked_sound_leaves_the_output_silent(self):
        self.launch(audio="all", record_sound=True)
        self.wait_main_window()
        wait_for(lambda: any(c.complete for c in self.sound.find(self.asset("audio", START_CUE))),
                 "the start-up sound to end")

        self.menu(MENU_MODES, "Right", MODES_SOUND, "Return")
        start = self.sound.size()
        self.drop(4)
        self.wait_board({(4, 6): "red"}, "red's pawn")
        muted = self.output_after(start)
        self.assertEqual(self.sound.stretches(muted), [], "a cue sounded with the sound off")

        self.menu(MENU_MODES, "Right", MODES_SOUND, "Return")
        self.drop(5)
        self.wait_board({(4, 6): "red", (5, 6): "yellow"}, "yellow's pawn")
        wait_for(lambda: len(self.sound.find(self.asset("audio", DROP_CUE))) == 1, "the drop cue, sound on again")


if __name__ == "__main__":
    harness.main()
