#pragma once

#include "pawns/LeftClick.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

// A picture or text on the see-through main window. Its look is rendered once
// into an image (alpha 0 where nothing is drawn); pixels drawn in the colour key,
// magenta, are invisible and let the pointer through. The window builds its
// mask from the two regions below and is told of every change through
// LookChanged().
//
// An interactive widget reports pointer moves anywhere over it and clicks (a
// left press and a release inside it); an inert one swallows presses and moves,
// so they neither click nor drag the window. A right click on either still
// opens the window's context menu.
class KeyedWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr QRgb kColourKey = 0xFFFF00FF;

    explicit KeyedWidget(QWidget* parent);

    void SetInteractive(bool interactive);

    // Drawn pixels that show, and drawn pixels in the colour key, in the
    // widget's own coordinates.
    const QRegion& ShownRegion();
    const QRegion& KeyedRegion();

    // The screen's device pixels to one of the widget's pixels, a whole number.
    int DeviceRatio() const;

signals:
    void LookChanged(KeyedWidget* widget);
    void Clicked();
    void PointerMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    // The widget's look at its current size, drawn `ratio` device pixels to a
    // pixel (an image `ratio` times the size). The shape that shows and the
    // colour key's shape are taken from the look at ratio 1, since the mask is
    // set in whole pixels: at a larger ratio, each pixel of the look at ratio 1
    // must be a square of device pixels all in the colour key, all see-through,
    // or all neither.
    virtual QImage Render(int ratio) const = 0;
    // The look has changed: render again before the next paint or mask.
    void ContentChanged();

    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void EnsureRendered();

    QImage rendered_;  // at the ratio it was drawn for, its device pixel ratio
    QRegion shown_;
    QRegion keyed_;
    bool renderedValid_ = false;
    bool interactive_ = false;
    LeftClick click_;
};
