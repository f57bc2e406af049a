#pragma once
// The picture question after a solved painting: which question, which three pictures, and
// where the right one lies. A pure function of the child's Leitner box, the painting just
// solved and a random source, so that a seeded source replays it.
//
// Three kinds of question, each about the painting just solved or its painter:
//  - OokVan:        "Welk schilderij is ook van <schilder>?" One of his other three paintings
//                   and two paintings by two other painters;
//  - WieSchilderde: "Wie schilderde dit?" The painting large, and three painters each shown
//                   by a painting of theirs (the main one, unless it is the one asked about);
//  - WelkStukje:    "Welk stukje hoort bij dit schilderij?" A piece of this painting and a
//                   piece of each of two others.
// The other painters are plausible: of the same movement or born in the same century when
// there are two such, else the nearest by year of birth. No painting stands twice in one
// question, the asked one included.
//
// Which question: each painting has a card in a Leitner box (flow/kind.h). The question's
// card is the asked painting's (the painting just solved, or for OokVan the right one of his
// other three), and the choice goes to the card most due: a card is due when at least
// 2^(box - 1) questions went by since it was last asked; among the due, the lowest box,
// then the one asked longest ago (never asked first); ties are drawn at random.

#include <QString>

#include <array>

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
    // The painting just solved: shown with the question (large for WieSchilderde).
    Plaatje opgelost;
    // The painting whose card the answer moves: for OokVan the right answer, else `opgelost`.
    Plaatje kaart;
    std::array<Plaatje, 3> keuzes{};
    // For WelkStukje the piece each choice shows.
    std::array<Stukje, 3> stukjes{};
    int juist = 0;  // 0..2

    // The question as it is shown and read aloud.
    QString tekst() const;
    // What a choice is called when it is named: a painting's title, or for WieSchilderde
    // its painter's name.
    QString naam(int keuze) const;
};

// The question after painter k's painting j was solved.
Vraag kiesVraag(const Leren& leren, Plaatje opgelost, vf::board::Willekeur& willekeur);

// Keeps the answer: the card moves up a box or back to the first, and the question counts.
void beantwoord(Leren& leren, const Vraag& vraag, bool goed);

// The painting's file name, its card's key.
QString bestandsnaam(Plaatje plaatje);

// Painter k's other painters that make a plausible wrong answer, most plausible first:
// those of his movement or his century of birth, then the rest by distance in years of birth.
std::vector<int> aannemelijkeSchilders(int k);
// How many of aannemelijkeSchilders(k) share his movement or century; the first those.
int aantalVerwant(int k);

// Per painter k, the answers about his paintings: right and in all.
struct Score {
    int goed = 0;
    int gesteld = 0;
};
Score scoreVan(const Leren& leren, int k);

}  // namespace vf::flow
