#include "puzzle/board.h"

#include <algorithm>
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
    return GeldigVakje(s) ? vakjes_[static_cast<std::size_t>(s)] : 0;
}

void Puzzelbord::StukjePlaatsen(int p, int s) {
    if (!GeldigVakje(p) || !GeldigVakje(s)) {
        return;
    }
    vakjes_[static_cast<std::size_t>(s)] = p;
    eersteKlik_ = true;
    if (tekenaar_) {
        tekenaar_(p, s);
    }
}

void Puzzelbord::Leegmaken() {
    std::fill(vakjes_.begin(), vakjes_.end(), 0);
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
    const int van = Vakje(vanVakje_);
    const int oud = Vakje(naar);
    if (!WisselPaar(vanVakje_, naar)) {
        return false;
    }
    vanStukje_ = van;
    naarVakje_ = naar;
    naarStukje_ = oud;
    return true;
}

bool Puzzelbord::SpiekZet(int s, SpiekModus modus) {
    if (!GeldigVakje(s)) {
        return false;
    }
    switch (modus) {
    case SpiekModus::StukjeNaarHuis:
        return WisselPaar(s, Vakje(s));
    case SpiekModus::EigenStukjeHalen:
        return WisselPaar(s, VakjeMetStukje(s));
    case SpiekModus::Allebei: {
        const int p = Vakje(s);
        const int j = VakjeMetStukje(s);
        if (!WisselPaar(s, j)) {
            return false;
        }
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

// Lowest slot holding piece p. Always found while the board is a
// permutation; kGeenVakje when single placements have left it otherwise.
int Puzzelbord::VakjeMetStukje(int p) const {
    const auto gevonden = std::find(vakjes_.begin() + 1, vakjes_.end(), p);
    return gevonden == vakjes_.end() ? kGeenVakje : static_cast<int>(gevonden - vakjes_.begin());
}

// The one move of the board: the piece in s goes to t, then the piece that
// lay in t goes to s, each drawn as it is laid. With s = t the board stays
// as it is and the slot is redrawn. All or nothing: with a slot or either
// piece missing nothing is placed, so no half move can leave a piece twice.
bool Puzzelbord::WisselPaar(int s, int t) {
    const int uitS = Vakje(s);
    const int uitT = Vakje(t);
    if (!GeldigVakje(uitS) || !GeldigVakje(uitT)) {
        return false;
    }
    StukjePlaatsen(uitS, t);
    StukjePlaatsen(uitT, s);
    return true;
}

}  // namespace verfvonk
