#!/usr/bin/env python3
"""Network play over 127.0.0.1: two real games, one hosting and one joining
through their dialogs, play whole games whose boards stay identical move after
move; the host's settings hold on the joiner; and the test's own peer, as the
host, decides a bi pawn and a tornado's strike for a real joiner."""

import harness
import netpeer
import netplay
from harness import MENU_LEFT_MAGNET, MENU_MODES, MODES_TORNADO, ROWS, wait_for

MODES_BI = 2  # Down presses to "Ajouter pion bi aléatoirement" in "Mode de jeu"
OUTCOMES = ("Joueur 1 à gagné", "Joueur 2 à gagné", "Partie nulle")
# Each colour plays its own lines, the first with a landing: red stacks in
# line 1, yellow beside it, so that a four comes within a few moves.
LINES = {"red": (1, 3, 5, 7, 2, 4, 6), "yellow": (2, 4, 6, 1, 3, 5, 7)}
MOVES_TO_AN_END = 60  # 42 cells, and room for the tornado's drops
SECOND_GAME_MOVES = 2
STRIKE_POINTER = (4, 3)
STRIKE_TIMEOUT = 22 + harness.TIMEOUT  # 22 ticks of a second, then the usual bound


def next_due(added, clicked):
    """The colour due once `added`, {cell: kind}, came onto the board after a
    click for `clicked`. A red pawn hands the turn to yellow; a yellow or bi
    pawn hands it to red. Two pawns mean the click's, then a forced drop of the
    tornado's, whose pawn is then the one not of the click's colour."""
    kinds = list(added.values())
    last = kinds[0] if len(kinds) == 1 else next((k for k in kinds if k != clicked), clicked)
    return "yellow" if last == "red" else "red"


def game_over(board):
    """Whether the board ends the game: four of a colour in a line, one of them
    possibly a bi pawn, or no free cell left."""
    if len(board) == harness.COLUMNS * ROWS:
        return True
    for col, row in board:
        for step in ((1, 0), (0, 1), (1, 1), (1, -1)):
            kinds = [board.get((col + i * step[0], row + i * step[1])) for i in range(4)]
            colours = set(kinds) - {"bi"}
            if None not in kinds and len(colours) == 1 and kinds.count("bi") <= 1:
                return True
    return False


class TwoGames(netplay.NetworkTestCase):

    def pointer_cell(self, board, magnet, colour):
        """The pointer cell of the colour's first line that takes a pawn, and where it lands."""
        model = netpeer.Board(magnet)
        model.cells = dict(board)
        vertical = magnet in ("haut", "bas")
        for line in LINES[colour]:
            cell = (line, 1) if vertical else (1, line)
            if line <= (harness.COLUMNS if vertical else ROWS) and model.landing(*cell):
                return cell, model.landing(*cell)
        self.fail(f"no line takes a pawn along {magnet}: {board}")

    def settled(self, players, board, landing):
        """Both boards once they agree and differ from `board`: at once when the
        pawn is where it was to land, else after two looks alike (the tornado
        may have dropped a pawn of its own)."""
        previous = None

        def agreed():
            nonlocal previous
            boards = self.boards(*players)
            now = boards[0] if boards[0] == boards[1] and boards[0] != board else None
            if now and set(now) - set(board) == {landing}:
                return (now,)
            found, previous = now and now == previous, now
            return found and (now,)
        return wait_for(agreed, "both boards to agree on the move")[0]

    def play(self, seats, board, due, moves):
        """Plays up to `moves` moves, each by a click on the window of the
        colour due, {colour: player}; after each, both boards are identical.
        Returns the board, and both players' boxes if the game ended."""
        players = list(seats.values())
        for _ in range(moves):
            player = seats[due]
            cell, landing = self.pointer_cell(board, self.magnet(players[0]), due)
            self.use(player)
            self.drop(*cell)
            # A magnet drawn by the tornado may leave no landing: a drawn game, announced at once.
            ended = wait_for(lambda: all(self.boxes_of(p) for p in players) or self.both_moved(players, board),
                             f"{player.name}'s move on both boards, or the end")
            if ended is not True:
                now = self.settled(players, board, landing)
                due = next_due({c: k for c, k in now.items() if c not in board}, due)
                board = now
            if ended is True or game_over(board):
                return board, [self.wait_box_of(p, f"{p.name}'s announcement") for p in players]
        return board, None

    def both_moved(self, players, board):
        boards = self.boards(*players)
        return boards[0] != board and boards[1] != board and "moved"

    def test_two_games_over_loopback_with_bi_pawns_and_the_tornado(self):
        host, joiner = self.start_players()
        self.use(host)
        self.move_to(*self.cell_point(4, 1))
        self.menu(MENU_MODES, "Right", MODES_BI, "Return")
        self.menu(MENU_MODES, "Right", MODES_TORNADO - 1, "Return")
        self.connect(host, joiner)
        self.wait_equal(lambda: self.boards(host, joiner), [{}, {}], "both boards empty")

        # The host is red and opens: a click on the joiner's window first is ignored.
        self.use(joiner)
        self.drop(7)
        self.use(host)
        self.drop(1)
        self.wait_equal(lambda: self.boards(host, joiner), [{(1, ROWS): "red"}] * 2, "red's first pawn on both")
        board, boxes = self.play({"red": host, "yellow": joiner}, {(1, ROWS): "red"}, "yellow", MOVES_TO_AN_END)
        self.assertIsNotNone(boxes, f"no end after {MOVES_TO_AN_END} moves: {board}")

        # Both announce the same end.
        texts = self.announcements(host, joiner, boxes)
        self.assertIn(texts[0], OUTCOMES)
        self.assertEqual(texts[1], texts[0], "the games announced different ends")

        # The next game: the colours swap, the joiner is red and opens.
        self.wait_equal(lambda: self.boards(host, joiner), [{}, {}], "both boards empty for the next game")
        board, boxes = self.play({"red": joiner, "yellow": host}, {}, "red", SECOND_GAME_MOVES)
        self.assertIsNone(boxes)
        self.assertIn("red", board.values())


