#pragma once

#include <QImage>

namespace assetgen {

// The board, 496 × 425, on a transparent canvas (the splash draws it tilted).
QImage PaintBoard();

// The game's "Plateau.bmp": the board with its rounded corners keyed out.
QImage DrawBoard();

}  // namespace assetgen
