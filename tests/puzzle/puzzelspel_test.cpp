// The game's rules, whole moves at a time, heard through a recording observer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/puzzelspel.h"
#include "scripted_random.h"

namespace vf::board {
namespace {

struct Opname final : Puzzelspel::Waarnemer {
    std::vector<std::string> meldingen;
    int gelegd = 0;
    int keerOpgelost = 0;
    int juist = -1;
    int fout = -1;

    void stukjeGelegd(int stukje, int vakje) override {
        ++gelegd;
        meldingen.push_back("gelegd " + std::to_string(stukje) + " " + std::to_string(vakje));
    }
    void stukjeOpgepakt(int vakje, int stukje) override {
        meldingen.push_back("opgepakt " + std::to_string(vakje) + " " + std::to_string(stukje));
    }
    void handLeeg() override { meldingen.push_back("hand leeg"); }
    void scoreVeranderd(int j, int f) override {
        juist = j;
        fout = f;
        meldingen.push_back("score " + std::to_string(j) + " " + std::to_string(f));
    }
    void opgelost() override {
        ++keerOpgelost;
        meldingen.push_back("opgelost");
    }
};

// A 3 x 3 board of 300 twips a slot, shuffled the same way every run.
class SpelTest : public ::testing::Test {
protected:
    static BordMaten maten() {
        BordMaten m;
        m.blokjes = 3;
        m.schilderij = {900.0, 900.0};
        m.bord = {900.0, 900.0};
        return m;
    }
    void Starten(Puzzelspel::Methode methode) {
        spel_ = std::make_unique<Puzzelspel>(maten(), methode, [this] { return spieken_; }, opname_);
        test::VasteWillekeur willekeur(0.0);
        spel_->schudden(willekeur);
        opname_.meldingen.clear();
    }
    // A slot that holds a wrong piece, and where that piece belongs.
    std::pair<int, int> FoutVakje() const {
        for (int s = 1; s <= 9; ++s)
            if (!spel_->bord().juist(s))
                return {s, spel_->bord().vakje(s)};
        return {0, 0};
    }

