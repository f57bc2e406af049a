#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board_helpers.h"
#include "board/board.h"

namespace vf::board {
namespace {

using test::IsPermutatie;
using test::Legging;
using test::Tekening;

// A board with a recorder for the drawing notification.
class BordTest : public testing::Test {
protected:
    explicit BordTest(int blokjes = 3)
        : bord(blokjes, [this](int p, int s) { getekend.emplace_back(p, s); }) {}

    // Lays a whole arrangement, then forgets the drawing it caused.
    void Leg(const Legging& legging) {
        for (std::size_t i = 0; i < legging.size(); ++i) {
            bord.StukjePlaatsen(legging[i], static_cast<int>(i) + 1);
        }
        bord.FoutenTellen();
        getekend.clear();
    }

    Legging Ligging() const { return test::Ligging(bord); }

    Puzzelbord bord;
    std::vector<Tekening> getekend;
};

int TelFout(const Puzzelbord& bord) {
    int fout = 0;
    for (int s = 1; s <= bord.AantalStukjes(); ++s) {
        fout += bord.vakje(s) != s;
    }
    return fout;
}

TEST(Puzzelbord, StartsSolvedWithIndexZeroUnused) {
    for (int n = Puzzelbord::kMinBlokjes; n <= Puzzelbord::kMaxBlokjes; ++n) {
        Puzzelbord bord(n);
        EXPECT_EQ(bord.AantalStukjes(), n * n);
        ASSERT_EQ(bord.Vakjes().size(), static_cast<std::size_t>(n * n + 1));
        EXPECT_EQ(bord.Vakjes()[0], 0);
        EXPECT_EQ(TelFout(bord), 0);
        EXPECT_TRUE(bord.opgelost());
        EXPECT_TRUE(bord.EersteKlik());
    }
}

TEST(Puzzelbord, RejectsSidesOutsideRange) {
    EXPECT_THROW(Puzzelbord(Puzzelbord::kMinBlokjes - 1), std::invalid_argument);
    EXPECT_THROW(Puzzelbord(Puzzelbord::kMaxBlokjes + 1), std::invalid_argument);
}

TEST_F(BordTest, PlacingWritesOneSlotDrawsOnceAndDoesNotRecount) {
    Leg({2, 1, 3, 4, 5, 6, 7, 8, 9});
    bord.StukjePlaatsen(2, 2);
    EXPECT_EQ(Ligging(), (Legging{2, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(getekend, (std::vector<Tekening>{{2, 2}}));
    EXPECT_EQ(bord.AantalFout(), 2);
    EXPECT_EQ(bord.FoutenTellen(), 1);
}

// Every move ends a click-mode selection through its placements.
TEST_F(BordTest, EveryMoveClearsTheSelection) {
    const std::vector<std::pair<std::string, std::function<void()>>> zetten = {
        {"plaatsen", [&] { bord.StukjePlaatsen(bord.vakje(4), 4); }},
        {"wisselen", [&] { bord.wisselen(9); }},
        {"wisselen met zichzelf", [&] { bord.wisselen(bord.VanVakje()); }},
        {"spiek 1", [&] { bord.SpiekZet(1, SpiekModus::StukjeNaarHuis); }},
        {"spiek 2", [&] { bord.SpiekZet(2, SpiekModus::EigenStukjeHalen); }},
        {"spiek 3", [&] { bord.SpiekZet(3, SpiekModus::Allebei); }},
        {"spiek op juist vakje", [&] { bord.SpiekZet(5, SpiekModus::Allebei); }},
    };
    for (const auto& [naam, zet] : zetten) {
        Leg({4, 6, 1, 2, 5, 3, 9, 7, 8});
        ASSERT_TRUE(bord.selecteren(2));
        ASSERT_FALSE(bord.EersteKlik());
        zet();
        EXPECT_TRUE(bord.EersteKlik()) << naam;
    }
}

TEST_F(BordTest, SelectionOfNoSlotEmptiesTheHand) {
    Leg({4, 6, 1, 2, 5, 3, 9, 7, 8});
    ASSERT_TRUE(bord.selecteren(2));
    EXPECT_EQ(bord.VanStukje(), 6);
    EXPECT_FALSE(bord.oppakken(kGeenVakje));
    EXPECT_EQ(bord.VanVakje(), 0);
    EXPECT_FALSE(bord.wisselen(1));
    EXPECT_EQ(Ligging(), (Legging{4, 6, 1, 2, 5, 3, 9, 7, 8}));
    EXPECT_TRUE(getekend.empty());
}

TEST_F(BordTest, SwapExchangesTheTwoSlots) {
    Leg({4, 6, 1, 2, 5, 3, 9, 7, 8});
    bord.oppakken(2);
    ASSERT_TRUE(bord.wisselen(6));
    EXPECT_EQ(Ligging(), (Legging{4, 3, 1, 2, 5, 6, 9, 7, 8}));
    EXPECT_EQ(bord.VanStukje(), 6);
    EXPECT_EQ(bord.NaarVakje(), 6);
    EXPECT_EQ(bord.NaarStukje(), 3);
    EXPECT_EQ(getekend, (std::vector<Tekening>{{6, 6}, {3, 2}}));
    EXPECT_EQ(bord.FoutenTellen(), 7);
}

TEST_F(BordTest, SwapWithItselfOnlyRedraws) {
    Leg({4, 6, 1, 2, 5, 3, 9, 7, 8});
    bord.oppakken(7);
    ASSERT_TRUE(bord.wisselen(7));
    EXPECT_EQ(Ligging(), (Legging{4, 6, 1, 2, 5, 3, 9, 7, 8}));
    EXPECT_EQ(getekend, (std::vector<Tekening>{{9, 7}, {9, 7}}));
}

// A peeking move while a piece is held moves that piece away; the drop must
// move what lies in the vacated slot now, or a piece would be duplicated.
TEST_F(BordTest, SwapTakesThePieceLyingInTheSourceSlotNow) {
    Leg({4, 6, 1, 2, 5, 3, 9, 7, 8});
    bord.oppakken(2);  // piece 6 in hand
    bord.SpiekZet(2, SpiekModus::StukjeNaarHuis);  // 6 goes home, 3 comes to slot 2
    ASSERT_TRUE(bord.wisselen(9));
    EXPECT_EQ(bord.VanStukje(), 3);
    EXPECT_EQ(Ligging(), (Legging{4, 8, 1, 2, 5, 6, 9, 7, 3}));
    EXPECT_TRUE(IsPermutatie(bord));
}

struct SpiekGeval {
    std::string naam;
    Legging voor;
    int vakje;
    SpiekModus modus;
    Legging na;
    std::vector<Tekening> tekeningen;
};

std::ostream& operator<<(std::ostream& os, const SpiekGeval& g) { return os << g.naam; }

class SpiekZetTest : public BordTest, public testing::WithParamInterface<SpiekGeval> {};

TEST_P(SpiekZetTest, MovesAndDrawsAsTabled) {
    const auto& g = GetParam();
    Leg(g.voor);
    ASSERT_TRUE(bord.SpiekZet(g.vakje, g.modus));
    EXPECT_EQ(Ligging(), g.na);
    EXPECT_EQ(getekend, g.tekeningen);
    EXPECT_TRUE(IsPermutatie(bord));
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SpiekZetTest,
    testing::Values(
        // Slot 2 holds 6; piece 6 goes home and slot 6's piece 3 takes its place.
        SpiekGeval{"StukjeNaarHuis", {4, 6, 1, 2, 5, 3, 9, 7, 8}, 2, SpiekModus::StukjeNaarHuis,
                   {4, 3, 1, 2, 5, 6, 9, 7, 8}, {{6, 6}, {3, 2}}},
        // Slot 5's own piece lies in slot 7 and it holds 3.
        SpiekGeval{"EigenStukjeHalen", {4, 6, 1, 2, 3, 8, 5, 7, 9}, 5, SpiekModus::EigenStukjeHalen,
                   {4, 6, 1, 2, 5, 8, 3, 7, 9}, {{3, 7}, {5, 5}}},
        // Mode 2 for slot 5, then piece 3, now in slot 7, goes home and slot
        // 3's piece 1 moves to slot 7.
        SpiekGeval{"Allebei", {4, 6, 1, 2, 3, 8, 5, 7, 9}, 5, SpiekModus::Allebei,
                   {4, 6, 3, 2, 5, 8, 1, 7, 9}, {{3, 7}, {5, 5}, {3, 3}, {1, 7}}},
        // Slots 2 and 6 hold each other's pieces: both right after the first
        // half; the second half only redraws.
        SpiekGeval{"AllebeiOpRuilpaar", {1, 6, 3, 4, 5, 2, 7, 8, 9}, 2, SpiekModus::Allebei,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9}, {{6, 6}, {2, 2}, {6, 6}, {6, 6}}},
        // A slot already right: nothing changes, the slot is redrawn.
        SpiekGeval{"JuistVakje1", {4, 6, 1, 2, 5, 3, 9, 7, 8}, 5, SpiekModus::StukjeNaarHuis,
                   {4, 6, 1, 2, 5, 3, 9, 7, 8}, {{5, 5}, {5, 5}}},
        SpiekGeval{"JuistVakje2", {4, 6, 1, 2, 5, 3, 9, 7, 8}, 5, SpiekModus::EigenStukjeHalen,
                   {4, 6, 1, 2, 5, 3, 9, 7, 8}, {{5, 5}, {5, 5}}},
        SpiekGeval{"JuistVakje3", {4, 6, 1, 2, 5, 3, 9, 7, 8}, 5, SpiekModus::Allebei,
                   {4, 6, 1, 2, 5, 3, 9, 7, 8}, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}}),
    [](const testing::TestParamInfo<SpiekGeval>& info) { return info.param.naam; });

// Pieces 1 and 2 look alike (plain red), and so do 4, 5 and 6 (plain white).
const std::vector<int> kRoodEnWit = {0, 1, 1, 3, 4, 4, 4, 7, 8, 9};

TEST_F(BordTest, LookAlikePiecesCountAsRightInEachOthersSlots) {
    bord.zetGelijken(kRoodEnWit);
    const std::vector<std::pair<Legging, int>> gevallen = {
        {{2, 1, 3, 4, 5, 6, 7, 8, 9}, 0},  // the reds swapped: the picture is whole
        {{1, 2, 3, 6, 4, 5, 7, 8, 9}, 0},  // the whites turned round
        {{4, 1, 3, 2, 5, 6, 7, 8, 9}, 2},  // a white in a red slot and a red in a white one
        {{3, 2, 1, 4, 5, 6, 7, 8, 9}, 2},  // a piece of a look of its own is still wrong anywhere else
    };
    for (const auto& [legging, fout] : gevallen) {
        Leg(legging);
        EXPECT_EQ(bord.AantalFout(), fout) << testing::PrintToString(legging);
        EXPECT_EQ(bord.opgelost(), fout == 0);
    }
    // A table of the wrong size is no table: every piece looks only like itself again.
    bord.zetGelijken({0, 1, 1});
    Leg({2, 1, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(bord.AantalFout(), 2);
}

// Slot 1 holds white 5 and slot 4 holds red 2, while white 4 already fills slot 5, which
// looks the same: every peek fills the two wrong slots and leaves slot 5 alone.
TEST_F(BordTest, PeeksMoveLookAlikesToTheSlotsStillWrong) {
    const std::vector<std::tuple<std::string, int, SpiekModus>> gevallen = {
        {"stukje naar huis", 1, SpiekModus::StukjeNaarHuis},
        {"eigen stukje halen", 4, SpiekModus::EigenStukjeHalen},
        {"allebei", 4, SpiekModus::Allebei},
    };
    for (const auto& [naam, vakje, modus] : gevallen) {
        bord.zetGelijken(kRoodEnWit);
        Leg({5, 1, 3, 2, 4, 6, 7, 8, 9});
        ASSERT_EQ(bord.AantalFout(), 2);
        ASSERT_TRUE(bord.SpiekZet(vakje, modus)) << naam;
        EXPECT_EQ(Ligging(), (Legging{2, 1, 3, 5, 4, 6, 7, 8, 9})) << naam;
        EXPECT_EQ(bord.FoutenTellen(), 0) << naam;
        EXPECT_TRUE(IsPermutatie(bord)) << naam;
    }
}

// Numbers from outside the board (a press beside it, a bad modifier sum)
// must neither write past the board nor draw.
TEST_F(BordTest, InvalidSlotsPiecesAndModesChangeNothing) {
    const std::vector<std::pair<std::string, std::function<void()>>> zetten = {
        {"plaatsen in vakje 0", [&] { bord.StukjePlaatsen(1, 0); }},
        {"plaatsen voorbij het bord", [&] { bord.StukjePlaatsen(1, 10); }},
        {"stukje 0 plaatsen", [&] { bord.StukjePlaatsen(0, 2); }},
        {"stukje -1 plaatsen", [&] { bord.StukjePlaatsen(-1, 2); }},
        {"stukje 10 plaatsen", [&] { bord.StukjePlaatsen(10, 2); }},
        {"wisselen naar vakje 0", [&] { EXPECT_FALSE(bord.wisselen(0)); }},
        {"wisselen voorbij het bord", [&] { EXPECT_FALSE(bord.wisselen(10)); }},
        {"spiek op vakje 0", [&] { EXPECT_FALSE(bord.SpiekZet(0, SpiekModus::StukjeNaarHuis)); }},
        {"spiek voorbij het bord", [&] { EXPECT_FALSE(bord.SpiekZet(10, SpiekModus::EigenStukjeHalen)); }},
        {"spiek modus 0", [&] { EXPECT_FALSE(bord.SpiekZet(2, static_cast<SpiekModus>(0))); }},
        {"spiek modus 4", [&] { EXPECT_FALSE(bord.SpiekZet(2, static_cast<SpiekModus>(4))); }},
    };
    for (const auto& [naam, zet] : zetten) {
        Leg({4, 6, 1, 2, 5, 3, 9, 7, 8});
        ASSERT_TRUE(bord.selecteren(2));
        zet();
        EXPECT_EQ(Ligging(), (Legging{4, 6, 1, 2, 5, 3, 9, 7, 8})) << naam;
        EXPECT_TRUE(getekend.empty()) << naam;
        EXPECT_FALSE(bord.EersteKlik()) << naam;
    }
    EXPECT_EQ(bord.vakje(0), 0);
    EXPECT_EQ(bord.vakje(10), 0);
    EXPECT_EQ(bord.vakje(-1), 0);
}

// Single placements can leave the board not whole (a piece twice, another
// nowhere; an emptied board). A move must then refuse as a whole instead of
// searching past the board or doing half of itself.
TEST_F(BordTest, MovesOnABoardThatIsNotWholeDoNothing) {
    struct Geval {
        std::string naam;
        std::function<void()> voorbereiding;
        std::function<bool()> zet;
    };
    const auto stukjeWeg = [&] { bord.StukjePlaatsen(1, 5); };  // piece 5 lies nowhere
    const auto leeg = [&] { bord.leegmaken(); };
    const std::vector<Geval> gevallen = {
        {"eigen stukje halen dat nergens ligt", stukjeWeg,
         [&] { return bord.SpiekZet(5, SpiekModus::EigenStukjeHalen); }},
        {"allebei met een stukje dat nergens ligt", stukjeWeg,
         [&] { return bord.SpiekZet(5, SpiekModus::Allebei); }},
        {"stukje naar huis op een leeg bord", leeg,
         [&] { return bord.SpiekZet(3, SpiekModus::StukjeNaarHuis); }},
        {"allebei op een leeg bord", leeg, [&] { return bord.SpiekZet(3, SpiekModus::Allebei); }},
        {"wisselen op een leeg bord", leeg,
         [&] {
             bord.oppakken(2);
             return bord.wisselen(3);
         }},
    };
    for (const auto& g : gevallen) {
        Leg({1, 2, 3, 4, 5, 6, 7, 8, 9});
        g.voorbereiding();
        const Legging voor = Ligging();
        getekend.clear();
        EXPECT_FALSE(g.zet()) << g.naam;
        EXPECT_EQ(Ligging(), voor) << g.naam;
        EXPECT_TRUE(getekend.empty()) << g.naam;
    }
}

TEST_F(BordTest, SolvingPutsEveryPieceHomeWithoutDrawing) {
    Leg({4, 6, 1, 2, 5, 3, 9, 7, 8});
    ASSERT_EQ(bord.AantalFout(), 8);
    bord.oplossen();
    EXPECT_EQ(Ligging(), (Legging{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(bord.AantalFout(), 0);
    EXPECT_TRUE(getekend.empty());
}

// Long random play, including drops after a peeking move moved the held
// piece: the board stays a permutation and the count stays true.
TEST(Puzzelbord, LongPlayKeepsAPermutation) {
    std::mt19937 gen(20240611);
    constexpr int kZetten = 5000;
    for (int n = Puzzelbord::kMinBlokjes; n <= Puzzelbord::kMaxBlokjes; ++n) {
        Puzzelbord bord(n);
        std::uniform_int_distribution<int> vakje(1, bord.AantalStukjes());
        std::uniform_int_distribution<int> soort(0, 4);
        for (int z = 0; z < kZetten; ++z) {
            switch (soort(gen)) {
            case 0: bord.oppakken(vakje(gen)); break;
            case 1: bord.wisselen(vakje(gen)); break;
            default: bord.SpiekZet(vakje(gen), static_cast<SpiekModus>(soort(gen) % 3 + 1)); break;
            }
            if (z % 7 == 0) {
                bord.StukjePlaatsen(bord.vakje(1), 1);
            }
            ASSERT_TRUE(IsPermutatie(bord)) << "N=" << n << " zet " << z;
            ASSERT_EQ(bord.FoutenTellen(), TelFout(bord));
        }
    }
}

// The recording: what the board did, replayed from where recording began,
// gives the board as it lies. Each row is a game of moves on one board.
struct OpnameStap {
    enum Soort { Slepen, Klikken, KlikOpheffen, Spiek, NaastBord } soort;
    int van;
    int naar;  // the peek's mode for Spiek
};
struct OpnameGeval {
    const char* naam;
    Legging start;
    std::vector<int> gelijken;  // empty: every piece looks only like itself
    std::vector<OpnameStap> stappen;
    std::vector<Puzzelbord::Zet> zetten;
    bool opgelost;
};

std::ostream& operator<<(std::ostream& os, const OpnameGeval& g) { return os << g.naam; }

class OpnameTest : public BordTest, public testing::WithParamInterface<OpnameGeval> {};

TEST_P(OpnameTest, ReplayFromTheStartGivesTheBoard) {
    const OpnameGeval& g = GetParam();
    Leg(g.start);
    bord.zetGelijken(g.gelijken);
    bord.FoutenTellen();
    bord.opnameBeginnen();
    for (const OpnameStap& stap : g.stappen) {
        switch (stap.soort) {
        case OpnameStap::Slepen: bord.oppakken(stap.van); bord.wisselen(stap.naar); break;
        case OpnameStap::Klikken: bord.selecteren(stap.van); bord.wisselen(stap.naar); break;
        case OpnameStap::KlikOpheffen: bord.selecteren(stap.van); bord.selectieOpheffen(); break;
        case OpnameStap::Spiek: bord.SpiekZet(stap.van, static_cast<SpiekModus>(stap.naar)); break;
        case OpnameStap::NaastBord: bord.oppakken(stap.van); bord.wisselen(stap.naar); break;
        }
    }
    EXPECT_EQ(bord.zetten(), g.zetten) << g.naam;
    const std::vector<int> nagespeeld = Puzzelbord::naspelen(bord.beginligging(), bord.zetten());
    EXPECT_EQ(nagespeeld, bord.Vakjes()) << g.naam;
    EXPECT_EQ(bord.FoutenTellen() == 0, g.opgelost) << g.naam;
    // Solving afterwards keeps the recording for the replay.
    bord.oplossen();
    EXPECT_EQ(bord.zetten(), g.zetten) << g.naam;
}

INSTANTIATE_TEST_SUITE_P(
    Games, OpnameTest,
    testing::Values(
        OpnameGeval{"drags solve", {2, 1, 3, 4, 5, 6, 9, 8, 7}, {},
                    {{OpnameStap::Slepen, 1, 2}, {OpnameStap::Slepen, 9, 7}}, {{1, 2}, {9, 7}}, true},
        OpnameGeval{"click swaps, a cancelled selection and a drop on itself leave no move",
                    {2, 1, 3, 4, 5, 6, 7, 9, 8}, {},
                    {{OpnameStap::KlikOpheffen, 4, 0}, {OpnameStap::Klikken, 2, 1}, {OpnameStap::Slepen, 5, 5},
                     {OpnameStap::Klikken, 8, 9}},
                    {{2, 1}, {8, 9}}, true},
        OpnameGeval{"a drop beside the board after a press beside it moves nothing",
                    {2, 1, 3, 4, 5, 6, 7, 8, 9}, {},
                    {{OpnameStap::NaastBord, 0, 1}, {OpnameStap::NaastBord, 1, 0}}, {}, false},
        OpnameGeval{"the combined peek is two swaps, in the order made",
                    {4, 6, 1, 2, 5, 3, 9, 7, 8}, {},
                    {{OpnameStap::Spiek, 1, 3}}, {{1, 3}, {3, 4}}, false},
        OpnameGeval{"peeks of every kind mixed with drags solve",
                    {3, 1, 2, 5, 4, 6, 8, 9, 7}, {},
                    {{OpnameStap::Spiek, 1, 1}, {OpnameStap::Spiek, 1, 2}, {OpnameStap::Slepen, 4, 5},
                     {OpnameStap::Spiek, 7, 3}, {OpnameStap::Spiek, 8, 1}},
                    {{1, 3}, {1, 2}, {4, 5}, {7, 9}, {9, 8}}, true},
        OpnameGeval{"look-alikes end solved without every piece in its own slot",
                    {2, 1, 3, 4, 5, 6, 7, 9, 8}, {0, 1, 1, 3, 4, 5, 6, 7, 8, 9},
                    {{OpnameStap::Spiek, 1, 1}, {OpnameStap::Slepen, 8, 9}, {OpnameStap::Spiek, 2, 2}},
                    {{8, 9}}, true}));

// A long shuffled game of every kind of move: the recording always
// replays to the board as it lies.
TEST(Puzzelbord, RecordingOfALongGameReplaysToTheBoard) {
    std::mt19937 gen(20261216);
    Puzzelbord bord(10);
    std::vector<int> ligging(bord.Vakjes().begin(), bord.Vakjes().end());
    std::shuffle(ligging.begin() + 1, ligging.end(), gen);
    for (int s = 1; s <= bord.AantalStukjes(); ++s) {
        bord.StukjePlaatsen(ligging[static_cast<std::size_t>(s)], s);
    }
    bord.opnameBeginnen();
    std::uniform_int_distribution<int> vakje(0, bord.AantalStukjes() + 1);
    std::uniform_int_distribution<int> soort(0, 4);
    for (int z = 0; z < 2000; ++z) {
        switch (soort(gen)) {
        case 0: bord.oppakken(vakje(gen)); break;
        case 1: bord.wisselen(vakje(gen)); break;
        default: bord.SpiekZet(vakje(gen), static_cast<SpiekModus>(soort(gen) % 3 + 1)); break;
        }
    }
    EXPECT_EQ(Puzzelbord::naspelen(bord.beginligging(), bord.zetten()), bord.Vakjes());
}

}  // namespace
}  // namespace vf::board
