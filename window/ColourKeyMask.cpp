#include "window/ColourKeyMask.h"

#include "pawns/KeyedWidget.h"

#include <QEvent>
#include <QWidget>

ColourKeyMask::ColourKeyMask(QWidget& window) : window_(window)
{
    window_.installEventFilter(this);
}

void ColourKeyMask::Watch(KeyedWidget* widget)
{
    widget->installEventFilter(this);
    connect(widget, &KeyedWidget::LookChanged, this, &ColourKeyMask::Changed);
    connect(widget, &QObject::destroyed, this, [this] { Changed(nullptr); });
    Changed(nullptr);
}

void ColourKeyMask::Changed(const KeyedWidget* widget)
{
    if (widget == nullptr || widget != Topmost()) {
        belowValid_ = false;
    }
    dirty_ = true;
    Schedule();
}

bool ColourKeyMask::eventFilter(QObject*, QEvent* event)
{
    // The window's update request starts every paint it asks for itself; a
    // paint caused by the display (an exposure) reaches the pictures directly.
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) {
        Refresh();
    }
    return false;
}

void ColourKeyMask::Schedule()
{
    if (!scheduled_) {
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &ColourKeyMask::Refresh, Qt::QueuedConnection);
    }
}

KeyedWidget* ColourKeyMask::Topmost() const
{
    const QObjectList& children = window_.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (auto* keyed = qobject_cast<KeyedWidget*>(*it)) {
            return keyed;
        }
    }
    return nullptr;
}

void ColourKeyMask::Apply(QRegion& region, KeyedWidget& widget)
{
    if (widget.isHidden()) {
        return;
    }
    const QPoint offset = widget.pos();
    region -= widget.KeyedRegion().translated(offset);
    region += widget.ShownRegion().translated(offset);
}

void ColourKeyMask::Refresh()
{
    scheduled_ = false;
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    KeyedWidget* top = Topmost();
    if (!belowValid_) {
        below_ = QRegion();
        for (QObject* child : window_.children()) {
            auto* keyed = qobject_cast<KeyedWidget*>(child);
            if (keyed != nullptr && keyed != top) {
                Apply(below_, *keyed);
            }
        }
        belowValid_ = true;
    }
    QRegion mask = below_;
    if (top != nullptr) {
        Apply(mask, *top);
    }
    // An empty mask would mean no mask at all: a fully drawn window.
    if (mask.isEmpty()) {
        mask = QRegion(-1, -1, 1, 1);
    }
    if (mask != window_.mask()) {
        // The window does not repaint what its own mask uncovers: the pixels
        // that join the mask (beside a label that shrank, where a pawn was)
        // still hold what the key made invisible there, so they are painted
        // anew, by this paint when one is starting.
        const QRegion joined = mask - window_.mask();
        window_.setMask(mask);
        window_.update(joined);
    }
}