class HostSettings(netplay.NetworkTestCase):

    def test_a_magnet_chosen_on_the_host_restarts_both_and_shows_on_the_joiner(self):
        host, joiner = self.start_players()
        self.assertEqual(self.magnet_items(joiner), ("bas", False), "the joiner's magnet items before joining")
        self.connect(host, joiner)
        self.use(host)
        self.drop(3)
        self.wait_equal(lambda: self.boards(host, joiner), [{(3, ROWS): "red"}] * 2, "red's pawn on both")

        self.use(host)
        self.move_to(*self.cell_point(4, 1))
        self.menu(MENU_LEFT_MAGNET, "Return")
        self.wait_equal(lambda: self.boards(host, joiner), [{}, {}], "a new game on both")
        for player in (host, joiner):
            self.assertEqual(self.magnet(player), "gauche", f"the magnet on {player.name}'s window")
        self.assertEqual(self.magnet_items(joiner), ("gauche", True), "the joiner's magnet items")
        self.assertEqual(self.magnet_items(host), ("gauche", False), "the host's magnet items")

        # The new game swaps the colours: the joiner is red and opens, along
        # the left magnet, so a pawn pointed at row 2 comes to rest in column 1.
        self.use(joiner)
        self.drop(5, 2)
        self.wait_equal(lambda: self.boards(host, joiner), [{(1, 2): "red"}] * 2, "red's pawn along the left magnet")


class TornadoStrike(netplay.NetworkTestCase):
    """A real strike of the host's tornado, some 22 s after the game starts."""

    def test_the_hosts_strike_drops_the_joiners_pawn_on_both_boards(self):
        host, joiner = self.start_players()
        self.use(host)
        self.move_to(*self.cell_point(4, 1))
        self.menu(MENU_MODES, "Right", MODES_TORNADO - 1, "Return")
        self.connect(host, joiner)
        self.use(host)
        self.drop(1)
        board = {(1, ROWS): "red"}
        self.wait_equal(lambda: self.boards(host, joiner), [board] * 2, "red's pawn on both")
        # Yellow's pawn in hand waits where the joiner points; the strike drops it there.
        self.use(joiner)
        self.move_to(*self.cell_point(*STRIKE_POINTER))
        struck = wait_for(lambda: (lambda boards: len(boards[0]) == 2 and boards[0] == boards[1] and boards)(
            self.boards(host, joiner)), "the strike's drop on both boards", STRIKE_TIMEOUT)
        self.assertEqual(sorted(struck[0].values()), ["red", "yellow"])
        self.assertEqual(self.magnet(joiner), self.magnet(host), "the magnet the strike drew")


