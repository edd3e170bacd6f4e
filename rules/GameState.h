#pragma once

#include "rules/Countdown.h"
#include "rules/Magnet.h"
#include "rules/PawnKind.h"
#include "rules/Plateau.h"

// Everything a game is, as one value that can be copied, compared and put
// back: the board, the supplies, who is due, the magnet, the mode and options
// and the tornado's countdown. The pictures on the window are not part of it.
struct GameState {
    static constexpr int kFullSupply = 21;

    Plateau Board;
    // Pawns left to each player; they go below zero when bi pawns are charged.
    int LbCountrouge = kFullSupply;
    int LbCountJaune = kFullSupply;
    // The kind of the pawn in hand, and the colour whose move it is: the same
    // unless a bi pawn replaced the colour the turn rule gave.
    int CurrentKind = PawnKind::Red;
    int SideDue = PawnKind::Red;

    Magnet ActiveMagnet = Magnet::Bas;
    bool Mode1 = true;  // four aligned win; without it they lose
    bool Ajouterpionbi = false;
    bool Signal3pionsaligns = false;
    // The countdown ticks only while the tornado is on, and keeps its value
    // while it is off.
    bool Tornade = false;
    Countdown Tornado;

    bool operator==(const GameState&) const = default;
};
