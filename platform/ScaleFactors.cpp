#include "platform/ScaleFactors.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

QByteArray WholeFactor(const QByteArray& factor)
{
    bool ok = false;
    const double value = factor.toDouble(&ok);
    if (!ok) {
        return factor;
    }
    return QByteArray::number(WholeRatio(value, kLargestScaleRatio));
}

// One entry of a list: a factor, or a screen's name, "=" and a factor.
QByteArray WholeEntry(const QByteArray& entry)
{
    const qsizetype equals = entry.lastIndexOf('=');
    return entry.left(equals + 1) + WholeFactor(entry.mid(equals + 1));
}

// Qt gives a screen's size divided by its ratio and rounded: at least this
// many device pixels lie under `logical` pixels.
int LeastDevicePixels(int logical, double ratio)
{
    return static_cast<int>(std::max(0.0, std::ceil((logical - 0.5) * ratio)));
}

}  // namespace

int WholeRatio(double factor, int largest)
{
    if (std::isnan(factor) || factor < 1) {
        return 1;
    }
    return factor >= largest ? largest : std::max(1, static_cast<int>(std::lround(factor)));
}

int FittingRatio(QSize screen, QSize window)
{
    if (window.isEmpty()) {
        return 1;
    }
    return std::max(1, std::min(screen.width() / window.width(), screen.height() / window.height()));
}

QByteArray WholeScaleFactors(const QByteArray& factors)
{
    QList<QByteArray> entries = factors.split(';');
    std::transform(entries.cbegin(), entries.cend(), entries.begin(), WholeEntry);
    return entries.join(';');
}

void UseWholeScaleFactors()
{
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"}) {
        if (qEnvironmentVariableIsSet(name)) {
            qputenv(name, WholeScaleFactors(qgetenv(name)));
        }
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

bool FitScaleToScreen(QSize window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return false;
    }
    const double ratio = screen->devicePixelRatio();
    const QSize logical = screen->geometry().size();
    const int fitting = FittingRatio(
        QSize(LeastDevicePixels(logical.width(), ratio), LeastDevicePixels(logical.height(), ratio)), window);
    if (ratio <= fitting) {
        return false;
    }
    // The one ratio, whatever the screen's resolution or the factor of each screen says.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(fitting));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return true;
}
