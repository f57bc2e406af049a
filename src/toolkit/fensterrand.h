#pragma once
// What the window manager draws around a window. Qt asks for a title bar without buttons
// only through the Motif "functions", which some window managers (openbox among them) do
// not read for the buttons: they keep minimise and restore buttons that would lose the
// window. The decorations are asked for as well, so every manager shows the title alone.

class QWidget;

namespace vf {

// A title bar with the window's caption and no buttons, on X11; elsewhere nothing changes.
// Call once the native window exists (from the first show on) and again after its flags change.
void titelZonderKnoppen(QWidget* window);

}  // namespace vf
