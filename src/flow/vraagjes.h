#pragma once
// The picture question after a solved painting: which question, which three pictures, and
// where the right one lies. A pure function of the child's Leitner box, the painting just
// solved and a random source, so that a seeded source replays it.
//
// Three kinds of question, each about the painting shown or its painter:
//  - OokVan:        "Welk schilderij is ook van <schilder>?" One of his other three paintings
//                   and two paintings by two other painters;
//  - WieSchilderde: "Wie schilderde dit?" The painting large, and three painters each shown
//                   by a painting of theirs (of the shown one's kind where he has one);
//  - WelkStukje:    "Welk stukje hoort bij dit schilderij?" A piece of this painting and a
//                   piece of each of two others.
// The wrong choices cannot be told apart by what they show: they are of the right one's kind
// (a portrait, a landscape, ...) and era wherever there are such, else of its kind in the
// nearest time, else of its era, else the nearest in time. No painting stands twice in one
// question, the asked one included.
//
// Which question: each painting has a card in a Leitner box (flow/kind.h), and the question
// goes to the card most due (`volgorde`): the painting just solved or one of his others, or
// a due card of a painter solved before ("Weet je nog?"), so that what she got wrong comes
// back within her next two questions whatever she solves.

#include <QString>

#include <array>
#include <compare>
#include <vector>

#include "flow/kind.h"

namespace vf::board {
class Willekeur;
}

namespace vf::flow {

// Painting j (1..4) of painter k (1..19).
struct Plaatje {
    int schilder = 0;
    int schilderij = 0;

    bool operator==(const Plaatje&) const = default;
};

// A piece of a painting: column and row of a 4 x 4 grid, always one of the middle four, where
// a painting shows what it is about rather than its sky or its dark corners.
struct Stukje {
    static constexpr int kRooster = 4;
    int kolom = 1;
    int rij = 1;

    bool operator==(const Stukje&) const = default;
};

enum class Vraagsoort { OokVan, WieSchilderde, WelkStukje };

struct Vraag {
    Vraagsoort soort = Vraagsoort::OokVan;
    // The painting just solved: the information screen shows it after the question.
    Plaatje opgelost;
    // The painting shown with the question (large for WieSchilderde): `opgelost`, or when a
    // card of an earlier painter is due, a painting of his.
    Plaatje getoond;
    // The painting whose card the answer moves: for OokVan the right answer, else `getoond`.
    Plaatje kaart;
    std::array<Plaatje, 3> keuzes{};
    // For WelkStukje the piece each choice shows.
    std::array<Stukje, 3> stukjes{};
    int juist = 0;  // 0..2

    // A question about a painter solved before rather than the one just solved.
    bool weetJeNog() const { return getoond.schilder != opgelost.schilder; }
    // The question as it is shown and read aloud.
    QString tekst() const;
    // What a choice is called when it is named: a painting's title, or for WieSchilderde
    // its painter's name.
    QString naam(int keuze) const;
};

// How soon a card is asked, smaller first. Due: answered before, and 2^(box - 1) questions
// went by since (a wrong answer's card, in box 1, at the very next); the lowest box first,
// then the one asked longest ago. A card in the last box is learned and never due. Then the
// new cards, never asked; then those that wait, the lowest box and longest ago first.
struct Beurt {
    enum Klasse { AanDeBeurt, Nieuw, Wacht };
    Klasse klasse = Nieuw;
    int doos = 1;
    int gezien = -1;

    auto operator<=>(const Beurt&) const = default;
};
// `gesteld`: the questions asked so far, the box's clock.
Beurt beurt(const Leerkaart& kaart, int gesteld);

// The cards a question after a solve of painter k may be about, most due first: his four,
// and every card of another painter that is due. Equals in the catalogue's order.
std::vector<Plaatje> volgorde(const Leren& leren, int k);

// The question after painter k's painting j was solved: about the first card of `volgorde`
// (equals drawn at random).
Vraag kiesVraag(const Leren& leren, Plaatje opgelost, vf::board::Willekeur& willekeur);

// Keeps the answer: the card moves up a box or back to the first, and the question counts.
void beantwoord(Leren& leren, const Vraag& vraag, bool goed);

// The painting's file name, its card's key.
QString bestandsnaam(Plaatje plaatje);

// How like `juist` another painter's painting `p` is, smaller more: 0 of its kind and its
// painter's era, 1 of its kind, 2 of its era, 3 neither.
int gelijkenis(Plaatje juist, Plaatje p);

// Per painter k, the answers about his paintings: right and in all.
struct Score {
    int goed = 0;
    int gesteld = 0;
};
Score scoreVan(const Leren& leren, int k);

}  // namespace vf::flow
