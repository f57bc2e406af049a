#include "board/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vf::board {

namespace {

// Index (0-based) of the band of width lengte / blokjes holding v, or -1 when
// v lies outside [0, lengte). Rounding in the division can push a point just
// inside the far edge onto index blokjes; it belongs to the last band.
int bandBinnen(double v, double lengte, int blokjes) {
    if (!(v >= 0.0 && v < lengte)) {
        return -1;
    }
    const double band = std::floor(v / (lengte / blokjes));
    return band < blokjes ? static_cast<int>(band) : blokjes - 1;
}

// 1-based band holding v, pulled into 1..blokjes. Clamped while still a
// double, so far-away points (or NaN) never reach an out-of-range conversion.
int bandBegrensd(double v, double lengte, int blokjes) {
    const double band = std::floor(v / (lengte / blokjes)) + 1.0;
    if (!(band >= 1.0)) {
        return 1;
    }
    return band > blokjes ? blokjes : static_cast<int>(band);
}

}  // namespace

std::int32_t afronden(double v) {
    // Beyond the type's range (or NaN) the conversion below is undefined.
    constexpr double kLaagst = std::numeric_limits<std::int32_t>::min();
    constexpr double kHoogst = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v)) {
        return 0;
    }
    v = std::clamp(v, kLaagst, kHoogst);
    const double onder = std::floor(v);
    const double rest = v - onder;  // exact for every value we meet
    double gekozen = onder + 1.0;
    if (rest < 0.5) {
        gekozen = onder;
    } else if (rest == 0.5 && std::fmod(onder, 2.0) == 0.0) {
        gekozen = onder;
    }
    return static_cast<std::int32_t>(gekozen);
}

Rechthoek celRechthoek(int k, int blokjes, Afmeting vlak) {
    // Guards the division and the remainder, which for k < 1 would not be
    // the column counted from 0.
    if (blokjes < 1 || k < 1 || k > blokjes * blokjes) {
        return {};
    }
    const int kolom = (k - 1) % blokjes;
    const int rij = (k - 1) / blokjes;
    return {
        afronden(kolom * vlak.breedte / blokjes),
        afronden(rij * vlak.hoogte / blokjes),
        afronden(vlak.breedte / blokjes),
        afronden(vlak.hoogte / blokjes),
    };
}

Rechthoek BordMaten::BronRechthoek(int p) const {
    return celRechthoek(p, blokjes, schilderij);
}

Rechthoek BordMaten::VakRechthoek(int s) const {
    return celRechthoek(s, blokjes, bord);
}

int BordMaten::VakOpPunt(double x, double y) const {
    if (blokjes < 1) {
        return kGeenVakje;
    }
    const int kolom = bandBinnen(x, bord.breedte, blokjes);
    const int rij = bandBinnen(y, bord.hoogte, blokjes);
    if (kolom < 0 || rij < 0) {
        return kGeenVakje;
    }
    return kolom + blokjes * rij + 1;
}

int BordMaten::VakOpPuntBegrensd(double x, double y) const {
    if (blokjes < 1) {
        return kGeenVakje;
    }
    const int kolom = bandBegrensd(x, bord.breedte, blokjes);
    const int rij = bandBegrensd(y, bord.hoogte, blokjes);
    return (rij - 1) * blokjes + kolom;
}

}  // namespace vf::board
