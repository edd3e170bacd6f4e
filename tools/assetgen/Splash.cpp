/*
 * Composes the title picture from back to front in a frame of kSplashSize units, which the painter
 * scales to the output size. The order of the layers matters: the title band dims the sky scene
 * but not the board, which is painted after it, and the vignette darkens everything at the end.
 * Helpers set the pen and brush they need and leave them changed, while those that alter the
 * shared painter's transform restore it. Pawns, board and magnet are rendered at the output scale
 * and then fitted into rectangles measured in units, so a larger splash gains real detail.
 */
#include "tools/assetgen/Splash.h"

#include "tools/assetgen/Board.h"
#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/Magnet.h"
#include "tools/assetgen/Pawn.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <random>

namespace assetgen {

namespace {

// Where the game draws the title: kept dark and quiet.
const QRectF kTitleBand(104, 249, 260, 100);

// Fixed, so that repeated runs of the same build scatter the stars alike.
constexpr unsigned kStarSeed = 4;
// The number of stars tried; those that fall near the title are dropped, not moved elsewhere.
constexpr int kStarCount = 110;

// A position in mid-game, row by row from the top: 0 empty, 1 red, 2 yellow, 3 bi.
constexpr int kPosition[kRows][kColumns] = {
    {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 2, 0, 0, 0},
    {0, 0, 1, 1, 2, 0, 0}, {0, 2, 2, 1, 1, 0, 0}, {1, 1, 2, 2, 1, 3, 2},
};

void PaintSky(QPainter& painter, const QRectF& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(8, 10, 40));
    sky.setColorAt(0.35, QColor(34, 22, 84));
    sky.setColorAt(0.62, QColor(22, 18, 60));
    sky.setColorAt(1.0, QColor(4, 4, 16));
    painter.fillRect(area, sky);

    std::mt19937 random(kStarSeed);
    std::uniform_real_distribution<double> x(0, area.width());
    // Stars reach down to about y = 360 of 581, just above the top edge of the tilted board at
    // 378.
    std::uniform_real_distribution<double> y(0, area.height() * 0.62);
    std::uniform_real_distribution<double> size(0.5, 1.5);
    std::uniform_int_distribution<int> glow(90, 255);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kStarCount; ++i) {
        const QPointF star(x(random), y(random));
        const double radius = size(random);
        // Size and glow are drawn before the title test, so a skipped star uses up as many random
        // numbers as a painted one, and a change to the band leaves the other stars in place.
        const int alpha = glow(random);
        if (kTitleBand.adjusted(-10, -10, 10, 10).contains(star))
            continue;
        painter.setBrush(QColor(230, 235, 255, alpha));
        painter.drawEllipse(star, radius, radius);
    }
}

void PaintClouds(QPainter& painter)
{
    const struct {
        QPointF centre;
        double rx, ry;
        int alpha;
    } clouds[] = {
        {{60, 30}, 150, 55, 150},  {{250, 10}, 190, 60, 170}, {{430, 50}, 130, 60, 150},
        {{330, 40}, 110, 40, 120}, {{150, 60}, 120, 35, 100},
    };
    painter.setPen(Qt::NoPen);
    for (const auto& cloud : clouds) {
        QRadialGradient puff(cloud.centre, cloud.rx);
        puff.setColorAt(0.0, QColor(70, 66, 110, cloud.alpha));
        puff.setColorAt(0.6, QColor(50, 44, 90, cloud.alpha / 2));
        puff.setColorAt(1.0, QColor(40, 34, 80, 0));
        painter.setBrush(puff);
        // The gradient is round, so the painter is squashed about the cloud's centre and a circle
        // of radius rx comes out as an ellipse of rx by ry. For the first cloud the factor is 55 /
        // 150, about 0.37. Moving the centre to the origin and back keeps it in place.
        painter.save();
        painter.translate(cloud.centre);
        painter.scale(1.0, cloud.ry / cloud.rx);
        painter.translate(-cloud.centre);
        painter.drawEllipse(cloud.centre, cloud.rx, cloud.rx);
        painter.restore();
    }
}

