#pragma once
// The flow between the screens: which forms exist, who creates, shows, hides and unloads
// them, and the end of the program. The only place that knows every screen: each screen gets
// the navigation interface and the shared settings instead (omgeving()).

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/catalogus.h"
#include "flow/instellingen.h"
#include "flow/kind.h"
#include "flow/kinderen.h"
#include "flow/navigatie.h"
#include "toolkit/paths.h"

namespace vf {
class Form;
}

namespace vf::board {
class Willekeur;
}
namespace vf::music {
class MediaPlayer;
}
namespace vf::speech {
class SpeechEngine;
class Voorlezer;
}
class frmIntro;
class frmMenu;
class frmMuziek;
class frmEinde;
class frmPuzzel;
class frmInfo;
class frmHelp;
class frmGebruik;
class frmAlbum;
class frmVraag;

class Schermen : public QObject {
    Q_OBJECT
public:
    using PlayerFactory = std::function<std::unique_ptr<vf::music::MediaPlayer>()>;
    // Where each puzzle's shuffle draws from; empty: a freshly seeded source per game.
    using WillekeurFactory = std::function<std::unique_ptr<vf::board::Willekeur>()>;

    Schermen(vf::Paths paths, PlayerFactory makePlayer);
    ~Schermen() override;

    // What each screen is made with: the navigation, the settings and what else they share.
    vf::flow::Omgeving omgeving();
    vf::flow::Instellingen& instellingen() { return instellingen_; }

    const vf::Paths& paths() const { return paths_; }
    const vf::catalogue::Catalogus& catalogus() const { return catalogus_; }

    // Reading aloud, for every screen; without an engine its buttons show faded.
    vf::speech::Voorlezer& voorlezer() { return *voorlezer_; }
    // Gives reading aloud its engine, which starts its check at once. Before any screen is made.
    void setSpeechEngine(std::unique_ptr<vf::speech::SpeechEngine> engine);

    // Tests fix the shuffle of every puzzle the flow opens, so that a failure replays.
    void setWillekeurFactory(WillekeurFactory factory) { makeWillekeur_ = std::move(factory); }

    // Program start: load and show the start-up screen.
    void start();

    static const QString kVerderPuzzelen;

    // Where the children who play are remembered; without it nothing is kept (tests).
    void setKinderen(std::unique_ptr<vf::flow::Kinderen> kinderen);
    vf::flow::Kinderen* kinderen() const { return kinderen_.get(); }
    // The names of the children who played here, most recent first, at most `hoogstens`.
    QStringList bekendeKinderen(int hoogstens = vf::flow::Kinderen::kHoogstensGetoond) const;
    // Forgets the child called `naam`: her file goes, and if she plays now, nothing more of
    // this run is kept.
    bool kindVergeten(const QString& naam);
    // The child who gave her name: her settings come back, and what she does is kept.
    // False when another copy of the program is playing as her: she is not taken up here.
    bool kindGekozen(const QString& naam);
    const vf::flow::Kind& kind() const { return kind_; }

    // The music host, loaded hidden on first use (its load starts the start tune).
    frmMuziek& muziek();
    frmMuziek* muziekIfLoaded() const;

    // The one main menu: created and shown by the start-up sequence.
    frmMenu& toonMenu();
    frmMenu* menu() const;

    frmIntro* intro() const;
    frmEinde* einde() const;

    // A new puzzle of the painter in gKeuze, of painting `schilderij` (1..4; 0 for the main
    // painting); the menu hides behind it.
    frmPuzzel& toonPuzzel(int schilderij = 0, std::optional<vf::flow::Puzzelstand> hervatten = std::nullopt);
    frmPuzzel* puzzel() const;
    // The painter information screen, loaded afresh; after a puzzle it stands in its place,
    // showing the puzzle's painting large (`schilderij`, 0 for the main painting).
    frmInfo& toonInfo(int schilderij = 0);
    frmInfo* info() const;
    // After a solved puzzle: the picture question about painting `schilderij` when the
    // child wants them (and one can be asked), else the painter information at once.
    void toonVraag(int schilderij);
    // That question itself. The flow owns it as every screen it shows: it goes when the
    // flow ends, and a question still open goes before the next one comes.
    frmVraag& toonVraag(const vf::flow::Vraag& vraag);
    frmVraag* vraag() const;
    // A further help window; the menu stays shown.
    frmHelp& toonHelp();
    // The maker information; the menu hides behind it.
    frmGebruik& toonGebruik();
    frmGebruik* gebruik() const;
    // The child's album; the menu hides behind it.
    frmAlbum& toonAlbum();
    frmAlbum* album() const;

    // The closing sequence: the closing screen, then the menu unloads.
    void toonEinde();
    // Ends the program at once, whatever is still loaded.
    void eindeProgramma();
    // What ending does; the program quits the event loop, tests record it.
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

private:
    class Navigator;
    void reportMissingPicture(const QString& path);
    void schilderijOpgelost(int schilderij, int blokjes);
    void puzzelBezig(const vf::flow::Puzzelstand& stand);
    void puzzelBeeindigd();
    void vraagBeantwoord(const vf::flow::Vraag& vraag, bool goed);
    // Asks the child who comes back whether she goes on with the puzzle she left.
    void puzzelAanbieden();
    template <class Scherm>
    Scherm& toonVoorMenu(QPointer<vf::Form>& plek);
    void kindBewaren(bool nu);

    vf::Paths paths_;
    vf::flow::Instellingen instellingen_;
    std::unique_ptr<Navigator> navigator_;
    PlayerFactory makePlayer_;
    WillekeurFactory makeWillekeur_;
    // Held as forms so that this header needs none of the screens' headers.
    QPointer<vf::Form> intro_;
    QPointer<vf::Form> muziek_;
    QPointer<vf::Form> menu_;
    QPointer<vf::Form> einde_;
    QPointer<vf::Form> puzzel_;
    QPointer<vf::Form> info_;
    QPointer<vf::Form> gebruik_;
    QPointer<vf::Form> album_;
    QPointer<vf::Form> vraag_;
    std::vector<QPointer<vf::Form>> helpWindows_;
    vf::catalogue::Catalogus catalogus_;
    std::unique_ptr<vf::speech::Voorlezer> voorlezer_;
    std::function<void()> endAction_;
    bool missingReported_ = false;
    std::unique_ptr<vf::flow::Kinderen> kinderen_;
    // The child playing, when she is one to remember.
    vf::flow::Kind kind_;
    bool kindBekend_ = false;
    // The painter's screen shown was opened from the album: leaving it goes back there.
    bool infoVanAlbum_ = false;
};
