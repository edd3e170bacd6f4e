#!/usr/bin/env python3
"""talvor4-solve as a careless or hostile user drives it: odd input lines, an
output that cannot be written, and too little memory for its table."""

import argparse
import os
import resource
import subprocess
import sys
import unittest

SOLVER = None
SANITIZED = False
# Longer than any answer below takes; a run past it is a fault (a whole-board solve).
TIMEOUT = 60  # seconds
MIB = 1 << 20
# The address space of the reproduction: too little for a table of 256 MiB.
SHORT_ADDRESS_SPACE = 200_000 * 1024  # bytes


def run(stdin, *options, stdout=subprocess.PIPE, limit=None, close_stdout=False, **popen):
    """The solver's run on `stdin`, with its address space limited to `limit` bytes."""
    def prepare():
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
        if close_stdout:
            os.close(1)
    return subprocess.run([SOLVER, *options], input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                          timeout=TIMEOUT, preexec_fn=prepare, **popen)


# A position solved at once: red wins by its seventh pawn (18 points).
QUICK = b"445566"
QUICK_ANSWER = rb"445566 18 [37] [0-9]+ [0-9.]+\n"


class Input(unittest.TestCase):
    def test_blanks_around_a_position_are_trimmed(self):
        for name, line in [("space", b" 445566\n"), ("tab", b"\t445566\n"), ("both ends", b" \t445566 \t\r\n"),
                           ("crlf", b"445566\r\n"), ("comment", b"445566\tany comment\n")]:
            with self.subTest(name):
                result = run(line)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertRegex(result.stdout, b"^" + QUICK_ANSWER + b"$")

    def test_a_level_reads_the_trimmed_position(self):
        # The empty board's answer would be the centre, line 4.
        result = run(b" 4453\n", "--level", "fort")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, rb"^4453 [1-7] -?[0-9]+ (proven|estimate) [0-9.]+\n$")

    def test_a_table_size_is_a_power_of_two_mebibytes(self):
        for size in [b"1", b"8"]:
            with self.subTest(size):
                result = run(QUICK + b"\n", "--table", size)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertRegex(result.stdout, b"^" + QUICK_ANSWER + b"$")
        for size in [b"0", b"3", b"32768", b"-4", b"4x", b""]:
            with self.subTest(size):
                result = run(QUICK + b"\n", "--table", size)
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                self.assertIn(b"usage: talvor4-solve", result.stderr)

    def test_blank_lines_are_skipped(self):
        for name, text in [("empty", b"\n"), ("crlf", b"\r\n"), ("blanks", b" \t \r\n"), ("several", b"\n\n\r\n")]:
            with self.subTest(name):
                result = run(text)
                self.assertEqual((result.returncode, result.stdout, result.stderr), (0, b"", b""))

    def test_the_empty_board_is_asked_for_by_a_dash(self):
        # The lose mode's empty board solves weakly at once: the second player wins.
        result = run(b"\n - \n", "--lose", "--weak")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, rb"^- -1 [1-7] [0-9]+ [0-9.]+\n$")

    def test_anything_else_is_rejected_with_its_line_number(self):
        text = b"\n".join([b"", b"445566", b"44x55", b"-1", b"\xff\xfe\x00\x1b[2J", b"4455667", b"8", b"445566"]) + b"\n"
        result = run(text)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stdout, b"^" + QUICK_ANSWER + QUICK_ANSWER + b"$")
        self.assertEqual(result.stderr.decode("ascii").splitlines(), [
            "line 3: not a position: 44x55",
            "line 4: not a position: -1",
            "line 5: not a position: \\xff\\xfe\\x00\\x1b[2J",
            "line 6: not a position: 4455667",
            "line 7: not a position: 8",
        ])

    def test_a_long_line_is_echoed_cut(self):
        result = run(b"9" * 100_000 + b"\n")
        self.assertEqual(result.returncode, 1)
        message = result.stderr.decode("ascii")
        self.assertEqual(message, "line 1: not a position: " + "9" * 80 + "...\n")

    def test_help_goes_to_standard_output(self):
        result = run(b"", "--help")
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        self.assertTrue(result.stdout.startswith(b"usage: talvor4-solve"))
        self.assertIn(b'"-" for the empty board', result.stdout)
        bad = run(b"", "--nonsense")
        self.assertEqual((bad.returncode, bad.stdout), (2, b""))
        self.assertTrue(bad.stderr.startswith(b"usage: talvor4-solve"))


class Writes(unittest.TestCase):
    """Every result lost is said, and the exit status is not 0."""

    def check_failed(self, result):
        self.assertEqual(result.returncode, 3)
        self.assertRegex(result.stderr, rb"^talvor4-solve: cannot write the results: .+\n$")

    def test_full_device(self):
        with open("/dev/full", "wb") as full:
            self.check_failed(run(QUICK + b"\n", stdout=full))

    def test_closed_output(self):
        self.check_failed(run(QUICK + b"\n", stdout=subprocess.DEVNULL, close_stdout=True))

    def test_pipe_without_reader(self):
        # As `(trap '' PIPE; talvor4-solve | head -c1)` once head has gone: the
        # signal ignored, the write fails with EPIPE.
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            self.check_failed(run(QUICK + b"\n", stdout=write_end, restore_signals=False))
        finally:
            os.close(write_end)

    def test_help_to_a_full_device(self):
        with open("/dev/full", "wb") as full:
            self.check_failed(run(b"", "--help", stdout=full))


class Memory(unittest.TestCase):
    def setUp(self):
        if SANITIZED:
            self.skipTest("the sanitizers reserve more address space than any limit here")

    def test_a_short_address_space_gives_a_smaller_table(self):
        result = run(QUICK + b"\n", "--table", "256", limit=SHORT_ADDRESS_SPACE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, b"^" + QUICK_ANSWER + b"$")
        self.assertRegex(result.stderr, rb"^talvor4-solve: a smaller transposition table \([0-9]+ MiB\)")

    def test_too_little_for_the_smallest_table_is_said(self):
        # From a limit where a small table fits, down in steps smaller than the
        # smallest table: the first run that fails must be refused the table,
        # and say so, rather than die.
        limit = 16 * MIB
        while (result := run(QUICK + b"\n", limit=limit)).returncode == 0:
            limit -= MIB // 4
            self.assertGreater(limit, 0)
        self.assertEqual(result.returncode, 3, result.stderr)
        self.assertEqual(result.stderr,
                         b"talvor4-solve: not enough memory for the transposition table (1 MiB at least)\n")

    def test_a_level_plays_in_a_short_address_space(self):
        result = run(QUICK + b"\n", "--level", "expert", limit=SHORT_ADDRESS_SPACE)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, rb"^445566 [37] 18 proven [0-9.]+\n$")


def main():
    global SOLVER, SANITIZED
    parser = argparse.ArgumentParser()
    parser.add_argument("--solver", required=True)
    parser.add_argument("--sanitized", action="store_true")
    args, rest = parser.parse_known_args()
    SOLVER, SANITIZED = args.solver, args.sanitized
    unittest.main(argv=[sys.argv[0], *rest])


if __name__ == "__main__":
    main()
