// Random sequences of what the puzzle screen does to its board: shuffles from any source,
// presses and drops anywhere (also beside the board), pick-ups, selections, swaps and
// peeking moves, also on slots that do not exist. After every step the board must still
// hold each piece exactly once, every change must have gone through the drawing callback
// (or the screen would show another board than the one played), and the count of wrong
// slots must agree with a count made here.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "board/board.h"
#include "board/geometry.h"
#include "board/random.h"
#include "board/shuffle.h"

namespace {

using namespace vf::board;

[[noreturn]] void Fout(const char* wat, int a = 0, int b = 0) {
    std::fprintf(stderr, "bord_fuzz: %s (%d, %d)\n", wat, a, b);
    std::abort();
}

#define VERWACHT(voorwaarde, ...)                                    \
    do {                                                             \
        if (!(voorwaarde)) Fout(#voorwaarde __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)

// The input, read from the front; zeros once it is used up.
class Invoer {
public:
    Invoer(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Op() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint16_t Woord() { return static_cast<std::uint16_t>(Byte() << 8 | Byte()); }

    // A slot for a board of `aantal` pieces: mostly a real one, now and then one that is
    // not (0, negative, beyond the last, the ends of int).
    int vakje(int aantal) {
        const std::uint8_t b = Byte();
        switch (b) {
        case 0: return 0;
        case 1: return -1;
        case 2: return aantal + 1;
        case 3: return std::numeric_limits<int>::min();
        case 4: return std::numeric_limits<int>::max();
        default: return 1 + b % aantal;
        }
    }

    // A draw for the shuffle: [0, 1), and now and then exactly 1, which a source may
    // give (see PoolPositie).
    double Trekking() {
        const std::uint16_t w = Woord();
        return w == 0xFFFF ? 1.0 : w / 65536.0;
    }

    // A coordinate: mostly in and around a board of the given length, now and then far
    // away or not a number at all.
    double Coordinaat(double lengte) {
        const std::uint8_t soort = Byte();
        const std::uint16_t w = Woord();
        switch (soort % 16) {
        case 0: return -static_cast<double>(w);
        case 1: return 1e300;
        case 2: return -1e300;
        case 3: return std::numeric_limits<double>::quiet_NaN();
        case 4: return std::numeric_limits<double>::infinity();
        case 5: return lengte;  // exactly on the far edge
        default: return lengte * (w / 65536.0 * 1.2 - 0.1);
        }
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Draws taken from the input; once that is used up every draw is 0, a source stuck on
// one piece, which the shuffle must still get past.
class InvoerWillekeur final : public Willekeur {
public:
    explicit InvoerWillekeur(Invoer& invoer) : invoer_(invoer) {}
    double volgende() override { return invoer_.Trekking(); }

private:
    Invoer& invoer_;
};

struct Toestand {
    explicit Toestand(int blokjes)
        : bord(blokjes), getekend(static_cast<std::size_t>(bord.AantalStukjes()) + 1) {
        ThuisGetekend();
        bord.zetTekenaar([this](int stukje, int vakje) {
            VERWACHT(bord.geldigVakje(stukje) && bord.geldigVakje(vakje), stukje, vakje);
            getekend[static_cast<std::size_t>(vakje)] = stukje;
        });
    }

    // Oplossen draws nothing: the screen then shows the whole painting.
    void ThuisGetekend() {
        for (int s = 1; s <= bord.AantalStukjes(); ++s) getekend[static_cast<std::size_t>(s)] = s;
    }

    Puzzelbord bord;
    std::vector<int> getekend;  // what the screen was told to draw, slot by slot
};

int FoutGeteld(const Puzzelbord& bord) {
    int fout = 0;
    for (int s = 1; s <= bord.AantalStukjes(); ++s) fout += bord.vakje(s) != s;
    return fout;
}

void ControleerBord(Toestand& t) {
    const Puzzelbord& bord = t.bord;
    const int n = bord.AantalStukjes();
    VERWACHT(static_cast<int>(bord.Vakjes().size()) == n + 1, static_cast<int>(bord.Vakjes().size()), n);
    VERWACHT(bord.Vakjes()[0] == 0, bord.Vakjes()[0]);
    std::vector<bool> gezien(static_cast<std::size_t>(n) + 1, false);
    for (int s = 1; s <= n; ++s) {
        const int p = bord.vakje(s);
        VERWACHT(p >= 1 && p <= n, s, p);
        VERWACHT(!gezien[static_cast<std::size_t>(p)], s, p);  // a piece twice
        gezien[static_cast<std::size_t>(p)] = true;
        VERWACHT(t.getekend[static_cast<std::size_t>(s)] == p, s, p);  // changed without drawing
    }
    const int fout = FoutGeteld(bord);
    VERWACHT(t.bord.FoutenTellen() == fout, t.bord.AantalFout(), fout);
    VERWACHT(bord.AantalFout() == fout && bord.opgelost() == (fout == 0), bord.AantalFout(), fout);
}

// Slots whose piece differs between two boards.
int Verschillen(const std::vector<int>& voor, const Puzzelbord& bord) {
    int verschil = 0;
    for (int s = 1; s <= bord.AantalStukjes(); ++s) verschil += voor[static_cast<std::size_t>(s)] != bord.vakje(s);
    return verschil;
}

// The shuffle's rules for every slot but the last three: no piece at home, none right of
// its left neighbour's predecessor, none below its upper neighbour's.
void ControleerGeschud(const Puzzelbord& bord) {
    const int n = bord.AantalStukjes();
    const int b = bord.Blokjes();
    for (int i = 1; i <= n - 3; ++i) {
        const int p = bord.vakje(i);
        VERWACHT(p != i, i, p);
        VERWACHT(i == 1 || p != bord.vakje(i - 1) + 1, i, p);
        VERWACHT(i <= b || p != bord.vakje(i - b) + b, i, p);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Invoer invoer(data, size);
    const int blokjes = Puzzelbord::kMinBlokjes + invoer.Byte() % (Puzzelbord::kMaxBlokjes - Puzzelbord::kMinBlokjes + 1);
    Toestand t(blokjes);
    Puzzelbord& bord = t.bord;
    const int n = bord.AantalStukjes();
    ControleerBord(t);

    BordMaten maten;
    maten.blokjes = blokjes;
    maten.bord = {1.0 + invoer.Woord(), 1.0 + invoer.Woord()};

    int schuddingen = 0;  // a stuck source costs many draws per shuffle; keep runs quick
    for (int stap = 0; stap < 2000 && !invoer.Op(); ++stap) {
        const std::vector<int> voor = bord.Vakjes();
        switch (invoer.Byte() % 9) {
        case 0: {  // a new game
            if (++schuddingen > 3) break;
            InvoerWillekeur willekeur(invoer);
            StukjesSchudden(bord, willekeur);
            ControleerGeschud(bord);
            break;
        }
        case 1: {  // a press: the slot under the pointer, none beside the board
            const int s = maten.VakOpPunt(invoer.Coordinaat(maten.bord.breedte),
                                          invoer.Coordinaat(maten.bord.hoogte));
            VERWACHT(s >= kGeenVakje && s <= n, s);
            const bool gepakt = bord.oppakken(s);
            VERWACHT(gepakt == bord.geldigVakje(s), s);
            VERWACHT(bord.VanVakje() == (gepakt ? s : kGeenVakje), bord.VanVakje(), s);
            VERWACHT(bord.VanStukje() == (gepakt ? bord.vakje(s) : 0), bord.VanStukje(), s);
            break;
        }
        case 2: {  // a drop: the nearest slot, wherever the pointer is
            const int naar = maten.VakOpPuntBegrensd(invoer.Coordinaat(maten.bord.breedte),
                                                     invoer.Coordinaat(maten.bord.hoogte));
            VERWACHT(bord.geldigVakje(naar), naar);
            const int van = bord.VanVakje();
            const bool kon = bord.geldigVakje(van);
            const bool gewisseld = bord.wisselen(naar);
            VERWACHT(gewisseld == kon, van, naar);
            if (gewisseld) {
                VERWACHT(bord.vakje(naar) == voor[static_cast<std::size_t>(van)], van, naar);
                VERWACHT(bord.vakje(van) == voor[static_cast<std::size_t>(naar)], van, naar);
                VERWACHT(bord.NaarVakje() == naar && bord.EersteKlik(), bord.NaarVakje(), naar);
            }
            break;
        }
        case 3:
            bord.oppakken(invoer.vakje(n));
            break;
        case 4: {  // click mode: select, then swap with the next click
            const int s = invoer.vakje(n);
            if (bord.EersteKlik()) {
                const bool gekozen = bord.selecteren(s);
                VERWACHT(gekozen == bord.geldigVakje(s), s);
                VERWACHT(!gekozen || !bord.EersteKlik(), s);
            } else {
                const bool kon = bord.geldigVakje(bord.VanVakje()) && bord.geldigVakje(s);
                VERWACHT(bord.wisselen(s) == kon, bord.VanVakje(), s);
            }
            break;
        }
        case 5:
            bord.selectieOpheffen();
            VERWACHT(bord.EersteKlik());
            break;
        case 6: {  // a peeking move, with a mode from the modifier keys (0 and 4 are none)
            const int s = invoer.vakje(n);
            const int modus = invoer.Byte() % 5;
            const bool gedaan = bord.SpiekZet(s, static_cast<SpiekModus>(modus));
            const bool geldig = bord.geldigVakje(s) && modus >= 1 && modus <= 3;
            VERWACHT(gedaan == geldig, s, modus);
            if (!gedaan) {
                VERWACHT(Verschillen(voor, bord) == 0, s, modus);
                break;
            }
            const int p = voor[static_cast<std::size_t>(s)];
            if (modus & 1) VERWACHT(bord.vakje(p) == p, s, p);  // the piece went home
            if (modus & 2) VERWACHT(bord.vakje(s) == s, s, p);  // the slot got its own
            VERWACHT(Verschillen(voor, bord) <= (modus == 3 ? 3 : 2), s, modus);
            break;
        }
        case 7:
            bord.oplossen();
            t.ThuisGetekend();
            VERWACHT(bord.AantalFout() == 0 && FoutGeteld(bord) == 0);
            break;
        case 8: {  // an ignored placement: nothing written, nothing drawn
            const int s = invoer.vakje(n);
            if (!bord.geldigVakje(s)) {
                bord.StukjePlaatsen(bord.vakje(1), s);
                bord.StukjePlaatsen(s, 1);
                VERWACHT(Verschillen(voor, bord) == 0, s);
            }
            break;
        }
        }
        ControleerBord(t);
    }
    return 0;
}
