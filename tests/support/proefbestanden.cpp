/*
 * Makes small paintings and tunes in memory and writes them to disk. A painting is a colour
 * gradient from verloop, over which proefSchilderij draws a number; a tune is a MIDI file put
 * together byte by byte. The writing functions return false when the file can't be written.
 */
#include "proefbestanden.h"

#include <QFile>
#include <QPainter>

QImage verloop(QSize grootte, int blauw)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    for (int y = 0; y < grootte.height(); ++y) {
        auto* rij = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        // The half takes the pixel's centre: at width 100, x = 0 gives 1.275, stored as 1, and x =
        // 99 gives 253.
        for (int x = 0; x < grootte.width(); ++x)
            rij[x] = qRgb(static_cast<int>(255.0 * (x + 0.5) / grootte.width()),
                          static_cast<int>(255.0 * (y + 0.5) / grootte.height()), blauw);
    }
    return beeld;
}

QImage proefSchilderij(int k, QSize grootte)
{
    // 37 is odd, so k from 0 to 255 each get a different blue; k = 7 gives 259 % 256 = 3.
    QImage beeld = verloop(grootte, (k * 37) % 256);
    QPainter painter(&beeld);
    painter.drawText(beeld.rect(), Qt::AlignCenter, QString::number(k));
    painter.end();
    return beeld;
}

bool schrijfSchilderij(const QString& pad, const QImage& beeld, int kwaliteit)
{
    const bool png = pad.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    return beeld.save(pad, png ? "PNG" : "JPG", kwaliteit);
}

QByteArray kleinDeuntje(int noten, int tikken)
{
    Q_ASSERT(tikken > 0 && tikken < 128);  // one byte of delta time
    QByteArray spoor;
    for (int i = 0; i < noten; ++i) {
        // Climbs by two from 36 to 94 in 30 notes and then starts again, within MIDI's limit of
        // 127.
        const char toon = static_cast<char>(36 + (2 * i) % 60);
        // The explicit length keeps the leading zero byte, which would otherwise end the string.
        spoor.append("\x00\x90", 2).append(toon).append('\x64');
        spoor.append(static_cast<char>(tikken)).append('\x80').append(toon).append('\x40');
    }
    spoor.append("\x00\xFF\x2F\x00", 4);
    QByteArray bestand("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    bestand.append("MTrk", 4);
    const auto lengte = static_cast<quint32>(spoor.size());
    // The track length goes out high byte first and counts the end event: three notes make 3 * 8 +
    // 4 = 28, written 00 00 00 1C.
    for (int schuif : {24, 16, 8, 0})
        bestand.append(static_cast<char>(lengte >> schuif));
    return bestand.append(spoor);
}

bool schrijfDeuntje(const QString& pad, int noten, int tikken) { return schrijfBestand(pad, kleinDeuntje(noten, tikken)); }

bool schrijfBestand(const QString& pad, const QByteArray& inhoud)
{
    QFile uit(pad);
    return uit.open(QIODevice::WriteOnly | QIODevice::Truncate) && uit.write(inhoud) == inhoud.size();
}
