#include "pawns/DevicePicture.h"

#include "pawns/KeyedWidget.h"
#include "platform/PictureFile.h"

namespace {

constexpr int kDoubleSize = 2;

QImage DoubleSizePicture(const QImage& picture, const std::filesystem::path& path)
{
    const PictureFile larger = LoadBitmapPicture(DoubleSizePicturePath(path));
    if (!larger.ok() || !KeepsSeeThroughShape(picture, larger.image)) {
        return {};
    }
    return larger.image;
}

}  // namespace

QImage DevicePicture(const QImage& picture, const std::filesystem::path& path, int ratio)
{
    if (ratio % kDoubleSize == 0) {
        if (const QImage larger = DoubleSizePicture(picture, path); !larger.isNull()) {
            return ratio == kDoubleSize ? larger : PixelRepeated(larger, ratio / kDoubleSize);
        }
    }
    return ratio == 1 ? picture : PixelRepeated(picture, ratio);
}

bool KeepsSeeThroughShape(const QImage& picture, const QImage& larger)
{
    if (picture.isNull() || larger.size() != picture.size() * kDoubleSize) {
        return false;
    }
    const QImage small = picture.convertToFormat(QImage::Format_RGB32);
    const QImage large = larger.convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = small.pixel(0, small.height() - 1);
    const auto seeThrough = [transparent](QRgb colour) {
        return colour == KeyedWidget::kColourKey || colour == transparent;
    };
    for (int y = 0; y < large.height(); ++y) {
        const auto* smallLine = reinterpret_cast<const QRgb*>(small.constScanLine(y / kDoubleSize));
        const auto* largeLine = reinterpret_cast<const QRgb*>(large.constScanLine(y));
        for (int x = 0; x < large.width(); ++x) {
            const QRgb under = smallLine[x / kDoubleSize];
            const bool fits = seeThrough(under) ? largeLine[x] == under : !seeThrough(largeLine[x]);
            if (!fits) {
                return false;
            }
        }
    }
    return true;
}
