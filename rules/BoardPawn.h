#pragma once

// What a board cell links to: the pawn drawn on it. The game keeps it, and
// destroying it takes the pawn's picture off the window.
class BoardPawn {
public:
    virtual ~BoardPawn() = default;
};