void PaintLightning(QPainter& painter)
{
    const QPolygonF bolt({{218, 20}, {206, 62}, {220, 66}, {196, 120}, {209, 123}, {186, 176}});
    // The strokes overlap, wide and faint under narrow and strong, so the glow builds up toward
    // the middle. The element type of the list is deduced from the first entry, which is why that
    // one spells out std::pair.
    for (const auto& [width, alpha] : {std::pair{14.0, 25}, {8.0, 50}, {4.0, 110}}) {
        painter.setPen(QPen(QColor(160, 180, 255, alpha), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(bolt);
    }
    painter.setPen(QPen(QColor(245, 248, 255), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(bolt);
}

// A funnel of tilted rings, wide in the clouds and narrow at the ground.
void PaintTornado(QPainter& painter)
{
    constexpr int kRings = 46;
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < kRings; ++i) {
        // Runs from 0 at the top ring to exactly 1 at the last. Over that range the width shrinks
        // from 138 to 8, the middle drifts from about x = 352 to 306 with a sway of up to 7, and y
        // goes from 46 to 224.
        const double f = static_cast<double>(i) / (kRings - 1);
        const double width = 8 + 130 * std::pow(1 - f, 1.6);
        const double cx = 352 - 46 * f + 7 * std::sin(i * 0.55);
        const double cy = 46 + 178 * f;
        const int alpha = static_cast<int>(55 + 90 * f);
        painter.setPen(QPen(QColor(200, 206, 230, alpha), 1.2 + 1.6 * (1 - f)));
        painter.drawEllipse(QPointF(cx, cy), width / 2, width * 0.13);
    }

    QRadialGradient dust(QPointF(306, 230), 48);
    dust.setColorAt(0.0, QColor(150, 140, 170, 120));
    dust.setColorAt(1.0, QColor(150, 140, 170, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dust);
    painter.drawEllipse(QPointF(306, 230), 48, 14);
}

void PaintPawnAt(QPainter& painter, const QImage& pawn, QPointF centre, double scale)
{
    // The size comes from kPawnPictureSize and not from the image, which has more pixels at a
    // larger output scale but must cover the same area.
    const double side = kPawnPictureSize * scale;
    painter.drawImage(QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), pawn);
}

// Pawns caught in the wind, with the streaks of their flight.
void PaintFlyingPawns(QPainter& painter, const QImage& red, const QImage& yellow)
{
    const struct {
        QPointF at;
        QPointF from;
        bool isRed;
        double scale;
    } flights[] = {
        {{262, 120}, {300, 150}, true, 0.55},  {{398, 170}, {360, 190}, false, 0.6},
        {{268, 196}, {290, 230}, false, 0.45}, {{56, 250}, {80, 340}, true, 0.7},
        {{88, 196}, {70, 250}, false, 0.55},
    };
    for (const auto& flight : flights) {
        const QPointF along = flight.at - flight.from;
        // The unit vector at right angles to the flight, used to set the streaks side by side. The
        // first flight has along = (-38, -30), about 48.4 long, which gives roughly (0.62, -0.78).
        // A flight must not start where it ends, or this divides by zero.
        const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
        QLinearGradient trail(flight.from, flight.at);
        trail.setColorAt(0.0, QColor(255, 255, 255, 0));
        trail.setColorAt(1.0, QColor(255, 240, 220, 120));
        painter.setPen(QPen(QBrush(trail), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (double offset : {-8.0, 0.0, 8.0}) {
            const QPointF shift = across * offset * flight.scale;
            // The middle streak starts at the tail of the flight and the outer two a fifth of the
            // way along. All stop a quarter of the flight short of the pawn's centre.
            painter.drawLine(flight.from + shift + along * 0.2 * std::abs(offset) / 8,
                             flight.at + shift - along * 0.25);
        }
        PaintPawnAt(painter, flight.isRed ? red : yellow, flight.at, flight.scale);
    }
}

void PaintMagnetInSky(QPainter& painter, int scale)
{
    painter.save();
    // The calls act on a point in reverse order: the magnet's middle moves to the origin, then it
    // is shrunk, turned by 14 degrees and placed at (118, 88). Turning before centring would swing
    // it about its corner.
    painter.translate(118, 88);
    painter.rotate(14);
    painter.scale(0.7, 0.7);
    painter.translate(-kMagnetSize.width() / 2.0, -kMagnetSize.height() / 2.0);
    PaintMagnet(painter, scale);
    painter.restore();
}

QImage BoardInPlay(int scale)
{
    QImage board = PaintBoard(scale);
    // Must follow the numbers in kPosition, since kind - 1 is the index here: the 3 in the bottom
    // row picks the third picture, the bi pawn.
    const QImage pawns[] = {PaintPawn(PawnLook::Red, scale), PaintPawn(PawnLook::Yellow, scale),
                            PaintPawn(PawnLook::Bi, scale)};
    QPainter painter(&board);
    painter.scale(scale, scale);
    for (int row = 1; row <= kRows; ++row) {
        for (int col = 1; col <= kColumns; ++col) {
            const int kind = kPosition[row - 1][col - 1];
            if (kind == 0)
                continue;
            const QPointF corner(kCellPitch * col + kPawnCornerOffset, kCellPitch * row + kPawnCornerOffset);
            painter.drawImage(QRectF(corner, QSizeF(kPawnPictureSize, kPawnPictureSize)), pawns[kind - 1]);
        }
    }
    return board;
}

// The board leans back, seen from in front and a little above.
void PaintTiltedBoard(QPainter& painter, int scale)
{
    const double w = kBoardSize.width();
    const double h = kBoardSize.height();
    const QPolygonF flat({{0, 0}, {w, 0}, {w, h}, {0, h}});
    // Corners pair up by position with those of the flat board, clockwise from the top left;
    // another order would twist or mirror it. The top edge is 256 wide and the bottom 412, which
    // makes the board lean back.
    const QPolygonF tilted({{96, 378}, {352, 378}, {430, 556}, {18, 556}});
    QTransform lean;
    if (!QTransform::quadToQuad(flat, tilted, lean))
        return;

    QRadialGradient shadow(QPointF(224, 560), 230);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 170));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(224, 560), 230, 26);

    painter.save();
    // The true combines the lean with the painter's current transform; replacing it would lose the
    // output scale.
    painter.setTransform(lean, true);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kBoardSize)), BoardInPlay(scale));
    painter.restore();
}

