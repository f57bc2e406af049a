#pragma once
// Where the program finds its files: pictures and the help text under the program folder,
// tunes under the current folder (and then under the program folder).

#include <QString>

namespace vf {

struct Paths {
    QString programFolder;  // without a trailing separator
    QString currentFolder;

    // The folders as the running process sees them.
    static Paths fromProcess();

    QString beeld(const QString& fileName) const;   // program folder + "/Beeld" + "/" + file
    QString helpText() const;                       // program folder + "/Data" + "/Help.txt"
    QString geluid(const QString& fileName) const;  // current folder + "/Geluid" + "/" + file
    // The tune under the current folder when it is there, else under the program folder.
    QString findTune(const QString& fileName) const;
};

}  // namespace vf
