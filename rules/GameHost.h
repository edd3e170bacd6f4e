#pragma once

#include "rules/BoardPawn.h"

#include <memory>

// What the rules ask of the screen: the main window implements it, tests record it.
class GameHost {
public:
    virtual ~GameHost() = default;

    // The pawn in hand travels cell by cell to the landing (1-based col, row).
    virtual void AnimateDrop(int col, int row) = 0;
    // Shows the pawn in hand on its landing cell and hands it over to the board.
    virtual std::unique_ptr<BoardPawn> TakeCurrentPion() = 0;
    // Creates the next pawn in hand, hidden. False when its picture could not
    // be loaded (the pawn then exists without a picture).
    virtual bool NewPion(int kind) = 0;
    // The board has been emptied or replaced: redraw it at once.
    virtual void BoardCleared() = 0;
    // The supplies have changed: show the counters again.
    virtual void CountersChanged() = 0;
};
