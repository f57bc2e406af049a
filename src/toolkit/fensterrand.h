#pragma once
// What the window manager draws around a window. Qt asks for a title bar without buttons
// only through the Motif "functions", which some window managers (openbox among them) do
// not read for the buttons: they keep minimise and restore buttons that would lose the
// window. The decorations are asked for as well, so every manager shows the title alone.

class QString;
class QWidget;

namespace vf {

// A title bar with the window's caption and no buttons, on X11; elsewhere nothing changes.
// Call once the native window exists (from the first show on) and again after its flags change.
void titelZonderKnoppen(QWidget* window);

// Sets the caption of a window or of a page of the main window. On X11 the caption is two properties, and Qt sends the second
// only with whatever goes to the server next: arriving apart, each makes the window manager
// rename the window and wakes this program twice over. Here both leave at once.
void zetTitel(QWidget* window, const QString& titel);

}  // namespace vf
