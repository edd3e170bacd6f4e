#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <filesystem>

// Pictures written for the tests with Qt's own encoders; the game reads them back
// with its loaders.

// An image of one colour.
QImage SolidImage(QSize size, QColor colour);

// An image in four solid quarters: red, green, blue and white, clockwise from the top left.
QImage QuarteredImage(QSize size);

QByteArray Encode(const QImage& image, const char* format);

// A 32-bit bitmap that keeps the alpha channel (Qt's own writer drops it).
QByteArray BitmapWithAlpha(const QImage& image);

// Writes `bytes` to `path`; false when the file could not be written.
bool WriteFile(const QString& path, const QByteArray& bytes);

// A JPEG whose header is whole but whose image data stops half-way.
QByteArray CutInImageData(const QByteArray& jpeg);

// True when every channel of `actual` is within `tolerance` of `expected`
// (JPEG is lossy).
bool NearColour(QColor actual, QColor expected, int tolerance = 8);

// The file system's path for a name the tests hold as text.
std::filesystem::path LocalPath(const QString& path);
