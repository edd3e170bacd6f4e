#include "pawns/PictureControl.h"

#include "pawns/DevicePicture.h"
#include "platform/PictureFile.h"

#include <QPainter>

#include <utility>

namespace {

QImage WithoutKeyColour(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key) {
                line[x] = 0;
            }
        }
    }
    return image;
}

}  // namespace

PictureControl::PictureControl(QWidget* parent, Drawing drawing) : KeyedWidget(parent), drawing_(drawing)
{
}

void PictureControl::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    ContentChanged();
}

QString PictureControl::Load(const std::filesystem::path& path)
{
    PictureFile file = LoadBitmapPicture(path);
    if (!file.ok()) {
        return file.error;
    }
    picture_ = std::move(file.image);
    devicePicture_ = DevicePicture(picture_, path, DeviceRatio());
    ContentChanged();
    return {};
}

QImage PictureControl::Render(int ratio) const
{
    // Stretched to another size, the picture's own larger pixels would not
    // keep the shape of the stretched look.
    const bool ownPixels = devicePicture_.size() == picture_.size() * ratio &&
                           (drawing_ == Drawing::OwnSize || picture_.size() == size());
    if (ratio > 1 && !ownPixels) {
        return PixelRepeated(Render(1), ratio);
    }
    QImage image(size() * ratio, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (picture_.isNull()) {
        return image;
    }
    const QImage& drawn = ratio == 1 ? picture_ : devicePicture_;
    const QImage source = transparent_ ? WithoutKeyColour(drawn) : drawn;
    QPainter painter(&image);
    // Plain copies, never smoothed: a blended edge against the colour key
    // would show as a fringe around the see-through parts.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (drawing_ == Drawing::Stretched) {
        painter.drawImage(image.rect(), source);
    } else {
        painter.drawImage(0, 0, source);
    }
    return image;
}
