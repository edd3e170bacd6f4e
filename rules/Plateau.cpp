/*
 * Stores the board's cell texts in one flat array, column after column. Reads outside the table
 * fall back on a shared empty string, so a walk may step past an edge, while writes need a cell
 * inside it.
 */
#include "rules/Plateau.h"

#include <cassert>

namespace {
const std::string kOutside;
}

bool Plateau::Contains(int col, int row)
{
    return col >= 0 && col < kColumns && row >= 0 && row < kRows;
}

int Plateau::IndexOf(int col, int row)
{
    assert(Contains(col, row));
    // Column 2, row 3 gives 2 * 6 + 3 = 15.
    return col * kRows + row;
}

const std::string& Plateau::Text(int col, int row) const
{
    return Contains(col, row) ? cells_[IndexOf(col, row)] : kOutside;
}

void Plateau::SetText(int col, int row, std::string text)
{
    cells_[IndexOf(col, row)] = std::move(text);
}

bool Plateau::IsOccupied(int col, int row) const
{
    const std::string& text = Text(col, row);
    return text == "1" || text == "2" || text == "3";
}

bool Plateau::IsFull() const
{
    for (int col = 0; col < kColumns; ++col) {
        for (int row = 0; row < kRows; ++row) {
            if (!IsOccupied(col, row)) {
                return false;
            }
        }
    }
    return true;
}
