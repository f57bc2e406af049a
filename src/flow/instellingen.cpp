#include "instellingen.h"

#include <algorithm>

#include "flow/algemeen.h"

namespace vf::flow {

bool Instellingen::spieken() const { return gSpieken == Algemeen::kWaar; }

void Instellingen::setAantalBlokjes(int blokjes) { zet(blokjes_, std::clamp(blokjes, kMinBlokjes, kMaxBlokjes)); }

void Instellingen::setMethode(Methode methode) { zet(methode_, methode); }

void Instellingen::setSpieken(bool toegelaten) { zet(gSpieken, toegelaten ? Algemeen::kWaar : Algemeen::kOnwaar); }

void Instellingen::setMuziek(int nummer)
{
    muziekGekozen_ = true;
    zet(muziek_, nummer);
}

void Instellingen::setMuziekAan(bool aan) { zet(muziekAan_, aan); }

void Instellingen::setLangzaam(bool langzaam) { zet(langzaam_, langzaam); }
void Instellingen::setVraagjes(bool aan) { zet(vraagjes_, aan); }

}  // namespace vf::flow
