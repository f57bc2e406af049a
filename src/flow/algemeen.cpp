#include "algemeen.h"

QString gNaam;
qint16 gKeuze = 0;
qint16 gSpieken = Algemeen::kOnwaar;

void Algemeen::beginwaarden()
{
    gNaam.clear();
    gKeuze = 0;
    gSpieken = kOnwaar;
}
