"""Network play through the real windows: games side by side on one X server,
hosting and joining through their dialogs, and the peer of netpeer.py in
place of one of them.

Each game is a Player; GameTestCase's readers and input work on the player
chosen by use(). Windows and boxes are told apart by the process that owns
them (_NET_WM_PID): both games centre their boxes on the screen.
"""

import re
from dataclasses import dataclass
from pathlib import Path

import harness
import netpeer
from harness import MAIN_SIZE, MAIN_TITLE, MENU_OPPONENT, _is_ink, wait_for

HOST_TITLE = "Héberger une partie en réseau"
JOIN_TITLE = "Rejoindre une partie en réseau"
LOST = "La connexion avec l'adversaire est perdue."

# In the "Adversaire" submenu, Down presses from "Deux joueurs" (separators
# are skipped): after the seats, the levels, "Suggérer un coup" and
# "Afficher la valeur des coups".
OPPONENT_HOST = 9
OPPONENT_JOIN = 10

# The code a host draws, as its box shows it.
CODE = re.compile(r"\d{4}")
# What the selection holds before the host box selects its code.
SELECTION_MARKER = "-"
# TCP states in /proc/net/tcp*.
TCP_LISTEN = "0A"
# The context menu: its items' captions start MENU_TEXT_LEFT pixels in, their
# check boxes between MENU_BOX_LEFT and them; the four magnets follow
# "Annuler le coup", "Adversaire", "Aide", "Statistiques…" and "Mode de jeu".
MENU_TEXT_LEFT = 28
MENU_BOX_LEFT = 4
MENU_SEPARATOR_HEIGHT = 2
MENU_ITEMS = 13
MENU_MAGNETS = 5
MENU_UNDO_ITEM = 0
MENU_RESTART_ITEM = MENU_MAGNETS + len(harness.SIDES)
# Where the joiner's box goes to be read, out of the way of the host's in the middle.
SECOND_BOX_CORNER = (MAIN_SIZE[0] + 100, MAIN_SIZE[1] + 250)
# A box's lines: runs of rows with ink, apart by at least this many rows.
LINE_GAP = 3
LINE_INSET = 4  # rows into a line from its first or last row of ink


def _is_text(rgb):
    """A pixel of dark text, or of the highlight behind selected text."""
    r, g, b = rgb
    return _is_ink(rgb) or (b > 150 and r < 100 and 100 < g < 180)


@dataclass
class Player:
    name: str
    process: object
    origin: tuple
    layout: Path

    @property
    def pid(self):
        return self.process.pid


def listening(port):
    """Whether some socket of this machine listens on the TCP port."""
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        for line in Path(table).read_text().splitlines()[1:]:
            fields = line.split()
            if int(fields[1].rsplit(":", 1)[1], 16) == port and fields[3] == TCP_LISTEN:
                return True
    return False


