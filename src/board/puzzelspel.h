#pragma once

#include <memory>

#include "board/board.h"
#include "board/geometry.h"
#include "board/random.h"

namespace vf::board {

// One game's rules, whole: every move the player makes is completed here (the swap, the
// recount, the check for the finished painting), and what changed is reported through one
// observer. The screen only turns input into these calls and draws what is reported.
//
// Of its functions, those in UpperCamel carry the design's names: the game state it holds
// (`Slepen`, true while a piece is dragged) and its procedure (`OplossingControleren`). The
// rest are ours, in lowerCamel; the design's `AantalFout` is the board's.
class Puzzelspel {
public:
    enum class Methode { Slepen = 1, Klikken = 2 };

    // What the screen hears of the game. Every report comes after the board has changed.
    class Waarnemer {
    public:
        // Piece `stukje` now lies in slot `vakje`: draw it there.
        virtual void stukjeGelegd(int stukje, int vakje) = 0;
        // The piece of slot `vakje` was taken in hand (drag) or selected (click).
        virtual void stukjeOpgepakt(int vakje, int stukje) = 0;
        // The hand is empty again: the piece was laid down, put back or deselected.
        virtual void handLeeg() = 0;
        // The count after a complete move.
        virtual void scoreVeranderd(int juist, int fout) = 0;
        // The painting is whole: every piece is home and no move is taken any more.
        virtual void opgelost() = 0;

    protected:
        ~Waarnemer() = default;
    };

    // `spiekenToegelaten` is asked at each peek: the setting may change while a game runs.
    Puzzelspel(const BordMaten& maten, Methode methode, std::function<bool()> spiekenToegelaten, Waarnemer& waarnemer);

    const Puzzelbord& bord() const { return bord_; }
    const BordMaten& maten() const { return maten_; }
    Methode gekozenMethode() const { return methode_; }
    int aantalFout() const { return bord_.AantalFout(); }
    int aantalJuist() const { return bord_.AantalStukjes() - bord_.AantalFout(); }
    bool opgelost() const { return opgelost_; }
    // A piece is in hand: dragged, or selected in click mode.
    bool Slepen() const { return slepen_; }
    bool stukjeInHand() const { return slepen_ || !bord_.EersteKlik(); }

    // Which pieces look alike (see Puzzelbord::zetGelijken).
    void zetGelijken(std::vector<int> gelijken) { bord_.zetGelijken(std::move(gelijken)); }

    // A new game: every piece laid in shuffled order and counted. A painting of plain planes
    // may come out looking whole, and is then finished at once.
    void schudden(Willekeur& willekeur);

    // A game taken up where it was left: its first board and its moves (see
    // Puzzelbord::hervatten). False, changing nothing, for a damaged record.
    bool hervatten(const std::vector<int>& begin, const std::vector<Puzzelbord::Zet>& zetten);

    // Drag: the piece of slot s into the hand. A piece still in hand from a drag whose
    // release never came is drawn back in its slot first. False, with an empty hand, for a
    // press beside the slots.
    bool oppakken(int s);
    // Drag: the piece in hand goes to slot naar and the piece there to where it came from.
    void neerleggen(int naar);
    // Drag: drop where the floating piece lies, given as its rectangle on the board in
    // twips. Its centre decides, not the pointer; beside the board it lands on the edge.
    void neerleggenOp(double links, double boven, double breedte, double hoogte);
    // Drag: the piece in hand back to its own slot; the board is as before.
    void terugleggen();

    // Click mode: the first click selects, a click on the selected slot deselects, a click
    // on another slot swaps the two. A click beside the slots does nothing.
    void klikken(int s);
    void selectieOpheffen();

    // A peeking move on slot s, when peeking is allowed.
    void spieken(int s, SpiekModus modus);

    // The recorded game, for watching the solve again.
    const std::vector<Puzzelbord::Zet>& zetten() const { return bord_.zetten(); }

private:
    // The end of every move: recount, and finish a whole painting.
    void OplossingControleren();

    BordMaten maten_;
    Methode methode_;
    std::function<bool()> spiekenToegelaten_;
    Waarnemer& waarnemer_;
    Puzzelbord bord_;
    bool slepen_ = false;
    bool opgelost_ = false;
};

}  // namespace vf::board
