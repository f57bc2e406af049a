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
    oplossen();
    opnameBeginnen();
}

void Puzzelbord::zetTekenaar(Tekenaar tekenaar) {
    tekenaar_ = std::move(tekenaar);
}

int Puzzelbord::vakje(int s) const {
    return geldigVakje(s) ? vakjes_[static_cast<std::size_t>(s)] : 0;
}

void Puzzelbord::StukjePlaatsen(int p, int s) {
    if (!geldigVakje(p) || !geldigVakje(s)) {
        return;
    }
    vakjes_[static_cast<std::size_t>(s)] = p;
    eersteKlik_ = true;
    if (tekenaar_) {
        tekenaar_(p, s);
    }
}

void Puzzelbord::leegmaken() {
    std::fill(vakjes_.begin(), vakjes_.end(), 0);
}

bool Puzzelbord::oppakken(int s) {
    if (!geldigVakje(s)) {
        vanVakje_ = kGeenVakje;
        vanStukje_ = 0;
        return false;
    }
    vanVakje_ = s;
    vanStukje_ = vakje(s);
    return true;
}

bool Puzzelbord::selecteren(int s) {
    if (!oppakken(s)) {
        return false;
    }
    eersteKlik_ = false;
    return true;
}

bool Puzzelbord::wisselen(int naar) {
    const int van = vakje(vanVakje_);
    const int oud = vakje(naar);
    if (!wisselPaar(vanVakje_, naar)) {
        return false;
    }
    vanStukje_ = van;
    naarVakje_ = naar;
    naarStukje_ = oud;
    return true;
}

bool Puzzelbord::SpiekZet(int s, SpiekModus modus) {
    if (!geldigVakje(s)) {
        return false;
    }
    switch (modus) {
    case SpiekModus::StukjeNaarHuis:
        return wisselPaar(s, huisVoor(vakje(s)));
    case SpiekModus::EigenStukjeHalen:
        return wisselPaar(s, vakjeMetLijkend(s));
    case SpiekModus::Allebei: {
        const int p = vakje(s);
        const int j = vakjeMetLijkend(s);
        if (!wisselPaar(s, j)) {
            return false;
        }
        // p now lies in j; when j is already a slot of p's look this redraws only.
        wisselPaar(j, huisVoor(p) == kGeenVakje ? j : huisVoor(p));
        return true;
    }
    }
    return false;
}

void Puzzelbord::zetGelijken(std::vector<int> gelijken) {
    if (gelijken.size() != vakjes_.size()) {
        gelijken_.clear();
        return;
    }
    gelijken_ = std::move(gelijken);
}

bool Puzzelbord::lijktOp(int p, int q) const {
    if (p == q) {
        return true;
    }
    if (gelijken_.empty() || !geldigVakje(p) || !geldigVakje(q)) {
        return false;
    }
    return gelijken_[static_cast<std::size_t>(p)] == gelijken_[static_cast<std::size_t>(q)];
}

bool Puzzelbord::juist(int s) const {
    return geldigVakje(s) && lijktOp(vakje(s), s);
}

int Puzzelbord::FoutenTellen() {
    int fout = 0;
    for (int s = 1; s <= AantalStukjes(); ++s) {
        fout += juist(s) ? 0 : 1;
    }
    aantalFout_ = fout;
    return fout;
}

void Puzzelbord::oplossen() {
    for (int s = 1; s <= AantalStukjes(); ++s) {
        vakjes_[static_cast<std::size_t>(s)] = s;
    }
    aantalFout_ = 0;
}

void Puzzelbord::opnameBeginnen() {
    beginligging_ = vakjes_;
    zetten_.clear();
}

std::vector<int> Puzzelbord::naspelen(std::vector<int> ligging, const std::vector<Zet>& zetten) {
    for (const Zet& zet : zetten) {
        naspelen(ligging, zet);
    }
    return ligging;
}

