#include "puzzelspel.h"

#include "board/shuffle.h"

namespace vf::board {

Puzzelspel::Puzzelspel(const BordMaten& maten, Methode methode, std::function<bool()> spiekenToegelaten,
                       Waarnemer& waarnemer)
    : maten_(maten), methode_(methode), spiekenToegelaten_(std::move(spiekenToegelaten)), waarnemer_(waarnemer),
      bord_(maten.blokjes, [this](int p, int s) { waarnemer_.StukjeGelegd(p, s); })
{
}

void Puzzelspel::Schudden(Willekeur& willekeur)
{
    opgelost_ = false;
    slepen_ = false;
    StukjesSchudden(bord_, willekeur);
    OplossingControleren();
}

void Puzzelspel::OplossingControleren()
{
    bord_.FoutenTellen();
    waarnemer_.ScoreVeranderd(AantalJuist(), AantalFout());
    if (bord_.AantalFout() > 0)
        return;
    // Look-alike pieces may lie swapped: the finished painting has every piece home.
    bord_.Oplossen();
    slepen_ = false;
    bord_.SelectieOpheffen();
    opgelost_ = true;
    waarnemer_.Opgelost();
}

bool Puzzelspel::Oppakken(int s)
{
    if (opgelost_)
        return false;
    if (slepen_ && bord_.GeldigVakje(bord_.VanVakje()))
        waarnemer_.StukjeGelegd(bord_.Vakje(bord_.VanVakje()), bord_.VanVakje());
    slepen_ = false;
    if (!bord_.Oppakken(s))
        return false;
    slepen_ = true;
    waarnemer_.StukjeOpgepakt(bord_.VanVakje(), bord_.VanStukje());
    return true;
}

void Puzzelspel::Neerleggen(int naar)
{
    if (opgelost_ || !slepen_)
        return;
    bord_.Wisselen(naar);
    slepen_ = false;
    OplossingControleren();
    waarnemer_.HandLeeg();
}

void Puzzelspel::NeerleggenOp(double links, double boven, double breedte, double hoogte)
{
    Neerleggen(maten_.VakOpPuntBegrensd(links + breedte / 2.0, boven + hoogte / 2.0));
}

void Puzzelspel::Terugleggen()
{
    if (bord_.GeldigVakje(bord_.VanVakje()))
        waarnemer_.StukjeGelegd(bord_.Vakje(bord_.VanVakje()), bord_.VanVakje());
    slepen_ = false;
    waarnemer_.HandLeeg();
}

void Puzzelspel::Klikken(int s)
{
    if (opgelost_)
        return;
    if (bord_.EersteKlik()) {
        if (bord_.Selecteren(s))
            waarnemer_.StukjeOpgepakt(bord_.VanVakje(), bord_.VanStukje());
        return;
    }
    if (s == kGeenVakje)
        return;
    if (s == bord_.VanVakje()) {
        SelectieOpheffen();
        return;
    }
    bord_.Wisselen(s);
    waarnemer_.HandLeeg();
    OplossingControleren();
}

void Puzzelspel::SelectieOpheffen()
{
    bord_.SelectieOpheffen();
    waarnemer_.HandLeeg();
}

void Puzzelspel::Spieken(int s, SpiekModus modus)
{
    if (opgelost_ || !spiekenToegelaten_ || !spiekenToegelaten_())
        return;
    bord_.SpiekZet(s, modus);
    OplossingControleren();
}

}  // namespace vf::board
