#pragma once

#include <QImage>

namespace assetgen {

// The board, 496 × 425 times `scale`, on a transparent canvas (the splash
// draws it tilted).
QImage PaintBoard(int scale);

// The game's "Plateau.bmp" at `scale` 1, its "Plateau@2x.bmp" at 2: the board
// with its rounded corners keyed out.
QImage DrawBoard(int scale);

}  // namespace assetgen
