/*
 * Draws a caption over the colour key in a widget fitted to its text. SetCaption measures with the
 * widget's font and resizes; Render fills an image of that size and draws with the same font.
 */
#include "window/CaptionLabel.h"

#include "platform/PictureFile.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kCounterSize = 33;  // pixels

}  // namespace

QFont CaptionLabel::Font(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

CaptionLabel::CaptionLabel(QWidget* parent, QPoint position, QColor colour, const QString& caption)
    : KeyedWidget(parent), colour_(colour)
{
    setFont(Font(kCounterSize));
    move(position);
    SetCaption(caption);
}

void CaptionLabel::SetCaption(const QString& caption)
{
    if (caption == caption_ && !size().isEmpty()) {
        return;
    }
    caption_ = caption;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(caption_), metrics.height());
    // Comes after the resize, because Render takes its image size from size().
    ContentChanged();
}

QImage CaptionLabel::Render(int ratio) const
{
    QImage image(size(), QImage::Format_ARGB32);
    image.fill(kColourKey);
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(colour_);
    // drawText wants the baseline: the ascent puts the top of the text line at row 0.
    painter.drawText(0, QFontMetrics(font()).ascent(), caption_);
    painter.end();
    return ratio == 1 ? image : PixelRepeated(image, ratio);
}
