#pragma once

#include "pawns/KeyedWidget.h"

#include <QColor>
#include <QFont>
#include <QString>

// A counter on the main window: digits in Arial bold 33 px on the window's
// colour, so only the digits show; its box is sized to its text and keeps its
// left edge. The digits are not antialiased: a blend with the colour key would
// leave a pink fringe. On a screen of more than one device pixel to a pixel
// they are drawn at their size and their pixels repeated: their outline is
// the mask's, which is set in whole pixels.
class CaptionLabel final : public KeyedWidget {
    Q_OBJECT

public:
    CaptionLabel(QWidget* parent, QPoint position, QColor colour, const QString& caption);

    // Arial bold at that size, not antialiased: the window's captions' font.
    static QFont Font(int pixelSize);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    QImage Render(int ratio) const override;

private:
    QColor colour_;
    QString caption_;
};
