#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "board_helpers.h"
#include "board/shuffle.h"
#include "scripted_random.h"

namespace vf::board {
namespace {

using test::IsPermutatie;
using test::Legging;
using test::Ligging;
using test::ScriptWillekeur;
using test::VasteWillekeur;

// The three rules, written out again from their meaning rather than
// through kandidaatToegestaan.
void ControleerRegels(const Puzzelbord& bord) {
    const int n = bord.Blokjes();
    const int beperkt = bord.AantalStukjes() - 3;
    for (int i = 1; i <= beperkt; ++i) {
        EXPECT_NE(bord.vakje(i), i) << "vakje " << i;
        if (i > 1) {
            EXPECT_NE(bord.vakje(i), bord.vakje(i - 1) + 1) << "vakje " << i;
        }
        if (i > n) {
            EXPECT_NE(bord.vakje(i), bord.vakje(i - n) + n) << "vakje " << i;
        }
    }
}

TEST(PoolPositie, DrawsAndStrayValues) {
    struct Geval {
        double r;
        int resterend;
        int positie;
    };
    const Geval gevallen[] = {
        {0.0, 9, 1},
        {0.5, 9, 5},
        {1.0 / 9.0, 9, 2},
        {std::nextafter(1.0, 0.0), 9, 9},
        {std::nextafter(1.0, 0.0), 100, 100},
        {0.3, 1, 1},
        // Outside [0, 1): pulled back into the pool.
        {1.0, 9, 9},
        {1.5, 4, 4},
        {-0.25, 9, 1},
        {std::numeric_limits<double>::quiet_NaN(), 9, 1},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(poolPositie(g.r, g.resterend), g.positie) << g.r << " of " << g.resterend;
    }
}

class SchuddenPerMaat : public testing::TestWithParam<int> {};

// Many seeded games at each size: a permutation, the rules before the last
// three slots (the row-end rule among them), the count, and one drawing per
// slot in order with the piece laid there.
TEST_P(SchuddenPerMaat, KeepsTheRulesOverManySeeds) {
    const int n = GetParam();
    constexpr unsigned kZaden = 300;
    for (unsigned zaad = 1; zaad <= kZaden; ++zaad) {
        std::vector<std::pair<int, int>> getekend;
        Puzzelbord bord(n, [&](int p, int s) { getekend.emplace_back(p, s); });
        StandaardWillekeur willekeur(zaad);
        StukjesSchudden(bord, willekeur);

        ASSERT_TRUE(IsPermutatie(bord)) << "zaad " << zaad;
        ControleerRegels(bord);
        EXPECT_GE(bord.AantalFout(), bord.AantalStukjes() - 3);
        EXPECT_EQ(bord.AantalFout(), bord.FoutenTellen());
        EXPECT_TRUE(bord.EersteKlik());
        ASSERT_EQ(getekend.size(), static_cast<std::size_t>(bord.AantalStukjes()));
        for (int s = 1; s <= bord.AantalStukjes(); ++s) {
            EXPECT_EQ(getekend[static_cast<std::size_t>(s - 1)], std::make_pair(bord.vakje(s), s));
        }
        if (testing::Test::HasFailure()) {
            FAIL() << "N=" << n << " zaad " << zaad;
        }
    }
}

// The last three slots take whatever the draw gives, their home piece too.
TEST_P(SchuddenPerMaat, LastThreeSlotsMayBeRight) {
    const int n = GetParam();
    const int aantal = n * n;
    std::vector<bool> ooitJuist(static_cast<std::size_t>(aantal) + 1, false);
    for (unsigned zaad = 1; zaad <= 3000; ++zaad) {
        Puzzelbord bord(n);
        StandaardWillekeur willekeur(zaad);
        StukjesSchudden(bord, willekeur);
        for (int s = 1; s <= aantal; ++s) {
            ooitJuist[static_cast<std::size_t>(s)] = ooitJuist[static_cast<std::size_t>(s)] || bord.vakje(s) == s;
        }
    }
    for (int s = aantal - 2; s <= aantal; ++s) {
        EXPECT_TRUE(ooitJuist[static_cast<std::size_t>(s)]) << "vakje " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(N, SchuddenPerMaat,
                         testing::Range(Puzzelbord::kMinBlokjes, Puzzelbord::kMaxBlokjes + 1));

// A 3 x 3 game worked out by hand: every rule rejects at least one draw
// (the row-end rule at slot 4), slot 6 gets a draw of exactly 1.0, and the
// last slots accept at once.
TEST(StukjesSchudden, ScriptedDrawsGiveAFixedBoard) {
    ScriptWillekeur script({
        0.0, 0.5,          // slot 1: 1 is home; 5
        0.625, 0.125, 0.0, // slot 2: 6 follows 5, 2 is home; 1
        0.2, 0.3, 0.0,     // slot 3: 2 follows 1, 3 is home; 8
        0.7, 0.5, 0.0,     // slot 4: 9 follows 8 across the row end, 4 is home; 7
        0.6, 0.0,          // slot 5: 4 lies 3 under 1; 6
        1.0,               // slot 6: pulled back to the last of 9, 2, 3, 4
        0.0, 0.99, 0.0,    // slots 7..9
    });
    Puzzelbord bord(3);
    StukjesSchudden(bord, script);
    EXPECT_EQ(Ligging(bord), (Legging{5, 1, 8, 7, 6, 4, 9, 2, 3}));
    EXPECT_EQ(script.Gebruikt(), 17U);
    EXPECT_EQ(bord.AantalFout(), 9);
}

// A source stuck on one value would reject forever; the shuffle still ends
// with a board that keeps the rules.
TEST(StukjesSchudden, EndsWithASourceThatNeverChanges) {
    for (const double vast : {0.0, 0.5, std::nextafter(1.0, 0.0), 1.0}) {
        for (int n = Puzzelbord::kMinBlokjes; n <= Puzzelbord::kMaxBlokjes; ++n) {
            Puzzelbord bord(n);
            VasteWillekeur willekeur(vast);
            StukjesSchudden(bord, willekeur);
            ASSERT_TRUE(IsPermutatie(bord)) << "N=" << n << " vast " << vast;
            ControleerRegels(bord);
        }
    }
}

// Shuffling a board that holds a game in progress gives what a new board
// gets from the same draws, and while each piece is laid the slots after it
// are empty: nothing of the earlier game shows through.
TEST(StukjesSchudden, StartsFromAnEmptyBoard) {
    Puzzelbord nieuw(4);
    StandaardWillekeur zelfde(8);
    StukjesSchudden(nieuw, zelfde);

    Puzzelbord bord(4);
    StandaardWillekeur eerste(7);
    StukjesSchudden(bord, eerste);
    bord.oppakken(3);
    bord.wisselen(16);
    int gelegd = 0;
    bord.zetTekenaar([&](int p, int s) {
        ++gelegd;
        EXPECT_EQ(s, gelegd);
        EXPECT_EQ(bord.vakje(s), p);
        for (int later = s + 1; later <= bord.AantalStukjes(); ++later) {
            EXPECT_EQ(bord.vakje(later), 0) << "vakje " << later << " bij het leggen van " << s;
        }
    });
    StandaardWillekeur tweede(8);
    StukjesSchudden(bord, tweede);
    EXPECT_EQ(gelegd, 16);
    EXPECT_EQ(Ligging(bord), Ligging(nieuw));
    EXPECT_EQ(bord.AantalFout(), nieuw.AantalFout());
}

TEST(StukjesSchudden, TwoNewGamesDiffer) {
    Puzzelbord eerste(Puzzelbord::kMaxBlokjes);
    Puzzelbord tweede(Puzzelbord::kMaxBlokjes);
    StukjesSchudden(eerste);
    StukjesSchudden(tweede);
    EXPECT_NE(eerste.Vakjes(), tweede.Vakjes());
}

TEST(StandaardWillekeur, StaysBelowOne) {
    StandaardWillekeur willekeur;
    for (int i = 0; i < 100000; ++i) {
        const double r = willekeur.volgende();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
}  // namespace vf::board
