/*
 * Turns antialiased canvases into opaque pictures in which one exact colour marks the transparent
 * pixels. Coverage is cut at half, and drawn pixels that happen to match the key are nudged by one
 * step of blue so they don't vanish.
 */
#include "tools/assetgen/KeyedImage.h"

namespace assetgen {

namespace {

constexpr int kOpaqueFrom = 128;

QRgb AwayFromKey(QRgb colour, QRgb key)
{
    // The comparison includes alpha, so both colours must be opaque.
    if (colour != key)
        return colour;
    const int blue = qBlue(colour);
    return qRgb(qRed(colour), qGreen(colour), blue > 0 ? blue - 1 : 1);
}

QRgb AwayFromKeys(QRgb colour, QRgb key)
{
    // With equal keys the second pass changes nothing.
    return AwayFromKey(AwayFromKey(colour, key), kWindowKey.rgb());
}

}  // namespace

QImage NewCanvas(QSize size)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage FlattenOnKey(const QImage& canvas, QColor key)
{
    // Premultiplied colours are darkened by their alpha: white at alpha 128 is stored as 128 grey
    // and would leave a dark fringe once made opaque.
    const QImage straight = canvas.convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = key.rgb();
    QImage picture(canvas.size(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            out[x] = qAlpha(in[x]) >= kOpaqueFrom ? AwayFromKey(in[x] | 0xff000000u, keyRgb) : keyRgb;
        }
    }
    return picture;
}

QImage FlattenOnShape(const QImage& canvas, const QImage& picture, QColor key)
{
    // The canvas must be a whole multiple of the picture, the same in both directions.
    const int scale = canvas.width() / picture.width();
    const QImage straight = canvas.convertToFormat(QImage::Format_ARGB32);
    const QImage shape = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb keyRgb = key.rgb();
    QImage larger(canvas.size(), QImage::Format_RGB32);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        const auto* under = reinterpret_cast<const QRgb*>(shape.constScanLine(y / scale));
        auto* out = reinterpret_cast<QRgb*>(larger.scanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            const QRgb inPicture = under[x / scale];
            // Where the larger drawing is too faint, the small picture's colour fills in, keeping
            // the silhouettes identical.
            const QRgb own = qAlpha(in[x]) >= kOpaqueFrom ? in[x] | 0xff000000u : inPicture;
            out[x] = inPicture == keyRgb ? keyRgb : AwayFromKeys(own, keyRgb);
        }
    }
    return larger;
}

}  // namespace assetgen
