#include "puzzle/gelijkenis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "toolkit/pictures.h"

namespace vf::puzzle {

namespace {
// A piece is compared on a grid of cells this many logical pixels wide: about what a child's
// eye takes in as one spot on a screen at arm's length. Finer detail (a hairline crack, the
// canvas weave, JPEG noise) is averaged away before anything is compared.
constexpr double kPixelsPerCel = 3.0;
constexpr int kMinCellen = 8;
constexpr int kMaxCellen = 96;
// A plane of one colour is lit a little unevenly, and white has yellowed in places: two of
// its pieces may differ this much in their average colour, per channel (0..255), and this
// much in brightness, to which the eye is the more sensitive.
constexpr int kKleurVerschil = 16;
constexpr double kHelderheidVerschil = 10.0;
// Across a group of alike pieces the colours may spread a little further, as they do over a
// plane of one colour; a sky's gradient spreads further still and is cut into groups.
constexpr int kGroepKleurVerschil = 24;
constexpr double kGroepHelderheidVerschil = 15.0;
// Beyond that average, a cell differs visibly when no cell of the other piece within one
// cell of it comes closer than this: an edge a pixel or two off is no difference.
constexpr int kZichtbaar = 28;
// Pieces look alike while their visible difference covers no more cells than a quarter of a
// side (a speck of dirt; a line or a letter covers more), and their cells differ this little
// on average beyond the brush's texture (no shading across the piece).
constexpr int kDeelVanZijde = 4;
constexpr double kGemiddeldVerschil = 8.0;

struct Stukje {
    int breedte = 0, hoogte = 0;
    // Per channel, cell by cell: the colour, and the lowest and highest within one cell.
    std::array<std::vector<int>, 3> kleur, laag, hoog;
    std::array<int, 3> gemiddeld{};
};

QSize cellen(QSizeF getekend)
{
    const auto tel = [](double pixels) {
        return std::clamp(static_cast<int>(std::lround(pixels / kPixelsPerCel)), kMinCellen, kMaxCellen);
    };
    return {tel(getekend.width()), tel(getekend.height())};
}

int kanaal(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// `beeld` holds one cell per pixel already.
Stukje stukje(const QImage& beeld)
{
    Stukje s;
    const int w = beeld.width(), h = beeld.height();
    s.breedte = w;
    s.hoogte = h;
    const auto at = [w, h](int x, int y) { return std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1); };
    std::vector<QRgb> ruw(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(beeld.constScanLine(y));
        std::copy(rij, rij + w, ruw.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    for (int k = 0; k < 3; ++k) {
        auto& kleur = s.kleur[static_cast<std::size_t>(k)];
        kleur.resize(ruw.size());
        long long som = 0;
        for (std::size_t i = 0; i < ruw.size(); ++i) {
            kleur[i] = kanaal(ruw[i], k);
            som += kleur[i];
        }
        s.gemiddeld[static_cast<std::size_t>(k)] = static_cast<int>(som / std::max<long long>(1, static_cast<long long>(ruw.size())));
        auto& laag = s.laag[static_cast<std::size_t>(k)];
        auto& hoog = s.hoog[static_cast<std::size_t>(k)];
        laag.resize(ruw.size());
        hoog.resize(ruw.size());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int lo = 255, hi = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int v = kleur[static_cast<std::size_t>(at(x + dx, y + dy))];
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                    }
                laag[static_cast<std::size_t>(y * w + x)] = lo;
                hoog[static_cast<std::size_t>(y * w + x)] = hi;
            }
        }
    }
    return s;
}

double helderheid(const std::array<int, 3>& kleur) { return 0.299 * kleur[0] + 0.587 * kleur[1] + 0.114 * kleur[2]; }

// Whether average colours from `laag` to `hoog` (per channel) may all belong to alike pieces.
bool kleurenDichtGenoeg(const std::array<int, 3>& laag, const std::array<int, 3>& hoog)
{
    for (std::size_t k = 0; k < 3; ++k)
        if (hoog[k] - laag[k] > kGroepKleurVerschil)
            return false;
    return helderheid(hoog) - helderheid(laag) <= kGroepHelderheidVerschil;
}

int kleurAfstand(const Stukje& a, const Stukje& b)
{
    int afstand = 0;
    for (std::size_t k = 0; k < 3; ++k)
        afstand = std::max(afstand, std::abs(a.gemiddeld[k] - b.gemiddeld[k]));
    return afstand;
}

bool lijktOp(const Stukje& a, const Stukje& b)
{
    if (a.breedte != b.breedte || a.hoogte != b.hoogte)
        return false;
    std::array<int, 3> verschuiving{};
    for (std::size_t k = 0; k < 3; ++k)
        verschuiving[k] = b.gemiddeld[k] - a.gemiddeld[k];
    if (std::abs(helderheid(b.gemiddeld) - helderheid(a.gemiddeld)) > kHelderheidVerschil)
        return false;
    for (std::size_t k = 0; k < 3; ++k)
        if (std::abs(verschuiving[k]) > kKleurVerschil)
            return false;
    const std::size_t n = a.kleur[0].size();
    const int zichtbaarToegelaten = std::max(a.breedte, a.hoogte) / kDeelVanZijde;
    int zichtbaar = 0;
    long long som = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int verschil = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const int va = a.kleur[k][i] + verschuiving[k];  // a lit as b
            const int vb = b.kleur[k][i] - verschuiving[k];  // b lit as a
            verschil = std::max({verschil, va - b.hoog[k][i], b.laag[k][i] - va, vb - a.hoog[k][i], a.laag[k][i] - vb});
        }
        som += verschil;
        if (verschil > kZichtbaar && ++zichtbaar > zichtbaarToegelaten)
            return false;
    }
    return static_cast<double>(som) <= kGemiddeldVerschil * static_cast<double>(n);
}

}  // namespace

