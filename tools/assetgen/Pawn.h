#pragma once

#include <QColor>
#include <QImage>

namespace assetgen {

enum class PawnLook { Red, Yellow, Bi };

// The flat colour around a pawn's disc. The game makes the colour of the
// bottom-left pixel see-through; it is neither the window's key nor a colour
// that a disc could hold.
inline const QColor kPawnKey{0, 128, 128};

// A pawn's disc on a transparent canvas of kPawnPictureSize pixels.
QImage PaintPawn(PawnLook look);

// The game's pawn picture: the disc on kPawnKey, with a hard outline.
QImage DrawPawn(PawnLook look);

}  // namespace assetgen
