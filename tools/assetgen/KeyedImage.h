#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace assetgen {

// The colour the game's window treats as see-through.
inline const QColor kWindowKey{255, 0, 255};

// A transparent canvas to paint a keyed picture on, antialiased inside.
QImage NewCanvas(QSize size);

// Turns a painted canvas into an opaque RGB picture whose see-through part is
// exactly `key`. Pixels at least half covered keep their own colour at full
// strength; the others become the key. The outline is therefore hard: the
// game keys out one exact colour, and a blend with it would show as a fringe.
// A pixel of the picture that happens to equal the key is nudged off it.
QImage FlattenOnKey(const QImage& canvas, QColor key);

// The larger picture of `picture` (made by FlattenOnKey with `key`) from
// `canvas`, the same drawing painted a whole number of times larger. It is
// see-through exactly where `picture` is, each pixel repeated: the game's mask
// is set in whole pixels of the picture, so it fits the larger one too. Inside,
// a pixel at least half covered keeps its own colour at full strength; any
// other takes the colour of the picture's pixel it lies in. No pixel inside is
// left in `key` or in the window's key.
QImage FlattenOnShape(const QImage& canvas, const QImage& picture, QColor key);

}  // namespace assetgen
