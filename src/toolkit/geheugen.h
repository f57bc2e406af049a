#pragma once

namespace vf {
// Pictures are big and short-lived: a decode buffer, a board of the previous puzzle. The
// allocator is told to hand such blocks back to the system when they are freed, instead of
// keeping them for later, so the program's memory follows what it really holds.
void gebruikGeheugenZuinig();
// Hands the free memory inside the allocator's heaps back to the system: called when a
// screen goes, whose many small blocks (texts, glyphs, decode buffers of its pictures) leave
// holes that the heaps would otherwise keep resident.
void geefGeheugenTerug();
}  // namespace vf
