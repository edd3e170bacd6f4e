#pragma once

#include "rules/BoardPawn.h"
#include "rules/GameState.h"
#include "rules/Outcome.h"

#include <array>
#include <memory>
#include <string_view>

class GameHost;
class RandomSource;
class SoundPlayer;

// One game and the rules that play it: its state, the pawns drawn on its cells,
// the line scan that finds the outcome, and the sequence that turns a click
// into a move. An outcome is returned, with its cue played; the board stays
// as the game ended until the window has shown it and calls ResetBoard.
class Game {
public:
    static constexpr int kBiChance = 25;  // one chance in 25 after every move
    static constexpr int kBiDraw = 5;     // the draw that brings a bi pawn

    Game(GameHost& host, SoundPlayer& sound, RandomSource& random);

    const GameState& State() const { return state_; }
    // Puts a whole state back: the pawns linked to the cells are destroyed and
    // the host redraws the board and the counters; the window makes the
    // pictures of the new state's pawns.
    void Restore(const GameState& state);

    // The pawn drawn on a cell, none until one is linked.
    BoardPawn* Pawn(int col, int row) const;
    // Links `pawn` to the cell; a pawn linked before is destroyed.
    void LinkPawn(int col, int row, std::unique_ptr<BoardPawn> pawn);

    // The options as the menu marks show them. None starts a new game itself.
    void SetMode1(bool win);
    void SetAjouterpionbi(bool on);
    void SetTornade(bool on);
    void SetSignal3pionsaligns(bool on);
    void SetActiveMagnet(Magnet magnet);

    // One tick of the tornado's countdown.
    Countdown::TickResult TickTornado();

    // Empties the board, destroying its pawns, and refills both supplies. The
    // kind and the pawn in hand, the magnet and the options stay.
    void ResetBoard();
    // A game from its very start, as both sides of a network game begin one:
    // the board emptied, red to play and the tornado's countdown at its start.
    // The magnet and the options stay.
    void NewGame();

    // Charges the mover's supply and passes the turn: red pays for red, yellow
    // for yellow and for a bi pawn; red follows yellow and bi.
    void ApplyTurnRule();

    // Scans one line for four aligned (sets Winner) and, when the warning is
    // on, for three aligned (plays the warning to its end).
    void ScanLine(std::string_view columnDigits, std::string_view rowDigits);

    // Scans all lines and returns four aligned or a draw, playing its cue.
    Outcome CheckEndOfGame();
    // After a load: a board on which no pawn can land is a draw, with the cue
    // of a full board. Any other board is left to play.
    Outcome DrawIfNoLanding();

    // The player found with four aligned by the last scan, 0 for none.
    int Winner() const { return winner_; }

    // A move of the pawn in hand at the 1-based pointer cell: the landing, the
    // drop, the turn, the bi chance, the next pawn and the outcome. Nothing
    // happens when there is no landing.
    Outcome PlayMove(int col, int row);

private:
    void DropPawns();

    GameHost& host_;
    SoundPlayer& sound_;
    RandomSource& random_;
    GameState state_;
    std::array<std::unique_ptr<BoardPawn>, Plateau::kCells> pawns_;
    int winner_ = 0;
};
