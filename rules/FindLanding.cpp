/*
 * Finds where a dropped pawn stops by walking its line from the entry side to the first occupied
 * cell and taking the cell before it. FindLanding picks the axis from the magnet and rewrites only
 * that coordinate; AnyLanding tries it on each line across the magnet until one lands.
 */
#include "rules/FindLanding.h"

namespace {

bool InRange(int value, int last)
{
    return value >= 1 && value <= last;
}

// Walks `position` from `start` by `step` until an occupied cell or past the far
// edge, then steps back once toward the entry side.
template <typename IsOccupiedAt>
int Walk(int start, int step, int last, IsOccupiedAt isOccupiedAt)
{
    int position = start;
    // Haut and Gauche start at last + 1, out of range, so the start is let through once; it reads
    // as free.
    while (InRange(position, last) || position == start) {
        if (isOccupiedAt(position)) {
            break;
        }
        position += step;
    }
    return position - step;
}

}  // namespace

bool FindLanding(const Plateau& board, Magnet magnet, int& col, int& row)
{
    constexpr int kCols = Plateau::kColumns;
    constexpr int kRows = Plateau::kRows;
    const bool vertical = IsVertical(magnet);
    if (vertical ? !InRange(col, kCols) : !InRange(row, kRows)) {
        return false;
    }

    const auto rowOccupied = [&](int r) { return board.IsOccupied(col - 1, r - 1); };
    const auto colOccupied = [&](int c) { return board.IsOccupied(c - 1, row - 1); };
    switch (magnet) {
    case Magnet::Haut:
        row = Walk(kRows + 1, -1, kRows, rowOccupied);
        break;
    case Magnet::Bas:
        row = Walk(1, +1, kRows, rowOccupied);
        break;
    case Magnet::Gauche:
        col = Walk(kCols + 1, -1, kCols, colOccupied);
        break;
    case Magnet::Droit:
        col = Walk(1, +1, kCols, colOccupied);
        break;
    }
    // A line blocked at its entry gives 0 or last + 1, which fails here: with Bas and row 1
    // occupied, Walk returns 0.
    return InRange(col, kCols) && InRange(row, kRows);
}

bool AnyLanding(const Plateau& board, Magnet magnet)
{
    const bool vertical = IsVertical(magnet);
    for (int line = 1; line <= LinesAcross(magnet); ++line) {
        int col = vertical ? line : 1;
        int row = vertical ? 1 : line;
        if (FindLanding(board, magnet, col, row)) {
            return true;
        }
    }
    return false;
}
