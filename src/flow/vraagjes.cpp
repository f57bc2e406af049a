#include "flow/vraagjes.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "board/random.h"
#include "catalogue/catalogus.h"
#include "catalogue/tijdvak.h"
#include "toolkit/utf8.h"

namespace vf::flow {

namespace {
using vf::catalogue::Catalogus;
constexpr int kPerSchilder = Catalogus::kSchilderijenPerSchilder;

using vf::u8;

// 0..n-1 from the source.
int trek(vf::board::Willekeur& w, int n)
{
    return std::min(n - 1, static_cast<int>(w.volgende() * n));
}

template <class T>
void schud(std::vector<T>& v, vf::board::Willekeur& w)
{
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
        std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(trek(w, i + 1))]);
}

int hoofd(int k) { return Catalogus::HoofdSchilderij(k).value_or(1); }

Leerkaart kaartVan(const Leren& leren, Plaatje p)
{
    const auto it = leren.kaarten.find(bestandsnaam(p));
    return it == leren.kaarten.end() ? Leerkaart{} : it->second;
}

// Smaller is asked sooner: due before not due, lower box, asked longer ago.
std::tuple<bool, int, int> urgentie(const Leren& leren, Plaatje p)
{
    const Leerkaart k = kaartVan(leren, p);
    const bool nooit = k.gezien < 0;
    const bool aanDeBeurt = nooit || leren.gesteld - k.gezien >= (1 << (k.doos - 1));
    return {!aanDeBeurt, k.doos, nooit ? std::numeric_limits<int>::min() : k.gezien};
}

// The most due of `kandidaten`; equals drawn at random.
template <class T, class Kaart>
T meestAanDeBeurt(const Leren& leren, std::vector<T> kandidaten, Kaart kaart, vf::board::Willekeur& w)
{
    schud(kandidaten, w);
    return *std::min_element(kandidaten.begin(), kandidaten.end(), [&](const T& a, const T& b) {
        return urgentie(leren, kaart(a)) < urgentie(leren, kaart(b));
    });
}

// Two other painters for the wrong answers, drawn among the plausible ones.
std::array<int, 2> anderen(int k, vf::board::Willekeur& w)
{
    std::vector<int> kandidaten = aannemelijkeSchilders(k);
    const int verwant = aantalVerwant(k);
    if (verwant >= 2) {
        kandidaten.resize(static_cast<std::size_t>(verwant));
        schud(kandidaten, w);
    }
    // Fewer than two kin: the nearest in time fill up, in their order.
    return {kandidaten[0], kandidaten[1]};
}

// A painting of painter k other than `niet`: his main one when it may be.
Plaatje schilderijVan(int k, Plaatje niet)
{
    Plaatje p{k, hoofd(k)};
    if (p == niet)
        p.schilderij = p.schilderij % kPerSchilder + 1;
    return p;
}

Stukje stukje(vf::board::Willekeur& w)
{
    return {2 + trek(w, 2), 2 + trek(w, 2)};
}
}  // namespace

QString bestandsnaam(Plaatje p) { return u8(Catalogus::schilderijBestandsnaam(p.schilder, p.schilderij)); }

std::vector<int> aannemelijkeSchilders(int k)
{
    const auto eigen = vf::catalogue::SchilderTijdvak(k);
    std::vector<int> anderen;
    for (int a = 1; a <= Catalogus::kAantalSchilders; ++a)
        if (a != k)
            anderen.push_back(a);
    if (!eigen)
        return anderen;
    const auto sleutel = [&](int a) {
        const auto t = *vf::catalogue::SchilderTijdvak(a);
        const bool verwant = t.stroming == eigen->stroming || t.eeuw() == eigen->eeuw();
        return std::tuple{!verwant, std::abs(t.geboren - eigen->geboren), a};
    };
    std::sort(anderen.begin(), anderen.end(), [&](int a, int b) { return sleutel(a) < sleutel(b); });
    return anderen;
}

