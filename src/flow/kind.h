#pragma once
// One child as the program remembers her: her name, her settings and her album. The file
// that holds her is JSON, one object:
//
//   {
//     "formaat": "verfvonk-kind",          always this text: a file that says otherwise is not ours
//     "versie": 1,                         the format's version; a newer one is not read
//     "naam": "Noor",                      as typed, any script
//     "laatstGespeeld": "2026-12-17T10:00:00Z",
//     "instellingen": { "blokjes": 5, "methode": 1, "spieken": false,
//                       "muziek": 7, "muziekAan": true, "langzaam": false, "vraagjes": true },
//                       ("muziek" is left out while she never chose a tune)
//     "album": { "Vermeer-Het melkmeisje.jpg": { "opgelost": [3, 5] } },
//     "puzzel": { "schilderij": "Vermeer-Het melkmeisje.jpg", "blokjes": 3, "methode": 1,
//                 "begin": [2, 1, 8, 7, 6, 5, 4, 3, 9], "zetten": [[1, 2], [3, 8]] },
//     "leren": { "gesteld": 12,
//                "schilderijen": { "Vermeer-Het melkmeisje.jpg":
//                                    { "doos": 2, "gezien": 11, "goed": 3, "fout": 1 } } }
//   }
//
// "puzzel" is the unfinished puzzle, there only while one is: the board as the shuffle laid
// it (the piece in each slot, in reading order) and every swap made since, so that it opens
// again exactly as it was and its solve can still be watched.
//
// "leren" holds the picture questions after a solve: how many were asked ("gesteld"), and
// per painting the answer's card of a Leitner box: its box ("doos", 1 to 5: a right answer
// moves it up, a wrong one back to 1), the question number at which it was last asked
// ("gezien", counting from 0), and how many answers about it were right and wrong. A file
// without "leren" (written before the questions came) has asked nothing.
//
// The album is keyed by a painting's file name, which stays the same when the catalogue's
// order changes. Members this version does not know are ignored, so an older program reads
// a file that a newer one of the same version wrote.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "flow/instellingen.h"

namespace vf::flow {

struct KindInstellingen {
    int blokjes = Instellingen::kStandaardBlokjes;
    int methode = static_cast<int>(Instellingen::Methode::Slepen);  // 1 dragging, 2 clicking
    bool spieken = false;
    int muziek = Instellingen::kStandaardMuziek;
    bool muziekGekozen = false;
    bool muziekAan = true;
    bool langzaam = false;
    bool vraagjes = true;

    bool operator==(const KindInstellingen&) const = default;
};

struct Puzzelstand {
    QString schilderij;  // the painting's file name
    int blokjes = 0;
    int methode = 1;
    // The piece in slot s is begin[s - 1].
    std::vector<int> begin;
    std::vector<std::pair<int, int>> zetten;

    bool operator==(const Puzzelstand&) const = default;
};

// One painting's card in the child's Leitner box of questions.
struct Leerkaart {
    static constexpr int kDozen = 5;
    int doos = 1;
    int gezien = -1;  // the number of the question that last asked about it; -1: never
    int goed = 0;
    int fout = 0;

    bool operator==(const Leerkaart&) const = default;
};

struct Leren {
    int gesteld = 0;
    // Painting file name -> its card.
    std::map<QString, Leerkaart> kaarten;

    bool operator==(const Leren&) const = default;
};

struct Kind {
    static constexpr int kVersie = 1;

    QString naam;
    QDateTime laatstGespeeld;
    KindInstellingen instellingen;
    // Painting file name -> the board sizes (pieces per side) at which she solved it.
    std::map<QString, std::set<int>> opgelost;
    std::optional<Puzzelstand> puzzel;
    Leren leren;

    bool operator==(const Kind&) const = default;
};

// The same child whatever the case or the spaces typed: "Noor", " noor " and "NO OR"; and
// whatever the form of a letter: "Zoë" as one character or as e and a diaeresis (NFC).
QString naamSleutel(const QString& naam);

QByteArray naarJson(const Kind& kind);

// The child in `json`; when the file cannot be read (damaged, from a newer version, not
// ours), `fout` says why and `kind` is empty.
struct GelezenKind {
    Kind kind;
    QString fout;
    // The file is whole, only from a newer version of the program.
    bool nieuwer = false;
};
GelezenKind uitJson(const QByteArray& json);

// Her settings as the running program holds them, and back.
KindInstellingen uit(const Instellingen& instellingen);
void pasToe(const KindInstellingen& kind, Instellingen& instellingen);

}  // namespace vf::flow
