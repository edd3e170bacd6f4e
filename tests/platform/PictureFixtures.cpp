/*
 * Makes the test pictures in memory, encodes them to the bytes of a file, and writes or cuts those
 * bytes. Images go through Qt's encoders in `Encode`, or through `BitmapWithAlpha`, which lays out
 * the bitmap by hand to keep the alpha channel. The functions share no state, so tests may combine
 * them in any order.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QPainter>

#include <cstdlib>

QImage SolidImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage QuarteredImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // With an odd size the right and bottom quarters take the extra pixel: a width of 7 gives 3
    // and 4. The quarters cover the whole image, which matters because a new QImage has undefined
    // pixels.
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, halfWidth, halfHeight, Qt::red);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, Qt::green);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, Qt::blue);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, Qt::white);
    return image;
}

QByteArray Encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray BitmapWithAlpha(const QImage& image)
{
    constexpr quint32 kFileHeaderSize = 14;
    constexpr quint32 kInfoHeaderSize = 124;  // BITMAPV5HEADER, the one with an alpha mask
    constexpr quint32 kBitFields = 3;
    const QImage pixels = image.convertedTo(QImage::Format_ARGB32);
    // Rows of 4-byte pixels need no padding, so this is exact: 6 x 4 pixels take 96 bytes, and the
    // file 14 + 124 + 96 = 234.
    const quint32 pixelBytes = quint32(pixels.width() * pixels.height() * 4);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(kFileHeaderSize + kInfoHeaderSize + pixelBytes) << quint32(0)
        << quint32(kFileHeaderSize + kInfoHeaderSize);
    out << kInfoHeaderSize << qint32(pixels.width()) << qint32(-pixels.height())  // rows top down
        << quint16(1) << quint16(32) << kBitFields << pixelBytes << qint32(2835) << qint32(2835) << quint32(0)
        << quint32(0);
    // The masks of red, green, blue and alpha, matching the layout of `Format_ARGB32`, so the rows
    // can be copied as they are.
    out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000);
    out.writeRawData("BGRs", 4);                           // colour space: sRGB
    // 60 bytes of this header are written so far: 40 of basic fields, 16 of masks, 4 of colour
    // space. From here on the bytes are appended directly, and `out` must not be used again: its
    // position stays behind.
    bytes.append(QByteArray(kInfoHeaderSize - 60, '\0'));  // end points, gammas, intent, profile
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // `write` may store fewer bytes than asked or return -1, so the count is compared with the
    // full size.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray CutInImageData(const QByteArray& jpeg)
{
    // FF DA marks the start of the scan. All that precedes it is kept, with half of the rest: a
    // scan starting at 600 in 1000 bytes leaves 800.
    const qsizetype startOfScan = jpeg.indexOf("\xFF\xDA");
    return jpeg.left(startOfScan + (jpeg.size() - startOfScan) / 2);
}

bool NearColour(QColor actual, QColor expected, int tolerance)
{
    // The tolerance is inclusive, and alpha is not compared.
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

std::filesystem::path LocalPath(const QString& path)
{
    // `encodeName` gives the name in the bytes that Qt itself uses for files, so both ways of
    // naming a file agree.
    return QFile::encodeName(path).toStdString();
}
