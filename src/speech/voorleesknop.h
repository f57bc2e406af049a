#pragma once
// What the screens share for reading aloud: the "Lees voor" button, which starts and stops
// reading and is shown faded where reading cannot be done, and the lighting of the spoken
// word in a text box or a label.

#include <QString>

#include <functional>

class QLabel;
class QObject;
class QTextEdit;

namespace vf {
class Image;
}

namespace vf::speech {

class Voorlezer;

inline const QString kLeesVoor = QStringLiteral("Lees voor");

// Makes `knop` the "Lees voor" button: a press reads `tekst()` for `eigenaar`, a press while
// it reads stops it.
void maakVoorleesKnop(Image& knop, Voorlezer& voorlezer, const QObject* eigenaar, std::function<QString()> tekst);

// Calls `woord` with each word read for `eigenaar`, and with start -1 once reading ends.
void volgVoorlezen(Voorlezer& voorlezer, QObject* eigenaar, std::function<void(int begin, int lengte)> woord);

// Lights the word at `begin`, `lengte` long, and scrolls it into view; a negative start puts
// the light out.
void markeerWoord(QTextEdit& tekst, int begin, int lengte);
// The same in a label showing `opschrift`.
void markeerWoord(QLabel& label, const QString& opschrift, int begin, int lengte);

}  // namespace vf::speech
