#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vf {

namespace {
const QString kBeeld = QStringLiteral("/Beeld");
const QString kData = QStringLiteral("/Data");
const QString kHelp = QStringLiteral("/Help.txt");
const QString kGeluid = QStringLiteral("/Geluid");
}  // namespace

Paths Paths::fromProcess()
{
    return Paths{QCoreApplication::applicationDirPath(), QDir::currentPath()};
}

QString Paths::beeld(const QString& fileName) const { return programFolder + kBeeld + QLatin1Char('/') + fileName; }

QString Paths::helpText() const { return programFolder + kData + kHelp; }

QString Paths::geluid(const QString& fileName) const { return currentFolder + kGeluid + QLatin1Char('/') + fileName; }

QString Paths::findTune(const QString& fileName) const
{
    const QString here = geluid(fileName);
    if (QFileInfo::exists(here))
        return here;
    const QString beside = programFolder + kGeluid + QLatin1Char('/') + fileName;
    return QFileInfo::exists(beside) ? beside : here;
}

}  // namespace vf
