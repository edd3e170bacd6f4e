/*
 * Draws the application icon at any size from one set of 64-unit coordinates. LayoutFor picks a
 * coarse or a detailed arrangement from the pixel size, and the painting functions read the board,
 * holes and magnet flag from it. The board goes first, since the holes and the magnet's poles are
 * painted over it.
 */
#include "tools/assetgen/Icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {

namespace {

// The icon is drawn on a 64-unit square and scaled to the size asked for.
constexpr double kUnits = 64.0;
// Below this size a magnet and six holes turn to mush: draw four big holes only.
constexpr int kDetailedFrom = 32;

enum Hole { Empty, Red, Yellow };

struct Layout {
    QRectF board;
    double holeRadius;
    int columns;
    int rows;
    // Not owned: it points at one of the constant arrays below, which must hold rows × columns
    // entries.
    const Hole* holes;  // row by row from the top
    bool magnet;
};

constexpr Hole kSmallHoles[] = {Yellow, Red, Red, Yellow};
// The left column is empty, so the pawns gather on the magnet's side.
constexpr Hole kDetailedHoles[] = {Empty, Empty, Yellow, Empty, Red, Red, Empty, Yellow, Red};

Layout LayoutFor(int size)
{
    if (size < kDetailedFrom)
        return {QRectF(3, 7, 58, 54), 11.5, 2, 2, kSmallHoles, false};
    // The board stops at 44 of 64 units to leave room for the magnet on its right.
    return {QRectF(2, 6, 42, 52), 5.8, 3, 3, kDetailedHoles, true};
}

void PaintBoard(QPainter& painter, const Layout& layout)
{
    QLinearGradient blue(layout.board.topLeft(), layout.board.bottomRight());
    blue.setColorAt(0.0, QColor(70, 135, 245));
    blue.setColorAt(1.0, QColor(16, 50, 140));
    painter.setPen(QPen(QColor(8, 26, 80), 1.5));
    painter.setBrush(blue);
    painter.drawRoundedRect(layout.board, 8, 8);
}

void PaintHoles(QPainter& painter, const Layout& layout)
{
    const double stepX = layout.board.width() / layout.columns;
    const double stepY = layout.board.height() / layout.rows;
    for (int row = 0; row < layout.rows; ++row) {
        for (int col = 0; col < layout.columns; ++col) {
            // Half a step centres the hole in its cell: in the detailed layout a step is 42 / 3 =
            // 14, giving centres at 9, 23 and 37.
            const QPointF centre(layout.board.left() + stepX * (col + 0.5),
                                 layout.board.top() + stepY * (row + 0.5));
            const double r = layout.holeRadius;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(4, 10, 36));
            painter.drawEllipse(centre, r, r);

            const Hole hole = layout.holes[row * layout.columns + col];
            if (hole == Empty)
                continue;
            const QColor base = hole == Red ? QColor(225, 30, 30) : QColor(250, 205, 25);
            // At 0.85 of the hole's radius the disc leaves a dark ring, and the focal point up and
            // to the left puts the highlight there.
            QRadialGradient disc(centre, r * 0.85, centre - QPointF(r * 0.3, r * 0.35));
            disc.setColorAt(0.0, base.lighter(150));
            disc.setColorAt(0.6, base);
            disc.setColorAt(1.0, base.darker(160));
            painter.setBrush(disc);
            painter.drawEllipse(centre, r * 0.85, r * 0.85);
        }
    }
}

// A red horseshoe right of the board, its silver poles pulling the pawns over.
void PaintMagnet(QPainter& painter)
{
    QPainterPath shoe(QPointF(48, 20));
    shoe.lineTo(50, 20);
    // Angles run anticlockwise from three o'clock, so this starts at the top, (50, 20), and sweeps
    // clockwise through the right side to (50, 44), leaving the opening toward the board.
    shoe.arcTo(QRectF(42, 20, 16, 24), 90, -180);
    shoe.lineTo(48, 44);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 0, 4), 9.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shoe);
    // The same path with a narrower pen leaves 1.25 units of the dark stroke showing on each side
    // as an outline.
    painter.setPen(QPen(QColor(215, 30, 32), 7, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(shoe);

    painter.setPen(QPen(QColor(60, 62, 70), 1));
    painter.setBrush(QColor(220, 224, 232));
    // The poles go last to cover the flat ends of the shoe at x = 48.
    painter.drawRect(QRectF(44.5, 16.5, 6, 7));
    painter.drawRect(QRectF(44.5, 40.5, 6, 7));
}

}  // namespace

QImage DrawIcon(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    // kUnits is a double, so a 16 pixel icon scales by 0.25 where integer division would give 0.
    painter.scale(size / kUnits, size / kUnits);

    const Layout layout = LayoutFor(size);
    PaintBoard(painter, layout);
    PaintHoles(painter, layout);
    if (layout.magnet)
        PaintMagnet(painter);
    return icon;
}

}  // namespace assetgen
