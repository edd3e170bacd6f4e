#pragma once

#include <QImage>

class QPainter;

namespace assetgen {

// The side of the board a magnet picture lies against.
enum class MagnetSide { Top, Bottom, Left, Right };

// Paints a horseshoe magnet whose poles point down at a board below it, in a
// frame of kMagnetSize mapped by the painter's transform. Its shading stays lit
// from the top left of the device whichever way the transform turns it, and
// is worked out for `resolution` device pixels to a pixel of the frame.
void PaintMagnet(QPainter& painter, int resolution);

// The game's magnet picture for one side at `scale` 1, its double-size
// picture at 2, its background the window's key.
QImage DrawMagnet(MagnetSide side, int scale);

}  // namespace assetgen
