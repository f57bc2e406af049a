#include "flow/vraagjes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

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

Beurt beurtVan(const Leren& leren, Plaatje p) { return beurt(kaartVan(leren, p), leren.gesteld); }

vf::catalogue::Tijdvak tijdvak(int k) { return *vf::catalogue::SchilderTijdvak(k); }
vf::catalogue::Soort soort(Plaatje p) { return *vf::catalogue::SchilderijSoort(p.schilder, p.schilderij); }

// One question a card may get: its painting, and the kind of question.
struct Kandidaat {
    Plaatje kaart;
    Vraagsoort soort;
};

// The most due of `kandidaten`; equals drawn at random.
Kandidaat meestAanDeBeurt(const Leren& leren, std::vector<Kandidaat> kandidaten, vf::board::Willekeur& w)
{
    schud(kandidaten, w);
    return *std::min_element(kandidaten.begin(), kandidaten.end(), [&](const Kandidaat& a, const Kandidaat& b) {
        return beurtVan(leren, a.kaart) < beurtVan(leren, b.kaart);
    });
}

// Two paintings by two painters other than `juist`'s for the wrong answers, as like it as can
// be; within one likeness drawn at random, though of its kind in another era or of neither,
// the nearest in time first.
std::array<Plaatje, 2> fouteKeuzes(Plaatje juist, vf::board::Willekeur& w)
{
    const int geboren = tijdvak(juist.schilder).geboren;
    std::vector<Plaatje> alle;
    for (int a = 1; a <= Catalogus::kAantalSchilders; ++a)
        for (int j = 1; a != juist.schilder && j <= kPerSchilder; ++j)
            alle.push_back({a, j});
    schud(alle, w);
    const auto sleutel = [&](Plaatje p) {
        const int g = gelijkenis(juist, p);
        return std::pair{g, g % 2 == 1 ? std::abs(tijdvak(p.schilder).geboren - geboren) : 0};
    };
    std::stable_sort(alle.begin(), alle.end(), [&](Plaatje a, Plaatje b) { return sleutel(a) < sleutel(b); });
    const Plaatje eerste = alle.front();
    return {eerste, *std::find_if(alle.begin(), alle.end(), [&](Plaatje p) { return p.schilder != eerste.schilder; })};
}

// The painting that stands for painter k beside `niet`: his main one, or one of `niet`'s
// kind where he has one, so that the three choices look alike.
Plaatje beeldVan(int k, Plaatje niet)
{
    std::vector<Plaatje> zijne;
    for (int j = hoofd(k), n = 0; n < kPerSchilder; ++n, j = j % kPerSchilder + 1)
        if (Plaatje p{k, j}; !(p == niet))
            zijne.push_back(p);
    const auto zelfde = std::find_if(zijne.begin(), zijne.end(), [&](Plaatje p) { return soort(p) == soort(niet); });
    return zelfde != zijne.end() ? *zelfde : zijne.front();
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

Beurt beurt(const Leerkaart& kaart, int gesteld)
{
    if (kaart.gezien < 0)
        return {Beurt::Nieuw, kaart.doos, kaart.gezien};
    const bool aanDeBeurt = kaart.doos < Leerkaart::kDozen && gesteld - kaart.gezien >= (1 << (kaart.doos - 1));
    return {aanDeBeurt ? Beurt::AanDeBeurt : Beurt::Wacht, kaart.doos, kaart.gezien};
}

std::vector<Plaatje> volgorde(const Leren& leren, int k)
{
    std::vector<Plaatje> kaarten;
    for (int a = 1; a <= Catalogus::kAantalSchilders; ++a)
        for (int j = 1; j <= kPerSchilder; ++j)
            if (a == k || beurtVan(leren, {a, j}).klasse == Beurt::AanDeBeurt)
                kaarten.push_back({a, j});
    std::stable_sort(kaarten.begin(), kaarten.end(), [&](Plaatje a, Plaatje b) { return beurtVan(leren, a) < beurtVan(leren, b); });
    return kaarten;
}

int gelijkenis(Plaatje juist, Plaatje p)
{
    const bool zelfdeSoort = soort(p) == soort(juist);
    const bool zelfdeTijd = tijdvak(p.schilder).tijdperk() == tijdvak(juist.schilder).tijdperk();
    return zelfdeSoort ? (zelfdeTijd ? 0 : 1) : (zelfdeTijd ? 2 : 3);
}

Vraag kiesVraag(const Leren& leren, Plaatje opgelost, vf::board::Willekeur& w)
{
    const int k = opgelost.schilder;
    // His other three stand as one question, so that each kind of question is as likely.
    std::vector<Kandidaat> zijnAndere;
    for (int j = 1; j <= kPerSchilder; ++j)
        if (j != opgelost.schilderij)
            zijnAndere.push_back({{k, j}, Vraagsoort::OokVan});
    std::vector<Kandidaat> kandidaten{meestAanDeBeurt(leren, zijnAndere, w), {opgelost, Vraagsoort::WieSchilderde},
                                      {opgelost, Vraagsoort::WelkStukje}};
    constexpr Vraagsoort kSoorten[] = {Vraagsoort::OokVan, Vraagsoort::WieSchilderde, Vraagsoort::WelkStukje};
    for (const Plaatje& p : volgorde(leren, k))
        if (p.schilder != k)
            kandidaten.push_back({p, kSoorten[trek(w, 3)]});
    const Kandidaat gekozen = meestAanDeBeurt(leren, kandidaten, w);

    Vraag vraag;
    vraag.opgelost = opgelost;
    vraag.soort = gekozen.soort;
    vraag.kaart = gekozen.kaart;
    // Asked about one of a painter's others, one of his known ones is shown: the one just
    // solved, or of an earlier painter his main painting.
    vraag.getoond = gekozen.kaart;
    if (vraag.soort == Vraagsoort::OokVan)
        vraag.getoond = gekozen.kaart.schilder == k ? opgelost : schilderijVan(gekozen.kaart.schilder, gekozen.kaart);
    const Plaatje getoond = vraag.getoond;
    const int schilder = getoond.schilder;

    std::array<Plaatje, 3> keuzes;
    switch (vraag.soort) {
    case Vraagsoort::OokVan: keuzes[0] = vraag.kaart; break;
    case Vraagsoort::WieSchilderde: keuzes[0] = beeldVan(schilder, getoond); break;
    case Vraagsoort::WelkStukje:
        keuzes[0] = getoond;
        for (Stukje& s : vraag.stukjes)
            s = stukje(w);
        break;
    }
    const std::array<Plaatje, 2> fout = fouteKeuzes(keuzes[0], w);
    keuzes[1] = fout[0];
    keuzes[2] = fout[1];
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
    const QString vooraf = weetJeNog() ? QStringLiteral("Weet je nog? ") : QString();
    switch (soort) {
    case Vraagsoort::OokVan:
        return vooraf + QStringLiteral("Welk schilderij is ook van %1?").arg(u8(Catalogus::SchilderNaam(getoond.schilder)));
    case Vraagsoort::WieSchilderde: return vooraf + QStringLiteral("Wie schilderde dit?");
    case Vraagsoort::WelkStukje: return vooraf + QStringLiteral("Welk stukje hoort bij dit schilderij?");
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
