#pragma once

#include "rules/GameState.h"
#include "rules/Magnet.h"
#include "rules/PawnKind.h"
#include "rules/Plateau.h"

#include <array>

namespace engine {

// A game as the rules hold it, in the terms the computer opponent needs.
struct Setup {
    static constexpr int kColumns = Plateau::kColumns;
    static constexpr int kRows = Plateau::kRows;

    // [column][row], row 0 at the top: 0 free ("" and "0"), 1 red, 2 yellow, 3 bi.
    std::array<std::array<int, kRows>, kColumns> cells{};
    Magnet magnet = Magnet::Bas;
    bool loseMode = false;                   // four aligned lose
    bool biOption = false;                   // one chance in 25 of a bi pawn after every move
    int redSupply = GameState::kFullSupply;  // the counters, which may go below zero
    int yellowSupply = GameState::kFullSupply;
    int kindDue = PawnKind::Red;  // the kind of the pawn in hand: 1 red, 2 yellow, 3 bi
    int side = PawnKind::Red;     // who drops it: kindDue, or for a bi pawn the colour the turn rule gave

    bool operator==(const Setup&) const = default;
};

}  // namespace engine
