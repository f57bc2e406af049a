#include "programmamap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "catalogue/catalogus.h"

namespace {
const char* const kDeuntjes[] = {"wilucome.mid",    "ballet.mid",   "highreel.mid", "furelise2.mid",
                                 "duits.mid",       "singingrain.mid", "pipeswed.mid", "cooleys.mid"};

QString u8(std::optional<std::string_view> tekst)
{
    return tekst ? QString::fromUtf8(tekst->data(), static_cast<qsizetype>(tekst->size())) : QString();
}

bool schilderijSchrijven(const QString& pad, int k) { return proefSchilderij(k, QSize(240, 180)).save(pad, "JPG"); }
}  // namespace

QImage proefSchilderij(int k, QSize grootte)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    const int blauw = (k * 37) % 256;
    for (int y = 0; y < grootte.height(); ++y)
        for (int x = 0; x < grootte.width(); ++x)
            beeld.setPixel(x, y, qRgb(255 * x / grootte.width(), 255 * y / grootte.height(), blauw));
    QPainter painter(&beeld);
    painter.drawText(beeld.rect(), Qt::AlignCenter, QString::number(k));
    painter.end();
    return beeld;
}

QByteArray kleinDeuntje(int noten)
{
    QByteArray spoor;
    for (int i = 0; i < noten; ++i) {
        const char toon = static_cast<char>(60 + 2 * i);
        spoor.append("\x00\x90", 2).append(toon).append('\x64');
        spoor.append('\x30').append('\x80').append(toon).append('\x40');
    }
    spoor.append("\x00\xFF\x2F\x00", 4);
    QByteArray bestand("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    bestand.append("MTrk", 4);
    const auto lengte = static_cast<quint32>(spoor.size());
    bestand.append(static_cast<char>(lengte >> 24)).append(static_cast<char>(lengte >> 16));
    bestand.append(static_cast<char>(lengte >> 8)).append(static_cast<char>(lengte));
    return bestand.append(spoor);
}

QString Programmamap::hoofdschilderij(int k)
{
    return QStringLiteral("Beeld/") +
           u8(vf::catalogue::Catalogus::SchilderijBestandsnaam(k, vf::catalogue::Catalogus::HoofdSchilderij(k).value_or(1)));
}

Programmamap::Programmamap(const QString& echteMap)
{
    if (!dir_.isValid())
        return;
    for (const char* map : {"Beeld", "Data", "Geluid"})
        QDir().mkpath(pad() + QLatin1Char('/') + QLatin1String(map));
    echt_ = !echteMap.isEmpty() && QFileInfo::exists(echteMap + QLatin1Char('/') + hoofdschilderij(1));
    klaar_ = echt_ ? vullenUit(echteMap) : genereren();
}

bool Programmamap::vullenUit(const QString& echteMap)
{
    // Links, not copies: 76 paintings per case would cost more than the case itself.
    bool goed = true;
    for (const char* map : {"Beeld", "Data", "Geluid"}) {
        QDirIterator it(echteMap + QLatin1Char('/') + QLatin1String(map), QDir::Files);
        while (it.hasNext()) {
            it.next();
            goed &= QFile::link(it.filePath(), pad() + QLatin1Char('/') + QLatin1String(map) + QLatin1Char('/') +
                                                   it.fileName());
        }
    }
    // A build without abc2midi has no tunes; tiny ones keep the player's road the same.
    for (const char* naam : kDeuntjes)
        if (!QFileInfo::exists(bestand(QStringLiteral("Geluid/") + QLatin1String(naam))))
            goed &= schrijven(QStringLiteral("Geluid/") + QLatin1String(naam), kleinDeuntje());
    return goed;
}

bool Programmamap::genereren()
{
    bool goed = true;
    for (int k = 1; k <= vf::catalogue::Catalogus::kAantalSchilders; ++k)
        for (int j = 1; j <= vf::catalogue::Catalogus::kSchilderijenPerSchilder; ++j)
            goed &= schilderijSchrijven(
                bestand(QStringLiteral("Beeld/") + u8(vf::catalogue::Catalogus::SchilderijBestandsnaam(k, j))), k);
    goed &= schilderijSchrijven(bestand(QStringLiteral("Beeld/kader.gif")), 0);
    goed &= schilderijSchrijven(bestand(QStringLiteral("Beeld/schilder.gif")), 0);
    QByteArray help;
    for (int i = 1; i <= 40; ++i)
        help += "Regel " + QByteArray::number(i) + " van de uitleg.\r\n";
    goed &= schrijven(QStringLiteral("Data/Help.txt"), help);
    for (const char* naam : kDeuntjes)
        goed &= schrijven(QStringLiteral("Geluid/") + QLatin1String(naam), kleinDeuntje());
    return goed;
}

bool Programmamap::verwijderen(const QString& relatief)
{
    const QString pad = bestand(relatief);
    const QFileInfo info(pad);
    // A link to a folder is removed as a link; its target stays.
    if (info.isDir() && !info.isSymLink())
        return QDir(pad).removeRecursively();
    return QFile::remove(pad);
}

bool Programmamap::schrijven(const QString& relatief, const QByteArray& inhoud)
{
    const QString pad = bestand(relatief);
    // Writing through a link would damage the real program folder.
    if (QFileInfo(pad).isSymLink() && !QFile::remove(pad))
        return false;
    QFile uit(pad);
    return uit.open(QIODevice::WriteOnly | QIODevice::Truncate) && uit.write(inhoud) == inhoud.size();
}

bool Programmamap::afkappen(const QString& relatief, qint64 bytes)
{
    QFile in(bestand(relatief));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray begin = in.read(bytes);
    in.close();
    return begin.size() == bytes && schrijven(relatief, begin);
}
