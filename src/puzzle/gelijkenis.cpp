#include "puzzle/gelijkenis.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/pictures.h"

namespace vf::puzzle {

namespace {
// Pixels per piece side that the pieces are compared at: fine enough that a thin line
// through one piece tells it apart from a plain neighbour.
constexpr int kVergelijkPixels = 32;
// Per colour channel (0..255). A plane of one colour is lit a little unevenly and its JPEG
// is noisy: two of its pieces may differ this much in their average colour, and, beyond
// that average, by this much on average and by no more than the last anywhere.
constexpr int kKleurVerschil = 12;
constexpr int kGemiddeldVerschil = 4;
constexpr int kGrootsteVerschil = 40;

struct Stukje {
    QImage beeld;
    int rood = 0, groen = 0, blauw = 0;  // average colour
};

Stukje stukje(const QImage& beeld)
{
    long long r = 0, g = 0, b = 0;
    for (int y = 0; y < beeld.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(beeld.constScanLine(y));
        for (int x = 0; x < beeld.width(); ++x) {
            r += qRed(rij[x]);
            g += qGreen(rij[x]);
            b += qBlue(rij[x]);
        }
    }
    const long long n = std::max<long long>(1, static_cast<long long>(beeld.width()) * beeld.height());
    return {beeld, static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

bool lijktOp(const Stukje& a, const Stukje& b)
{
    const int dr = b.rood - a.rood, dg = b.groen - a.groen, db = b.blauw - a.blauw;
    if (std::max({std::abs(dr), std::abs(dg), std::abs(db)}) > kKleurVerschil)
        return false;
    long long som = 0;
    for (int y = 0; y < a.beeld.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.beeld.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.beeld.constScanLine(y));
        for (int x = 0; x < a.beeld.width(); ++x) {
            const int er = std::abs(qRed(rb[x]) - qRed(ra[x]) - dr);
            const int eg = std::abs(qGreen(rb[x]) - qGreen(ra[x]) - dg);
            const int eb = std::abs(qBlue(rb[x]) - qBlue(ra[x]) - db);
            if (std::max({er, eg, eb}) > kGrootsteVerschil)
                return false;
            som += er + eg + eb;
        }
    }
    return som <= static_cast<long long>(kGemiddeldVerschil) * 3 * a.beeld.width() * a.beeld.height();
}
}  // namespace

std::vector<int> lijkendeStukjes(const QImage& schilderij, int blokjes)
{
    const int n = blokjes * blokjes;
    std::vector<int> groep(static_cast<std::size_t>(n) + 1);
    for (int p = 0; p <= n; ++p)
        groep[static_cast<std::size_t>(p)] = p;
    if (schilderij.isNull() || blokjes <= 0)
        return groep;

    const QImage klein = schilderij
                             .scaled(blokjes * kVergelijkPixels, blokjes * kVergelijkPixels,
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    std::vector<Stukje> stukjes;
    stukjes.reserve(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        stukjes.push_back(stukje(klein.copy((p % blokjes) * kVergelijkPixels, (p / blokjes) * kVergelijkPixels,
                                            kVergelijkPixels, kVergelijkPixels)));

    // Each piece joins the first group whose first piece it looks like: a chain of slowly
    // changing pieces (a sky's gradient) does not melt into one group.
    std::vector<int> eersten;
    for (int p = 1; p <= n; ++p) {
        const Stukje& dit = stukjes[static_cast<std::size_t>(p - 1)];
        const auto gevonden = std::find_if(eersten.begin(), eersten.end(), [&](int eerste) {
            return lijktOp(stukjes[static_cast<std::size_t>(eerste - 1)], dit);
        });
        if (gevonden == eersten.end())
            eersten.push_back(p);
        else
            groep[static_cast<std::size_t>(p)] = *gevonden;
    }
    return groep;
}

std::vector<int> lijkendeStukjes(const QString& pad, const QString& titel, int blokjes)
{
    const QSize grootte(blokjes * kVergelijkPixels, blokjes * kVergelijkPixels);
    QImage beeld = pad.isEmpty() ? QImage() : vf::Pictures::instance().load(pad, grootte);
    if (beeld.isNull())
        beeld = vf::placeholderImage(grootte, titel, 1.0);
    return lijkendeStukjes(beeld, blokjes);
}

}  // namespace vf::puzzle
