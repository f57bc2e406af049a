/*
 * Fills a temporary program folder for a test, with links into a real program folder or with small
 * generated files. The constructor chooses between the two and keeps the outcome in klaar_.
 * Afterwards a test can remove, overwrite or shorten single files by their relative path. Those
 * changes stay within the temporary folder, because a link is removed or replaced and its target
 * is not written.
 */
#include "programmamap.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "catalogue/catalogus.h"

namespace {
const char* const kDeuntjes[] = {"wilucome.mid",    "ballet.mid",   "highreel.mid", "furelise2.mid",
                                 "duits.mid",       "regendansje.mid", "pipeswed.mid", "cooleys.mid"};

QString u8(std::optional<std::string_view> tekst)
{
    // A painting the catalogue has no name for becomes an empty string, so schilderij() then gives
    // just "Beeld/".
    return tekst ? QString::fromUtf8(tekst->data(), static_cast<qsizetype>(tekst->size())) : QString();
}
}  // namespace

QString Programmamap::schilderij(int k, int j)
{
    return QStringLiteral("Beeld/") + u8(vf::catalogue::Catalogus::schilderijBestandsnaam(k, j));
}

QString Programmamap::hoofdschilderij(int k)
{
    return schilderij(k, vf::catalogue::Catalogus::HoofdSchilderij(k).value_or(1));
}

Programmamap::Programmamap(const QString& echteMap) : Programmamap(Inhoud{.echteMap = echteMap}) {}

Programmamap::Programmamap(Inhoud inhoud)
{
    // Without a temporary folder nothing is laid out, and echt_ and klaar_ are not assigned here.
    if (!dir_.isValid())
        return;
    for (const char* map : {"Beeld", "Data", "Geluid"})
        QDir().mkpath(pad() + QLatin1Char('/') + QLatin1String(map));
    // The first painter's main painting decides whether the given folder counts as real; if it is
    // absent, the files are generated instead.
    echt_ = !inhoud.echteMap.isEmpty() && QFileInfo::exists(inhoud.echteMap + QLatin1Char('/') + hoofdschilderij(1));
    klaar_ = echt_ ? vullenUit(inhoud.echteMap) : genereren(inhoud);
}

bool Programmamap::vullenUit(const QString& echteMap)
{
    // Links, not copies: 76 paintings per case would cost more than the case itself.
    bool goed = true;
    for (const char* map : {"Beeld", "Data", "Geluid"}) {
        // Takes the files directly in each folder, without descending into subfolders. The path
        // found becomes the link's target as it stands, so echteMap should be absolute: a relative
        // target is resolved from the link's own folder. A failed link makes the result false but
        // the others are still laid.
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

bool Programmamap::genereren(const Inhoud& inhoud)
{
    bool goed = true;
    for (int k = 1; k <= vf::catalogue::Catalogus::kAantalSchilders; ++k)
        for (int j = 1; j <= vf::catalogue::Catalogus::kSchilderijenPerSchilder; ++j) {
            // A null image from the test's own function leaves that painting out, and this does
            // not count as a failure.
            const QImage beeld = inhoud.schilderij ? inhoud.schilderij(k, j) : proefSchilderij(k, inhoud.grootte);
            if (!beeld.isNull())
                goed &= schrijfSchilderij(bestand(schilderij(k, j)), beeld);
        }
    if (inhoud.versiering) {
        // The number 0 gives these two a blue of 0, which painters 1 to 255 don't get. Their names
        // don't end in .png, so they hold JPEG.
        goed &= schrijfSchilderij(bestand(QStringLiteral("Beeld/kader.gif")), proefSchilderij(0, inhoud.grootte));
        goed &= schrijfSchilderij(bestand(QStringLiteral("Beeld/schilder.gif")), proefSchilderij(0, inhoud.grootte));
    }
    if (inhoud.help) {
        QByteArray help;
        for (int i = 1; i <= 40; ++i)
            help += "Regel " + QByteArray::number(i) + " van de uitleg.\r\n";
        goed &= schrijven(QStringLiteral("Data/Help.txt"), help);
    }
    if (inhoud.deuntjes)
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
    // Gives false as well when there is nothing at this path.
    return QFile::remove(pad);
}

bool Programmamap::schrijven(const QString& relatief, const QByteArray& inhoud)
{
    const QString pad = bestand(relatief);
    // Writing through a link would damage the real program folder.
    if (QFileInfo(pad).isSymLink() && !QFile::remove(pad))
        return false;
    // With any link gone, this creates an ordinary file in the temporary folder.
    return schrijfBestand(pad, inhoud);
}

bool Programmamap::afkappen(const QString& relatief, qint64 bytes)
{
    QFile in(bestand(relatief));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // Reading follows a link, so a linked file is shortened into a copy of its own. A file with
    // fewer bytes than asked is left as it was: 20 asked of a file of 10 reads 10 and returns
    // false.
    const QByteArray begin = in.read(bytes);
    // Closed before schrijven() removes or truncates the file at the same path.
    in.close();
    return begin.size() == bytes && schrijven(relatief, begin);
}