int aantalVerwant(int k)
{
    const auto eigen = vf::catalogue::SchilderTijdvak(k);
    if (!eigen)
        return 0;
    int n = 0;
    for (int a = 1; a <= Catalogus::kAantalSchilders; ++a)
        if (const auto t = vf::catalogue::SchilderTijdvak(a);
            a != k && (t->stroming == eigen->stroming || t->eeuw() == eigen->eeuw()))
            ++n;
    return n;
}

Vraag kiesVraag(const Leren& leren, Plaatje opgelost, vf::board::Willekeur& w)
{
    const int k = opgelost.schilder;
    std::vector<Plaatje> zijnAndere;
    for (int j = 1; j <= kPerSchilder; ++j)
        if (j != opgelost.schilderij)
            zijnAndere.push_back({k, j});
    const Plaatje andereKaart = meestAanDeBeurt(leren, zijnAndere, [](Plaatje p) { return p; }, w);

    Vraag vraag;
    vraag.opgelost = opgelost;
    const std::vector<Vraagsoort> soorten{Vraagsoort::OokVan, Vraagsoort::WieSchilderde, Vraagsoort::WelkStukje};
    vraag.soort = meestAanDeBeurt(
        leren, soorten, [&](Vraagsoort s) { return s == Vraagsoort::OokVan ? andereKaart : opgelost; }, w);
    vraag.kaart = vraag.soort == Vraagsoort::OokVan ? andereKaart : opgelost;

    const std::array<int, 2> fout = anderen(k, w);
    std::array<Plaatje, 3> keuzes;
    switch (vraag.soort) {
    case Vraagsoort::OokVan:
        keuzes = {andereKaart, Plaatje{fout[0], 1 + trek(w, kPerSchilder)}, Plaatje{fout[1], 1 + trek(w, kPerSchilder)}};
        break;
    case Vraagsoort::WieSchilderde:
        keuzes = {schilderijVan(k, opgelost), schilderijVan(fout[0], opgelost), schilderijVan(fout[1], opgelost)};
        break;
    case Vraagsoort::WelkStukje:
        keuzes = {opgelost, Plaatje{fout[0], 1 + trek(w, kPerSchilder)}, Plaatje{fout[1], 1 + trek(w, kPerSchilder)}};
        for (Stukje& s : vraag.stukjes)
            s = stukje(w);
        break;
    }
    // The right one to a random place; the two wrong ones keep their order around it.
    vraag.juist = trek(w, 3);
    std::rotate(keuzes.begin(), keuzes.begin() + (3 - vraag.juist) % 3, keuzes.end());
    vraag.keuzes = keuzes;
    return vraag;
}

void beantwoord(Leren& leren, const Vraag& vraag, bool goed)
{
    Leerkaart& k = leren.kaarten[bestandsnaam(vraag.kaart)];
    k.doos = goed ? std::min(Leerkaart::kDozen, k.doos + 1) : 1;
    k.gezien = leren.gesteld;
    (goed ? k.goed : k.fout) += 1;
    ++leren.gesteld;
}

QString Vraag::tekst() const
{
    switch (soort) {
    case Vraagsoort::OokVan:
        return QStringLiteral("Welk schilderij is ook van %1?").arg(u8(Catalogus::SchilderNaam(opgelost.schilder)));
    case Vraagsoort::WieSchilderde: return QStringLiteral("Wie schilderde dit?");
    case Vraagsoort::WelkStukje: return QStringLiteral("Welk stukje hoort bij dit schilderij?");
    }
    return {};
}

QString Vraag::naam(int keuze) const
{
    const Plaatje p = keuzes[static_cast<std::size_t>(keuze)];
    return soort == Vraagsoort::WieSchilderde ? u8(Catalogus::SchilderNaam(p.schilder))
                                               : u8(Catalogus::SchilderijTitel(p.schilder, p.schilderij));
}

Score scoreVan(const Leren& leren, int k)
{
    Score score;
    for (int j = 1; j <= kPerSchilder; ++j) {
        const Leerkaart kaart = kaartVan(leren, {k, j});
        score.goed += kaart.goed;
        score.gesteld += kaart.goed + kaart.fout;
    }
    return score;
}

}  // namespace vf::flow
