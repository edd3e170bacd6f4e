#!/usr/bin/env python3
"""A private Xvfb server for the tests and the benchmarks.

Xvfb picks a free display number itself (-displayfd), so two servers never race
for one, and is stopped with SIGTERM, so it removes its socket in /tmp/.X11-unix
on the way out; a server that ignores SIGTERM is killed and its files removed
here. If the process that started it dies first, the kernel sends it SIGTERM.

As a module: `with XServer() as server: subprocess.run(..., env=server.env())`.
As a command: `xserver.py [--screen WxHxD] -- command [args]` runs the command
with DISPLAY set to a server of its own, and no session bus, and returns its
exit status.
"""

import argparse
import ctypes
import os
import select
import signal
import subprocess
import sys
import time
from pathlib import Path

DEFAULT_SCREEN = "1280x1024x24"
START_TIMEOUT = 20.0  # seconds
STOP_TIMEOUT = 10.0
PR_SET_PDEATHSIG = 1
# An address libdbus accepts and never connects to.
DEAD_SESSION_BUS = "disabled:"


def _terminate_with_parent():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class XServer:
    """Xvfb on a display number of its choosing, reachable through env()."""

    def __init__(self, screen=DEFAULT_SCREEN, log=None):
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=log if log is not None else subprocess.DEVNULL, preexec_fn=_terminate_with_parent)
        finally:
            os.close(write_end)
        try:
            self.number = self._read_display_number(read_end)
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.display = f":{self.number}"

    def _read_display_number(self, pipe):
        """The number Xvfb writes once it accepts connections."""
        deadline = time.monotonic() + START_TIMEOUT
        text = b""
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([pipe], [], [], remaining)[0]:
                raise RuntimeError(f"Xvfb gave no display number within {START_TIMEOUT:.0f} s")
            chunk = os.read(pipe, 16)
            if not chunk:
                raise RuntimeError(f"Xvfb ended before it gave a display number (status {self.process.wait()})")
            text += chunk
        return int(text)

    def env(self, **extra):
        """The environment of a client of this server alone: no toolkit or sound
        settings inherited from the caller, no other display's authority, and no
        session bus. Without an address libdbus would start a bus of its own
        through X (with dbus-x11 installed), writing into the home folder; with
        the caller's it would reach the caller's desktop."""
        env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "SDL_", "WAYLAND"))}
        env["DISPLAY"] = self.display
        env["DBUS_SESSION_BUS_ADDRESS"] = DEAD_SESSION_BUS
        env.pop("XAUTHORITY", None)
        env.update(extra)
        return env

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(STOP_TIMEOUT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                self._remove_files()
        self.process.wait()

    def _remove_files(self):
        """What a killed server may leave: its socket, and a lock file if it made one."""
        number = getattr(self, "number", None)
        if number is not None:
            Path(f"/tmp/.X11-unix/X{number}").unlink(missing_ok=True)
            Path(f"/tmp/.X{number}-lock").unlink(missing_ok=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()


def main():
    parser = argparse.ArgumentParser(description="Runs a command on an Xvfb server of its own.")
    parser.add_argument("--screen", default=DEFAULT_SCREEN, help="WIDTHxHEIGHTxDEPTH (default %(default)s)")
    parser.add_argument("command", nargs=argparse.REMAINDER, help="-- command [args]")
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command to run")

    with XServer(args.screen) as server:
        client = subprocess.Popen(command, env=dict(os.environ, DISPLAY=server.display,
                                                     DBUS_SESSION_BUS_ADDRESS=DEAD_SESSION_BUS))
        # A runner that stops us stops the command first, then the server.
        signal.signal(signal.SIGTERM, lambda *_: client.terminate())
        signal.signal(signal.SIGINT, lambda *_: client.terminate())
        return client.wait()


if __name__ == "__main__":
    status = main()
    sys.exit(status if status >= 0 else 128 - status)
