#pragma once
// The files a test lays in a program folder: paintings and tunes, written the way the
// program finds them.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A painting whose colour tells where a pixel lies in it: red grows to the right, green
// downwards, blue is the same everywhere. Any piece can be recognised by the colour at its
// centre.
QImage verloop(QSize grootte, int blauw = 128);

// A small painting for painter k: a gradient in a blue of its own, so no two pieces of a
// puzzle look alike, with its number in the middle.
QImage proefSchilderij(int k, QSize grootte);

// Writes `beeld` as JPEG whatever the name says (the program's .gif files hold JPEG too);
// as PNG when the name ends in .png.
bool schrijfSchilderij(const QString& pad, const QImage& beeld, int kwaliteit = 95);

// A standard MIDI file of `noten` notes on a piano, each `tikken` ticks long (1..127; 96 a
// beat, so 6 is about 30 ms).
QByteArray kleinDeuntje(int noten = 3, int tikken = 48);
bool schrijfDeuntje(const QString& pad, int noten = 3, int tikken = 48);

// Writes `inhoud` to `pad`, replacing what was there.
bool schrijfBestand(const QString& pad, const QByteArray& inhoud);
