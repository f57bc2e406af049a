#pragma once
// How a screen asks for another screen without knowing it. The application implements the
// navigation and hands it, with everything else the screens share, to each screen it makes.

#include <QString>
#include <QStringList>

#include <functional>

class frmMuziek;
namespace vf {
struct Paths;
}
namespace vf::catalogue {
class Catalogus;
}
namespace vf::speech {
class Voorlezer;
}

namespace vf::flow {

class Instellingen;
struct Kind;
struct Puzzelstand;
struct Vraag;

class Navigatie {
public:
    // The one main menu, shown again.
    virtual void toonMenu() = 0;
    // A new puzzle of the painter in gKeuze, of painting 1..4 (0: the main painting); the
    // menu hides behind it.
    virtual void toonPuzzel(int schilderij) = 0;
    // The painter information screen, showing painting 1..4 large (0: the main painting).
    virtual void toonInfo(int schilderij) = 0;
    // A further help window; the menu stays shown.
    virtual void toonHelp() = 0;
    // The maker information; the menu hides behind it.
    virtual void toonGebruik() = 0;
    // The child's album; the menu hides behind it.
    virtual void toonAlbum() = 0;
    // The closing sequence.
    virtual void toonEinde() = 0;
    // Ends the program at once, whatever is still loaded.
    virtual void eindeProgramma() = 0;
    // The painter in gKeuze's painting 1..4 was solved at `blokjes` pieces per side: the
    // child's album keeps it.
    virtual void schilderijOpgelost(int schilderij, int blokjes) = 0;
    // The puzzle as it lies after a move, kept for the child to go on with later; ended when
    // it is solved or closed.
    virtual void puzzelBezig(const Puzzelstand& stand) = 0;
    virtual void puzzelBeeindigd() = 0;
    // Closing a solved puzzle: the picture question first when the child wants them, then the
    // painter information showing painting 1..4.
    virtual void toonVraag(int schilderij) { toonInfo(schilderij); }
    // She answered `vraag`: her album keeps it.
    virtual void vraagBeantwoord(const Vraag& vraag, bool goed)
    {
        (void)vraag;
        (void)goed;
    }

protected:
    ~Navigatie() = default;
};

// The children this computer remembers, for a parent who wants one forgotten.
class Geheugen {
public:
    // Every child remembered, most recent first.
    virtual QStringList bekendeKinderen() const = 0;
    // Deletes everything remembered of the child called `naam`; false when nothing was.
    virtual bool kindVergeten(const QString& naam) = 0;

protected:
    ~Geheugen() = default;
};

// What every screen gets in its constructor. The references outlive every screen.
struct Omgeving {
    Navigatie& navigatie;
    Instellingen& instellingen;
    const vf::Paths& paths;
    const vf::catalogue::Catalogus& catalogus;
    vf::speech::Voorlezer& voorlezer;
    // The hidden music host, loaded on first use.
    std::function<frmMuziek&()> muziek;
    // The child playing: her album. Nameless when she is not one to remember.
    const Kind& kind;
    // Null when this run remembers nothing.
    Geheugen* geheugen;
};

}  // namespace vf::flow
