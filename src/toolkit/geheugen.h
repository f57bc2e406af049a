#pragma once

class QWidget;

namespace vf {
// Pictures are big and short-lived: a decode buffer, a board of the previous puzzle. The
// allocator is told to hand such blocks back to the system when they are freed, instead of
// keeping them for later, so the program's memory follows what it really holds.
void gebruikGeheugenZuinig();
// Hands the free memory inside the allocator's heaps back to the system: called when a
// screen goes, whose many small blocks (texts, glyphs, decode buffers of its pictures) leave
// holes that the heaps would otherwise keep resident.
void geefGeheugenTerug();
// Lays the pictures held now in huge pages where they fill them wholly. Every
// page of 4 KiB is a table entry that the system keeps up at each switch to this program:
// with tens of MiB of pictures, each wake-up of an idle screen or a drag move costs twice
// what it would.
void grotePaginas();
// The same on a worker thread.
void grotePaginasLater();
// Makes a window's image at the window's size now, with all its pages laid in at once,
// before the window first paints. A fresh image written page by page takes one fault per
// 4 KiB (a 3840 x 2160 window: 8100), each dearer than writing the page: a tenth of the
// start-up screen's time at 4K.
void vensterbeeldKlaarzetten(QWidget* window);
}  // namespace vf
