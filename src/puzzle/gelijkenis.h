#pragma once
// Which pieces of a painting look the same: plain blocks of one colour, as in a composition of
// coloured planes, cannot be told apart by eye, so the board treats them as interchangeable.

#include <QImage>
#include <QString>

#include <vector>

namespace vf::puzzle {

// The look-alike groups of the blokjes x blokjes pieces cut from `schilderij` (any size):
// result[p] is piece p's group, pieces 1..N x N in reading order, index 0 unused. Two pieces
// share a group when their pictures differ by no more than a JPEG's noise. A null picture
// gives every piece a group of its own.
std::vector<int> lijkendeStukjes(const QImage& schilderij, int blokjes);

// The same for the painting file as the board shows it (the placeholder with `titel` when the
// file cannot be shown), decoded small: the comparison needs no more detail than this.
std::vector<int> lijkendeStukjes(const QString& pad, const QString& titel, int blokjes);

}  // namespace vf::puzzle
