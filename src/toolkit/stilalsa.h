#pragma once
// ALSA writes its complaints about a missing sound card straight to standard error; the
// program says in one line of its own why it makes no sound.

namespace vf {

// Gives libasound, once something has loaded it, a handler that says nothing; later calls do nothing.
void quietenAlsa();

}  // namespace vf
