/*
 * Runs one puzzle game on the board: drags, clicks and peeks become swaps, and the board reports
 * each piece laid to the observer. Shuffling, a successful resume and every attempted swap end in
 * OplossingControleren, which recounts, reports the score and closes the game at zero wrong slots.
 * From then on moves are refused until schudden or hervatten opens it again. A drop acts only
 * after a successful oppakken.
 */
#include "puzzelspel.h"

#include "board/shuffle.h"

namespace vf::board {

Puzzelspel::Puzzelspel(const BordMaten& maten, Methode methode, std::function<bool()> spiekenToegelaten,
                       Waarnemer& waarnemer)
    : maten_(maten), methode_(methode), spiekenToegelaten_(std::move(spiekenToegelaten)), waarnemer_(waarnemer),
      bord_(maten.blokjes, [this](int p, int s) { waarnemer_.stukjeGelegd(p, s); })
{
}

void Puzzelspel::schudden(Willekeur& willekeur)
{
    opgelost_ = false;
    slepen_ = false;
    StukjesSchudden(bord_, willekeur);
    OplossingControleren();
}

void Puzzelspel::OplossingControleren()
{
    bord_.FoutenTellen();
    waarnemer_.scoreVeranderd(aantalJuist(), aantalFout());
    if (bord_.AantalFout() > 0)
        return;
    // Look-alike pieces may lie swapped: the finished painting has every piece home.
    bord_.oplossen();
    slepen_ = false;
    bord_.selectieOpheffen();
    // Set before the observer is told, so a move it makes from that call is already refused.
    opgelost_ = true;
    waarnemer_.opgelost();
}

bool Puzzelspel::oppakken(int s)
{
    if (opgelost_)
        return false;
    // A piece still in hand is drawn back first, because the new pick-up overwrites VanVakje.
    if (slepen_ && bord_.geldigVakje(bord_.VanVakje()))
        waarnemer_.stukjeGelegd(bord_.vakje(bord_.VanVakje()), bord_.VanVakje());
    slepen_ = false;
    if (!bord_.oppakken(s))
        return false;
    slepen_ = true;
    waarnemer_.stukjeOpgepakt(bord_.VanVakje(), bord_.VanStukje());
    return true;
}

void Puzzelspel::neerleggen(int naar)
{
    if (opgelost_ || !slepen_)
        return;
    bord_.wisselen(naar);
    slepen_ = false;
    OplossingControleren();
    waarnemer_.handLeeg();
}

void Puzzelspel::neerleggenOp(double links, double boven, double breedte, double hoogte)
{
    // The piece's middle picks the slot: with cells 100 wide, a piece 100 wide dropped at left 160
    // has its middle at 210, so column 3.
    neerleggen(maten_.VakOpPuntBegrensd(links + breedte / 2.0, boven + hoogte / 2.0));
}

void Puzzelspel::terugleggen()
{
    if (bord_.geldigVakje(bord_.VanVakje()))
        waarnemer_.stukjeGelegd(bord_.vakje(bord_.VanVakje()), bord_.VanVakje());
    slepen_ = false;
    waarnemer_.handLeeg();
}

void Puzzelspel::klikken(int s)
{
    if (opgelost_)
        return;
    if (bord_.EersteKlik()) {
        if (bord_.selecteren(s))
            waarnemer_.stukjeOpgepakt(bord_.VanVakje(), bord_.VanStukje());
        return;
    }
    if (s == kGeenVakje)
        return;
    if (s == bord_.VanVakje()) {
        selectieOpheffen();
        return;
    }
    // Laying the pieces sets EersteKlik again, so the next click selects.
    bord_.wisselen(s);
    waarnemer_.handLeeg();
    OplossingControleren();
}

void Puzzelspel::selectieOpheffen()
{
    bord_.selectieOpheffen();
    waarnemer_.handLeeg();
}

void Puzzelspel::spieken(int s, SpiekModus modus)
{
    if (opgelost_ || !spiekenToegelaten_ || !spiekenToegelaten_())
        return;
    bord_.SpiekZet(s, modus);
    OplossingControleren();
}

bool Puzzelspel::hervatten(const std::vector<int>& begin, const std::vector<Puzzelbord::Zet>& zetten)
{
    opgelost_ = false;
    slepen_ = false;
    if (!bord_.hervatten(begin, zetten))
        return false;
    OplossingControleren();
    return true;
}

}  // namespace vf::board
