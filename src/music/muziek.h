#pragma once
// The music procedures: they all act on the one hidden music host.

class frmMuziek;

namespace Muziek {
// Selects the start tune and plays it.
void MuziekStarten(frmMuziek& host);
// Stops the music when it plays, plays it when it is stopped, and otherwise does nothing.
void MuziekAanUit(frmMuziek& host);
// Plays the tune whose number stands in the host's txtMuziek, twenty times.
void GekozenMuziek(frmMuziek& host);
}  // namespace Muziek
