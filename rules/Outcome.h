#pragma once

#include "rules/PawnKind.h"

// How a game ended, as the rules find it after a move or a load: not yet, a
// four aligned (whose, and whether fours win or lose in the mode played), or a
// draw. The rules never word it: the window does, and statistics count it.
struct Outcome {
    enum class Kind { None, Four, Draw };

    Kind kind = Kind::None;
    int aligned = PawnKind::None;  // whose four: PawnKind::Red or PawnKind::Yellow
    bool foursWin = true;          // the mode played: four aligned win, or lose

    static Outcome FourOf(int player, bool foursWin) { return {Kind::Four, player, foursWin}; }
    static Outcome Draw() { return {Kind::Draw, PawnKind::None, true}; }

    bool Over() const { return kind != Kind::None; }
    // The colour that won, the four's or in the lose mode the other; none for a draw.
    int Winner() const
    {
        if (kind != Kind::Four) {
            return PawnKind::None;
        }
        return foursWin == (aligned == PawnKind::Red) ? PawnKind::Red : PawnKind::Yellow;
    }

    bool operator==(const Outcome&) const = default;
};
