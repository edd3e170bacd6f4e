/*
 * Paints a short caption centred on an opaque box at the widget's logical size, then enlarges the
 * picture by repeating pixels when the ratio is not 1. SetValue stores what Render later reads.
 */
#include "window/ValueLabel.h"

#include "platform/PictureFile.h"
#include "window/CaptionLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr QColor kBox(32, 32, 32);
constexpr int kTextSize = 17;  // pixels: "P 12?" fits the box

}  // namespace

ValueLabel::ValueLabel(QWidget* parent) : KeyedWidget(parent)
{
    setFont(CaptionLabel::Font(kTextSize));
    resize(kSize);
}

void ValueLabel::SetValue(const QString& caption, QColor colour, bool framed)
{
    // An unchanged value stops here, so repeating it never reaches ContentChanged.
    if (caption == caption_ && colour == colour_ && framed == framed_) {
        return;
    }
    caption_ = caption;
    colour_ = colour;
    framed_ = framed;
    ContentChanged();
}

QImage ValueLabel::Render(int ratio) const
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(kBox);
    QPainter painter(&image);
    painter.setPen(colour_);
    if (framed_) {
        // The outline lands one pixel past the rectangle's width and height, so a 62 by 24 box
        // needs 61 by 23 to keep its right and bottom edges.
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    }
    painter.setFont(font());
    painter.drawText(image.rect(), Qt::AlignCenter, caption_);
    painter.end();
    return ratio == 1 ? image : PixelRepeated(image, ratio);
}
