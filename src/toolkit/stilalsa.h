#pragma once
// ALSA writes its complaints about a missing sound card straight to standard error; the
// program says in one line of its own why it makes no sound.

namespace vf {

// Gives libasound, when something loaded it, a handler that says nothing. Once per process.
void quietenAlsa();

}  // namespace vf
