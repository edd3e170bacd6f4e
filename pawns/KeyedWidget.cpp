#include "pawns/KeyedWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Adds the pixels of one image line to `region` as runs, split by whether
// they are in the colour key.
void AddLine(const QRgb* line, int y, int width, QRegion& shown, QRegion& keyed)
{
    int x = 0;
    while (x < width) {
        if (qAlpha(line[x]) == 0) {
            ++x;
            continue;
        }
        const bool isKey = line[x] == KeyedWidget::kColourKey;
        const int start = x;
        while (x < width && qAlpha(line[x]) != 0 && (line[x] == KeyedWidget::kColourKey) == isKey) {
            ++x;
        }
        (isKey ? keyed : shown) += QRect(start, y, x - start, 1);
    }
}

}  // namespace

KeyedWidget::KeyedWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

void KeyedWidget::SetInteractive(bool interactive)
{
    interactive_ = interactive;
    setMouseTracking(interactive);
}

const QRegion& KeyedWidget::ShownRegion()
{
    EnsureRendered();
    return shown_;
}

const QRegion& KeyedWidget::KeyedRegion()
{
    EnsureRendered();
    return keyed_;
}

void KeyedWidget::ContentChanged()
{
    renderedValid_ = false;
    update();
    emit LookChanged(this);
}

int KeyedWidget::DeviceRatio() const
{
    return std::max(1, qRound(devicePixelRatio()));
}

void KeyedWidget::EnsureRendered()
{
    const int ratio = DeviceRatio();
    if (renderedValid_ && qRound(rendered_.devicePixelRatio()) == ratio) {
        return;
    }
    const QImage look = Render(1).convertToFormat(QImage::Format_ARGB32);
    if (!renderedValid_) {
        shown_ = QRegion();
        keyed_ = QRegion();
        for (int y = 0; y < look.height(); ++y) {
            AddLine(reinterpret_cast<const QRgb*>(look.constScanLine(y)), y, look.width(), shown_, keyed_);
        }
    }
    rendered_ = ratio == 1 ? look : Render(ratio).convertToFormat(QImage::Format_ARGB32);
    rendered_.setDevicePixelRatio(ratio);
    renderedValid_ = true;
}

void KeyedWidget::paintEvent(QPaintEvent*)
{
    EnsureRendered();
    QPainter painter(this);
    // The look is drawn at the device's own pixels: copied as it is, as Qt
    // would otherwise smooth it on a screen of more than one device pixel to a pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, rendered_);
}

void KeyedWidget::moveEvent(QMoveEvent*)
{
    emit LookChanged(this);
}

void KeyedWidget::resizeEvent(QResizeEvent*)
{
    ContentChanged();
}

void KeyedWidget::showEvent(QShowEvent*)
{
    emit LookChanged(this);
}

void KeyedWidget::hideEvent(QHideEvent*)
{
    emit LookChanged(this);
}

void KeyedWidget::mousePressEvent(QMouseEvent* event)
{
    if (interactive_) {
        click_.Press(*event);
    }
}

void KeyedWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*event, rect())) {
        emit Clicked();
    }
}

void KeyedWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (interactive_) {
        emit PointerMoved(event->buttons(), event->modifiers(), event->position().toPoint());
    }
}
