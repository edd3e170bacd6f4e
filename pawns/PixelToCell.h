#pragma once

// The 70-pixel grid of the board: a pawn at the 1-based cell (col, row) has its
// picture's top-left corner at (70 * col + 79, 70 * row + 79) of the window,
// where the board picture's corner is at (134, 134).
namespace Grid {
inline constexpr int kPitch = 70;
inline constexpr int kOrigin = 79;
inline constexpr int kBoardLeft = 134;
inline constexpr int kBoardTop = 134;
inline constexpr int kPawnSize = 105;

constexpr int PixelOf(int cell)
{
    return kPitch * cell + kOrigin;
}
}  // namespace Grid

// Turns board-picture pixels (x, y) into the 1-based column and row they fall
// in: cell k takes the pixels 70k - 66 to 70k + 3. Nothing is clamped.
void PixelToCell(int& x, int& y);
