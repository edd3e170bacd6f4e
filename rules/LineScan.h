#pragma once

#include "rules/Plateau.h"

#include <array>
#include <string>
#include <string_view>

// A line of the board as two strings of column and row digits of equal length:
// position i is the cell (columns[i], rows[i]).
struct BoardLine {
    std::string_view columns;
    std::string_view rows;
};

// The 25 lines of four cells or more, in the order the outcome scan reads them:
// the 7 columns, the 6 rows, the 6 falling then the 6 rising diagonals.
extern const std::array<BoardLine, 25> kBoardLines;

// The cell texts of `line` joined in order, a cell reading "" giving "0".
std::string LineText(const Plateau& board, const BoardLine& line);

// 1 or 2 when the text holds four aligned for that player (a bi pawn counting
// for either colour), 0 otherwise. Yellow's tests come last and win a tie.
int FourAlignedIn(std::string_view lineText);

// Whether the text holds three pawns of one colour (or two and a bi pawn)
// beside a free cell.
bool ThreeAlignedIn(std::string_view lineText);
