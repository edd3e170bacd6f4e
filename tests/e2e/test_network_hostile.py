#!/usr/bin/env python3
"""The test's peer speaks the protocol badly to a real game, as a joiner to a
hosting game and as a host to a joining one. Each time the game lives on: it
says what happened in a box, in French, keeps the board on screen, and plays
on as two players; a hosting game hosts again."""

import socket

import harness
import netpeer
import netplay
from harness import ROWS, wait_for

PROTOCOL = "L'adversaire a envoyé un message que le jeu ne comprend pas."
OUT_OF_TURN = "L'adversaire a joué alors que ce n'était pas son tour."
ILLEGAL = "L'adversaire a joué un coup impossible."
FLOOD = "L'adversaire envoie trop de messages."
TIMED_OUT = "L'adversaire n'a pas répondu à temps."
DESYNC = "Les deux plateaux ne sont plus identiques."
WRONG_CODE = "Le code est faux."
TOO_MANY_CODES = "Trois codes faux ont été donnés : la partie n'est plus proposée."
CLOSED = "L'adversaire a fermé la connexion."
BAD_ADDRESS = "Cette adresse n'est pas valable ou reste introuvable."
NOBODY_THERE = "Personne n'attend de partie à cette adresse."
REFUSALS = {
    "code": WRONG_CODE,
    "version": "L'adversaire joue avec une autre version du jeu.",
    "busy": "L'hôte joue déjà avec un autre adversaire.",
}

SILENCE_TIMEOUT = 20 + harness.TIMEOUT  # the game's 20 s, then the usual bound
OUT_OF_RANGE_PORT = 65536
FLOOD_LINES = 1000  # at once: ten times what a second allows
OVERLONG = netpeer.MAX_LINE_BYTES + 1  # bytes before the LF
WRONG_CODES = 3
# Under the bottom magnet a move names its column, and any row of it.
ANY_ROW = f"[1-{ROWS}]"
# Red (the host) plays column 3, the peer (yellow) column 4.
HOST_COLUMN, PEER_COLUMN = 3, 4
# A column the two fill by turns, and red's move elsewhere once it is full.
FULL_COLUMN, ELSEWHERE = 5, 1


def wrong(code):
    return f"{(int(code) + 1) % 10000:04d}"


class Hosting(netplay.NetworkTestCase):
    """A real host and the peer as its joiner."""

    def setUp(self):
        super().setUp()
        self.host_player = self.start_player("host", 0)

    def opening(self, peer):
        """Red's pawn from a click on the host, yellow's from the peer's MOVE,
        each answered as PLAY; returns the board."""
        self.use(self.host_player)
        self.drop(HOST_COLUMN)
        peer.expect(rf"PLAY {HOST_COLUMN} {ANY_ROW} -", "the host's move")
        peer.send(f"MOVE {PEER_COLUMN} 1")
        peer.expect(rf"PLAY {PEER_COLUMN} {ANY_ROW} -", "the host's answer to the peer's move")
        board = {(HOST_COLUMN, ROWS): "red", (PEER_COLUMN, ROWS): "yellow"}
        self.wait_board(board, "both opening pawns")
        return board

    def bad_case(self, reason, misbehave, timeout=harness.TIMEOUT):
        """Joins, plays an opening, then misbehaves; the host reports `reason`
        within `timeout`."""
        peer, settings = self.peer_joins(self.host_player)
        self.assertEqual(settings.group(6), "rouge", "the host is red in the first game")
        peer.keep_alive()
        board = self.opening(peer)
        misbehave(peer, board)
        self.assert_lost(self.host_player, reason, board, timeout)
        peer.wait_closed()


