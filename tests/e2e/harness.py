"""Drives the real game on an X server of its own.

Each test case starts an Xvfb server of its own, copies the game with the assets it
needs into a temporary folder, plays through xdotool, reads pixels from
screenshots of the root window, message texts from the X selection and sound
from SDL's disk audio driver, and ends every process it started by its id.
"""

import argparse
import array
import ctypes
import functools
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import wave
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from xserver import XServer  # noqa: E402  (the tests' shared X server)

SCREEN_SIZE = (1280, 1024)
ROOT_COLOUR = (0x12, 0x34, 0x56)
MAGENTA = (255, 0, 255)
LIME = (0, 255, 0)



def _window_layout():
    """The window's layout as window/WindowLayout.h gives it, one named value a
    line: the game and these tests read the same figures."""
    header = Path(__file__).resolve().parents[2] / "window" / "WindowLayout.h"
    values = {name: tuple(int(n) for n in numbers.split(","))
              for name, numbers in re.findall(r"constexpr Q\w+ k(\w+)\{([-\d, ]+)\};", header.read_text())}
    if not {"Window", "Board", "RedCounter", "YellowCounter"} <= values.keys():
        raise RuntimeError(f"{header}: the layout's figures are not where the tests read them")
    return values


LAYOUT = _window_layout()
LABEL_SIZE = (40, 38)  # a counter or countdown label showing two digits
SIDES = ("haut", "gauche", "bas", "droit")

MAIN_TITLE = "Talvor4"
MAIN_SIZE = LAYOUT["Window"]
SPLASH_SIZE = (491, 625)
BOX_CAPTION = "Talvor4"
MIN_BOX_HEIGHT = 60
ICON_STRIP = 80  # pixels at a box's left where its icon is
MIN_ICON_PIXELS = 50

# Window layout of the game, in pixels of its client area.
BOARD_RECT = LAYOUT["Board"]
CELL_PITCH = 70
CELL_MIDDLE = 102  # the pointer is in cell k from window pixel 70k + 68 to 70k + 137
PAWN_PICTURE_OFFSET = 79
DISC_PATCH = 7  # side of the square compared in the middle of a pawn's disc
COLUMNS, ROWS = 7, 6
RED_COUNTER_RECT = LAYOUT["RedCounter"] + LABEL_SIZE
YELLOW_COUNTER_RECT = LAYOUT["YellowCounter"] + LABEL_SIZE
MAGNET_RECTS = {side: LAYOUT["Magnet" + side.capitalize()] for side in SIDES}
MAGNET_FILES = {"haut": "Hmagnet.bmp", "gauche": "Gmagnet.bmp", "bas": "Bmagnet.bmp", "droit": "Dmagnet.bmp"}
MAGNET_SAMPLE_STEP = 7  # pixels
MAGNET_SHOWN_SHARE = 0.9
COUNTDOWN_RECTS = {side: LAYOUT["Countdown" + side.capitalize()] + LABEL_SIZE for side in SIDES}
PAWN_FILES = {"red": "Pion rouge.bmp", "yellow": "Pion jaune.bmp", "bi": "Pion bi.bmp"}

# The locale variables a game starts with unless a test gives others: the
# game's own French, whatever the desktop running the tests speaks.
FRENCH = {"LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": "", "LANG": "fr_FR.UTF-8"}

# Menu positions, as counted by Down presses from a freshly opened menu.
MENU_UNDO = 1
MENU_OPPONENT = 2
MENU_HELP = 3
MENU_STATISTICS = 4
MENU_MODES = 5
MENU_LEFT_MAGNET = 7
MENU_RESTART = 10
MENU_SAVE = 11
MENU_LOAD = 12
MENU_CLOSE = 13
MODES_TORNADO = 4  # in the submenu, whose first item is highlighted on opening

