/*
 * Turns a child's record into JSON bytes and back, and carries her settings between that record
 * and the running program. Reading is strict about the whole and lenient about the parts: text
 * that does not parse, another format, a newer version or a missing name refuses the file, while a
 * bad setting, card or puzzle falls back without costing her the rest. Writer and reader meet only
 * in the member names, so a name changed on one side silently reads back as a default. Nothing
 * here touches the disk or keeps state between calls, which lets Kinderen call naarJson on its
 * writer thread while its own thread reads.
 */
#include "kind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include "flow/instellingen.h"

namespace vf::flow {

namespace {
const QString kFormaat = QStringLiteral("verfvonk-kind");
constexpr int kMinBlokjes = Instellingen::kMinBlokjes;
constexpr int kMaxBlokjes = Instellingen::kMaxBlokjes;

// The unfinished puzzle, when the record has the shape of one; whether it fits its board is
// for the board to judge when it is taken up.
std::optional<Puzzelstand> puzzelUit(const QJsonObject& p)
{
    Puzzelstand stand;
    stand.schilderij = p.value(QStringLiteral("schilderij")).toString();
    stand.blokjes = p.value(QStringLiteral("blokjes")).toInt(0);
    stand.methode = p.value(QStringLiteral("methode")).toInt(0);
    // A record without a puzzle arrives here as an empty object and leaves at this test through
    // its empty name. The bounds on blokjes also come before the square below, so that product is
    // taken of a checked size only.
    if (stand.schilderij.isEmpty() || stand.blokjes < kMinBlokjes || stand.blokjes > kMaxBlokjes ||
        (stand.methode != 1 && stand.methode != 2))
        return std::nullopt;
    for (const QJsonValue stukje : p.value(QStringLiteral("begin")).toArray())
        stand.begin.push_back(stukje.toInt(0));
    // A board of 3 needs exactly 9 pieces; one more or fewer drops the puzzle. An entry that is no
    // whole number was read as 0 and still counts towards the size.
    if (stand.begin.size() != static_cast<std::size_t>(stand.blokjes * stand.blokjes))
        return std::nullopt;
    for (const QJsonValue zet : p.value(QStringLiteral("zetten")).toArray()) {
        const QJsonArray paar = zet.toArray();
        // One malformed swap drops the whole puzzle, since the swaps after it would be played on a
        // different board.
        if (paar.size() != 2)
            return std::nullopt;
        stand.zetten.emplace_back(paar[0].toInt(0), paar[1].toInt(0));
    }
    return stand;
}

QJsonObject lerenNaarJson(const Leren& leren)
{
    QJsonObject kaarten;
    for (const auto& [bestand, k] : leren.kaarten)
        kaarten.insert(bestand, QJsonObject{{QStringLiteral("doos"), k.doos},
                                            {QStringLiteral("gezien"), k.gezien},
                                            {QStringLiteral("goed"), k.goed},
                                            {QStringLiteral("fout"), k.fout}});
    return {{QStringLiteral("gesteld"), leren.gesteld}, {QStringLiteral("schilderijen"), kaarten}};
}

// A card's values out of range are a card's design values; a card seen after the last
// question asked counts as seen at that question.
Leren lerenUit(const QJsonObject& l)
{
    Leren leren;
    leren.gesteld = std::max(0, l.value(QStringLiteral("gesteld")).toInt(0));
    const QJsonObject kaarten = l.value(QStringLiteral("schilderijen")).toObject();
    for (auto it = kaarten.begin(); it != kaarten.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        Leerkaart k;
        const int doos = o.value(QStringLiteral("doos")).toInt(k.doos);
        k.doos = doos < 1 || doos > Leerkaart::kDozen ? 1 : doos;
        // Depends on gesteld being read and made non-negative first. With 12 questions asked the
        // range is -1 to 11, so a stored 40 becomes 11; with none asked both bounds are -1 and the
        // card counts as never seen.
        k.gezien = std::clamp(o.value(QStringLiteral("gezien")).toInt(-1), -1, std::max(-1, leren.gesteld - 1));
        k.goed = std::max(0, o.value(QStringLiteral("goed")).toInt(0));
        k.fout = std::max(0, o.value(QStringLiteral("fout")).toInt(0));
        leren.kaarten.emplace(it.key(), k);
    }
    return leren;
}
}  // namespace

// The key that decides whether two names are one child. Kinderen hashes it into her file's name,
// so a change in what it returns makes existing files unfindable under their names. A name of
// nothing but spaces gives an empty key, which uitJson refuses.
QString naamSleutel(const QString& naam)
{
    // Composed first, so that case folding meets the same letters however they were typed.
    QString sleutel = naam.normalized(QString::NormalizationForm_C).toCaseFolded();
    sleutel.removeIf([](QChar c) { return c.isSpace(); });
    // Composed again, because taking out a space can bring a letter and a combining mark together:
    // e, space, diaeresis becomes one ë only here.
    return sleutel.normalized(QString::NormalizationForm_C);
}

QByteArray naarJson(const Kind& kind)
{
    const KindInstellingen& i = kind.instellingen;
    QJsonObject instellingen{
        {QStringLiteral("blokjes"), i.blokjes},     {QStringLiteral("methode"), i.methode},
        {QStringLiteral("spieken"), i.spieken},     {QStringLiteral("muziekAan"), i.muziekAan},
        {QStringLiteral("langzaam"), i.langzaam},   {QStringLiteral("vraagjes"), i.vraagjes},
    };
    // Leaving the member out is how "never chosen" is stored: uitJson reads a missing tune as 0
    // and sets muziekGekozen from that.
    if (i.muziekGekozen)
        instellingen.insert(QStringLiteral("muziek"), i.muziek);
    QJsonObject album;
    for (const auto& [bestand, maten] : kind.opgelost) {
        QJsonArray lijst;
        for (int n : maten)
            lijst.append(n);
        album.insert(bestand, QJsonObject{{QStringLiteral("opgelost"), lijst}});
    }
    // Qt::ISODate has whole seconds only, so a laatstGespeeld with milliseconds does not compare
    // equal after being written and read.
    QJsonObject wortel{
        {QStringLiteral("formaat"), kFormaat},
        {QStringLiteral("versie"), Kind::kVersie},
        {QStringLiteral("naam"), kind.naam},
        {QStringLiteral("laatstGespeeld"), kind.laatstGespeeld.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("instellingen"), instellingen},
        {QStringLiteral("album"), album},
    };
    if (kind.leren.gesteld > 0 || !kind.leren.kaarten.empty())
        wortel.insert(QStringLiteral("leren"), lerenNaarJson(kind.leren));
    if (const auto& p = kind.puzzel) {
        QJsonArray begin;
        for (int stukje : p->begin)
            begin.append(stukje);
        QJsonArray zetten;
        for (const auto& [van, naar] : p->zetten)
            zetten.append(QJsonArray{van, naar});
        wortel.insert(QStringLiteral("puzzel"), QJsonObject{
                                                     {QStringLiteral("schilderij"), p->schilderij},
                                                     {QStringLiteral("blokjes"), p->blokjes},
                                                     {QStringLiteral("methode"), p->methode},
                                                     {QStringLiteral("begin"), begin},
                                                     {QStringLiteral("zetten"), zetten},
                                                 });
    }
    return QJsonDocument(wortel).toJson(QJsonDocument::Indented);
}

GelezenKind uitJson(const QByteArray& json)
{
    QJsonParseError fout{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &fout);
    if (fout.error != QJsonParseError::NoError)
        return {{}, QStringLiteral("beschadigd (%1)").arg(fout.errorString())};
    const QJsonObject wortel = document.object();
    if (!document.isObject() || wortel.value(QStringLiteral("formaat")).toString() != kFormaat)
        return {{}, QStringLiteral("geen bestand van Verfvonk")};
    const int versie = wortel.value(QStringLiteral("versie")).toInt(0);
    // Tested before the name, so that a newer file is reported as whole but unreadable whatever
    // else it holds. Kinderen::open picks its notice by this flag.
    if (versie > Kind::kVersie)
        return {{}, QStringLiteral("van een nieuwere versie (%1)").arg(versie), true};
    const QString naam = wortel.value(QStringLiteral("naam")).toString();
    // A version that is missing or no whole number was read as 0 and ends here.
    if (versie < 1 || naamSleutel(naam).isEmpty())
        return {{}, QStringLiteral("beschadigd (geen versie of naam)")};

    Kind kind;
    kind.naam = naam;
    kind.laatstGespeeld =
        QDateTime::fromString(wortel.value(QStringLiteral("laatstGespeeld")).toString(), Qt::ISODate);
    // A value out of range is the design value, as the settings panel would have it.
    const QJsonObject i = wortel.value(QStringLiteral("instellingen")).toObject();
    KindInstellingen& in = kind.instellingen;
    // Each standaard passed for blokjes and methode is the value the fresh record already holds,
    // so a methode of 3 leaves the default in place.
    const auto geheel = [&i](const char* sleutel, int standaard, int laagste, int hoogste) {
        const int waarde = i.value(QLatin1String(sleutel)).toInt(standaard);
        return waarde < laagste || waarde > hoogste ? standaard : waarde;
    };
    in.blokjes = geheel("blokjes", in.blokjes, kMinBlokjes, kMaxBlokjes);
    in.methode = geheel("methode", in.methode, 1, 2);
    // The fallback 0 lies outside the valid tunes on purpose: a missing tune and one out of range
    // both come back as 0, meaning none chosen.
    in.muziek = geheel("muziek", 0, 1, Instellingen::kAantalDeuntjes);
    in.muziekGekozen = in.muziek != 0;
    if (!in.muziekGekozen)
        in.muziek = Instellingen::kStandaardMuziek;
    in.spieken = i.value(QStringLiteral("spieken")).toBool(in.spieken);
    in.muziekAan = i.value(QStringLiteral("muziekAan")).toBool(in.muziekAan);
    in.langzaam = i.value(QStringLiteral("langzaam")).toBool(in.langzaam);
    in.vraagjes = i.value(QStringLiteral("vraagjes")).toBool(in.vraagjes);

    const QJsonObject album = wortel.value(QStringLiteral("album")).toObject();
    for (auto it = album.begin(); it != album.end(); ++it) {
        std::set<int> maten;
        for (const QJsonValue n : it.value().toObject().value(QStringLiteral("opgelost")).toArray())
            if (const int m = n.toInt(0); m >= kMinBlokjes && m <= kMaxBlokjes)
                maten.insert(m);
        // A painting whose sizes were all refused gets no entry, so it does not count as solved.
        if (!maten.empty())
            kind.opgelost.emplace(it.key(), std::move(maten));
    }
    kind.puzzel = puzzelUit(wortel.value(QStringLiteral("puzzel")).toObject());
    kind.leren = lerenUit(wortel.value(QStringLiteral("leren")).toObject());
    return {std::move(kind), {}};
}

KindInstellingen uit(const Instellingen& instellingen)
{
    // Filled by position: the order must follow the fields of KindInstellingen. Two swapped bools
    // would still compile.
    return {instellingen.aantalBlokjes(),  static_cast<int>(instellingen.methode()),
            instellingen.spieken(),        instellingen.muziek(),
            instellingen.muziekGekozen(),  instellingen.muziekAan(),
            instellingen.langzaam(),       instellingen.vraagjes()};
}

void pasToe(const KindInstellingen& kind, Instellingen& instellingen)
{
    instellingen.setAantalBlokjes(kind.blokjes);
    instellingen.setMethode(static_cast<Instellingen::Methode>(kind.methode));
    instellingen.setSpieken(kind.spieken);
    // Without a choice of her own, the tune in `instellingen` is left as it stands.
    if (kind.muziekGekozen)
        instellingen.setMuziek(kind.muziek);
    instellingen.setMuziekAan(kind.muziekAan);
    instellingen.setLangzaam(kind.langzaam);
    instellingen.setVraagjes(kind.vraagjes);
}

}  // namespace vf::flow
