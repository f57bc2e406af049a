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
// Qt's Wayland client makes its windows' buffers through EGL unless told otherwise, which
// loads the GPU driver (in software: swrast and LLVM, some 45 MiB resident) for a program that
// draws nothing with OpenGL. Where the platform to come is Wayland and the user chose nothing
// himself, the windows use shared memory instead. Call before the application object, with
// its arguments; true when it did.
bool zonderEglOpWayland(int argc, char** argv);
}  // namespace vf
