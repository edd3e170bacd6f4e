#pragma once

#include "rules/BoardPawn.h"

#include <array>
#include <memory>
#include <string>

// The board table: 7 columns by 6 rows of cell texts, each with the pawn drawn
// there. Columns and rows are 0-based, row 0 at the top. A cell reads "" until
// it is first written; reads outside the table yield "" with no pawn.
class Plateau {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;

    static bool Contains(int col, int row);

    const std::string& Text(int col, int row) const;
    void SetText(int col, int row, std::string text);

    // Occupied means exactly "1", "2" or "3"; "" and "0" are free.
    bool IsOccupied(int col, int row) const;
    bool IsFull() const;

    BoardPawn* Pawn(int col, int row) const;
    // Links `pawn` to the cell; a pawn linked before is destroyed.
    void SetPawn(int col, int row, std::unique_ptr<BoardPawn> pawn);

private:
    struct Cell {
        std::string text;
        std::unique_ptr<BoardPawn> pawn;
    };
    Cell& At(int col, int row);
    const Cell& At(int col, int row) const;

    std::array<Cell, kColumns * kRows> cells_;
};
