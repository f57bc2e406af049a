#include "voorlezer.h"

#include <algorithm>
#include <iterator>

#include "toolkit/log.h"

namespace vf::speech {

const QString Voorlezer::kKanNiet = QStringLiteral("Voorlezen kan niet op deze computer");

namespace {

// Names the Dutch voice says badly, written as a Dutch reader would say them.
struct Spelling {
    const char16_t* naam;
    const char16_t* gesproken;
};
constexpr Spelling kSpellingen[] = {
    {u"Velázquez", u"Velaskes"},
    {u"Caravaggio", u"Karavadzjo"},
    {u"Van Eyck", u"Van Eik"},
    {u"van Eyck", u"van Eik"},
    {u"Eyck", u"Eik"},
    {u"Vinci", u"Vintsjie"},
    {u"Botticelli", u"Bottietsjellie"},
    {u"Monet", u"Monnee"},
    {u"Manet", u"Mannee"},
    {u"Édouard", u"Eedwaar"},
    {u"Renoir", u"Renwaar"},
    {u"Pierre-Auguste", u"Pjèr-Oogust"},
    {u"Degas", u"Degaa"},
    {u"Gauguin", u"Googè"},
    {u"Dürer", u"Duurer"},
};

bool woordTeken(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

bool losWoord(const QString& tekst, qsizetype begin, qsizetype lengte)
{
    return (begin == 0 || !woordTeken(tekst[begin - 1])) &&
           (begin + lengte >= tekst.size() || !woordTeken(tekst[begin + lengte]));
}

}  // namespace

Uitspraak Uitspraak::van(const QString& tekst)
{
    Uitspraak u;
    qsizetype i = 0;
    while (i < tekst.size()) {
        const Spelling* gevonden = nullptr;
        if (i == 0 || !woordTeken(tekst[i - 1]))
            for (const Spelling& s : kSpellingen) {
                const QString naam = QString::fromUtf16(s.naam);
                if (tekst.mid(i, naam.size()) == naam && losWoord(tekst, i, naam.size())) {
                    gevonden = &s;
                    break;
                }
            }
        if (!gevonden) {
            u.gesproken += tekst[i++];
            continue;
        }
        const QString naam = QString::fromUtf16(gevonden->naam);
        const QString gesproken = QString::fromUtf16(gevonden->gesproken);
        u.vervangingen.push_back({static_cast<int>(u.gesproken.size()), static_cast<int>(gesproken.size()),
                                  static_cast<int>(i), static_cast<int>(naam.size())});
        u.gesproken += gesproken;
        i += naam.size();
    }
    return u;
}

std::pair<int, int> Uitspraak::woordBij(const QString& tekst, int positie) const
{
    int verschil = 0;
    for (const Vervanging& v : vervangingen) {
        if (positie < v.gesproken)
            break;
        if (positie < v.gesproken + v.gesprokenLengte)
            return {v.origineel, v.origineelLengte};
        verschil += v.origineelLengte - v.gesprokenLengte;
    }
    const auto n = static_cast<int>(tekst.size());
    int begin = std::clamp(positie + verschil, 0, n);
    // The engine may point into a word or at the mark before it: the whole word is lit.
    while (begin < n && !woordTeken(tekst[begin]))
        ++begin;
    while (begin > 0 && woordTeken(tekst[begin - 1]))
        --begin;
    int einde = begin;
    while (einde < n && (woordTeken(tekst[einde]) ||
                         (QStringView(u"'’-").contains(tekst[einde]) && einde + 1 < n && woordTeken(tekst[einde + 1]))))
        ++einde;
    return {begin, einde - begin};
}

Voorlezer::Voorlezer(std::unique_ptr<SpeechEngine> engine, QObject* parent)
    : QObject(parent), engine_(std::move(engine))
{
    if (!engine_)
        return;
    connect(engine_.get(), &SpeechEngine::ready, this, [this](bool ok, const QString& why) {
        kan_ = ok;
        if (!ok)
            qCWarning(lcVerfvonk).noquote() << QStringLiteral("voorlezen kan niet, ") + why;
        emit beschikbaar(ok);
    }, Qt::QueuedConnection);
    // What is being read stays where it was while the device is gone: the engine goes on
    // with it by itself when the device is back.
    connect(engine_.get(), &SpeechEngine::apparaat, this, [this](bool er, const QString& why) {
        if (er == kan_)
            return;
        kan_ = er;
        qCWarning(lcVerfvonk).noquote()
            << (er ? QStringLiteral("voorlezen kan weer, er is een geluidsapparaat")
                   : logRegel(QStringLiteral("voorlezen stopt, het geluidsapparaat is weg"), why));
        emit beschikbaar(er);
    }, Qt::QueuedConnection);
    connect(engine_.get(), &SpeechEngine::word, this, &Voorlezer::opWoord, Qt::QueuedConnection);
    connect(engine_.get(), &SpeechEngine::finished, this, [this](int id) {
        if (id == id_)
            beeindig();
    }, Qt::QueuedConnection);
}

Voorlezer::~Voorlezer() { stop(); }

void Voorlezer::start()
{
    if (engine_)
        engine_->start();
}

void Voorlezer::lees(const QString& tekst, const QObject* eigenaar)
{
    stop();
    if (!kan_ || !engine_)
        return;
    tekst_ = tekst;
    uitspraak_ = Uitspraak::van(tekst);
    eigenaar_ = eigenaar;
    laatsteBegin_ = -1;
    if (demper_)
        demper_(true);
    id_ = engine_->speak(uitspraak_.gesproken, langzaam_);
}

void Voorlezer::stop()
{
    if (!eigenaar_)
        return;
    engine_->stop();
    beeindig();
}

void Voorlezer::stopVoor(const QObject* eigenaar)
{
    if (leestVoor(eigenaar))
        stop();
}

void Voorlezer::opWoord(int id, int begin, int /*lengte*/)
{
    if (id != id_ || !eigenaar_)
        return;
    const auto [b, l] = uitspraak_.woordBij(tekst_, begin);
    // A number is spoken as several words; it stays lit as one.
    if (b == laatsteBegin_ || l == 0)
        return;
    laatsteBegin_ = b;
    emit woord(eigenaar_, b, l);
}

void Voorlezer::beeindig()
{
    const QObject* was = eigenaar_;
    eigenaar_ = nullptr;
    id_ = 0;
    if (demper_)
        demper_(false);
    emit klaar(was);
}

}  // namespace vf::speech
