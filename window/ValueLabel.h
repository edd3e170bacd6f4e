#pragma once

#include "pawns/KeyedWidget.h"
#include "window/WindowLayout.h"

#include <QColor>
#include <QString>

// The value of one line beside the board: a short text on a dark box of a
// fixed size, so it reads the same over any desktop. A settled value (proven,
// with nothing more to come) has a frame in its text's colour; an estimate or
// a line still thought about has none. Like the counters, the text is not antialiased and, on a screen of
// more than one device pixel to a pixel, drawn at its size with its pixels
// repeated: the box is opaque, so the mask is its rectangle at every ratio.
class ValueLabel final : public KeyedWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize = WindowLayout::kValueCaption;

    explicit ValueLabel(QWidget* parent);

    QString Caption() const { return caption_; }
    QColor Colour() const { return colour_; }
    bool Framed() const { return framed_; }
    void SetValue(const QString& caption, QColor colour, bool framed);

protected:
    QImage Render(int ratio) const override;

private:
    QString caption_;
    QColor colour_;
    bool framed_ = false;
};