std::vector<int> lijkendeStukjes(const QImage& schilderij, int blokjes, QSizeF getekend)
{
    const int n = std::max(blokjes, 0) * std::max(blokjes, 0);
    std::vector<int> groep(static_cast<std::size_t>(n) + 1);
    for (int p = 0; p <= n; ++p)
        groep[static_cast<std::size_t>(p)] = p;
    if (schilderij.isNull() || n == 0)
        return groep;

    const QSize cel = cellen(getekend);
    const QImage klein = schilderij
                             .scaled(blokjes * cel.width(), blokjes * cel.height(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    std::vector<Stukje> stukjes(1);  // index 0 unused, as the pieces' numbers
    stukjes.reserve(static_cast<std::size_t>(n) + 1);
    for (int p = 0; p < n; ++p)
        stukjes.push_back(
            stukje(klein.copy((p % blokjes) * cel.width(), (p / blokjes) * cel.height(), cel.width(), cel.height())));

    // Two pieces that look alike share a group, and so do their groups: whether a child swaps
    // two whites directly or through a third, the painting looks the same. A group's colours
    // spread only a little further than two alike pieces may differ, so a sky's slow
    // gradient, each piece like its neighbour, does not melt into one group. The most alike
    // pairs join first.
    struct Paar {
        int verschil;
        int p, q;
    };
    const auto stuk = [&stukjes](int p) -> const Stukje& { return stukjes[static_cast<std::size_t>(p)]; };
    // Only pairs close enough in colour can look alike; the full comparison waits until the
    // pair could still join two groups.
    std::vector<Paar> paren;
    for (int p = 1; p <= n; ++p)
        for (int q = p + 1; q <= n; ++q)
            if (const int afstand = kleurAfstand(stuk(p), stuk(q)); afstand <= kKleurVerschil)
                paren.push_back({afstand, p, q});
    std::stable_sort(paren.begin(), paren.end(), [](const Paar& x, const Paar& y) { return x.verschil < y.verschil; });

    // Per group (by its first piece): its lowest and highest average colour.
    std::vector<std::array<int, 3>> laagste(static_cast<std::size_t>(n) + 1), hoogste(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        laagste[static_cast<std::size_t>(p)] = hoogste[static_cast<std::size_t>(p)] = stuk(p).gemiddeld;
    for (const Paar& paar : paren) {
        const int a = groep[static_cast<std::size_t>(paar.p)], b = groep[static_cast<std::size_t>(paar.q)];
        if (a == b)
            continue;
        std::array<int, 3> laag{}, hoog{};
        for (std::size_t k = 0; k < 3; ++k) {
            laag[k] = std::min(laagste[static_cast<std::size_t>(a)][k], laagste[static_cast<std::size_t>(b)][k]);
            hoog[k] = std::max(hoogste[static_cast<std::size_t>(a)][k], hoogste[static_cast<std::size_t>(b)][k]);
        }
        if (!kleurenDichtGenoeg(laag, hoog) || !lijktOp(stuk(paar.p), stuk(paar.q)))
            continue;
        const int samen = std::min(a, b), weg = std::max(a, b);
        for (int& g : groep)
            if (g == weg)
                g = samen;
        laagste[static_cast<std::size_t>(samen)] = laag;
        hoogste[static_cast<std::size_t>(samen)] = hoog;
    }
    return groep;
}

std::vector<int> lijkendeStukjes(const QString& pad, const QString& titel, int blokjes, QSizeF getekend)
{
    const QSize cel = cellen(getekend);
    const QSize grootte(blokjes * cel.width(), blokjes * cel.height());
    QImage beeld = pad.isEmpty() ? QImage() : vf::Pictures::instance().load(pad, grootte);
    // Looked at once, at a size nothing shows: it need not stay among the pictures at hand.
    vf::Pictures::instance().release(pad, grootte);
    if (beeld.isNull())
        beeld = vf::placeholderImage(grootte, titel, 1.0);
    return lijkendeStukjes(beeld, blokjes, getekend);
}

}  // namespace vf::puzzle