# SDL's disk driver writes what the device plays: 44.1 kHz, 16-bit signed
# little-endian stereo, at real-time pace.
AUDIO_RATE = 44100
BYTES_PER_FRAME = 4
BYTES_PER_SECOND = AUDIO_RATE * BYTES_PER_FRAME
# The disk driver writes through stdio: the file may lag the device by its buffer.
AUDIO_FILE_LAG = 8192

# Qt makes two presses of one button a double click when the second comes within
# the platform's interval of the first and within a few pixels of it. Xvfb runs
# no settings daemon, so the game keeps Qt's defaults.
DOUBLE_CLICK_INTERVAL = 0.4  # seconds
DOUBLE_CLICK_DISTANCE = 5  # pixels
DOUBLE_CLICK_MARGIN = 0.2  # seconds
# A drop on the cell just pressed presses this far off the middle instead, still
# inside the cell's pointer range.
CLICK_NUDGE = 20  # pixels

POLL_INTERVAL = 0.05
TIMEOUT = 20.0
PR_SET_PDEATHSIG = 1

GAME_EXECUTABLE = None  # set by main() from --game


def wait_for(predicate, what, timeout=TIMEOUT):
    """Polls until predicate() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(POLL_INTERVAL)


def _die_with_parent():
    # A runner killed on a timeout takes the server and the game with it.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


_started = []  # every process a test started, for a runner that terminates us


def _start(command, **kwargs):
    process = subprocess.Popen(command, preexec_fn=_die_with_parent, **kwargs)
    _started.append(process)
    return process


def _stop(process):
    if process.poll() is None:
        process.kill()
    process.wait()
    if process in _started:
        _started.remove(process)


def _terminate(*_):
    for process in list(_started):
        _stop(process)
    os._exit(1)


# --- Pictures -----------------------------------------------------------------

@dataclass
class Image:
    width: int
    height: int
    rgb: bytes  # rows top to bottom, three bytes a pixel

    def __repr__(self):
        return f"<{self.width}x{self.height} picture, {len(set(zip(*[iter(self.rgb)] * 3)))} colours>"

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3] for r in range(h)]
        return Image(w, h, b"".join(rows))

    def count(self, colour):
        return sum(1 for i in range(0, len(self.rgb), 3) if tuple(self.rgb[i:i + 3]) == colour)


def _is_ink(rgb):
    """A pixel of dark grey text, not of a coloured icon."""
    return max(rgb) < 90 and max(rgb) - min(rgb) < 30


def read_ppm(data):
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not match:
        raise ValueError("not an 8-bit PPM picture")
    width, height = int(match.group(1)), int(match.group(2))
    return Image(width, height, data[match.end():match.end() + width * height * 3])


@functools.lru_cache(maxsize=None)
def read_bmp(path):
    """An uncompressed 24-bit Windows bitmap, as the game's pictures are."""
    data = Path(path).read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0:
        raise ValueError(f"{path}: {bits}-bit bitmap with compression {compression}")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(abs(height)):
        source_row = abs(height) - 1 - y if height > 0 else y
        line = data[offset + source_row * stride:offset + source_row * stride + width * 3]
        rows.append(bytes(b for i in range(0, len(line), 3) for b in (line[i + 2], line[i + 1], line[i])))
    return Image(width, abs(height), b"".join(rows))


