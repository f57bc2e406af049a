#pragma once
// Which pieces of a painting look the same: plain blocks of one colour, as in a composition of
// coloured planes, cannot be told apart by eye, so the board treats them as interchangeable.
// They are judged as a child sees them on the screen: at the size a piece is drawn, where a
// hairline crack, a canvas weave or an edge a pixel off is lost, but a line or a letter is not.

#include <QImage>
#include <QSizeF>
#include <QString>

#include <vector>

namespace vf::puzzle {

// The look-alike groups of the blokjes x blokjes pieces cut from `schilderij` (any size), each
// piece drawn `getekend` logical pixels large: result[p] is piece p's group, pieces 1..N x N in
// reading order, index 0 unused. A null picture gives every piece a group of its own.
std::vector<int> lijkendeStukjes(const QImage& schilderij, int blokjes, QSizeF getekend);

// The same for the painting file as the board shows it (the placeholder with `titel` when the
// file cannot be shown), decoded no larger than the comparison needs.
std::vector<int> lijkendeStukjes(const QString& pad, const QString& titel, int blokjes, QSizeF getekend);

}  // namespace vf::puzzle
