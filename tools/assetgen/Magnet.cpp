#include "tools/assetgen/Magnet.h"

#include "tools/assetgen/Geometry.h"
#include "tools/assetgen/KeyedImage.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace assetgen {

namespace {

// The horseshoe, in the local frame: the board lies below y = kMagnetSize.height().
constexpr double kAxisX = kMagnetSize.width() / 2.0;
constexpr double kArmSpread = 56.0;  // from the axis to the middle of an arm
constexpr double kTube = 38.0;
constexpr double kBendY = 76.0;
constexpr double kPoleStartY = 98.0;
constexpr double kTipY = 127.0;
constexpr double kEdge = 1.2;  // dark outline
constexpr double kEndFace = 3.0;

constexpr double kAmbient = 0.3;
constexpr double kShininess = 28.0;
constexpr double kShine = 0.75;
constexpr double kLightElevation = 1.1;

const QColor kFieldColour(140, 225, 255);

struct Vector3 {
    double x, y, z;
};

double Dot(const Vector3& a, const Vector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Normalised(const Vector3& v)
{
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Where a point lies across the tube: the unit direction from the middle of the
// tube toward the point, and how far out it is (0 in the middle, 1 at the edge).
// Empty when the point is off the horseshoe.
std::optional<std::pair<QPointF, double>> AcrossTube(QPointF p)
{
    constexpr double kHalf = kTube / 2;
    if (p.y() > kTipY)
        return std::nullopt;
    if (p.y() >= kBendY) {
        const double middle = kAxisX + (p.x() < kAxisX ? -kArmSpread : kArmSpread);
        const double offset = p.x() - middle;
        if (std::abs(offset) > kHalf)
            return std::nullopt;
        return std::pair{QPointF(offset < 0 ? -1 : 1, 0), std::abs(offset) / kHalf};
    }
    const QPointF fromBend = p - QPointF(kAxisX, kBendY);
    const double radius = std::hypot(fromBend.x(), fromBend.y());
    const double offset = radius - kArmSpread;
    if (std::abs(offset) > kHalf)
        return std::nullopt;
    return std::pair{fromBend / radius * (offset < 0 ? -1.0 : 1.0), std::abs(offset) / kHalf};
}

// Red body, silver poles, with dark outlines and a duller end face toward the board.
QColor BaseColourAt(QPointF p, double out)
{
    const bool pole = p.y() >= kPoleStartY;
    const bool seam = std::abs(p.y() - kPoleStartY) < 1.0;
    if (out > 1 - kEdge / (kTube / 2) || seam)
        return pole ? QColor(50, 52, 60) : QColor(80, 0, 4);
    if (p.y() > kTipY - kEndFace)
        return QColor(120, 124, 134);
    return pole ? QColor(196, 200, 210) : QColor(206, 22, 26);
}

// Lights the round tube of the horseshoe pixel by pixel, as a shiny cylinder,
// at `resolution` pixels to a pixel of the local frame. `light` points toward
// the light in the local frame.
QImage ShadedHorseshoe(QPointF light, int resolution)
{
    const Vector3 toLight = Normalised({light.x(), light.y(), kLightElevation});
    const Vector3 halfway = Normalised({toLight.x, toLight.y, toLight.z + 1});
    QImage image = NewCanvas(kMagnetSize * resolution);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPointF p((x + 0.5) / resolution, (y + 0.5) / resolution);
            const auto across = AcrossTube(p);
            if (!across)
                continue;
            const auto [direction, out] = *across;
            const Vector3 normal{direction.x() * out, direction.y() * out, std::sqrt(1 - out * out)};
            const double diffuse = std::max(0.0, Dot(normal, toLight));
            const double shine = std::pow(std::max(0.0, Dot(normal, halfway)), kShininess);
            const QColor base = BaseColourAt(p, out);
            const auto lit = [&](int value) {
                const double level = value * (kAmbient + (1 - kAmbient) * diffuse) + 255 * kShine * shine;
                return std::clamp(static_cast<int>(level), 0, 255);
            };
            image.setPixel(x, y, qRgb(lit(base.red()), lit(base.green()), lit(base.blue())));
        }
    }
    return image;
}

// A direction toward the light (the device's top left) in the local frame.
QPointF TowardLight(const QTransform& toDevice)
{
    const QTransform toLocal = toDevice.inverted();
    const QPointF direction = toLocal.map(QPointF(-1, -1)) - toLocal.map(QPointF(0, 0));
    return direction / std::hypot(direction.x(), direction.y());
}

// Field lines run across the gap between the poles and spread toward the board.
void PaintField(QPainter& painter)
{
    const double inner = kArmSpread - kTube / 2;
    const double outer = kArmSpread + kTube / 2;
    const double height = kMagnetSize.height();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFieldColour, 2.4, Qt::SolidLine, Qt::RoundCap));
    for (double y : {106.0, 115.0, 124.0}) {
        QPainterPath across(QPointF(kAxisX - inner, y));
        across.quadTo(QPointF(kAxisX, y - (130.0 - y) * 0.6), QPointF(kAxisX + inner, y));
        painter.drawPath(across);
    }
    for (double side : {-1.0, 1.0}) {
        for (double spread : {10.0, 22.0}) {
            QPainterPath out(QPointF(kAxisX + side * outer, kPoleStartY + 8));
            out.quadTo(QPointF(kAxisX + side * (outer + spread), kPoleStartY + 10),
                       QPointF(kAxisX + side * (outer + spread * 0.6), height - 1));
            painter.drawPath(out);
        }
    }
    painter.restore();
}

QTransform ToPicture(MagnetSide side)
{
    const double across = kMagnetSize.width();
    const double depth = kMagnetSize.height();
    switch (side) {
    case MagnetSide::Top:
        return {};
    case MagnetSide::Bottom:
        return QTransform(-1, 0, 0, -1, across, depth);
    case MagnetSide::Left:
        return QTransform(0, -1, 1, 0, 0, across);
    case MagnetSide::Right:
        return QTransform(0, 1, -1, 0, depth, 0);
    }
    return {};
}

}  // namespace

void PaintMagnet(QPainter& painter, int resolution)
{
    PaintField(painter);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(kMagnetSize)),
                      ShadedHorseshoe(TowardLight(painter.transform()), resolution));
}

QImage DrawMagnet(MagnetSide side, int scale)
{
    const auto paint = [side](int pixels) {
        const bool upright = side == MagnetSide::Top || side == MagnetSide::Bottom;
        QImage canvas = NewCanvas((upright ? kMagnetSize : kMagnetSize.transposed()) * pixels);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(ToPicture(side) * QTransform::fromScale(pixels, pixels));
        PaintMagnet(painter, pixels);
        painter.end();
        return canvas;
    };
    const QImage magnet = FlattenOnKey(paint(1), kWindowKey);
    return scale == 1 ? magnet : FlattenOnShape(paint(scale), magnet, kWindowKey);
}

}  // namespace assetgen
