#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "board/geometry.h"

namespace vf::board {
namespace {

constexpr Afmeting kBord{12000.0, 8310.0};
constexpr double kOnder = -std::numeric_limits<double>::infinity();
constexpr double kBoven = std::numeric_limits<double>::infinity();
const double kGeenGetal = std::numeric_limits<double>::quiet_NaN();

// Largest double below v: a point just inside the far edge.
double NetOnder(double v) { return std::nextafter(v, 0.0); }

TEST(Afronden, NearestWithTiesToEven) {
    struct Geval {
        double in;
        std::int32_t uit;
    };
    const Geval gevallen[] = {
        {0.5, 0},       {1.5, 2},       {2.5, 2},        {2077.5, 2078}, {6232.5, 6232},
        {-0.5, 0},      {-1.5, -2},     {2.4999999, 2},  {2.5000001, 3}, {5142.857142857143, 5143},
        {-2.5000001, -3}, {0.0, 0},     {1714.2857, 1714},
        // Beyond the 32-bit range or undefined: saturated, never undefined.
        {1e12, 2147483647}, {-1e12, -2147483647 - 1}, {kBoven, 2147483647},
        {kOnder, -2147483647 - 1}, {kGeenGetal, 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(afronden(g.in), g.uit) << "in " << g.in;
    }
}

struct RechthoekGeval {
    int blokjes;
    Afmeting vlak;
    int k;
    Rechthoek verwacht;
};

std::ostream& operator<<(std::ostream& os, const RechthoekGeval& g) {
    return os << "N=" << g.blokjes << " " << g.vlak.breedte << "x" << g.vlak.hoogte << " k=" << g.k;
}

class CelRechthoekTest : public testing::TestWithParam<RechthoekGeval> {};

TEST_P(CelRechthoekTest, MatchesTable) {
    const auto& g = GetParam();
    const Rechthoek r = celRechthoek(g.k, g.blokjes, g.vlak);
    EXPECT_EQ(r.x, g.verwacht.x);
    EXPECT_EQ(r.y, g.verwacht.y);
    EXPECT_EQ(r.w, g.verwacht.w);
    EXPECT_EQ(r.h, g.verwacht.h);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, CelRechthoekTest,
    testing::Values(
        // Height 2077.5 rounds up; row 3 at 6232.5 rounds down to the even 6232.
        RechthoekGeval{4, kBord, 1, {0, 0, 3000, 2078}},
        RechthoekGeval{4, kBord, 5, {0, 2078, 3000, 2078}},
        RechthoekGeval{4, kBord, 9, {0, 4155, 3000, 2078}},
        RechthoekGeval{4, kBord, 16, {9000, 6232, 3000, 2078}},
        // Column 3 of 7 at 5142.857...
        RechthoekGeval{7, kBord, 4, {5143, 0, 1714, 1187}},
        RechthoekGeval{7, kBord, 49, {10286, 7123, 1714, 1187}},
        // Reading order: piece 4 starts row 1, piece 9 is the bottom-right corner.
        RechthoekGeval{3, {900.0, 600.0}, 1, {0, 0, 300, 200}},
        RechthoekGeval{3, {900.0, 600.0}, 3, {600, 0, 300, 200}},
        RechthoekGeval{3, {900.0, 600.0}, 4, {0, 200, 300, 200}},
        RechthoekGeval{3, {900.0, 600.0}, 9, {600, 400, 300, 200}},
        // No such cell: empty, not a rectangle off the area.
        RechthoekGeval{3, {900.0, 600.0}, 0, {}},
        RechthoekGeval{3, {900.0, 600.0}, -2, {}},
        RechthoekGeval{3, {900.0, 600.0}, 10, {}},
        RechthoekGeval{0, {900.0, 600.0}, 1, {}}));

TEST(BordMaten, PiecesComeFromThePaintingAndSlotsFromTheBoard) {
    const BordMaten maten{3, {900.0, 600.0}, {12000.0, 8310.0}};
    EXPECT_EQ(maten.BronRechthoek(5), (Rechthoek{300, 200, 300, 200}));
    EXPECT_EQ(maten.VakRechthoek(5), (Rechthoek{4000, 2770, 4000, 2770}));
}

// Which lookup a row of the table asks: presses take the slot as it is,
// drops pull it onto the board.
enum class Zoeken { Los, Begrensd };

struct PuntGeval {
    Zoeken zoeken;
    double x;
    double y;
    int vakje;
};

std::ostream& operator<<(std::ostream& os, const PuntGeval& g) {
    return os << (g.zoeken == Zoeken::Los ? "VakOpPunt" : "VakOpPuntBegrensd") << "(" << g.x << ", "
              << g.y << ") -> " << g.vakje;
}

PuntGeval Los(double x, double y, int vakje) { return {Zoeken::Los, x, y, vakje}; }
PuntGeval Begrensd(double x, double y, int vakje) { return {Zoeken::Begrensd, x, y, vakje}; }

// N = 4 on the 12000 x 8310 board: columns every 3000, rows every 2077.5.
const BordMaten kVier{4, {}, kBord};

class VakOpPuntTest : public testing::TestWithParam<PuntGeval> {};

TEST_P(VakOpPuntTest, MatchesTable) {
    const auto& g = GetParam();
    const int vakje = g.zoeken == Zoeken::Los ? kVier.VakOpPunt(g.x, g.y) : kVier.VakOpPuntBegrensd(g.x, g.y);
    EXPECT_EQ(vakje, g.vakje);
}

INSTANTIATE_TEST_SUITE_P(
    Los, VakOpPuntTest,
    testing::Values(
        // Corners and edges from inside.
        Los(0.0, 0.0, 1), Los(NetOnder(12000.0), 0.0, 4),
        Los(0.0, NetOnder(8310.0), 13), Los(NetOnder(12000.0), NetOnder(8310.0), 16),
        Los(11999.999f, 8309.999f, 16),
        // Borders between slots: the lower edge belongs to the next one.
        Los(2999.999, 0.0, 1), Los(3000.0, 0.0, 2),
        Los(0.0, 2077.499, 1), Los(0.0, 2077.5, 5),
        // Beyond each edge: no slot, never one of another row.
        Los(-0.001, 10.0, kGeenVakje), Los(12000.0, 10.0, kGeenVakje),
        Los(10.0, -0.001, kGeenVakje), Los(10.0, 8310.0, kGeenVakje),
        Los(12000.0, 8310.0, kGeenVakje), Los(60000.0, 10.0, kGeenVakje),
        Los(kOnder, 10.0, kGeenVakje), Los(10.0, kBoven, kGeenVakje),
        Los(kGeenGetal, 10.0, kGeenVakje)));

INSTANTIATE_TEST_SUITE_P(
    Begrensd, VakOpPuntTest,
    testing::Values(
        Begrensd(0.0, 0.0, 1), Begrensd(NetOnder(12000.0), NetOnder(8310.0), 16),
        Begrensd(3000.0, 2077.5, 6),
        // Left of and above the board: first column or row, in the pointer's
        // row or column.
        Begrensd(-0.001, 2100.0, 5), Begrensd(-1e6, 8000.0, 13),
        Begrensd(3100.0, -0.001, 2), Begrensd(-5.0, -5.0, 1),
        // At and beyond the right and bottom edges: last column or row.
        Begrensd(12000.0, 0.0, 4), Begrensd(5 * 12000.0, 2100.0, 8),
        Begrensd(3100.0, 8310.0, 14), Begrensd(100.0, 5 * 8310.0, 13),
        Begrensd(1e300, 1e300, 16),
        // Nothing far away or undefined reaches an out-of-range conversion.
        Begrensd(kOnder, kBoven, 13), Begrensd(kGeenGetal, kGeenGetal, 1)));

// Sizes the screen has not set yet: no division by zero, no slot.
TEST(BordMaten, UnsetSizesGiveNoSlot) {
    const BordMaten leeg{};
    EXPECT_EQ(leeg.VakOpPunt(10.0, 10.0), kGeenVakje);
    EXPECT_EQ(leeg.VakOpPuntBegrensd(10.0, 10.0), kGeenVakje);
    EXPECT_EQ(leeg.VakRechthoek(1), Rechthoek{});
    EXPECT_EQ(leeg.BronRechthoek(1), Rechthoek{});
}

// Every slot's centre leads back to that slot, and a point just inside the
// far edge stays in the last column even where the division rounds up to N
// (12000 / 9 does).
TEST(VakOpPunt, CentresAndFarEdgesForEveryBoardSize) {
    for (int n = 3; n <= 10; ++n) {
        const BordMaten maten{n, {}, kBord};
        for (int s = 1; s <= n * n; ++s) {
            const Rechthoek r = maten.VakRechthoek(s);
            const double cx = r.x + r.w / 2.0;
            const double cy = r.y + r.h / 2.0;
            EXPECT_EQ(maten.VakOpPunt(cx, cy), s) << "N=" << n;
            EXPECT_EQ(maten.VakOpPuntBegrensd(cx, cy), s) << "N=" << n;
        }
        EXPECT_EQ(maten.VakOpPunt(NetOnder(12000.0), 0.0), n) << "N=" << n;
        EXPECT_EQ(maten.VakOpPunt(0.0, NetOnder(8310.0)), n * (n - 1) + 1) << "N=" << n;
        EXPECT_EQ(maten.VakOpPuntBegrensd(NetOnder(12000.0), 0.0), n) << "N=" << n;
    }
}

}  // namespace
}  // namespace vf::board
