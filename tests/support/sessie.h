#pragma once
// What the screen tests share, one line each:
//   Sessie                 (sessie.h)          a program folder, scripted dialogs and the flow, shuffles fixed
//   vastSchudden           (sessie.h)          fixes the shuffle of every puzzle a flow opens
//   tick                   (sessie.h)          runs a timer's handlers once, now
//   ScriptedDialogs        (dialogen.h)        message and input boxes answered from a queue, every box recorded
//   Programmamap           (programmamap.h)    the one program-folder builder: real folder linked, or generated
//   verloop, proefSchilderij, schrijfSchilderij (proefbestanden.h)  fixture paintings and their writer
//   kleinDeuntje, schrijfDeuntje                (proefbestanden.h)  fixture MIDI tunes and their writer
//   Verfwachter, wachtTotGeverfd (wachten.h)   wait for a frame instead of for time
//   kVormen, schrijfVorm, deelVanKleur, vormVerschil (vormen.h)  paintings of every shape, found back in a grab
//   kSchermgrootten        (schermgrootten.h)  1024x600, full HD and 4K, as a maximised window gets them
//   SessieDriver           (sessiedriver.h)    plays a whole session through the screens
//   vf::test::logvanger    (logvanger.h)       catches the program's log lines

#include <QString>
#include <memory>

#include "app/schermen.h"
#include "dialogen.h"
#include "programmamap.h"

class QTimer;

// Runs the timer's handlers once, now, as a tick would.
void tick(QTimer* timer);

// Every puzzle the flow opens is shuffled alike: each slot takes the first piece it may, in
// the order the shuffle keeps them (on 3 x 3: 2 1 8 7 6 5 4 3 9). A failure replays, and a
// test knows the board it gets.
void vastSchudden(Schermen& schermen);

// A whole program session for screen tests: a program folder in a temporary directory,
// scripted dialogs and a flow object whose end is recorded instead of quitting, with its
// shuffle fixed. The program folder holds no help text and no tunes unless asked for; the
// working directory is the temporary directory around it.
class Sessie {
public:
    // withPaintings: a small generated picture for every painting of the catalogue, and
    // for the frame and painter pictures.
    explicit Sessie(bool withPaintings = true);
    explicit Sessie(const Programmamap::Inhoud& inhoud);
    ~Sessie();

    QString programFolder() const { return map.pad(); }
    QString werkmap() const { return map.wortel(); }
    QString beeld(const QString& file) const { return programFolder() + QStringLiteral("/Beeld/") + file; }

    // Runs the start-up sequence at once (without waiting for the timer) and answers the
    // name box with `naam`.
    void opstarten(const QString& naam = QStringLiteral("Anneke"));

    Programmamap map;
    ScriptedDialogs dialogs;
    std::unique_ptr<Schermen> schermen;
    int ended = 0;
};
