#include "voorlezer.h"

#include <tuple>

#include "toolkit/log.h"

namespace vf::speech {

const QString Voorlezer::kKanNiet = QStringLiteral("Voorlezen kan niet op deze computer");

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
    laatstePositie_ = -2;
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

void Voorlezer::opWoord(int id, int begin, int lengte)
{
    // A word of no length is the engine's mark, at a sentence's end, of the clause it began:
    // lit, the light would jump back for a moment.
    if (id != id_ || !eigenaar_ || lengte <= 0)
        return;
    auto [b, l] = uitspraak_.woordBij(tekst_, begin);
    if (b == laatsteBegin_ && begin == laatstePositie_ + 1)
        std::tie(b, l) = uitspraak_.woordNa(tekst_, begin);
    laatstePositie_ = begin;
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
