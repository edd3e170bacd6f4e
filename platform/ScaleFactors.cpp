#include "platform/ScaleFactors.h"

#include <QGuiApplication>
#include <QList>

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
    return QByteArray::number(std::max(1.0, std::round(value)), 'f', 0);
}

// One entry of a list: a factor, or a screen's name, "=" and a factor.
QByteArray WholeEntry(const QByteArray& entry)
{
    const qsizetype equals = entry.lastIndexOf('=');
    return entry.left(equals + 1) + WholeFactor(entry.mid(equals + 1));
}

}  // namespace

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
