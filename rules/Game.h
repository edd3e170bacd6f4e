#pragma once

#include "rules/Magnet.h"
#include "rules/PawnKind.h"
#include "rules/Plateau.h"

#include <string>
#include <string_view>

class GameHost;
class RandomSource;
class SoundPlayer;

// The state of one game and the rules that play it: the board, whose turn it
// is and who pays for it, the magnet and the options, the line scan and the
// announcement of the outcome, and the sequence that turns a click into a move.
class Game {
public:
    static constexpr const char* kFullSupply = "21";
    static constexpr int kBiChance = 25;   // one chance in 25 after every move
    static constexpr int kBiDraw = 5;      // the draw that brings a bi pawn

    Game(GameHost& host, SoundPlayer& sound, RandomSource& random);

    Plateau Board;
    // The supplies are kept as the counters' captions, which may go below "0".
    std::string LbCountrouge = kFullSupply;
    std::string LbCountJaune = kFullSupply;
    int CurrentKind = PawnKind::None;
    // Who drops the pawn in hand: the colour the turn rule gave, also when the
    // bi chance has turned that pawn into a bi pawn.
    int SideDue = PawnKind::Red;
    int Winner = 0;

    // The active magnet and the options, as the menu marks show them.
    Magnet ActiveMagnet = Magnet::Bas;
    bool Mode1 = true;  // four aligned win; without it they lose
    bool Ajouterpionbi = false;
    bool Signal3pionsaligns = false;

    // Empties the board, destroying its pawns, and refills both supplies. The
    // kind and the pawn in hand, the magnet and the options stay.
    void ResetBoard();

    int RedSupply() const;
    int YellowSupply() const;

    // Charges the mover's supply and passes the turn: red pays for red, yellow
    // for yellow and for a bi pawn; red follows yellow and bi.
    void ApplyTurnRule();

    // Scans one line for four aligned (sets Winner) and, when the warning is
    // on, for three aligned (plays the warning to its end).
    void ScanLine(std::string_view columnDigits, std::string_view rowDigits);

    // Scans all lines, then announces four aligned or a draw and starts a new game.
    void CheckEndOfGame();

    // A move of the pawn in hand at the 1-based pointer cell: the landing, the
    // drop, the turn, the bi chance, the next pawn and the outcome. Nothing
    // happens when there is no landing.
    void PlayMove(int col, int row);

private:
    void Announce(std::string_view sound, const std::string& message);

    GameHost& host_;
    SoundPlayer& sound_;
    RandomSource& random_;
};
