#pragma once
// A program folder in a temporary directory: Beeld/, Data/ and Geluid/ under
// <temporary>/programma, with the temporary directory itself free as a working directory.
// Either the real build's folder linked in file by file, when it holds the paintings, or
// generated: a painting for each of the catalogue, the frame and painter pictures, a short
// help text and tiny tunes, each of which a test may leave out or replace. Every change goes
// to a file of its own, never through a link into the real folder.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "proefbestanden.h"

class Programmamap {
public:
    struct Inhoud {
        // The build's program folder; linked in only when it holds the paintings.
        QString echteMap{};
        // Size of the generated paintings and pictures.
        QSize grootte{240, 180};
        // What painting j of painter k shows; a null picture writes none. Unset:
        // proefSchilderij(k, grootte).
        std::function<QImage(int k, int j)> schilderij{};
        bool versiering = true;  // Beeld/kader.gif and Beeld/schilder.gif
        bool help = true;        // Data/Help.txt of 40 lines
        bool deuntjes = true;    // the eight tunes of Geluid, tiny
    };

    // The real folder when `echteMap` holds the paintings, else everything generated.
    explicit Programmamap(const QString& echteMap = {});
    explicit Programmamap(Inhoud inhoud);

    bool isValid() const { return dir_.isValid() && klaar_; }
    // True when the real paintings are in.
    bool echt() const { return echt_; }
    // The program folder; the program runs with it as its working directory, so the
    // tunes are found as they are at home.
    QString pad() const { return dir_.path() + QStringLiteral("/programma"); }
    // The temporary directory around it: a working directory apart from the program folder.
    QString wortel() const { return dir_.path(); }
    QString bestand(const QString& relatief) const { return pad() + QLatin1Char('/') + relatief; }
    // Painting j of painter k, relative to the program folder.
    static QString schilderij(int k, int j);
    // The main painting of painter k, relative to the program folder.
    static QString hoofdschilderij(int k);

    // The damage a program folder can come with.
    bool verwijderen(const QString& relatief);  // a file or a whole folder
    bool schrijven(const QString& relatief, const QByteArray& inhoud);
    // The file's first `bytes` bytes in place of the whole file.
    bool afkappen(const QString& relatief, qint64 bytes);

private:
    bool vullenUit(const QString& echteMap);
    bool genereren(const Inhoud& inhoud);

    QTemporaryDir dir_;
    bool echt_ = false;
    bool klaar_ = false;
};
