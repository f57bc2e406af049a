/*
 * Builds file paths by joining strings; only the choice of the program folder and the search for a
 * tune look at the disk. Both folders are read once in fromProcess, so a later change of the
 * current folder does not reach an existing Paths.
 */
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
    return Paths{programFolderFor(QCoreApplication::applicationDirPath(), QStringLiteral(VERFVONK_DATA_FROM_PROGRAM)),
                 QDir::currentPath()};
}

QString Paths::programFolderFor(const QString& executableFolder, const QString& installed)
{
    const auto holdsFiles = [](const QString& folder) {
        // One of the three is enough, so a folder with only Data already counts.
        for (const QString& sub : {kBeeld, kData, kGeluid})
            if (QFileInfo(folder + sub).isDir())
                return true;
        return false;
    };
    if (holdsFiles(executableFolder))
        return executableFolder;
    // An absolute `installed` stays as it is; a relative one is resolved: /opt/bin with ../share
    // gives /opt/share.
    const QString share = QDir::cleanPath(QDir(executableFolder).absoluteFilePath(installed));
    return holdsFiles(share) ? share : executableFolder;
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
    // With neither file there, the current folder's path comes back: the result may not exist.
    return QFileInfo::exists(beside) ? beside : here;
}

}  // namespace vf