class NetworkTestCase(harness.GameTestCase):
    """Room for two windows side by side at the top, and for a box below them."""

    screen_size = (2 * MAIN_SIZE[0] + 20, 1500)

    def start_player(self, name, left, **extra_env):
        """Starts a game of its own folder and moves its window to `left`, at the top."""
        known = {w.id for w in self.viewable(MAIN_TITLE, MAIN_SIZE)}
        self.launch(folder=name.encode(), **extra_env)
        main = wait_for(lambda: next((w for w in self.viewable(MAIN_TITLE, MAIN_SIZE) if w.id not in known), None),
                        f"{name}'s main window")
        self.x("xdotool", "windowmove", main.id, str(left), "0")
        wait_for(lambda: any(w.id == main.id and (w.x, w.y) == (left, 0) for w in self.viewable()),
                 f"{name}'s window to move")
        player = Player(name, self.game, (left, 0), self.layout)
        self.use(player)
        return player

    def start_players(self):
        return self.start_player("host", 0), self.start_player("joiner", self.screen_size[0] - MAIN_SIZE[0])

    def use(self, player):
        """Points GameTestCase's readers and input at the player's window."""
        self.game, self.origin, self.layout = player.process, player.origin, player.layout

    # Windows of a player

    def owner(self, window):
        found = re.search(r"= (\d+)", self.x("xprop", "-id", window.id, "_NET_WM_PID", check=False))
        return int(found.group(1)) if found else None

    def title(self, window):
        """The window's UTF-8 title, which xwininfo may not show as it is."""
        return self.x("xdotool", "getwindowname", window.id, check=False).rstrip("\n")

    def windows_of(self, player):
        return [w for w in self.viewable() if self.owner(w) == player.pid]

    def wait_dialog(self, player, title):
        """A dialog of the player's by its title, which the system follows with the game's name."""
        return wait_for(lambda: next((w for w in self.windows_of(player) if self.title(w).startswith(title)), None),
                        f"{player.name}'s box titled {title!r}")

    def boxes_of(self, player):
        return [w for w in self.boxes() if self.owner(w) == player.pid]

    def wait_box_of(self, player, what=None, timeout=harness.TIMEOUT):
        return wait_for(lambda: next(iter(self.boxes_of(player)), None), what or f"a box of {player.name}'s",
                        timeout)

    def box_text(self, box):
        """The whole message of a box: selected from its first line by a triple
        click to the end of its last by a shift click, and read back from the
        primary selection. Its last line of text is its button's caption."""
        lines = self.text_lines(box)
        self.assertGreater(len(lines), 1, "no text above the box's button")
        first, last = lines[0], lines[-2]
        self.hold_selection()
        # Lines close together make one run of rows: its first and last rows are in its first and last lines.
        self.x("xdotool", "mousemove", str(box.x + first[2] + 2), str(box.y + first[0] + LINE_INSET),
               "click", "--repeat", "3", "--delay", "80", "1",
               "mousemove", str(box.x + last[3] + 2), str(box.y + last[1] - LINE_INSET),
               "keydown", "shift", "click", "1", "keyup", "shift")
        return self.selected("the box's text").rstrip("\n")

    def host_box_status(self, box):
        """The host box's status, the line above its button, or "" when none is.
        The box is where it is now: it grows once it shows the addresses."""
        box = wait_for(lambda: next((w for w in self.viewable() if w.id == box.id), None), "the host box")
        lines = self.text_lines(box)
        if len(lines) < 2:
            return ""
        top, bottom, left, _ = lines[-2]
        self.hold_selection()
        self.x("xdotool", "mousemove", str(box.x + left + 2), str(box.y + (top + bottom) // 2),
               "click", "--repeat", "3", "--delay", "80", "1")
        return self.selected("the host box's status").rstrip("\n")

    def selected(self, what):
        """The selection once it is no longer the marker."""
        return wait_for(lambda: (lambda seen: seen != SELECTION_MARKER and seen)(self.selection()),
                        f"{what} in the selection")

    def text_lines(self, window):
        """(first row, last row, leftmost, rightmost) of each line of text in the
        window, dark or selected, right of where a box's icon is."""
        shot = self.screenshot().crop(window.x, window.y, window.width, window.height)
        lines = []
        for y in range(shot.height):
            inked = [x for x in range(harness.ICON_STRIP, shot.width) if _is_text(shot.pixel(x, y))]
            if not inked:
                continue
            if lines and y - lines[-1][1] <= LINE_GAP:
                top, _, left, right = lines[-1]
                lines[-1] = (top, y, min(left, inked[0]), max(right, inked[-1]))
            else:
                lines.append((y, y, inked[0], inked[-1]))
        return lines

    def selection(self):
        return self.x("xclip", "-o", "-selection", "primary", check=False)

    def announcements(self, host, joiner, boxes):
        """The texts of the host's and the joiner's boxes, `boxes`, each closed
        once read; the joiner's is moved apart from the host's first."""
        self.x("xdotool", "windowmove", boxes[1].id, *map(str, SECOND_BOX_CORNER))
        texts = []
        for player in (host, joiner):
            box = self.wait_box_of(player)
            texts.append(self.box_text(box))
            self.close_box_of(box)
        return texts

    def close_box_of(self, box):
        """Closes a box by its default button, once it has the keyboard."""
        self.x("xdotool", "windowfocus", "--sync", box.id)
        self.keys("Return")
        self.wait_gone(box, "the box to close")

    def hold_selection(self):
        """Takes the primary selection with a marker, so that a text selected
        later is told from anything selected before. xclip serves it until
        another program takes it, then ends."""
        marker = self.tmp / "marker"
        marker.write_text(SELECTION_MARKER)
        with open(marker, "rb") as source:
            self.spawn(["xclip", "-quiet", "-selection", "primary", "-i"], stdin=source)
        self.wait_equal(self.selection, SELECTION_MARKER, "the marker in the selection")

    # Hosting and joining through the dialogs

    def open_opponent_item(self, player, position):
        self.use(player)
        self.move_to(*self.cell_point(4, 1))
        self.menu(MENU_OPPONENT, "Right", position, "Return")

    def host(self, player, port=None):
        """Hosts from the menu on a free port; returns (box, port, code)."""
        self.open_opponent_item(player, OPPONENT_HOST)
        box = self.wait_dialog(player, HOST_TITLE)
        port = port or netpeer.free_port()
        # The port's spin box has the keyboard first; the box listens on 4747 at once.
        self.keys("End", *["BackSpace"] * 6)
        self.x("xdotool", "type", "--delay", "20", str(port))
        self.hold_selection()
        self.keys("Return")
        wait_for(lambda: listening(port), f"{player.name} to listen on port {port}")
        code = wait_for(lambda: CODE.fullmatch(self.selection()) and self.selection(), "the code in the selection")
        return box, port, code

    def join(self, player, address, code, title=JOIN_TITLE):
        """Fills the join dialog, titled `title` in the player's language, and
        presses Enter; returns the dialog."""
        self.open_opponent_item(player, OPPONENT_JOIN)
        dialog = self.wait_dialog(player, title)
        self.x("xdotool", "type", "--delay", "20", address)
        self.keys("Tab")
        self.x("xdotool", "type", "--delay", "20", code)
        self.keys("Return")
        return dialog

    def welcome(self, listener, dialog, code, settings):
        """Plays the host to the joiner that `dialog` sent to `listener`: takes
        its greeting with `code`, answers with `settings`, and waits for the
        dialog to close. Returns the peer, kept alive."""
        peer = listener.accept()
        self.addCleanup(peer.close)
        peer.expect(rf"HELLO TALVOR4 {netpeer.VERSION} {code}")
        peer.keep_alive()
        peer.send(f"WELCOME {netpeer.VERSION}", f"SETTINGS {settings}")
        self.wait_gone(dialog, "the join dialog to close")
        return peer

    def connect(self, host, joiner):
        """The joiner joins the host over 127.0.0.1; both boxes close."""
        box, port, code = self.host(host)
        dialog = self.join(joiner, f"{netpeer.LOOPBACK}:{port}", code)
        self.wait_gone(box, "the host's box to close as the joiner comes")
        self.wait_gone(dialog, "the join dialog to close")

    def peer_joins(self, host):
        """The test's peer joins the host with the right code, as a joiner does;
        returns the peer and the SETTINGS line's fields."""
        box, port, code = self.host(host)
        peer = netpeer.Peer.connect(port)
        self.addCleanup(peer.close)
        peer.send(f"HELLO TALVOR4 {netpeer.VERSION} {code}")
        peer.expect(rf"WELCOME {netpeer.VERSION}")
        settings = peer.expect(r"SETTINGS (\w+) (gagner|perdre) ([01]) ([01]) ([01]) (rouge|jaune)", "SETTINGS")
        self.wait_gone(box, "the host's box to close as the peer comes")
        return peer, settings

    def magnet(self, player):
        """The one magnet the player's window shows."""
        self.use(player)
        return wait_for(lambda: (lambda shown: len(shown) == 1 and shown[0])(self.shown_magnets(self.screenshot())),
                        f"one magnet on {player.name}'s window")

    # The context menu's marks

    def magnet_items(self, player):
        """The magnet item the player's context menu shows checked, and whether
        the magnet items are greyed. Of the four check boxes, the checked one
        is the one unlike the other three. Greyed captions are as pale as
        "Annuler le coup", always greyed in network play, rather than as dark
        as "Recommencer"."""
        self.use(player)
        self.move_to(*self.cell_point(4, 1))
        before = {w.id for w in self.viewable()}
        self.click_at_screen(*self.pointer(), button=3)
        popup = self.wait_window_not_in(before, f"{player.name}'s context menu")
        shot = self.screenshot().crop(popup.x, popup.y, popup.width, popup.height)
        self.keys("Escape")
        self.wait_gone(popup, "the menu to close")
        background = shot.pixel(shot.width - 3, shot.height // 2)

        def runs(left, right):
            """(top, bottom) of each run of rows with pixels off the background
            between left and right, the frame and separators left out."""
            found = []
            for y in range(shot.height):
                if any(shot.pixel(x, y) != background for x in range(left, right)):
                    if found and y == found[-1][1] + 1:
                        found[-1] = (found[-1][0], y)
                    else:
                        found.append((y, y))
            return [run for run in found if run[1] - run[0] > MENU_SEPARATOR_HEIGHT]

        boxes = runs(MENU_BOX_LEFT, MENU_TEXT_LEFT - 2)
        self.assertEqual(len(boxes), len(harness.SIDES), f"the magnets' check boxes: {boxes}")
        height = min(bottom - top for top, bottom in boxes) + 1
        looks = [shot.crop(MENU_BOX_LEFT, top, MENU_TEXT_LEFT - 2 - MENU_BOX_LEFT, height).rgb for top, _ in boxes]
        odd = [i for i, look in enumerate(looks) if looks.count(look) == 1]
        self.assertEqual(len(odd), 1, "not one check box unlike the others")

        items = runs(MENU_TEXT_LEFT, MENU_TEXT_LEFT + 40)
        self.assertEqual(len(items), MENU_ITEMS, f"the menu's items: {items}")

        def darkest(item):
            top, bottom = items[item]
            return min(sum(shot.pixel(x, y)) for x in range(MENU_TEXT_LEFT, shot.width // 2)
                       for y in range(top, bottom + 1))
        magnets = min(darkest(MENU_MAGNETS + i) for i in range(len(harness.SIDES)))
        greyed = abs(magnets - darkest(MENU_UNDO_ITEM)) < abs(magnets - darkest(MENU_RESTART_ITEM))
        return harness.SIDES[odd[0]], greyed

    # Both boards at one moment

    def boards(self, *players):
        shot = self.screenshot()
        boards = []
        for player in players:
            self.use(player)
            boards.append(self.board_pawns(shot))
        return boards

    # What a lost connection leaves

    def assert_lost(self, player, reason, board, timeout=harness.TIMEOUT):
        """The player's game reports the lost connection and why within
        `timeout`, keeps the board on screen behind the box and after it, and
        plays on as two players."""
        box = self.wait_box_of(player, f"{player.name}'s box for: {reason}", timeout)
        self.assertIsNone(player.process.poll(), "the game ended")
        self.assertEqual(self.box_text(box), f"{LOST}\n{reason}")
        self.use(player)
        self.assertEqual(self.board_pawns(), board, "the board behind the box")
        self.close_box_of(box)
        self.wait_board(board, "the board kept after the box")
        self.assert_two_players(player, board)

    def assert_two_players(self, player, board):
        """Two clicks play two pawns of the two colours: the game is back to
        "Deux joueurs", its window responsive."""
        self.use(player)
        played = dict(board)
        for col in (6, 7):
            free = [row for row in range(1, harness.ROWS + 1) if (col, row) not in played]
            self.drop(col)
            played[(col, max(free))] = None
            wait_for(lambda: len(self.board_pawns()) == len(played), f"a pawn in column {col}")
        added = [kind for cell, kind in self.board_pawns().items() if cell not in board]
        self.assertEqual(sorted(added), ["red", "yellow"], "two clicks, two players")