class HostedGame(Hosting):

    def test_bad_lines_end_the_game_with_the_board_kept(self):
        cases = [
            ("garbage", PROTOCOL, lambda peer, board: peer.send_raw(b"\x00\xff\x1b[2J BONJOUR \xc3\xa9\n")),
            # No end of line ever comes: only the length limit can catch it.
            ("overlong line", PROTOCOL, lambda peer, board: peer.send_raw(b"MOVE " + b"1" * OVERLONG)),
            ("out of turn", OUT_OF_TURN, lambda peer, board: peer.send(f"MOVE {PEER_COLUMN} 1")),
            ("flood", FLOOD, lambda peer, board: peer.send_raw(b"PING\n" * FLOOD_LINES)),
            ("closed without a word", CLOSED, lambda peer, board: peer.sock.shutdown(socket.SHUT_RDWR)),
        ]
        for name, reason, misbehave in cases:
            with self.subTest(name):
                self.bad_case(reason, misbehave)

    def test_a_move_into_a_full_column_is_illegal(self):
        def fill_then_play(peer, board):
            # Red, then yellow, by turns into one column until it is full.
            for _ in range(ROWS // 2):
                self.use(self.host_player)
                self.drop(FULL_COLUMN)
                peer.expect(rf"PLAY {FULL_COLUMN} {ANY_ROW} -", "the host's move")
                peer.send(f"MOVE {FULL_COLUMN} 1")
                peer.expect(rf"PLAY {FULL_COLUMN} {ANY_ROW} -", "the host's answer")
            for row in range(1, ROWS + 1):
                board[(FULL_COLUMN, row)] = "yellow" if row % 2 else "red"
            self.drop(ELSEWHERE)
            peer.expect(rf"PLAY {ELSEWHERE} {ANY_ROW} -", "the host's move elsewhere")
            board[(ELSEWHERE, ROWS)] = "red"
            self.wait_board(board, "the full column")
            peer.send(f"MOVE {FULL_COLUMN} 1")
        self.bad_case(ILLEGAL, fill_then_play)

    def test_wrong_codes_are_refused_and_the_third_stops_hosting(self):
        box, port, code = self.host(self.host_player)
        for attempt in range(1, WRONG_CODES + 1):
            peer = netpeer.Peer.connect(port)
            self.addCleanup(peer.close)
            peer.send(f"HELLO TALVOR4 {netpeer.VERSION} {wrong(code)}")
            peer.expect("REFUSE code", f"the refusal of wrong code {attempt}")
            peer.wait_closed(f"the host to close the connection of wrong code {attempt}")
            if attempt < WRONG_CODES:
                self.wait_equal(lambda: self.host_box_status(box), WRONG_CODE, "the host box's notice")
                self.assertTrue(netplay.listening(port), "the host stopped listening before the third code")
        self.wait_equal(lambda: self.host_box_status(box), TOO_MANY_CODES, "the host box's report")
        self.assertFalse(netplay.listening(port), "the host listens after three wrong codes")
        self.assertIsNone(self.host_player.process.poll())
        self.x("xdotool", "windowfocus", "--sync", box.id)
        self.keys("Escape")
        self.wait_gone(box, "the host box to close")
        self.assert_two_players(self.host_player, {})

    def test_a_second_joiner_is_refused_at_once_while_the_first_plays_on(self):
        box, port, code = self.host(self.host_player)
        first = netpeer.Peer.connect(port)
        self.addCleanup(first.close)
        # One still greeting, and one already playing: each time the newcomer is refused.
        self.assert_busy(port, "while the first greets")
        first.send(f"HELLO TALVOR4 {netpeer.VERSION} {code}")
        first.expect(rf"WELCOME {netpeer.VERSION}")
        first.expect(r"SETTINGS .*", "SETTINGS")
        first.keep_alive()
        self.wait_gone(box, "the host's box to close as the first joiner comes")
        board = self.opening(first)
        self.assert_busy(port, "while the first plays")
        # The first plays on as if nothing had happened.
        self.drop(HOST_COLUMN)
        first.expect(rf"PLAY {HOST_COLUMN} {ANY_ROW} -", "the host's next move")
        board[(HOST_COLUMN, ROWS - 1)] = "red"
        self.wait_board(board, "the host's next move")
        self.assertEqual(self.boxes_of(self.host_player), [])

    def assert_busy(self, port, when):
        try:
            intruder = netpeer.Peer.connect(port)
        except ConnectionRefusedError:
            self.fail(f"the host stopped listening {when}: a second joiner hears that nobody waits there")
        self.addCleanup(intruder.close)
        intruder.expect("REFUSE busy", f"the second joiner's refusal {when}")
        intruder.wait_closed(f"the host to close the second connection {when}")

    def test_a_garbled_greeting_is_dropped_and_hosting_goes_on(self):
        box, port, code = self.host(self.host_player)
        peer = netpeer.Peer.connect(port)
        self.addCleanup(peer.close)
        peer.send_raw(b"GET / HTTP/1.1\r\n\r\n")
        peer.wait_closed()
        self.wait_equal(lambda: self.host_box_status(box), PROTOCOL, "the host box's notice")
        # The right code still joins.
        joiner = netpeer.Peer.connect(port)
        self.addCleanup(joiner.close)
        joiner.send(f"HELLO TALVOR4 {netpeer.VERSION} {code}")
        joiner.expect(rf"WELCOME {netpeer.VERSION}")
        self.wait_gone(box, "the host's box to close as the joiner comes")


class Silence(Hosting):
    """A joiner that says nothing more for 20 s of real time."""

    def test_a_silent_joiner_is_dropped(self):
        self.bad_case(TIMED_OUT, lambda peer, board: peer.fall_silent(), SILENCE_TIMEOUT)


class JoinedGame(netplay.NetworkTestCase):
    """A real joiner and the peer as its host."""

    def setUp(self):
        super().setUp()
        self.joiner = self.start_player("joiner", 0)

    def peer_hosts(self, code="1234", address=netpeer.LOOPBACK):
        listener = netpeer.Listener(address)
        self.addCleanup(listener.close)
        where = f"[{address}]" if ":" in address else address
        dialog = self.join(self.joiner, f"{where}:{listener.port}", code)
        return listener, dialog

    def dismiss(self, dialog):
        self.x("xdotool", "windowfocus", "--sync", dialog.id)
        self.keys("Escape")
        self.wait_gone(dialog, "the join dialog to close")

    def test_failures_to_join_are_reported(self):
        # Addresses that take no host's answer: a port out of range, a port nobody listens on.
        for address, text in ((f"{netpeer.LOOPBACK}:{OUT_OF_RANGE_PORT}", BAD_ADDRESS),
                              (f"{netpeer.LOOPBACK}:{netpeer.free_port()}", NOBODY_THERE)):
            with self.subTest(address):
                dialog = self.join(self.joiner, address, "1234")
                box = self.wait_box_of(self.joiner, f"the joiner's report for {address}")
                self.assertEqual(self.box_text(box), text)
                self.close_box_of(box)
                self.dismiss(dialog)

        # A host's refusals and a garbled welcome, over IPv6; the dialog stays for another try.
        replies = [(f"REFUSE {why}", text) for why, text in REFUSALS.items()] + [("WELCOME ?", PROTOCOL)]
        listener, dialog = self.peer_hosts(address=netpeer.LOOPBACK_V6)
        for number, (reply, text) in enumerate(replies):
            with self.subTest(reply):
                if number:
                    self.x("xdotool", "windowfocus", "--sync", dialog.id)
                    self.keys("Return")
                peer = listener.accept()
                self.addCleanup(peer.close)
                peer.expect(rf"HELLO TALVOR4 {netpeer.VERSION} 1234")
                peer.send(reply)
                box = self.wait_box_of(self.joiner, f"the joiner's report of {reply!r}")
                self.assertEqual(self.box_text(box), text)
                self.close_box_of(box)
                peer.wait_closed()
        self.dismiss(dialog)
        self.assert_two_players(self.joiner, {})

    def test_a_state_that_differs_ends_the_game_with_the_board_kept(self):
        listener, dialog = self.peer_hosts()
        peer = self.welcome(listener, dialog, "1234", "bas gagner 0 0 0 rouge")
        game = netpeer.Board("bas")
        landed = game.play(2, 1)
        honest = game.state_line()
        peer.send(f"PLAY {landed[0]} {landed[1]} -", honest)
        board = {landed: "red"}
        self.use(self.joiner)
        self.wait_board(board, "the host's pawn")
        # The same pawn said to be yellow.
        peer.send("STATE" + honest[len("STATE"):].replace("1", "2", 1))
        self.assert_lost(self.joiner, DESYNC, board)
        peer.wait_closed()


if __name__ == "__main__":
    harness.main()
