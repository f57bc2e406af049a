#pragma once
// The board as assistive technology sees it: a list of its slots, each named for its place
// and whether its piece lies right ("rij 2, kolom 3, juist"); the keyboard's slot holds the
// focus, and a swap is announced.

#include <QString>

namespace vf::puzzle {

class Speelbord;

// Installs the board's presentation, once; again costs nothing.
void installeerBordToegang();
// The keyboard's slot moved: it takes the focus for assistive technology.
void meldCursor(Speelbord& bord);
// Slots `van` and `naar` swapped their pieces.
void meldWissel(Speelbord& bord, int van, int naar);
// What is said of a swap.
QString wisselTekst(const Speelbord& bord, int van, int naar);

}  // namespace vf::puzzle