# The host's script: its red pawn, then a bi pawn in the joiner's hand.
HOST_CODE = "4321"
HOST_COLUMN = 4
JOINER_BI_COLUMN = 2
HOST_HESITATES = (6, 3)
ABOVE_BOARD = 0  # the row of the pawn in hand under the bottom magnet
# A cell on which a pawn comes to rest along the bottom magnet and along the
# left one the tornado draws, whichever of the two the forced drop follows.
STRUCK_MAGNET = "gauche"
FORCED_DROP = (5, 6)
TICKS_BEFORE_STRIKE = 21  # the countdown goes from 21 to 0, and the next tick strikes


class ScriptedHost(netplay.NetworkTestCase):

    def hand(self, col):
        """The pawn in hand above a column, where it hangs under the bottom magnet."""
        return self.pawn_at(self.screenshot(), col, ABOVE_BOARD)

    def test_the_hosts_bi_draw_and_tornado_strike_play_on_the_joiner(self):
        joiner = self.start_player("joiner", 0)
        listener = netpeer.Listener()
        self.addCleanup(listener.close)
        dialog = self.join(joiner, f"{netpeer.LOOPBACK}:{listener.port}", HOST_CODE)
        peer = self.welcome(listener, dialog, HOST_CODE, "bas gagner 1 1 0 rouge")
        self.use(joiner)
        game = netpeer.Board("bas")

        # Where the host points, its red pawn in hand hangs over the board.
        for col in HOST_HESITATES:
            peer.send(f"POINT {col} 1")
            self.wait_equal(lambda: self.hand(col), "red", f"the host's pawn in hand over column {col}")

        # Red's pawn, with the draw that puts a bi pawn in yellow's hand. A
        # PLAY names the cell where the pawn comes to rest.
        red = game.play(HOST_COLUMN, 1, draw=netpeer.BI_DRAW)
        peer.send(f"PLAY {red[0]} {red[1]} {netpeer.BI_DRAW}", game.state_line())
        self.wait_board({red: "red"}, "the host's pawn")
        self.move_to(*self.cell_point(JOINER_BI_COLUMN, 1))
        self.wait_equal(lambda: self.hand(JOINER_BI_COLUMN), "bi", "the bi pawn in the joiner's hand")
        self.drop(JOINER_BI_COLUMN)
        col, row = map(int, peer.expect(r"MOVE (\d) (\d)", "the joiner's move").groups())
        bi = game.play(col, row, draw=0)
        self.assertEqual(bi, (JOINER_BI_COLUMN, ROWS))
        peer.send(f"PLAY {col} {row} 0", game.state_line())
        self.wait_board({red: "red", bi: "bi"}, "the bi pawn the host drew, played by the joiner")

        # The tornado strikes on the host's clock, draws the left magnet and
        # drops red's pawn in hand.
        self.assertEqual(game.landing(*FORCED_DROP), FORCED_DROP)
        game.magnet = STRUCK_MAGNET
        self.assertEqual(game.landing(*FORCED_DROP), FORCED_DROP)
        game.play(*FORCED_DROP, draw=0)
        peer.send(*["TICK"] * TICKS_BEFORE_STRIKE, f"TICK {STRUCK_MAGNET}",
                  f"PLAY {FORCED_DROP[0]} {FORCED_DROP[1]} 0", game.state_line())
        self.wait_board({red: "red", bi: "bi", FORCED_DROP: "red"}, "the tornado's forced drop")
        self.assertEqual(self.magnet(joiner), STRUCK_MAGNET)
        # Nothing the host sent disagreed with the joiner's board.
        self.assertEqual(self.boxes_of(joiner), [])
        self.assertFalse(peer.closed(), "the joiner left")

        # Yellow is due: the joiner's next move follows the new magnet.
        self.drop(6, 3)
        col, row = map(int, peer.expect(r"MOVE (\d) (\d)", "the joiner's move along the left magnet").groups())
        self.assertEqual(game.landing(col, row), (1, 3))

        # Closing the window says goodbye.
        self.menu(harness.MENU_CLOSE, "Return")
        peer.expect("BYE", "the joiner's goodbye")
        peer.wait_closed()
        self.assertEqual(joiner.process.wait(harness.TIMEOUT), 0)


if __name__ == "__main__":
    harness.main()
