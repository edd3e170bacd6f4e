#pragma once

#include <QImage>

#include <filesystem>

// `picture`, read from the bitmap at `path`, as drawn on a screen of `ratio`
// device pixels to a pixel: an image `ratio` times its size. At ratio 1 it is
// `picture` itself. At an even ratio it is the double-size picture beside it
// (DoubleSizePicturePath), with its pixels repeated for a ratio above 2, when
// that file reads and KeepsSeeThroughShape; otherwise, a missing or unfit
// double-size file included, `picture` with its pixels repeated.
QImage DevicePicture(const QImage& picture, const std::filesystem::path& path, int ratio);

// Whether `larger`, twice the size of `picture`, is see-through exactly where
// `picture` is, pixel for pixel doubled: each pixel of `picture` in the window's
// colour key or in its own transparent colour (that of its bottom-left pixel)
// is a square of that colour in `larger`, and no other pixel of `larger` is in
// either colour. The window's mask is set in whole pixels, so the larger
// picture can show no more and no less than the picture.
bool KeepsSeeThroughShape(const QImage& picture, const QImage& larger);
