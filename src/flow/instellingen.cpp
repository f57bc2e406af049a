#include "instellingen.h"

#include <algorithm>

#include "flow/algemeen.h"

namespace vf::flow {

bool Instellingen::spieken() const { return gSpieken == Algemeen::kWaar; }

void Instellingen::setAantalBlokjes(int blokjes)
{
    blokjes = std::clamp(blokjes, kMinBlokjes, kMaxBlokjes);
    if (blokjes == blokjes_)
        return;
    blokjes_ = blokjes;
    emit veranderd();
}

void Instellingen::setMethode(Methode methode)
{
    if (methode == methode_)
        return;
    methode_ = methode;
    emit veranderd();
}

void Instellingen::setSpieken(bool toegelaten)
{
    const qint16 waarde = toegelaten ? Algemeen::kWaar : Algemeen::kOnwaar;
    if (waarde == gSpieken)
        return;
    gSpieken = waarde;
    emit veranderd();
}

void Instellingen::setMuziek(int nummer)
{
    if (nummer == muziek_)
        return;
    muziek_ = nummer;
    emit veranderd();
}

void Instellingen::setAantalBlokjesTekst(const QString& tekst)
{
    bool geldig = false;
    const int gevraagd = tekst.toInt(&geldig);
    setAantalBlokjes(geldig ? gevraagd : kStandaardBlokjes);
}

void Instellingen::setMethodeTekst(const QString& tekst)
{
    setMethode(tekst.toInt() == static_cast<int>(Methode::Slepen) ? Methode::Slepen : Methode::Klikken);
}

}  // namespace vf::flow
