#pragma once

#include <functional>
#include <vector>

#include "board/geometry.h"

namespace vf::board {

// The peeking moves, numbered as the modifier keys that trigger them add up
// (Shift 1, Ctrl 2).
enum class SpiekModus {
    StukjeNaarHuis = 1,    // the piece under the pointer goes home
    EigenStukjeHalen = 2,  // the slot under the pointer fetches its own piece
    Allebei = 3,           // both of the above
};

// One game's board: which piece lies in which slot, the count of wrong
// slots and the selection that drag and click mode share. Pieces and slots
// are numbered 1..N x N in reading order; piece k belongs in slot k.
//
// Every move goes through StukjePlaatsen, which tells the screen to draw
// the piece; moves place in pairs so the board stays a permutation. Moves
// do not recount: the game (Puzzelspel) completes each move with
// FoutenTellen and the check for a whole painting.
//
// Pieces whose pictures look the same (plain blocks of one colour) are
// interchangeable: a slot is right when it shows a piece that looks like
// its own. The screen, which sees the pictures, tells the board which
// pieces look alike; by default every piece looks only like itself.
//
// Of its functions, those in UpperCamel carry the design's names: the game
// state the board holds (`Blokjes`, `AantalStukjes`, `Vakjes`, `AantalFout`,
// `EersteKlik`, `VanVakje`, `VanStukje`, `NaarVakje`, `NaarStukje`) and its
// procedures (`StukjePlaatsen`, `SpiekZet`, `FoutenTellen`). The rest are ours.
class Puzzelbord {
public:
    // "Draw piece stukje into slot vakje."
    using Tekenaar = std::function<void(int stukje, int vakje)>;

    // One move as the board made it: the pieces of two slots changed places.
    struct Zet {
        int van;
        int naar;
        bool operator==(const Zet&) const = default;
    };

    static constexpr int kMinBlokjes = 3;
    static constexpr int kMaxBlokjes = 10;

    // Starts solved with nothing selected. Throws std::invalid_argument for
    // a side outside kMinBlokjes..kMaxBlokjes.
    explicit Puzzelbord(int blokjes, Tekenaar tekenaar = {});

    void zetTekenaar(Tekenaar tekenaar);

    int Blokjes() const { return blokjes_; }
    int AantalStukjes() const { return blokjes_ * blokjes_; }
    bool geldigVakje(int s) const { return s >= 1 && s <= AantalStukjes(); }

    // Piece lying in slot s (1..AantalStukjes()); 0 for any other s, and for
    // a slot left empty by leegmaken.
    int vakje(int s) const;
    // Indices 0..AantalStukjes(); index 0 exists and is never used.
    const std::vector<int>& Vakjes() const { return vakjes_; }

    // Look-alike groups: gelijken[p] is piece p's group (index 0 unused).
    // Pieces of one group are interchangeable. Ignored unless it has one
    // entry per piece plus index 0.
    void zetGelijken(std::vector<int> gelijken);
    // Whether pieces p and q look alike (every piece looks like itself).
    bool lijktOp(int p, int q) const;
    // Whether slot s shows its own picture: its own piece or a look-alike.
    bool juist(int s) const;

    // As of the last FoutenTellen or oplossen; 0 means solved.
    int AantalFout() const { return aantalFout_; }
    bool opgelost() const { return aantalFout_ == 0; }

    // True: nothing selected, the next click selects.
    bool EersteKlik() const { return eersteKlik_; }
    int VanVakje() const { return vanVakje_; }
    int VanStukje() const { return vanStukje_; }
    int NaarVakje() const { return naarVakje_; }
    int NaarStukje() const { return naarStukje_; }

    // Lays piece p into slot s, clears the selection and has it drawn.
    // Writes one slot only. A piece or slot outside 1..AantalStukjes() is
    // ignored: nothing is written or drawn.
    void StukjePlaatsen(int p, int s);

    // Every slot empty (0); the count and the selection stay. Only for a
    // shuffle about to lay every piece again, so nothing of an earlier game
    // can show through.
    void leegmaken();

    // Takes the piece in slot s in hand (drag pick-up): VanVakje = s,
    // VanStukje = the piece there. For an invalid slot (a press beside the
    // board) the hand is emptied and false returned, so that no later swap
    // acts on an old pick-up.
    bool oppakken(int s);
    // oppakken, and mark the piece as selected (click mode).
    bool selecteren(int s);
    void selectieOpheffen() { eersteKlik_ = true; }

    // Swaps VanVakje with slot naar. The piece moved is the one lying in
    // VanVakje now, not the one picked up: a peeking move made while a piece
    // is held may have moved it, and taking the old number would duplicate
    // it. Sets VanStukje, NaarVakje, NaarStukje. Returns false, changing
    // nothing, when either slot is invalid (nothing was picked up) or holds
    // no piece.
    bool wisselen(int naar);

    // A peeking move on slot s. Returns false, changing nothing, for an
    // invalid slot or mode, or when the board is not whole (the piece to
    // fetch lies nowhere). A piece goes to a slot of its look (its own when
    // that is still wrong) and a slot fetches a piece of its look from where
    // it is wrong, so a peek never undoes a slot that is already right.
    bool SpiekZet(int s, SpiekModus modus);

    // Recounts the wrong slots, stores and returns the count.
    int FoutenTellen();

    // Every piece home, count 0. Draws nothing: the screen then shows the
    // whole painting at once. The recording stays, so the solve can be
    // watched again.
    void oplossen();

    // The game's recording: the board as it lay when recording began and
    // every swap made since, peeks included, in order. A swap of a slot with
    // itself changes nothing and is not kept. The shuffle begins it.
    void opnameBeginnen();
    // Indices 0..AantalStukjes(), as Vakjes().
    const std::vector<int>& beginligging() const { return beginligging_; }
    const std::vector<Zet>& zetten() const { return zetten_; }
    // A recorded game taken up again: the board laid as `begin` (indexed as
    // Vakjes()), recording from there, and every swap of `zetten` made again.
    // False, changing nothing, when `begin` is not every piece once or a swap
    // names a slot outside the board.
    bool hervatten(const std::vector<int>& begin, const std::vector<Zet>& zetten);
    // The recorded swaps applied to `ligging` (indexed as Vakjes()); a swap
    // naming a slot outside it is skipped. The one way a recording is played
    // back, whole or move by move (the screen's replay).
    static std::vector<int> naspelen(std::vector<int> ligging, const std::vector<Zet>& zetten);
    static void naspelen(std::vector<int>& ligging, const Zet& zet);

private:
    int vakjeMetStukje(int p) const;
    int huisVoor(int p) const;
    int vakjeMetLijkend(int s) const;
    bool wisselPaar(int s, int t);

    int blokjes_;
    std::vector<int> vakjes_;
    int aantalFout_ = 0;
    bool eersteKlik_ = true;
    int vanVakje_ = kGeenVakje;
    int vanStukje_ = 0;
    int naarVakje_ = kGeenVakje;
    int naarStukje_ = 0;
    std::vector<int> gelijken_;
    std::vector<int> beginligging_;
    std::vector<Zet> zetten_;
    Tekenaar tekenaar_;
};

}  // namespace vf::board
