#!/usr/bin/env python3
"""Start-up: the splash window while the start-up sound plays, then the game;
a picture that cannot be read; the ways the program ends."""

import os
import signal
import time

import harness
from harness import BYTES_PER_SECOND, MAIN_SIZE, MAIN_TITLE, MENU_CLOSE, SCREEN_SIZE, SPLASH_SIZE, wait_for

START_UP_CUE = "m04cat1A.wav"
EXIT_TIMEOUT = harness.TIMEOUT


def centred(window):
    # Qt centres on the screen's middle pixel, which may leave one pixel either way.
    return (abs(window.x - (SCREEN_SIZE[0] - window.width) / 2) <= 1
            and abs(window.y - (SCREEN_SIZE[1] - window.height) / 2) <= 1)


class StartUp(harness.GameTestCase):

    def test_splash_shows_while_the_start_up_sound_plays_then_the_main_window(self):
        self.launch(audio="all", record_sound=True)
        samples = []  # (splash, main, bytes of sound written), one per look at the screen

        def look():
            shown = self.viewable()
            splash = next((w for w in shown if (w.width, w.height) == SPLASH_SIZE), None)
            main = next((w for w in shown if w.name == MAIN_TITLE), None)
            samples.append((splash, main, self.sound.size()))
            return main
        main = wait_for(look, "the main window")

        splash_looks = [i for i, (splash, _, _) in enumerate(samples) if splash]
        self.assertTrue(splash_looks, "the splash window was never seen")
        self.assertTrue(centred(samples[splash_looks[0]][0]), samples[splash_looks[0]][0])
        self.assertFalse([s for s in samples if s[0] and s[1]], "splash and main window shown together")
        self.assertEqual((main.width, main.height), MAIN_SIZE)
        self.assertTrue(centred(main), main)
        self.assertFalse([w for w in self.viewable() if (w.width, w.height) == SPLASH_SIZE],
                         "the splash window came back")

        written_when_main_showed = samples[-1][2]
        cue_path = self.asset("audio", START_UP_CUE)
        cues = self.sound.find(cue_path)
        self.assertEqual(len(cues), 1, cues)
        self.assertTrue(cues[0].complete, "the start-up sound was cut short")
        self.assertLessEqual(cues[0].end * BYTES_PER_SECOND, written_when_main_showed + harness.AUDIO_FILE_LAG,
                             "the main window showed before the start-up sound ended")
        # The same, as any listener would hear it: one stretch of sound of the cue's length.
        data = self.sound.data()[:written_when_main_showed + harness.AUDIO_FILE_LAG]
        stretches = self.sound.stretches(data)
        self.assertEqual(len(stretches), 1, stretches)
        self.assertAlmostEqual(stretches[0][1] - stretches[0][0], cues[0].played, delta=0.1)

    def test_missing_picture_is_reported_then_the_game_plays(self):
        self.launch(missing_images=("Hmagnet.bmp",))
        box = self.wait_box()
        self.assertTrue(self.has_stop_icon(box))
        missing = self.asset("images", "Hmagnet.bmp")
        self.assert_box_text(box, f'Impossible d\'ouvrir le fichier "{missing}". Le fichier spécifié est introuvable.')
        self.close_box(box)

        self.wait_main_window()
        self.drop(2)
        self.wait_board({(2, 6): "red"}, "the first pawn to land")

    # The pictures' paths once went through UTF-8 text, which has no letter for the
    # byte 0xE9: seven "file not found" boxes, though every picture was there.
    def test_pictures_load_from_a_folder_whose_name_is_not_utf8(self):
        self.launch(audio=(START_UP_CUE,), folder=b"caf\xe9")
        self.wait_main_window()
        self.assertFalse([w for w in self.viewable() if w.name != MAIN_TITLE], "a box or the splash stayed up")
        self.drop(2)
        self.wait_board({(2, 6): "red"}, "the first pawn to land")

    def test_fermer_ends_the_program(self):
        self.launch()
        self.wait_main_window()
        self.move_to(*self.cell_point(3, 3))
        self.menu(MENU_CLOSE, "Return")
        self.assertEqual(self.game.wait(EXIT_TIMEOUT), 0)
        self.assertEqual(self.viewable(), [])


class TerminateSignal(harness.GameTestCase):

    # Once the sound device was open the game used to ignore SIGTERM: SDL turns
    # the signal into a quit event, and the game never reads SDL's events, so
    # a session that ended or a plain `kill` left the game running.
    def test_terminate_signal_ends_the_program(self):
        self.launch(audio=(START_UP_CUE,))
        self.wait_main_window()
        os.kill(self.game.pid, signal.SIGTERM)
        deadline = time.monotonic() + EXIT_TIMEOUT
        while self.game.poll() is None and time.monotonic() < deadline:
            time.sleep(harness.POLL_INTERVAL)
        self.assertIsNotNone(self.game.poll(), "the game is still running after SIGTERM")


if __name__ == "__main__":
    harness.main()
