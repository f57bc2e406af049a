#pragma once

#include "board/board.h"
#include "board/random.h"

namespace vf::board {

// Position 1..resterend in the pool for a draw R: floor(R x resterend + 1).
// A source that strays outside [0, 1) (exactly 1.0, say) is pulled back
// into range instead of reading past the pool's unlaid entries.
int poolPositie(double r, int resterend);

// Whether piece kandidaat may go into slot i of a board whose slots before
// i are laid: not its home slot, not the piece following the one in the
// slot before (also across a row end), not the piece N after the one above.
// The last three slots take anything.
bool kandidaatToegestaan(const Puzzelbord& bord, int i, int kandidaat);

// Lays every piece on an emptied board in an order hard to start from, slot
// 1 first, each through StukjePlaatsen so it is drawn as it is laid, then
// counts. Nothing of an earlier game is kept. The caller clears the board
// picture beforehand.
//
// A draw that gives a forbidden piece is drawn again from the same pool.
// With a real source that ends quickly (at least one in four remaining
// pieces is allowed); a broken source that keeps offering forbidden pieces
// gets, after many tries, the first allowed piece in the pool, so the
// shuffle always ends.
void StukjesSchudden(Puzzelbord& bord, Willekeur& willekeur);

// As above, with a freshly seeded source: what a new game uses.
void StukjesSchudden(Puzzelbord& bord);

}  // namespace vf::board
