#pragma once
// What the speech engine is given to say for a written text, as a Dutch teacher reads it
// aloud: years in hundreds, a dash between two numbers as "tot", a Roman numeral after a
// name as an ordinal ("Filips de Vierde"), a few symbols and abbreviations in words, words
// in capitals in small letters, and the names the Dutch voice says badly respelled or given
// as phonemes. Every written word that
// is said differently keeps a way back from the spoken text, so that the word the engine
// reports lights the word as it is written. QtCore only.

#include <QString>

#include <utility>
#include <vector>

namespace vf::speech {

struct Uitspraak {
    struct Vervanging {
        int gesproken, gesprokenLengte;    // in the spoken text
        int origineel, origineelLengte;    // in the original
    };
    QString gesproken;
    std::vector<Vervanging> vervangingen;  // in the order of the text

    static Uitspraak van(const QString& tekst);
    // The word of `tekst` that holds spoken position `positie`: its start and length.
    std::pair<int, int> woordBij(const QString& tekst, int positie) const;
    // The engine says a few pairs as one word ("een van", "niet meer") and reports the second
    // one character into the first: for such a report at `positie`, the written word after
    // the one there. A number or a replaced word stays itself, being said in pieces.
    std::pair<int, int> woordNa(const QString& tekst, int positie) const;
};

// A year from 1100 to 1999 said in hundreds, as one word: 1599 is
// "vijftienhonderdnegenennegentig". Empty for any other number.
QString jaarInWoorden(int jaar);

}  // namespace vf::speech
