#pragma once
// The three variables that every screen shares.

#include <QString>
#include <QtGlobal>

extern QString gNaam;   // the player's name, set once by the start-up sequence
extern qint16 gKeuze;   // the chosen painter 1..19; 0 until the first pointing
extern qint16 gSpieken; // peeking allowed: -1 true, 0 false

namespace Algemeen {
inline constexpr qint16 kWaar = -1;
inline constexpr qint16 kOnwaar = 0;
// Back to the values at program start (tests run several sessions in one process).
void beginwaarden();
}  // namespace Algemeen
