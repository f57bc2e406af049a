#pragma once
// How the toolkit's controls present themselves to assistive technology (screen readers,
// switch access): a picture that takes a click is a button with a press action and its
// tooltip or title as its name; a picture that shows a painting is a graphic named for it;
// frames are groups named by their caption; decoration is left out of the tree.

#include <QAccessible>

class QWidget;

namespace vf {

// Installs the toolkit's presentations, once; again costs nothing.
void installeerToegang();
// Installs a presentation of a higher layer (the board's) the same way: once.
void installeerFabriek(QAccessible::InterfaceFactory fabriek);
// Marks a control as decoration only: assistive technology does not see it.
void alsVersiering(QWidget* widget);
bool isVersiering(const QWidget* widget);
// A picture button that switches something on and off: assistive technology hears it as a
// toggle with its state.
void zetAanUit(QWidget* knop, bool aan);

}  // namespace vf
