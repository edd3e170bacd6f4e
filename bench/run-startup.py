#!/usr/bin/env python3
"""Start-up time, resident memory and idle cost of the real game, on an Xvfb display of its own.

Usage: run-startup.py [GAME_FOLDER]   (the build folder holding talvor4 and its images/, default build)

  * start-up: the game is copied with its images but without its audio folder, so no
    start-up sound holds it up; timed from exec to the map of the main window
    ("Talvor4", 764 x 693), median of 5 runs, with the CPU time of all the game's threads
    until then (on a busy machine the time to the map grows with the others' load, the CPU
    time hardly);
  * memory: VmRSS after 5 s idle;
  * the same start-up and memory on a screen of two device pixels to a pixel (Xft.dpi 192,
    2560 x 2048): the window at 1528 x 1386, drawn from the @2x pictures;
  * idle: CPU time and wake-ups (context switches of every thread) over the next 10 s,
    with the tornado off and the pointer away from the window;
  * the same idle figures once more for the full layout with its sounds, SDL playing into
    its "dummy" driver as a machine with a sound card would: once after the start-up sound,
    once after a sweep of the pointer across the columns ("bottle.wav" at each column),
    each time once the player's quiet period (3 s) is over and its device closed.
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests"))
from xserver import XServer  # noqa: E402  (the tests' shared X server)

WINDOW_NAME = b"Talvor4"
WINDOW_SIZE = (764, 693)
STARTUP_RUNS = 5
SETTLE_SECONDS = 5.0
# The sweep's last cue drains, then the player's quiet period (3 s) runs out and
# the device closes: on a busy machine that takes more than the 5 s above.
AFTER_SWEEP_SECONDS = 9.0
SWEEP_STEP_SECONDS = 0.05
IDLE_SECONDS = 10.0
MAP_TIMEOUT_SECONDS = 60.0
SCREEN = "1280x1024x24"
DOUBLE_SCREEN = "2560x2048x24"
DOUBLE_DPI = 192

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")

# Who runs each thread, by the name the thread gives itself.
THREAD_OWNERS = {
    "talvor4": "the game's own thread (events, timers, drawing)",
    "QXcbEventQueue": "Qt: reads the X connection",
    "QDBusConnection": "Qt: D-Bus, for the accessibility bridge",
    "Thread (pooled)": "Qt: helpers for drawing large pictures, end after 30 s unused",
    "QFileInfoGather": "Qt: file information for a file dialog (both are built at start)",
    "SDLAudioP2": "SDL: audio device thread",
}

# Just enough of Xlib to wait for a window to be mapped.
MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


# A window may be gone by the time it is looked at (the splash closes as the main
# window maps): Xlib's default handler would end the script on the error.
X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
IGNORE_X_ERRORS = X_ERROR_HANDLER(lambda display, error: 0)


def load_xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    xlib.XPending.argtypes = [ctypes.c_void_p]
    xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XSetErrorHandler.argtypes = [X_ERROR_HANDLER]
    xlib.XSetErrorHandler(IGNORE_X_ERRORS)
    xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_void_p)]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xlib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + [
        ctypes.POINTER(ctypes.c_int)
    ] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    xlib.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + [ctypes.c_int] * 2 + [
        ctypes.c_uint
    ] * 2 + [ctypes.c_int] * 2
    return xlib


class Display:
    """A private Xvfb server and a connection that hears of every top-level window mapped."""

    def __init__(self, xlib, screen=SCREEN, xft_dpi=None, ratio=1):
        self.xlib = xlib
        self.window_size = (WINDOW_SIZE[0] * ratio, WINDOW_SIZE[1] * ratio)
        self.server = XServer(screen)
        self.connection = xlib.XOpenDisplay(self.server.display.encode())
        if not self.connection:
            self.server.stop()
            sys.exit(f"run-startup: could not connect to Xvfb {self.server.display}")
        self.name = self.server.display
        if xft_dpi:
            subprocess.run(["xrdb", "-merge"], input=f"Xft.dpi: {xft_dpi}\n".encode(), check=True,
                           env=self.server.env())
        self.root = xlib.XDefaultRootWindow(self.connection)
        xlib.XSelectInput(self.connection, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        # The pointer rests in the corner, away from the window, so the game sees no moves.
        xlib.XWarpPointer(self.connection, 0, self.root, 0, 0, 0, 0, 0, 0)
        xlib.XFlush(self.connection)

    def close(self):
        self.xlib.XCloseDisplay(self.connection)
        self.server.stop()

    def sweep_columns(self):
        """Moves the pointer over the seven columns of the board, then back to the corner."""
        board_left, pitch, y = 134, 70, 234  # window pixels: the board's corner, its grid
        for column in range(1, 8):
            x = board_left + pitch * column - pitch // 2
            self.xlib.XWarpPointer(self.connection, 0, self.main_window, 0, 0, 0, 0, x, y)
            self.xlib.XFlush(self.connection)
            time.sleep(SWEEP_STEP_SECONDS)
        self.xlib.XWarpPointer(self.connection, 0, self.root, 0, 0, 0, 0, 0, 0)
        self.xlib.XFlush(self.connection)

    def drain(self):
        event = XEvent()
        while self.xlib.XPending(self.connection):
            self.xlib.XNextEvent(self.connection, ctypes.byref(event))

    def is_main_window(self, window):
        name = ctypes.c_void_p()
        if not self.xlib.XFetchName(self.connection, window, ctypes.byref(name)) or not name.value:
            return False
        title = ctypes.string_at(name.value)
        self.xlib.XFree(name)
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        if not self.xlib.XGetGeometry(self.connection, window, ctypes.byref(root), ctypes.byref(x),
                                      ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                                      ctypes.byref(border), ctypes.byref(depth)):
            return False
        return title == WINDOW_NAME and (width.value, height.value) == self.window_size

    def wait_for_main_window(self, game):
        """Seconds on the monotonic clock at which the main window was mapped."""
        event = XEvent()
        fd = self.xlib.XConnectionNumber(self.connection)
        deadline = time.monotonic() + MAP_TIMEOUT_SECONDS
        while time.monotonic() < deadline:
            while self.xlib.XPending(self.connection):
                self.xlib.XNextEvent(self.connection, ctypes.byref(event))
                if event.type == MAP_NOTIFY and self.is_main_window(event.xmap.window):
                    self.main_window = event.xmap.window
                    return time.monotonic()
            if game.poll() is not None:
                sys.exit(f"run-startup: the game ended (status {game.returncode}) before showing its window")
            select.select([fd], [], [], 0.05)
        sys.exit("run-startup: the main window did not appear")


def start_game(folder, display, extra_env=None):
    env = dict(os.environ, DISPLAY=display.name)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(extra_env or {})
    display.drain()
    started = time.monotonic()
    game = subprocess.Popen([str(folder / "talvor4")], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return game, started


def stop_game(game):
    if game.poll() is None:
        game.send_signal(signal.SIGTERM)
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()


def read_status(path):
    fields = {}
    with open(path) as status:
        for line in status:
            key, _, value = line.partition(":")
            fields[key] = value.split()
    return fields


def cpu_ticks(stat_path):
    # utime and stime, fields 14 and 15; the name in parentheses may hold spaces.
    with open(stat_path) as stat:
        after_name = stat.read().rsplit(")", 1)[1].split()
    return int(after_name[11]) + int(after_name[12])


def thread_snapshot(pid):
    """Per thread: name, wake-ups (context switches) and time on the CPU in ns."""
    threads = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            status = read_status(task / "status")
            wakeups = int(status["voluntary_ctxt_switches"][0]) + int(status["nonvoluntary_ctxt_switches"][0])
            run_ns = int((task / "schedstat").read_text().split()[0])
            threads[task.name] = ((task / "comm").read_text().strip(), wakeups, run_ns)
        except (FileNotFoundError, ProcessLookupError):
            continue  # the thread ended while being read
    return threads


def measure_idle(game, started, display, label):
    mapped = display.wait_for_main_window(game)
    time.sleep(SETTLE_SECONDS)
    measure_idle_now(game, label, f"  start-up (this run)   {(mapped - started) * 1000:8.1f} ms")


def measure_idle_now(game, label, first_line=None, settled=SETTLE_SECONDS):
    status = read_status(f"/proc/{game.pid}/status")
    rss_kib, peak_kib = int(status["VmRSS"][0]), int(status["VmHWM"][0])
    ticks_before = cpu_ticks(f"/proc/{game.pid}/stat")
    before = thread_snapshot(game.pid)
    time.sleep(IDLE_SECONDS)
    ticks_after = cpu_ticks(f"/proc/{game.pid}/stat")
    after = thread_snapshot(game.pid)

    print(f"{label}")
    if first_line:
        print(first_line)
    print(f"  resident memory       {rss_kib / 1024:8.1f} MiB after {settled:.0f} s idle"
          f" (peak {peak_kib / 1024:.1f} MiB)")
    cpu_ms = (ticks_after - ticks_before) * 1000 / CLOCK_TICKS
    run_ms = 0.0
    total_wakeups = 0
    own_wakeups = 0
    lines = []
    for tid in sorted(set(before) | set(after), key=int):
        name, wakeups_before, run_before = before.get(tid, (after.get(tid, ("?",))[0], 0, 0))
        if tid not in after:
            lines.append(f"    {name:<16} (thread {tid}) ended during the interval")
            continue
        _, wakeups_after, run_after = after[tid]
        wakeups = wakeups_after - wakeups_before
        thread_ms = (run_after - run_before) / 1e6
        total_wakeups += wakeups
        if tid == str(game.pid):
            own_wakeups = wakeups
        run_ms += thread_ms
        born = "" if tid in before else "  (started during the interval)"
        owner = THREAD_OWNERS.get(name, "")
        lines.append(f"    {name:<16} {wakeups:6d} wake-ups {thread_ms:8.2f} ms CPU  {owner}{born}")
    print(f"  CPU in {IDLE_SECONDS:.0f} s idle        {cpu_ms:8.1f} ms (utime+stime, {1000 / CLOCK_TICKS:.0f} ms steps);"
          f" {run_ms:.2f} ms on the scheduler's clock")
    print(f"  wake-ups in {IDLE_SECONDS:.0f} s idle   {own_wakeups:8d} of the game's own thread,"
          f" {total_wakeups} of all threads:")
    print("\n".join(lines))


def cpu_ms(pid):
    """Time on the CPU of all the process's threads so far, on the scheduler's clock."""
    return sum(run_ns for _, _, run_ns in thread_snapshot(pid).values()) / 1e6


def time_startups(folder, display):
    """Milliseconds from exec to the main window mapped, and on the CPU until then."""
    samples, cpu = [], []
    for run in range(STARTUP_RUNS):
        game, started = start_game(folder, display)
        try:
            samples.append((display.wait_for_main_window(game) - started) * 1000)
            cpu.append(cpu_ms(game.pid))
        finally:
            stop_game(game)
    runs = ", ".join(f"{sample:.1f}" for sample in samples)
    print(f"  exec to main window mapped: median {statistics.median(samples):.1f} ms (runs: {runs} ms)")
    runs = ", ".join(f"{sample:.1f}" for sample in cpu)
    print(f"  CPU until mapped:           median {statistics.median(cpu):.1f} ms (runs: {runs} ms)")


def resident_memory(folder, display):
    game, _ = start_game(folder, display)
    try:
        display.wait_for_main_window(game)
        time.sleep(SETTLE_SECONDS)
        status = read_status(f"/proc/{game.pid}/status")
    finally:
        stop_game(game)
    print(f"  resident memory       {int(status['VmRSS'][0]) / 1024:8.1f} MiB after {SETTLE_SECONDS:.0f} s idle"
          f" (peak {int(status['VmHWM'][0]) / 1024:.1f} MiB)")


def main():
    game_folder = Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    if not (game_folder / "talvor4").is_file() or not (game_folder / "images").is_dir():
        sys.exit(f"run-startup: no talvor4 with its images in {game_folder}")

    xlib = load_xlib()
    with tempfile.TemporaryDirectory(prefix="talvor4-startup-") as temp:
        silent = Path(temp) / "game"
        silent.mkdir()
        shutil.copy2(game_folder / "talvor4", silent / "talvor4")
        shutil.copytree(game_folder / "images", silent / "images")
        # A runtime folder of the game's own, removed with the rest, rather than
        # the one Qt would otherwise make in /tmp and leave there.
        runtime = Path(temp) / "runtime"
        runtime.mkdir(mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = str(runtime)

        display = Display(xlib)
        try:
            print(f"Start-up of the real game on Xvfb {display.name} ({SCREEN}), no audio folder")
            time_startups(silent, display)
            print()

            game, started = start_game(silent, display)
            try:
                measure_idle(game, started, display, "Idle, no audio folder (the start-up sound skipped)")
            finally:
                stop_game(game)
            print()

            if (game_folder / "audio").is_dir():
                game, started = start_game(game_folder, display, {"SDL_AUDIODRIVER": "dummy"})
                try:
                    measure_idle(game, started, display,
                                 "Idle with the sounds, SDL on its dummy driver (start-up includes the start-up sound)")
                    display.sweep_columns()
                    time.sleep(AFTER_SWEEP_SECONDS)
                    print()
                    measure_idle_now(game, f"Idle after a sweep across the columns (\"bottle.wav\" at each),"
                                           f" {AFTER_SWEEP_SECONDS:.0f} s later", settled=AFTER_SWEEP_SECONDS)
                finally:
                    stop_game(game)
                print()
        finally:
            display.close()

        display = Display(xlib, DOUBLE_SCREEN, DOUBLE_DPI, ratio=2)
        try:
            print(f"Start-up at two device pixels to a pixel on Xvfb {display.name} ({DOUBLE_SCREEN},"
                  f" Xft.dpi {DOUBLE_DPI}), no audio folder")
            time_startups(silent, display)
            resident_memory(silent, display)
        finally:
            display.close()


if __name__ == "__main__":
    main()
