#pragma once

#include <QColor>
#include <QImage>

namespace assetgen {

enum class PawnLook { Red, Yellow, Bi };

// The flat colour around a pawn's disc. The game makes the colour of the
// bottom-left pixel see-through; it is neither the window's key nor a colour
// that a disc could hold.
inline const QColor kPawnKey{0, 128, 128};

// A pawn's disc on a transparent canvas of kPawnPictureSize pixels times `scale`.
QImage PaintPawn(PawnLook look, int scale);

// The game's pawn picture at `scale` 1, its double-size picture at 2: the disc
// on kPawnKey, with a hard outline.
QImage DrawPawn(PawnLook look, int scale);

}  // namespace assetgen