void Puzzelbord::naspelen(std::vector<int>& ligging, const Zet& zet) {
    const auto binnen = [&ligging](int s) { return s >= 1 && static_cast<std::size_t>(s) < ligging.size(); };
    if (binnen(zet.van) && binnen(zet.naar)) {
        std::swap(ligging[static_cast<std::size_t>(zet.van)], ligging[static_cast<std::size_t>(zet.naar)]);
    }
}

// Lowest slot holding piece p. Always found while the board is a
// permutation; kGeenVakje when single placements have left it otherwise.
int Puzzelbord::vakjeMetStukje(int p) const {
    const auto gevonden = std::find(vakjes_.begin() + 1, vakjes_.end(), p);
    return gevonden == vakjes_.end() ? kGeenVakje : static_cast<int>(gevonden - vakjes_.begin());
}

// Where piece p goes home: its own slot unless that already shows its look,
// else the first slot of its look that is still wrong. A piece that is right
// where it lies stays there. kGeenVakje for no piece.
int Puzzelbord::huisVoor(int p) const {
    if (!geldigVakje(p)) {
        return kGeenVakje;
    }
    const int hier = vakjeMetStukje(p);
    if (hier != kGeenVakje && juist(hier)) {
        return hier;
    }
    if (!juist(p)) {
        return p;
    }
    for (int t = 1; t <= AantalStukjes(); ++t) {
        if (lijktOp(p, t) && !juist(t)) {
            return t;
        }
    }
    return p;
}

// Where slot s fetches its picture from: s itself when it is right, else its
// own piece unless that is right where it lies, else the first piece of its
// look lying where it is wrong. kGeenVakje when the board is not whole.
int Puzzelbord::vakjeMetLijkend(int s) const {
    if (!geldigVakje(s) || juist(s)) {
        return geldigVakje(s) ? s : kGeenVakje;
    }
    const int eigen = vakjeMetStukje(s);
    if (eigen == kGeenVakje || !juist(eigen)) {
        return eigen;
    }
    for (int t = 1; t <= AantalStukjes(); ++t) {
        if (lijktOp(vakje(t), s) && !juist(t)) {
            return t;
        }
    }
    return eigen;
}

// The one move of the board: the piece in s goes to t, then the piece that
// lay in t goes to s, each drawn as it is laid. With s = t the board stays
// as it is and the slot is redrawn. All or nothing: with a slot or either
// piece missing nothing is placed, so no half move can leave a piece twice.
bool Puzzelbord::wisselPaar(int s, int t) {
    const int uitS = vakje(s);
    const int uitT = vakje(t);
    if (!geldigVakje(uitS) || !geldigVakje(uitT)) {
        return false;
    }
    StukjePlaatsen(uitS, t);
    StukjePlaatsen(uitT, s);
    if (s != t) {
        zetten_.push_back({s, t});
    }
    return true;
}

bool Puzzelbord::hervatten(const std::vector<int>& begin, const std::vector<Zet>& zetten) {
    // All checked before anything is laid: a damaged record leaves the board as it was.
    if (begin.size() != vakjes_.size()) {
        return false;
    }
    std::vector<bool> gezien(begin.size(), false);
    for (std::size_t s = 1; s < begin.size(); ++s) {
        const int p = begin[s];
        if (!geldigVakje(p) || gezien[static_cast<std::size_t>(p)]) {
            return false;
        }
        gezien[static_cast<std::size_t>(p)] = true;
    }
    for (const Zet& zet : zetten) {
        if (!geldigVakje(zet.van) || !geldigVakje(zet.naar) || zet.van == zet.naar) {
            return false;
        }
    }
    for (int s = 1; s <= AantalStukjes(); ++s) {
        StukjePlaatsen(begin[static_cast<std::size_t>(s)], s);
    }
    eersteKlik_ = true;
    vanVakje_ = kGeenVakje;
    opnameBeginnen();
    for (const Zet& zet : zetten) {
        wisselPaar(zet.van, zet.naar);
    }
    return true;
}

}  // namespace vf::board
