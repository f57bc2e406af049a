#include "puzzle/board.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace verfvonk {

Puzzelbord::Puzzelbord(int blokjes, Tekenaar tekenaar)
    : blokjes_(blokjes), tekenaar_(std::move(tekenaar)) {
    if (blokjes < kMinBlokjes || blokjes > kMaxBlokjes) {
        throw std::invalid_argument("Puzzelbord: blokjes per zijde buiten het toegelaten bereik");
    }
    vakjes_.resize(static_cast<std::size_t>(AantalStukjes()) + 1, 0);
    Oplossen();
}

void Puzzelbord::ZetTekenaar(Tekenaar tekenaar) {
    tekenaar_ = std::move(tekenaar);
}

int Puzzelbord::Vakje(int s) const {
    assert(GeldigVakje(s));
    return vakjes_[static_cast<std::size_t>(s)];
}

void Puzzelbord::StukjePlaatsen(int p, int s) {
    assert(GeldigVakje(p) && GeldigVakje(s));
    vakjes_[static_cast<std::size_t>(s)] = p;
    eersteKlik_ = true;
    if (tekenaar_) {
        tekenaar_(p, s);
    }
}

bool Puzzelbord::Oppakken(int s) {
    if (!GeldigVakje(s)) {
        vanVakje_ = kGeenVakje;
        vanStukje_ = 0;
        return false;
    }
    vanVakje_ = s;
    vanStukje_ = Vakje(s);
    return true;
}

bool Puzzelbord::Selecteren(int s) {
    if (!Oppakken(s)) {
        return false;
    }
    eersteKlik_ = false;
    return true;
}

bool Puzzelbord::Wisselen(int naar) {
    if (!GeldigVakje(vanVakje_) || !GeldigVakje(naar)) {
        return false;
    }
    vanStukje_ = Vakje(vanVakje_);
    naarVakje_ = naar;
    naarStukje_ = Vakje(naar);
    WisselPaar(vanVakje_, naar);
    return true;
}

bool Puzzelbord::SpiekZet(int s, SpiekModus modus) {
    if (!GeldigVakje(s)) {
        return false;
    }
    switch (modus) {
    case SpiekModus::StukjeNaarHuis:
        WisselPaar(s, Vakje(s));
        return true;
    case SpiekModus::EigenStukjeHalen:
        WisselPaar(s, VakjeMetStukje(s));
        return true;
    case SpiekModus::Allebei: {
        const int p = Vakje(s);
        const int j = VakjeMetStukje(s);
        WisselPaar(s, j);
        WisselPaar(j, p);  // p now lies in j; when p = j this redraws only
        return true;
    }
    }
    return false;
}

int Puzzelbord::FoutenTellen() {
    int fout = 0;
    for (int s = 1; s <= AantalStukjes(); ++s) {
        fout += Vakje(s) != s ? 1 : 0;
    }
    aantalFout_ = fout;
    return fout;
}

void Puzzelbord::Oplossen() {
    for (int s = 1; s <= AantalStukjes(); ++s) {
        vakjes_[static_cast<std::size_t>(s)] = s;
    }
    aantalFout_ = 0;
}

// Lowest slot holding piece p; always found while the board is a permutation.
int Puzzelbord::VakjeMetStukje(int p) const {
    const auto eerste = vakjes_.begin() + 1;
    const auto gevonden = std::find(eerste, vakjes_.end(), p);
    assert(gevonden != vakjes_.end());
    return static_cast<int>(gevonden - vakjes_.begin());
}

// The one move of the board: the piece in s goes to t, then the piece that
// lay in t goes to s, each drawn as it is laid. With s = t the board stays
// as it is and the slot is redrawn.
void Puzzelbord::WisselPaar(int s, int t) {
    const int uitS = Vakje(s);
    const int uitT = Vakje(t);
    StukjePlaatsen(uitS, t);
    StukjePlaatsen(uitT, s);
}

}  // namespace verfvonk
