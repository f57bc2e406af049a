#include "board/board.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vf::board {

Puzzelbord::Puzzelbord(int blokjes, Tekenaar tekenaar)
    : blokjes_(blokjes), tekenaar_(std::move(tekenaar)) {
    if (blokjes < kMinBlokjes || blokjes > kMaxBlokjes) {
        throw std::invalid_argument("Puzzelbord: blokjes per zijde buiten het toegelaten bereik");
    }
    vakjes_.resize(static_cast<std::size_t>(AantalStukjes()) + 1, 0);
    Oplossen();
    OpnameBeginnen();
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
        return WisselPaar(s, HuisVoor(Vakje(s)));
    case SpiekModus::EigenStukjeHalen:
        return WisselPaar(s, VakjeMetLijkend(s));
    case SpiekModus::Allebei: {
        const int p = Vakje(s);
        const int j = VakjeMetLijkend(s);
        if (!WisselPaar(s, j)) {
            return false;
        }
        // p now lies in j; when j is already a slot of p's look this redraws only.
        WisselPaar(j, HuisVoor(p) == kGeenVakje ? j : HuisVoor(p));
        return true;
    }
    }
    return false;
}

void Puzzelbord::ZetGelijken(std::vector<int> gelijken) {
    if (gelijken.size() != vakjes_.size()) {
        gelijken_.clear();
        return;
    }
    gelijken_ = std::move(gelijken);
}

bool Puzzelbord::LijktOp(int p, int q) const {
    if (p == q) {
        return true;
    }
    if (gelijken_.empty() || !GeldigVakje(p) || !GeldigVakje(q)) {
        return false;
    }
    return gelijken_[static_cast<std::size_t>(p)] == gelijken_[static_cast<std::size_t>(q)];
}

bool Puzzelbord::Juist(int s) const {
    return GeldigVakje(s) && LijktOp(Vakje(s), s);
}

int Puzzelbord::FoutenTellen() {
    int fout = 0;
    for (int s = 1; s <= AantalStukjes(); ++s) {
        fout += Juist(s) ? 0 : 1;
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

void Puzzelbord::OpnameBeginnen() {
    beginligging_ = vakjes_;
    zetten_.clear();
}

std::vector<int> Puzzelbord::Naspelen(std::vector<int> ligging, const std::vector<Zet>& zetten) {
    const auto binnen = [&ligging](int s) { return s >= 1 && static_cast<std::size_t>(s) < ligging.size(); };
    for (const Zet& zet : zetten) {
        if (binnen(zet.van) && binnen(zet.naar)) {
            std::swap(ligging[static_cast<std::size_t>(zet.van)], ligging[static_cast<std::size_t>(zet.naar)]);
        }
    }
    return ligging;
}

// Lowest slot holding piece p. Always found while the board is a
// permutation; kGeenVakje when single placements have left it otherwise.
int Puzzelbord::VakjeMetStukje(int p) const {
    const auto gevonden = std::find(vakjes_.begin() + 1, vakjes_.end(), p);
    return gevonden == vakjes_.end() ? kGeenVakje : static_cast<int>(gevonden - vakjes_.begin());
}

// Where piece p goes home: its own slot unless that already shows its look,
// else the first slot of its look that is still wrong. A piece that is right
// where it lies stays there. kGeenVakje for no piece.
int Puzzelbord::HuisVoor(int p) const {
    if (!GeldigVakje(p)) {
        return kGeenVakje;
    }
    const int hier = VakjeMetStukje(p);
    if (hier != kGeenVakje && Juist(hier)) {
        return hier;
    }
    if (!Juist(p)) {
        return p;
    }
    for (int t = 1; t <= AantalStukjes(); ++t) {
        if (LijktOp(p, t) && !Juist(t)) {
            return t;
        }
    }
    return p;
}

// Where slot s fetches its picture from: s itself when it is right, else its
// own piece unless that is right where it lies, else the first piece of its
// look lying where it is wrong. kGeenVakje when the board is not whole.
int Puzzelbord::VakjeMetLijkend(int s) const {
    if (!GeldigVakje(s) || Juist(s)) {
        return GeldigVakje(s) ? s : kGeenVakje;
    }
    const int eigen = VakjeMetStukje(s);
    if (eigen == kGeenVakje || !Juist(eigen)) {
        return eigen;
    }
    for (int t = 1; t <= AantalStukjes(); ++t) {
        if (LijktOp(Vakje(t), s) && !Juist(t)) {
            return t;
        }
    }
    return eigen;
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
    if (s != t) {
        zetten_.push_back({s, t});
    }
    return true;
}

}  // namespace vf::board