class _XImage(ctypes.Structure):
    """The head of Xlib's XImage, as far as reading its pixels and freeing it need."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong),
                ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
                ("create_image", ctypes.c_void_p), ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


class ScreenArea:
    """Reads small areas of the screen straight from the X server: a few
    hundred pixels come back at once, where a whole screenshot takes long
    enough on a loaded machine for a once-a-second change to slip between two."""

    ALL_PLANES = ~0 & 0xFFFFFFFFFFFFFFFF
    Z_PIXMAP = 2

    def __init__(self, display):
        self._x = ctypes.CDLL("libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XGetImage.restype = ctypes.POINTER(_XImage)
        self._x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._display = self._x.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display}")
        self._root = self._x.XDefaultRootWindow(self._display)

    def read(self, x, y, width, height):
        image = self._x.XGetImage(self._display, self._root, x, y, width, height, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            raise RuntimeError(f"cannot read the screen at {width}x{height}+{x}+{y}")
        try:
            head = image.contents
            if head.bits_per_pixel != 32 or head.byte_order != 0:
                raise ValueError(f"{head.bits_per_pixel}-bit pixels in byte order {head.byte_order}")
            raw = ctypes.string_at(head.data, head.bytes_per_line * height)
            rgb = b"".join(bytes((raw[i + 2], raw[i + 1], raw[i]))
                           for row in range(height)
                           for i in range(row * head.bytes_per_line, row * head.bytes_per_line + width * 4, 4))
            return Image(width, height, rgb)
        finally:
            image.contents.destroy_image(ctypes.cast(image, ctypes.c_void_p))

    def close(self):
        self._x.XCloseDisplay(self._display)


# --- Sound --------------------------------------------------------------------

@dataclass
class Cue:
    start: float     # seconds from the opening of the device
    end: float       # where the output stopped following the cue's samples
    complete: bool   # played to its last sample

    @property
    def played(self):
        return self.end - self.start


def cue_samples(path):
    """The cue's samples, interleaved as the stereo device plays them."""
    with wave.open(str(path)) as w:
        if w.getsampwidth() != 2 or w.getframerate() != AUDIO_RATE or w.getnchannels() not in (1, 2):
            raise ValueError(f"{path}: expected 16-bit {AUDIO_RATE} Hz sound")
        samples = _samples(w.readframes(w.getnframes()))
        if w.getnchannels() == 1:
            stereo = array.array("h", bytes(len(samples) * 4))
            stereo[0::2] = samples
            stereo[1::2] = samples
            samples = stereo
    return samples


