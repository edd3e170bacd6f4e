#pragma once

#include <QMouseEvent>

// A click as the player means it: a left press, then the release of that
// button over the same control (which keeps the pointer while pressed). The
// second press of a double click arrives as a double-click event, which widgets
// pass on as a press: it starts no click, so a double click plays one move.
class LeftClick {
public:
    void Press(const QMouseEvent& event)
    {
        if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress) {
            pressed_ = true;
        }
    }

    // Whether this release completes a click inside `area`.
    bool Release(const QMouseEvent& event, const QRect& area)
    {
        if (event.button() != Qt::LeftButton || !pressed_) {
            return false;
        }
        pressed_ = false;
        return area.contains(event.position().toPoint());
    }

private:
    bool pressed_ = false;
};
