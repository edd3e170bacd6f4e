#pragma once

#include <QImage>

namespace assetgen {

// The application icon at `size` × `size` pixels, on a transparent background:
// a small blue board holding red and yellow pawns, beside a magnet when the
// size leaves room for one.
QImage DrawIcon(int size);

}  // namespace assetgen
