/*
 * Paints the empty board in layers, each over the last: blue body, bevelled frame, then the lip,
 * wall and floor of each cell's hole. Coordinates are those of the 496 by 425 picture and the
 * painter's scale enlarges them, so a bigger board is drawn with finer edges instead of stretched
 * pixels. DrawBoard turns that antialiased canvas into a keyed picture, and above scale 1 it
 * borrows the silhouette of the scale 1 picture.
 */
#include "tools/assetgen/Board.h"

#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/KeyedImage.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {

namespace {

constexpr double kCornerRadius = 18.0;
constexpr double kBevelWidth = 4.5;
constexpr double kGrooveInset = 6.5;
// The lip reaches 28 pixels from the centre, so with a pitch of 70 two neighbours stay 14 apart.
// The first centre is at 38, which starts its lip at 10, just inside the engraved line.
constexpr double kLipRadius = kHoleRadius + 2.5;
// The floor of a hole sits off-centre, away from the light, so the lit far wall shows.
constexpr double kFloorRadius = kHoleRadius - 3.0;
// Moved 1.2 on both axes, the floor reaches about 22.5 + 1.7 = 24.2 from the hole's centre, still
// within the wall's 25.5.
constexpr double kFloorShift = 1.2;

// Light comes from the top left throughout.
QLinearGradient LitFromTopLeft(QRectF area, QColor lit, QColor shaded)
{
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, lit);
    gradient.setColorAt(1.0, shaded);
    return gradient;
}

QRectF Square(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

void PaintBody(QPainter& painter, const QRectF& area, const QPainterPath& outline)
{
    QLinearGradient body(area.topLeft(), area.bottomRight());
    body.setColorAt(0.0, QColor(58, 122, 240));
    body.setColorAt(0.55, QColor(30, 84, 200));
    body.setColorAt(1.0, QColor(16, 54, 146));
    painter.fillPath(outline, body);

    // A broad glossy streak across the upper half.
    QLinearGradient gloss(QPointF(0, 0), QPointF(area.width() * 0.35, area.height() * 0.6));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 60));
    gloss.setColorAt(0.6, QColor(255, 255, 255, 14));
    // A gradient holds its last colour beyond its end, so a fully transparent stop leaves the rest
    // of the body untouched.
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(outline, gloss);
}

void PaintFrame(QPainter& painter, const QRectF& area)
{
    // A pen straddles its path, so insetting by half the width puts the stroke's outer edge on the
    // board's edge instead of letting the clip cut half of it off.
    const QRectF bevel = area.adjusted(kBevelWidth / 2, kBevelWidth / 2, -kBevelWidth / 2, -kBevelWidth / 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(LitFromTopLeft(area, QColor(150, 190, 255), QColor(8, 30, 92))), kBevelWidth));
    const double bevelRadius = kCornerRadius - kBevelWidth / 2;
    painter.drawRoundedRect(bevel, bevelRadius, bevelRadius);

    // An engraved line inside the bevel: dark edge toward the light, bright edge away.
    const QRectF groove = area.adjusted(kGrooveInset, kGrooveInset, -kGrooveInset, -kGrooveInset);
    const double grooveRadius = kCornerRadius - kGrooveInset + 4;
    painter.setPen(QPen(QColor(6, 24, 80, 170), 1.5));
    painter.drawRoundedRect(groove, grooveRadius, grooveRadius);
    painter.setPen(QPen(QColor(170, 205, 255, 120), 1.5));
    painter.drawRoundedRect(groove.translated(1.2, 1.2), grooveRadius, grooveRadius);
}

void PaintHole(QPainter& painter, QPointF centre)
{
    // PaintFrame leaves its groove pen set, which would outline each ellipse.
    painter.setPen(Qt::NoPen);

    // A raised lip around the hole.
    const QRectF lip = Square(centre, kLipRadius);
    painter.setBrush(LitFromTopLeft(lip, QColor(120, 170, 255), QColor(10, 38, 110)));
    painter.drawEllipse(lip);

    // The inner wall: in shadow toward the light, lit on the far side.
    const QRectF wall = Square(centre, kHoleRadius);
    // The dark colour goes in as the lit one, reversing the lip's gradient so the wall reads as
    // sunken.
    painter.setBrush(LitFromTopLeft(wall, QColor(1, 4, 18), QColor(36, 70, 150)));
    painter.drawEllipse(wall);

    const QPointF floorCentre = centre + QPointF(kFloorShift, kFloorShift);
    QRadialGradient floor(floorCentre, kFloorRadius, floorCentre - QPointF(5, 5));
    floor.setColorAt(0.0, QColor(12, 24, 60));
    floor.setColorAt(1.0, QColor(2, 6, 24));
    painter.setBrush(floor);
    painter.drawEllipse(Square(floorCentre, kFloorRadius));
}

}  // namespace

QImage PaintBoard(int scale)
{
    QImage canvas = NewCanvas(kBoardSize * scale);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    const QRectF area(QPointF(0, 0), QSizeF(kBoardSize));
    QPainterPath outline;
    outline.addRoundedRect(area, kCornerRadius, kCornerRadius);
    // Set after the scaling, so the clip is in board pixels like everything else.
    painter.setClipPath(outline);

    PaintBody(painter, area, outline);
    PaintFrame(painter, area);
    for (int col = 1; col <= kColumns; ++col) {
        for (int row = 1; row <= kRows; ++row)
            PaintHole(painter, HoleCentre(col, row));
    }
    return canvas;
}

QImage DrawBoard(int scale)
{
    // The scale 1 picture is needed at any scale, because it decides which pixels of a larger one
    // are key.
    const QImage board = FlattenOnKey(PaintBoard(1), kWindowKey);
    return scale == 1 ? board : FlattenOnShape(PaintBoard(scale), board, kWindowKey);
}

}  // namespace assetgen
