/*
 * Builds a pawn in layers: a flat disc or a two-coloured swirl first, then one shading pass that
 * all looks share. PaintPawn works in picture units and leaves the enlarging to the painter's
 * scale, so the same coordinates serve each size. Its canvas stays transparent around the disc and
 * can be laid over a scene. DrawPawn flattens that canvas on the key colour, and the picture at
 * scale 1 decides the outline of a larger one.
 */
#include "tools/assetgen/Pawn.h"

#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/KeyedImage.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {

namespace {

constexpr QPointF kCentre{kPawnDiscCentre, kPawnDiscCentre};
constexpr double kGrooveRadius = 15.0;
constexpr double kYinYangDotRadius = 3.2;

struct DiscColours {
    QColor base;
    QColor rim;
};

// Bi ends in a pair of invalid colours, so PaintPawn has to branch off to PaintYinYang before it
// asks for colours here.
DiscColours ColoursOf(PawnLook look)
{
    switch (look) {
    case PawnLook::Red:
        return {QColor(222, 28, 30), QColor(120, 6, 10)};
    case PawnLook::Yellow:
        return {QColor(250, 204, 24), QColor(160, 108, 0)};
    case PawnLook::Bi:
        break;
    }
    return {};
}

QRectF Circle(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

void PaintFlatDisc(QPainter& painter, QColor colour)
{
    painter.setBrush(colour);
    painter.drawEllipse(Circle(kCentre, kPawnDiscRadius));
}

// The bi pawn belongs to both players: a red and yellow swirl, each half
// carrying a dot of the other colour.
void PaintYinYang(QPainter& painter)
{
    const QColor red = ColoursOf(PawnLook::Red).base;
    const QColor yellow = ColoursOf(PawnLook::Yellow).base;
    const double r = kPawnDiscRadius;
    PaintFlatDisc(painter, yellow);

    QPainterPath redHalf;
    redHalf.moveTo(kCentre + QPointF(0, -r));
    // Qt counts arc angles counter-clockwise from three o'clock, so this arc runs from the top
    // down the left side to the bottom. The next climbs to the centre along the left of the lower
    // small circle, and the last passes right of the upper one back to the top. Each must start
    // where the previous one ended, or arcTo joins them with a straight line.
    redHalf.arcTo(Circle(kCentre, r), 90, 180);
    redHalf.arcTo(Circle(kCentre + QPointF(0, r / 2), r / 2), 270, -180);
    redHalf.arcTo(Circle(kCentre + QPointF(0, -r / 2), r / 2), 270, 180);
    redHalf.closeSubpath();
    painter.fillPath(redHalf, red);

    painter.setBrush(yellow);
    painter.drawEllipse(Circle(kCentre + QPointF(0, -r / 2), kYinYangDotRadius));
    painter.setBrush(red);
    painter.drawEllipse(Circle(kCentre + QPointF(0, r / 2), kYinYangDotRadius));
}

// Light from the top left: a bright crown, a darker rim, an engraved ring and a gloss spot.
void PaintShading(QPainter& painter, QColor rim)
{
    const double r = kPawnDiscRadius;
    // The focal point lies up and to the left, about 0.53 r from the centre, so stop 0 is
    // off-centre while stop 1 stays on the disc's edge.
    QRadialGradient dome(kCentre, r, kCentre - QPointF(r * 0.35, r * 0.4));
    dome.setColorAt(0.0, QColor(255, 255, 255, 90));
    dome.setColorAt(0.55, QColor(255, 255, 255, 0));
    dome.setColorAt(0.85, QColor(0, 0, 0, 40));
    dome.setColorAt(1.0, QColor(0, 0, 0, 120));
    painter.setBrush(dome);
    painter.drawEllipse(Circle(kCentre, r));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rim, 1.6));
    // Half of the 1.6 wide pen falls outside its path, so a radius smaller by 0.8 puts the rim's
    // outer edge right on the disc's.
    painter.drawEllipse(Circle(kCentre, r - 0.8));

    painter.setPen(QPen(QColor(0, 0, 0, 90), 1.4));
    painter.drawEllipse(Circle(kCentre - QPointF(0.5, 0.5), kGrooveRadius));
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    painter.drawEllipse(Circle(kCentre + QPointF(0.6, 0.6), kGrooveRadius));
    painter.setPen(Qt::NoPen);

    const QPointF spot = kCentre - QPointF(r * 0.38, r * 0.45);
    QRadialGradient gloss(spot, r * 0.38);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 220));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(Circle(spot, r * 0.38));
}

}  // namespace

QImage PaintPawn(PawnLook look, int scale)
{
    QImage canvas = NewCanvas(QSize(kPawnPictureSize, kPawnPictureSize) * scale);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // The disc and swirl painters set brushes but no pen; the default pen would outline their
    // shapes.
    painter.setPen(Qt::NoPen);

    if (look == PawnLook::Bi) {
        PaintYinYang(painter);
        PaintShading(painter, QColor(110, 40, 10));
    } else {
        const DiscColours colours = ColoursOf(look);
        PaintFlatDisc(painter, colours.base);
        PaintShading(painter, colours.rim);
    }
    return canvas;
}

QImage DrawPawn(PawnLook look, int scale)
{
    const QImage pawn = FlattenOnKey(PaintPawn(look, 1), kPawnKey);
    return scale == 1 ? pawn : FlattenOnShape(PaintPawn(look, scale), pawn, kPawnKey);
}

}  // namespace assetgen