def _samples(data):
    samples = array.array("h", data[:len(data) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


class SoundOutput:
    """All that SDL's disk driver wrote, every time the game opened the device.
    The driver writes into a named pipe, which a thread here empties: the game
    closes its device after a quiet spell and a file would start afresh at the
    next opening, losing what came before on a machine slow enough to leave
    such a spell between two moves.

    A cue is found by its own samples, so each one is told apart from the
    others. SDL's channel conversion goes through floating point and may take
    one off a sample's magnitude: samples are compared with a small tolerance,
    and found through their high bytes."""

    TOLERANCE = 2
    ANCHOR = 32  # samples
    READ_SIZE = 65536

    def __init__(self, path):
        self.path = Path(path)
        os.mkfifo(self.path)
        self._written = bytearray()
        self._lock = threading.Lock()
        self._stopping = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        while not self._stopping:
            with open(self.path, "rb", buffering=0) as pipe:  # waits for the device to open
                while chunk := pipe.read(self.READ_SIZE):
                    with self._lock:
                        self._written += chunk

    def close(self):
        """Ends the reader. Waiting for a writer, it gets one that writes nothing."""
        self._stopping = True
        while self._reader.is_alive():
            try:
                os.close(os.open(self.path, os.O_WRONLY | os.O_NONBLOCK))
            except OSError:  # no reader waits for a writer now
                pass
            self._reader.join(POLL_INTERVAL)

    def size(self):
        with self._lock:
            return len(self._written)

    def data(self):
        with self._lock:
            return bytes(self._written)

    def find(self, cue_path, data=None):
        """Every start of the cue in the output, with how much of it was played."""
        output = _samples(self.data() if data is None else data)
        cue = cue_samples(cue_path)
        anchor = self._anchor(cue)
        pattern = _high_bytes(cue[anchor:anchor + self.ANCHOR])
        high = _high_bytes(output)
        cues = []
        position = high.find(pattern)
        while position >= 0:
            start = position - anchor
            if start >= 0 and start % 2 == 0 and self._close(output, start, cue, anchor + self.ANCHOR):
                matched = self._matched(output, start, cue)
                cues.append(Cue(start / 2 / AUDIO_RATE, (start + matched) / 2 / AUDIO_RATE, matched == len(cue)))
                position = high.find(pattern, start + max(matched, anchor + self.ANCHOR))
            else:
                position = high.find(pattern, position + 1)
        return cues

    @classmethod
    def _anchor(cls, cue):
        """The first run of clearly audible samples whose high byte a conversion
        error of one cannot change."""
        for i in range(0, len(cue) - cls.ANCHOR, 2):
            if all(abs(v) > 512 and 2 <= (v & 0xFF) <= 253 for v in cue[i:i + cls.ANCHOR]):
                return i
        raise ValueError("cue without an audible stretch")

    @classmethod
    def _close(cls, output, start, cue, count):
        return len(output) >= start + count and all(
            abs(output[start + i] - cue[i]) <= cls.TOLERANCE for i in range(count))

    @classmethod
    def _matched(cls, output, start, cue):
        """How many of the cue's samples the output follows from `start`, in whole frames."""
        count = min(len(cue), len(output) - start)
        for i in range(count):
            if abs(output[start + i] - cue[i]) > cls.TOLERANCE:
                return i - i % 2
        return count

    def stretches(self, data=None, level=256, gap=0.05):
        """Non-silent stretches as (start, end) seconds, joining gaps shorter than `gap`."""
        samples = _samples(self.data() if data is None else data)
        block = AUDIO_RATE // 100 * 2  # 10 ms of stereo samples
        result = []
        for first in range(0, len(samples), block):
            chunk = samples[first:first + block]
            if max(chunk) <= level and -min(chunk) <= level:
                continue
            t = first / 2 / AUDIO_RATE
            end = t + len(chunk) / 2 / AUDIO_RATE
            if result and t - result[-1][1] <= gap:
                result[-1][1] = end
            else:
                result.append([t, end])
        return [tuple(s) for s in result]


def _high_bytes(samples):
    data = samples.tobytes()
    return data[1::2] if sys.byteorder == "little" else data[0::2]


# --- Windows ------------------------------------------------------------------

@dataclass
class Window:
    id: str
    name: str
    x: int
    y: int
    width: int
    height: int
    viewable: bool


def _parse_window(window_id, info):
    """A window from `xwininfo -id` output."""
    def field(label):
        return int(re.search(label + r":\s+(-?\d+)", info).group(1))
    name = re.search(r'Window id: 0x[0-9a-f]+ (?:"(.*)"|\(has no name\))', info).group(1) or ""
    return Window(window_id, name, field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                  field("Height"), "Map State: IsViewable" in info)


class GameTestCase(unittest.TestCase):
    """One X server and one copy of the game per test."""

    screen_size = SCREEN_SIZE

    def setUp(self):
        self.tmp = Path(tempfile.mkdtemp(prefix="talvor4-e2e-")).resolve()
        self.addCleanup(shutil.rmtree, self.tmp, ignore_errors=True)
        with open(self.tmp / "xvfb.log", "ab") as log:
            self.server = XServer(f"{self.screen_size[0]}x{self.screen_size[1]}x24", log)
        self.addCleanup(self.server.stop)
        self.x("xsetroot", "-solid", "#%02x%02x%02x" % ROOT_COLOUR)
        self.game = None
        self.sound = None
        self.origin = None
        self._last_press = {}  # button: (screen point, time) of its last click

    # Processes and X tools

    def x(self, *command, check=True):
        result = subprocess.run(command, env=self.server.env(), capture_output=True, timeout=TIMEOUT)
        if check and result.returncode != 0:
            raise AssertionError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")

    def spawn(self, command, stdin=None, **extra_env):
        log = open(self.tmp / f"{Path(command[0]).name}.log", "ab")
        self.addCleanup(log.close)
        process = _start(command, env=self.server.env(**extra_env), stdin=stdin, stdout=log, stderr=log,
                         cwd=self.tmp)
        self.addCleanup(_stop, process)
        return process

    def launch(self, audio=(), missing_images=(), record_sound=False, folder=b"game", **extra_env):
        """Starts the game from a copy of its layout: `audio` names the sounds to
        keep (all of them for "all"), `missing_images` the pictures to leave out.
        With record_sound the device is SDL's disk driver, else a silent one.
        `folder` is the copy's folder name, in bytes, which need not be UTF-8;
        `extra_env` is added to the game's environment."""
        source = Path(GAME_EXECUTABLE).resolve().parent
        self.layout = self.tmp / os.fsdecode(folder)
        (self.layout / "images").mkdir(parents=True)
        shutil.copy2(GAME_EXECUTABLE, self.layout / "talvor4")
        for picture in (source / "images").iterdir():
            if picture.name not in missing_images:
                shutil.copy2(picture, self.layout / "images" / picture.name)
        if audio:
            (self.layout / "audio").mkdir()
            for cue in (source / "audio").iterdir():
                if audio == "all" or cue.name in audio:
                    shutil.copy2(cue, self.layout / "audio" / cue.name)
        runtime = self.tmp / "runtime"  # shared by the games of a test, as by one user's programs
        runtime.mkdir(mode=0o700, exist_ok=True)
        # The game speaks the caller's language: the tests read its French
        # unless they ask for another. The statistics are the test's own too,
        # kept from one start to the next.
        env = {"XDG_RUNTIME_DIR": str(runtime), "XDG_DATA_HOME": str(self.tmp / "data"), "SDL_AUDIODRIVER": "dummy",
               **FRENCH}
        if record_sound:
            self.sound = SoundOutput(self.tmp / "sound.raw")
            self.addCleanup(self.sound.close)
            env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(self.sound.path))
        env.update(extra_env)
        self.game = self.spawn([str(self.layout / "talvor4")], **env)

    def asset(self, folder, name):
        return self.layout / folder / name

    def toplevels(self):
        windows = []
        for line in self.x("xwininfo", "-root", "-children").splitlines():
            match = re.match(r"\s+(0x[0-9a-f]+) ", line)
            if not match:
                continue
            info = self.x("xwininfo", "-id", match.group(1), check=False)
            if "Map State:" not in info:
                continue  # gone meanwhile: xwininfo may have printed its first lines only
            windows.append(_parse_window(match.group(1), info))
        return windows

    def viewable(self, name=None, size=None):
        return [w for w in self.toplevels() if w.viewable and (name is None or w.name == name)
                and (size is None or (w.width, w.height) == size)]

    def wait_window(self, what, name=None, size=None, timeout=TIMEOUT):
        return wait_for(lambda: next(iter(self.viewable(name, size)), None), what, timeout)

    def wait_gone(self, window, what):
        wait_for(lambda: all(w.id != window.id for w in self.viewable()), what)

    def wait_main_window(self, timeout=TIMEOUT):
        main = self.wait_window("the main window", MAIN_TITLE, MAIN_SIZE, timeout)
        self.origin = (main.x, main.y)
        return main

    # Screenshots, in window coordinates where noted

    def screenshot(self):
        return read_ppm(subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                       env=self.server.env(), capture_output=True, check=True,
                                       timeout=TIMEOUT).stdout)

    def screen_area(self, rect):
        """An area of the window, read at once without a whole screenshot."""
        if not hasattr(self, "_screen_area"):
            self._screen_area = ScreenArea(self.server.display)
            self.addCleanup(self._screen_area.close)
        x, y, w, h = rect
        return self._screen_area.read(self.origin[0] + x, self.origin[1] + y, w, h)

    def window_area(self, shot, rect):
        x, y, w, h = rect
        return shot.crop(self.origin[0] + x, self.origin[1] + y, w, h)

    def screen_point(self, wx, wy):
        return self.origin[0] + wx, self.origin[1] + wy

    @staticmethod
    def cell_point(col, row):
        """The window pixel in the middle of the pointer's range for a cell (1-based)."""
        return CELL_PITCH * col + CELL_MIDDLE, CELL_PITCH * row + CELL_MIDDLE

    def pawn_pictures(self):
        if not hasattr(self, "_pawns"):
            self._pawns = {kind: read_bmp(self.asset("images", name)) for kind, name in PAWN_FILES.items()}
        return self._pawns

    def pawn_at(self, shot, col, row):
        """The kind of pawn drawn on a cell, from the middle of its disc, or None."""
        corner = CELL_PITCH * col + PAWN_PICTURE_OFFSET, CELL_PITCH * row + PAWN_PICTURE_OFFSET
        for kind, picture in self.pawn_pictures().items():
            cx, cy = (picture.width - DISC_PATCH) // 2, (picture.height - DISC_PATCH) // 2
            seen = self.window_area(shot, (corner[0] + cx, corner[1] + cy, DISC_PATCH, DISC_PATCH))
            if seen.rgb == picture.crop(cx, cy, DISC_PATCH, DISC_PATCH).rgb:
                return kind
        return None

    def board_pawns(self, shot=None):
        shot = shot or self.screenshot()
        found = {}
        for col in range(1, COLUMNS + 1):
            for row in range(1, ROWS + 1):
                kind = self.pawn_at(shot, col, row)
                if kind:
                    found[(col, row)] = kind
        return found

    def wait_equal(self, getter, expected, what, timeout=TIMEOUT):
        """Polls getter() until it gives `expected`; on timeout fails showing the last value."""
        seen = None

        def matches():
            nonlocal seen
            seen = getter()
            return seen == expected
        try:
            wait_for(matches, what, timeout)
        except AssertionError:
            self.assertEqual(seen, expected, f"waiting for {what}")

    def wait_board(self, expected, what):
        """Waits until exactly the expected pawns, {(col, row): kind}, are on the board."""
        self.wait_equal(self.board_pawns, expected, what)

    def magnet_shown(self, shot, side):
        """Whether the screenshot shows that magnet's picture: nearly all of its
        opaque pixels, as a countdown or a pawn in hand may cover a few."""
        picture = read_bmp(self.asset("images", MAGNET_FILES[side]))
        seen = self.window_area(shot, MAGNET_RECTS[side])
        opaque = same = 0
        for i in range(0, len(picture.rgb), 3 * MAGNET_SAMPLE_STEP):
            if tuple(picture.rgb[i:i + 3]) != MAGENTA:
                opaque += 1
                same += picture.rgb[i:i + 3] == seen.rgb[i:i + 3]
        return opaque > 0 and same > MAGNET_SHOWN_SHARE * opaque

    def shown_magnets(self, shot):
        return [side for side in MAGNET_RECTS if self.magnet_shown(shot, side)]

    # Input

    def move_to(self, wx, wy):
        self.x("xdotool", "mousemove", *map(str, self.screen_point(wx, wy)))

    def click_at(self, wx, wy):
        self.click_at_screen(*self.screen_point(wx, wy))

    def click_at_screen(self, sx, sy, button=1):
        """A click of its own: a press of the same button close to its last one
        first waits out the double-click interval, which tests that play never
        mean."""
        if self._near_last_press(sx, sy, button):
            pressed_at = self._last_press[button][1]
            wait_for(lambda: time.monotonic() - pressed_at > DOUBLE_CLICK_INTERVAL + DOUBLE_CLICK_MARGIN,
                     "the double-click interval to pass")
        self.x("xdotool", "mousemove", str(sx), str(sy), "click", str(button))
        self._last_press[button] = ((sx, sy), time.monotonic())

    def _near_last_press(self, sx, sy, button=1):
        if button not in self._last_press:
            return False
        (lx, ly), _ = self._last_press[button]
        return abs(sx - lx) <= DOUBLE_CLICK_DISTANCE and abs(sy - ly) <= DOUBLE_CLICK_DISTANCE

    def pointer(self):
        """The pointer's position on the screen."""
        found = re.search(r"x:(-?\d+) y:(-?\d+)", self.x("xdotool", "getmouselocation"))
        return int(found.group(1)), int(found.group(2))

    def drop(self, col, row=1):
        """Moves the pointer over a cell and clicks. Two drops in a row on one
        cell press points apart, so that they never make a double click and
        need not wait for its interval."""
        wx, wy = self.cell_point(col, row)
        if self._near_last_press(*self.screen_point(wx, wy)):
            wx, wy = wx + CLICK_NUDGE, wy + CLICK_NUDGE
        self.click_at(wx, wy)

    def keys(self, *names):
        self.x("xdotool", "key", "--delay", "60", *names)

    def menu(self, *path):
        """Opens the context menu at the pointer and walks it: an int is that many
        Down presses, a string a key (Right opens a submenu)."""
        before = {w.id for w in self.viewable()}
        self.click_at_screen(*self.pointer(), button=3)
        popup = self.wait_window_not_in(before, "the context menu")
        for step in path:
            if isinstance(step, int):
                self.keys(*["Down"] * step)
            elif step == "Right":
                shown = {w.id for w in self.viewable()}
                self.keys("Right")
                self.wait_window_not_in(shown, "the submenu")
            else:
                self.keys(step)
        self.wait_gone(popup, "the menu to close")

    def wait_window_not_in(self, known, what, timeout=TIMEOUT):
        return wait_for(lambda: next((w for w in self.viewable() if w.id not in known), None), what, timeout)

    def choose_file(self, menu_position, path):
        """Runs a file dialog from the menu and names a file in it."""
        before = {w.id for w in self.viewable()}
        self.menu(menu_position, "Return")
        dialog = wait_for(lambda: next((w for w in self.viewable() if w.id not in before and w.width > 300), None),
                          "the file dialog")
        self.keys("ctrl+a")  # the dialog offers the last name chosen in it
        self.x("xdotool", "type", "--delay", "20", str(path))
        self.keys("Return")
        self.wait_gone(dialog, "the file dialog to close")

    def wait_box(self):
        # The file dialogs' suggestion lists bear the same caption, but are one line high.
        return wait_for(lambda: next(iter(self.boxes()), None),
                        "a message box captioned Talvor4")

    def boxes(self):
        """The message boxes on the screen: they bear the game's title, like the
        main window, which is told apart by its size."""
        return [w for w in self.viewable(BOX_CAPTION)
                if w.height >= MIN_BOX_HEIGHT and (w.width, w.height) != MAIN_SIZE]

    def assert_box_text(self, box, expected):
        """Selects the box's message by a triple click on its first line and reads
        it back from the X primary selection."""
        shot = self.screenshot().crop(box.x, box.y, box.width, box.height)
        x, y = next(((x, y) for y in range(shot.height) for x in range(shot.width) if _is_ink(shot.pixel(x, y))),
                    (None, None))
        self.assertIsNotNone(x, "no text in the message box")
        self.x("xdotool", "mousemove", str(box.x + x + 2), str(box.y + y + 4),
               "click", "--repeat", "3", "--delay", "80", "1")
        self.wait_equal(lambda: self.x("xclip", "-o", "-selection", "primary", check=False), expected,
                        "the box's text in the selection")

    def close_box(self, box):
        self.keys("Return")
        self.wait_gone(box, "the message box to close")

    def has_stop_icon(self, box):
        """Whether the box shows the red disc of the error icon at its left."""
        left = self.screenshot().crop(box.x, box.y, min(ICON_STRIP, box.width), box.height)
        reds = sum(1 for i in range(0, len(left.rgb), 3)
                   if left.rgb[i] > 180 and left.rgb[i + 1] < 90 and left.rgb[i + 2] < 90)
        return reds > MIN_ICON_PIXELS


def main():
    global GAME_EXECUTABLE
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True, help="the built game, with images/ and audio/ beside it")
    args, rest = parser.parse_known_args()
    GAME_EXECUTABLE = args.game
    signal.signal(signal.SIGTERM, _terminate)
    unittest.main(module="__main__", argv=[sys.argv[0]] + rest, verbosity=2)