    Opname opname_;
    bool spieken_ = false;
    std::unique_ptr<Puzzelspel> spel_;
};

TEST_F(SpelTest, ShuffleLaysEverySlotAndCounts) {
    Opname opname;
    Puzzelspel spel(maten(), Puzzelspel::Methode::Slepen, {}, opname);
    test::VasteWillekeur willekeur(0.0);
    spel.schudden(willekeur);
    EXPECT_EQ(opname.gelegd, 9);
    EXPECT_EQ(opname.juist + opname.fout, 9);
    EXPECT_EQ(opname.fout, spel.aantalFout());
    EXPECT_GT(spel.aantalFout(), 0);
    EXPECT_EQ(opname.keerOpgelost, 0);
}

// Every move ends counted; the last one finishes the painting once, and then no move is
// taken any more.
TEST_F(SpelTest, EitherMethodPlaysToTheWholePaintingOnce) {
    for (const auto methode : {Puzzelspel::Methode::Slepen, Puzzelspel::Methode::Klikken}) {
        SCOPED_TRACE(static_cast<int>(methode));
        opname_ = {};
        Starten(methode);
        for (int zet = 0; zet < 20 && !spel_->opgelost(); ++zet) {
            const auto [van, stukje] = FoutVakje();
            const int foutVoor = spel_->aantalFout();
            if (methode == Puzzelspel::Methode::Slepen) {
                ASSERT_TRUE(spel_->oppakken(van));
                EXPECT_TRUE(spel_->Slepen());
                spel_->neerleggen(stukje);
            } else {
                spel_->klikken(van);
                EXPECT_TRUE(spel_->stukjeInHand());
                spel_->klikken(stukje);
            }
            EXPECT_FALSE(spel_->stukjeInHand());
            EXPECT_LT(opname_.fout, foutVoor);
        }
        ASSERT_TRUE(spel_->opgelost());
        EXPECT_EQ(opname_.keerOpgelost, 1);
        EXPECT_EQ(opname_.fout, 0);
        EXPECT_EQ(opname_.juist, 9);
        opname_.meldingen.clear();
        EXPECT_FALSE(spel_->oppakken(1));
        spel_->klikken(1);
        spieken_ = true;
        spel_->spieken(1, SpiekModus::Allebei);
        EXPECT_TRUE(opname_.meldingen.empty());
    }
}

TEST_F(SpelTest, ClickModeSelectsDeselectsAndIgnoresClicksBeside) {
    Starten(Puzzelspel::Methode::Klikken);
    const std::vector<int> voor = spel_->bord().Vakjes();
    spel_->klikken(kGeenVakje);
    EXPECT_FALSE(spel_->stukjeInHand());
    spel_->klikken(2);
    EXPECT_EQ(opname_.meldingen.back(), "opgepakt 2 " + std::to_string(voor[2]));
    spel_->klikken(kGeenVakje);
    EXPECT_TRUE(spel_->stukjeInHand());
    spel_->klikken(2);
    EXPECT_FALSE(spel_->stukjeInHand());
    EXPECT_EQ(opname_.meldingen.back(), "hand leeg");
    EXPECT_EQ(spel_->bord().Vakjes(), voor);
}

// The floating piece's centre decides where it lands; beside the board, the nearest edge.
TEST_F(SpelTest, DropLandsWhereTheFloatingPiecesCentreIs) {
    struct Geval {
        const char* naam;
        double links, boven;
        int vakje;
    };
    // A piece of 280 x 280 twips: its centre lies 140 twips in.
    const Geval gevallen[] = {
        {"over het midden", 300, 300, 5},
        {"hoek net in het volgende vak", 161, -139, 2},
        {"links naast het bord", -900, 310, 4},
        {"ver rechtsonder", 5000, 5000, 9},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        opname_ = {};
        Starten(Puzzelspel::Methode::Slepen);
        const int stukje = spel_->bord().vakje(1);
        const int daar = spel_->bord().vakje(g.vakje);
        ASSERT_TRUE(spel_->oppakken(1));
        spel_->neerleggenOp(g.links, g.boven, 280, 280);
        EXPECT_EQ(spel_->bord().vakje(g.vakje), stukje);
        if (g.vakje != 1) {
            EXPECT_EQ(spel_->bord().vakje(1), daar);
        }
        EXPECT_FALSE(spel_->Slepen());
    }
}

TEST_F(SpelTest, PieceInHandGoesBackOrIsRedrawnFirst) {
    Starten(Puzzelspel::Methode::Slepen);
    const std::vector<int> voor = spel_->bord().Vakjes();
    ASSERT_TRUE(spel_->oppakken(3));
    // A release that never came: the next press shows the first piece in its slot again.
    ASSERT_TRUE(spel_->oppakken(7));
    EXPECT_NE(std::find(opname_.meldingen.begin(), opname_.meldingen.end(),
                        "gelegd " + std::to_string(voor[3]) + " 3"),
              opname_.meldingen.end());
    EXPECT_EQ(spel_->bord().VanVakje(), 7);
    opname_.meldingen.clear();
    spel_->terugleggen();
    EXPECT_EQ(opname_.meldingen, (std::vector<std::string>{"gelegd " + std::to_string(voor[7]) + " 7", "hand leeg"}));
    EXPECT_EQ(spel_->bord().Vakjes(), voor);
    EXPECT_FALSE(spel_->Slepen());
    // A press beside the slots takes nothing.
    EXPECT_FALSE(spel_->oppakken(kGeenVakje));
    EXPECT_FALSE(spel_->Slepen());
}

TEST_F(SpelTest, PeeksOnlyWhenAllowed) {
    Starten(Puzzelspel::Methode::Slepen);
    const auto [vak, stukje] = FoutVakje();
    const std::vector<int> voor = spel_->bord().Vakjes();
    spel_->spieken(vak, SpiekModus::StukjeNaarHuis);
    EXPECT_EQ(spel_->bord().Vakjes(), voor);
    EXPECT_TRUE(opname_.meldingen.empty());
    // The setting is asked at the peek itself.
    spieken_ = true;
    spel_->spieken(vak, SpiekModus::StukjeNaarHuis);
    EXPECT_EQ(spel_->bord().vakje(stukje), stukje);
    EXPECT_EQ(opname_.fout, spel_->aantalFout());
}

// A game left halfway is taken up exactly where it was: the same board, the same count and
// the same recording to replay; a record that does not fit the board changes nothing.
TEST_F(SpelTest, AGameIsTakenUpWhereItWasLeft) {
    Starten(Puzzelspel::Methode::Klikken);
    spel_->klikken(1);
    spel_->klikken(2);
    spel_->klikken(5);
    spel_->klikken(9);
    const std::vector<int> begin = spel_->bord().beginligging();
    const std::vector<Puzzelbord::Zet> zetten = spel_->zetten();
    ASSERT_EQ(zetten.size(), 2U);

    Opname weer;
    Puzzelspel hervat(maten(), Puzzelspel::Methode::Klikken, [] { return false; }, weer);
    ASSERT_TRUE(hervat.hervatten(begin, zetten));
    EXPECT_EQ(hervat.bord().Vakjes(), spel_->bord().Vakjes());
    EXPECT_EQ(hervat.bord().beginligging(), begin);
    EXPECT_EQ(hervat.zetten(), zetten);
    EXPECT_EQ(weer.fout, spel_->aantalFout());
    EXPECT_EQ(weer.gelegd, 9 + 2 * 2);
    EXPECT_FALSE(hervat.opgelost());
    // It plays on from there.
    const auto [vak, stukje] = FoutVakje();
    hervat.klikken(vak);
    hervat.klikken(stukje);
    EXPECT_EQ(hervat.zetten().size(), 3U);
}

TEST_F(SpelTest, ARecordThatDoesNotFitTheBoardChangesNothing) {
    const std::vector<int> goed = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<std::pair<std::vector<int>, std::vector<Puzzelbord::Zet>>> gevallen = {
        {{0, 2, 1, 3, 4, 5, 6, 7, 8}, {}},           // a piece short
        {{0, 2, 2, 3, 4, 5, 6, 7, 8, 9}, {}},        // a piece twice
        {{0, 2, 1, 3, 4, 5, 6, 7, 8, 10}, {}},       // a piece beyond the board
        {goed, {{1, 10}}},                           // a swap beyond the board
        {goed, {{0, 3}}},                            // a swap beside it
        {goed, {{4, 4}}},                            // a swap the board never records
    };
    for (const auto& [begin, zetten] : gevallen) {
        Opname weer;
        Puzzelspel hervat(maten(), Puzzelspel::Methode::Slepen, [] { return false; }, weer);
        const std::vector<int> voor = hervat.bord().Vakjes();
        EXPECT_FALSE(hervat.hervatten(begin, zetten));
        EXPECT_EQ(hervat.bord().Vakjes(), voor);
        EXPECT_EQ(weer.gelegd, 0);
    }
    // Taken up whole, it is finished at once.
    Opname weer;
    Puzzelspel hervat(maten(), Puzzelspel::Methode::Slepen, [] { return false; }, weer);
    EXPECT_TRUE(hervat.hervatten(goed, {{1, 2}}));
    EXPECT_TRUE(hervat.opgelost());
    EXPECT_EQ(weer.keerOpgelost, 1);
}

}  // namespace
}  // namespace vf::board
