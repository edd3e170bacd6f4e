#pragma once

#include <array>
#include <string>

// The board table: 7 columns by 6 rows of cell texts. Columns and rows are
// 0-based, row 0 at the top. A cell reads "" until it is first written (saved
// games keep the difference from "0"); reads outside the table yield "".
class Plateau {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;
    static constexpr int kCells = kColumns * kRows;

    static bool Contains(int col, int row);
    // The cell's place in a table of kCells, column by column, top row first.
    static int IndexOf(int col, int row);

    const std::string& Text(int col, int row) const;
    void SetText(int col, int row, std::string text);

    // Occupied means exactly "1", "2" or "3"; "" and "0" are free.
    bool IsOccupied(int col, int row) const;
    bool IsFull() const;

    bool operator==(const Plateau&) const = default;

private:
    std::array<std::string, kCells> cells_;
};
