#include "pawns/KeyedWidget.h"

#include <QMouseEvent>
#include <QPainter>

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

void KeyedWidget::EnsureRendered()
{
    if (renderedValid_) {
        return;
    }
    rendered_ = Render().convertToFormat(QImage::Format_ARGB32);
    shown_ = QRegion();
    keyed_ = QRegion();
    for (int y = 0; y < rendered_.height(); ++y) {
        AddLine(reinterpret_cast<const QRgb*>(rendered_.constScanLine(y)), y, rendered_.width(), shown_,
                keyed_);
    }
    renderedValid_ = true;
}

void KeyedWidget::paintEvent(QPaintEvent*)
{
    EnsureRendered();
    QPainter painter(this);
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
