#include "platform/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString DefaultApplicationTitle()
{
    return ApplicationTitleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString ApplicationTitleFromFileName(const QString& fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}
