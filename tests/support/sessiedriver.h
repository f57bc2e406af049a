#pragma once
// Plays a whole program session through the real screens, as a player would: the start-up
// screen and its tick, the name box, pointer moves over the menu, a puzzle opened with a
// click and solved with drags or peeking moves, the information screen, help and maker
// information opened and closed, the closing screen and the end. Pointer input goes through
// the windows, so the toolkit delivers it where the controls really lie.
//
// Every step returns what went wrong, empty when the program did what the player expects;
// a step after a failed one is not attempted. The benchmarks time the same steps.

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>

#include "help/frmHelp.h"
#include "wachten.h"

class Schermen;
class ScriptedDialogs;
class frmPuzzel;

class SessieDriver {
public:
    SessieDriver(Schermen& schermen, ScriptedDialogs& dialogs);

    struct Script {
        QString naam = QStringLiteral("Anneke");
        int schilder = 1;   // the thumbnail clicked, 1..19
        int blokjes = 5;    // 3..10
        bool spieken = false;  // solve with peeking moves instead of drags
        int helpTikken = 40;   // scrolling steps watched before help is closed
    };

    // What the session saw, for the checks that depend on the program folder.
    struct Verslag {
        QStringList stappen;       // the steps done, in order
        int helpRegels = -1;        // lines the help window holds
        bool helpKnopMeteen = false;  // its close button showed at once
        int zetten = 0;             // drags or peeking moves made
        int eindes = 0;             // times the program ended
    };

    // The whole session; empty when every step went right.
    QString speel(const Script& script);

    // --- The steps, in the order of a session. ------------------------------------------
    // The start-up screen shown and drawn.
    QString introTonen();
    // Its timer's tick: music, the menu, the name box answered with `naam`, up to the
    // menu drawn with every thumbnail.
    QString introTik(const QString& naam);
    // The pointer onto thumbnail `index` (0..18) and the preview that follows.
    QString wijs(int index);
    // Over every thumbnail in turn.
    QString zweefOverRooster();
    // Puzzle size and peeking chosen in the settings panel, as the player clicks them.
    QString instellen(int blokjes, bool spieken);
    QString puzzelOpenen(int schilder);
    // Solves the open puzzle; with `spieken`, by peeking moves.
    QString oplossen(bool spieken);
    // One drag of the piece in slot `van` to slot `naar`.
    QString sleep(int van, int naar);
    QString puzzelSluiten();
    QString infoSluiten();
    QString helpOpenen();
    QString helpSluiten(int tikken);
    QString gebruikOpenen();
    QString gebruikSluiten();
    QString afsluiten();

    // A click on `widget` through its window.
    static void klik(QWidget* widget, Qt::MouseButton knop = Qt::LeftButton, Qt::KeyboardModifiers toetsen = {});
    // Window coordinates of a point in slot s of the open puzzle.
    static QPoint punt(const frmPuzzel& p, int s, double fx = 0.5, double fy = 0.5);
    // A point of slot s where the board itself takes the pointer: the close button lies
    // over a corner of the board.
    static QPoint vrijPunt(const frmPuzzel& p, int s);

    frmPuzzel* puzzel() const;
    frmHelp* help() const { return help_; }
    const Verslag& verslag() const { return verslag_; }
    Schermen& schermen() { return schermen_; }

private:
    // Deletes what the screens unloaded, as the event loop would between two events.
    static void opruimen();

    Schermen& schermen_;
    ScriptedDialogs& dialogs_;
    QPointer<frmHelp> help_;
    Verslag verslag_;
};
