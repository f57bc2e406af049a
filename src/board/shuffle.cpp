#include "board/shuffle.h"

#include <cmath>
#include <vector>

namespace vf::board {

namespace {

// Forbidden pieces per slot, at most.
constexpr int kVerbodenPerVakje = 3;
// Draws per slot before giving up on the source. A real source needs more
// than this with a chance below (3/4)^kMaxTrekkingen, that is never.
constexpr int kMaxTrekkingen = 1000;

// The pieces not yet laid, in positions 1..resterend.
class Pool {
public:
    explicit Pool(int aantal) : stukjes_(static_cast<std::size_t>(aantal) + 1) {
        for (int k = 0; k <= aantal; ++k) {
            stukjes_[static_cast<std::size_t>(k)] = k;
        }
    }

    int Op(int positie) const { return stukjes_[static_cast<std::size_t>(positie)]; }

    // The last unlaid entry fills the gap.
    void Verwijder(int positie, int resterend) {
        stukjes_[static_cast<std::size_t>(positie)] = Op(resterend);
    }

private:
    std::vector<int> stukjes_;
};

// Position of the piece for slot i: drawn until allowed, or the first
// allowed one once the source has had its chances.
int kiesPositie(const Puzzelbord& bord, int i, const Pool& pool, int resterend,
                Willekeur& willekeur) {
    for (int poging = 0; poging < kMaxTrekkingen; ++poging) {
        const int r = poolPositie(willekeur.volgende(), resterend);
        if (kandidaatToegestaan(bord, i, pool.Op(r))) {
            return r;
        }
    }
    for (int r = 1; r <= resterend; ++r) {
        if (kandidaatToegestaan(bord, i, pool.Op(r))) {
            return r;
        }
    }
    return 1;  // unreachable: more pieces remain than are forbidden
}

}  // namespace

int poolPositie(double r, int resterend) {
    const double positie = std::floor(r * resterend + 1.0);
    if (!(positie >= 1.0)) {
        return 1;
    }
    return positie > resterend ? resterend : static_cast<int>(positie);
}

bool kandidaatToegestaan(const Puzzelbord& bord, int i, int kandidaat) {
    const int n = bord.Blokjes();
    if (i > bord.AantalStukjes() - kVerbodenPerVakje) {
        return true;
    }
    const bool thuis = kandidaat == i;
    const bool volgtLinks = i > 1 && kandidaat == bord.vakje(i - 1) + 1;
    const bool volgtBoven = i > n && kandidaat == bord.vakje(i - n) + n;
    return !thuis && !volgtLinks && !volgtBoven;
}

void StukjesSchudden(Puzzelbord& bord, Willekeur& willekeur) {
    const int aantal = bord.AantalStukjes();
    Pool pool(aantal);
    bord.leegmaken();
    for (int i = 1; i <= aantal; ++i) {
        const int resterend = aantal + 1 - i;
        const int r = kiesPositie(bord, i, pool, resterend, willekeur);
        bord.StukjePlaatsen(pool.Op(r), i);
        pool.Verwijder(r, resterend);
    }
    bord.FoutenTellen();
    bord.opnameBeginnen();
}

void StukjesSchudden(Puzzelbord& bord) {
    StandaardWillekeur willekeur;
    StukjesSchudden(bord, willekeur);
}

}  // namespace vf::board