void PaintTitleBand(QPainter& painter)
{
    const QPointF centre = kTitleBand.center();
    // The radius is 195, squashed below to about 88 in height. A corner of the band then lies
    // about 0.88 of the way out, so the darkening fades away beyond the title without a visible
    // box.
    QRadialGradient calm(centre, kTitleBand.width() * 0.75);
    calm.setColorAt(0.0, QColor(0, 0, 10, 150));
    calm.setColorAt(0.6, QColor(0, 0, 10, 90));
    calm.setColorAt(1.0, QColor(0, 0, 10, 0));
    painter.save();
    painter.translate(centre);
    painter.scale(1.0, 0.45);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(calm);
    painter.drawEllipse(centre, kTitleBand.width() * 0.75, kTitleBand.width() * 0.75);
    painter.restore();
}

void PaintVignette(QPainter& painter, const QRectF& area)
{
    // The radius is about 436, so the picture stays clear up to some 261 units from the centre.
    // The corners, about 366 away, get a little over half of the full darkness.
    QRadialGradient vignette(area.center(), area.height() * 0.75);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 140));
    painter.fillRect(area, vignette);
}

}  // namespace

QImage DrawSplash(int scale)
{
    // QImage leaves its pixels uninitialised. PaintSky has to come first, because its opaque
    // gradient fills the whole area.
    QImage canvas(kSplashSize * scale, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(QPointF(0, 0), QSizeF(kSplashSize));
    QPainter painter(&canvas);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);

    PaintSky(painter, area);
    PaintClouds(painter);
    PaintLightning(painter);
    PaintTornado(painter);
    PaintMagnetInSky(painter, scale);
    PaintFlyingPawns(painter, PaintPawn(PawnLook::Red, scale), PaintPawn(PawnLook::Yellow, scale));
    PaintTitleBand(painter);
    PaintTiltedBoard(painter, scale);
    PaintVignette(painter, area);
    painter.end();
    // The sky made each pixel opaque, so dropping the alpha channel loses nothing.
    return canvas.convertToFormat(QImage::Format_RGB32);
}

}  // namespace assetgen
