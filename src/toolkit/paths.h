#pragma once
// Where the program finds its files: pictures and the help text under the program folder,
// tunes under the current folder (and then under the program folder). The program folder
// is the executable's own in a build tree, and the installed share folder otherwise.

#include <QString>

namespace vf {

struct Paths {
    QString programFolder;  // the folder that holds Beeld, Data and Geluid; no trailing separator
    QString currentFolder;

    // The folders as the running process sees them.
    static Paths fromProcess();
    // The folder beside the executable when it holds the program's files (a build tree),
    // else the share folder an install put them in (`installed`, absolute or relative to
    // the executable's folder) when that is there, else the executable's folder.
    static QString programFolderFor(const QString& executableFolder, const QString& installed);

    QString beeld(const QString& fileName) const;   // program folder + "/Beeld" + "/" + file
    QString helpText() const;                       // program folder + "/Data" + "/Help.txt"
    QString geluid(const QString& fileName) const;  // current folder + "/Geluid" + "/" + file
    // The tune under the current folder when it is there, else under the program folder.
    QString findTune(const QString& fileName) const;
};

}  // namespace vf
