#include "pawns/PictureControl.h"

#include <QPainter>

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

void PictureControl::SetPicture(const QImage& picture)
{
    picture_ = picture;
    ContentChanged();
}

QImage PictureControl::Render() const
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (picture_.isNull()) {
        return image;
    }
    const QImage source = transparent_ ? WithoutKeyColour(picture_) : picture_;
    QPainter painter(&image);
    // Plain copies, never smoothed: a blended edge against the colour key
    // would show as a fringe around the see-through parts.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (drawing_ == Drawing::Stretched) {
        painter.drawImage(rect(), source);
    } else {
        painter.drawImage(0, 0, source);
    }
    return image;
}
