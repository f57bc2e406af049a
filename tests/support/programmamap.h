#pragma once
// A program folder in a temporary directory for whole-program runs: the real build's folder
// linked in file by file when it holds the paintings, else small generated pictures, a short
// help text and tiny tunes. Every change goes to a file of its own, never through a link
// into the real folder.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

class Programmamap {
public:
    // `echteMap`: the build's program folder; used only when it holds the paintings.
    explicit Programmamap(const QString& echteMap = {});

    bool isValid() const { return dir_.isValid() && klaar_; }
    // True when the real paintings are in.
    bool echt() const { return echt_; }
    // The program folder; the program runs with it as its working directory, so the
    // tunes are found as they are at home.
    QString pad() const { return dir_.path() + QStringLiteral("/programma"); }
    QString bestand(const QString& relatief) const { return pad() + QLatin1Char('/') + relatief; }
    // The main painting of painter k, relative to the program folder.
    static QString hoofdschilderij(int k);

    // The damage a program folder can come with.
    bool verwijderen(const QString& relatief);  // a file or a whole folder
    bool schrijven(const QString& relatief, const QByteArray& inhoud);
    // The file's first `bytes` bytes in place of the whole file.
    bool afkappen(const QString& relatief, qint64 bytes);

private:
    bool vullenUit(const QString& echteMap);
    bool genereren();

    QTemporaryDir dir_;
    bool echt_ = false;
    bool klaar_ = false;
};

// A small painting for painter k: its colour runs from left to right and from top to bottom,
// so no two pieces of a puzzle look alike, and its number stands in the middle.
QImage proefSchilderij(int k, QSize grootte);

// A standard MIDI file of a few short notes.
QByteArray kleinDeuntje(int noten = 3);
