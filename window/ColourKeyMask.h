#pragma once

#include <QObject>
#include <QRegion>

class KeyedWidget;
class QWidget;

// Keeps the window's mask equal to its non-magenta pixels, so the colour key is
// both invisible and click-through. The mask is the pictures' regions composed
// in stacking order; the part below the topmost picture (normally the pawn in
// hand, which moves most) is cached, so following the pointer stays cheap.
//
// A pending change is applied before the window paints, whatever asks for the
// paint, so no picture reaches the screen ahead of its mask: a repainted counter
// never shows its magenta box through the mask of its former digits.
class ColourKeyMask final : public QObject {
    Q_OBJECT

public:
    explicit ColourKeyMask(QWidget& window);

    // Follows `widget` from now on; pictures are watched in stacking order.
    void Watch(KeyedWidget* widget);
    // Applies a pending change at once (the drop travel cannot wait for the
    // event loop); otherwise changes are applied when control returns to it.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed(const KeyedWidget* widget);
    void Schedule();
    KeyedWidget* Topmost() const;
    static void Apply(QRegion& region, KeyedWidget& widget);

    QWidget& window_;
    QRegion below_;
    bool belowValid_ = false;
    bool dirty_ = false;
    bool scheduled_ = false;
};
