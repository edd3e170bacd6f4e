#include "pawns/PixelToCell.h"

#include <cmath>

namespace {

// The cells are offset so that a pawn drawn in a cell covers the pixels that
// select it; the exact rounding (up, then one more) matches the drawing.
int CellOf(int pixel)
{
    const double v = (pixel - 73) / double(Grid::kPitch);
    int cell = static_cast<int>(std::trunc(v));
    if (v - std::trunc(v) > 0) {
        ++cell;
    }
    return cell + 1;
}

}  // namespace

void PixelToCell(int& x, int& y)
{
    x = CellOf(x);
    y = CellOf(y);
}
