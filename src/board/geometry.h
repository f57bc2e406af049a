#pragma once

#include <cstdint>

namespace vf::board {

// A size in twips. Single-precision sizes from the screen convert exactly.
struct Afmeting {
    double breedte = 0.0;
    double hoogte = 0.0;
};

// Left, top, width, height in twips.
struct Rechthoek {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t w = 0;
    std::int32_t h = 0;

    friend bool operator==(const Rechthoek&, const Rechthoek&) = default;
};

// Slot number meaning "no slot": slots are numbered from 1.
inline constexpr int kGeenVakje = 0;

// Nearest integer, ties to even, whatever the floating-point rounding mode is.
// Saturates beyond the 32-bit range; NaN gives 0.
std::int32_t afronden(double v);

// Rectangle of cell k (1-based, reading order) when an area is cut into
// blokjes x blokjes equal cells. x and w are rounded separately, so
// neighbours may overlap or part by one twip; that is accepted. An empty
// rectangle for a k outside 1..blokjes x blokjes or no cells at all.
Rechthoek celRechthoek(int k, int blokjes, Afmeting vlak);

// The sizes of one game: the painting the pieces are cut from and the
// board's drawing area they are laid on.
struct BordMaten {
    int blokjes = 0;
    Afmeting schilderij;
    Afmeting bord;

    // Piece p's part of the painting.
    Rechthoek BronRechthoek(int p) const;
    // Slot s on the board.
    Rechthoek VakRechthoek(int s) const;
    // Slot under a point of the drawing area, for presses; kGeenVakje when
    // the point lies outside it (a press on the frame must not pick a slot
    // of another row or one that does not exist).
    int VakOpPunt(double x, double y) const;
    // Slot under a point, column and row pulled onto the board, for drops:
    // a piece dropped beside the board lands on the nearest edge. Both
    // lookups give kGeenVakje while blokjes is not set.
    int VakOpPuntBegrensd(double x, double y) const;
};

}  // namespace vf::board
