#include "schermen.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <limits>
#include <utility>

#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "about/frmGebruik.h"
#include "album/frmAlbum.h"
#include "vraag/frmVraag.h"
#include "info/frmInfo.h"
#include "help/frmHelp.h"
#include "puzzle/frmPuzzel.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "music/mediaplayer.h"
#include "board/random.h"
#include "flow/algemeen.h"
#include "flow/kinderen.h"
#include "flow/vraagjes.h"
#include "music/muziek.h"
#include "speech/voorlezer.h"
#include "toolkit/dialogs.h"
#include "toolkit/klikwacht.h"
#include "toolkit/pictures.h"
#include "toolkit/utf8.h"

const QString Schermen::kVerderPuzzelen = QStringLiteral("Verder puzzelen?");

// The screens' view of the flow: the screens themselves stay hidden behind it.
class Schermen::Navigator final : public vf::flow::Navigatie, public vf::flow::Geheugen {
public:
    explicit Navigator(Schermen& schermen) : schermen_(schermen) {}
    void toonMenu() override { schermen_.toonMenu(); }
    void toonPuzzel(int schilderij) override { schermen_.toonPuzzel(schilderij); }
    void toonInfo(int schilderij) override { schermen_.toonInfo(schilderij); }
    void toonHelp() override { schermen_.toonHelp(); }
    void toonGebruik() override { schermen_.toonGebruik(); }
    void toonAlbum() override { schermen_.toonAlbum(); }
    void toonEinde() override { schermen_.toonEinde(); }
    void eindeProgramma() override { schermen_.eindeProgramma(); }
    void schilderijOpgelost(int schilderij, int blokjes) override { schermen_.schilderijOpgelost(schilderij, blokjes); }
    void puzzelBezig(const vf::flow::Puzzelstand& stand) override { schermen_.puzzelBezig(stand); }
    void puzzelBeeindigd() override { schermen_.puzzelBeeindigd(); }
    void toonVraag(int schilderij) override { schermen_.toonVraag(schilderij); }
    void vraagBeantwoord(const vf::flow::Vraag& vraag, bool goed) override { schermen_.vraagBeantwoord(vraag, goed); }
    QStringList bekendeKinderen() const override { return schermen_.bekendeKinderen(std::numeric_limits<int>::max()); }
    bool kindVergeten(const QString& naam) override { return schermen_.kindVergeten(naam); }

private:
    Schermen& schermen_;
};

Schermen::Schermen(vf::Paths paths, PlayerFactory makePlayer)
    : paths_(std::move(paths)), navigator_(std::make_unique<Navigator>(*this)), makePlayer_(std::move(makePlayer)),
      catalogus_(paths_.programFolder.toStdString()), endAction_([] { QCoreApplication::exit(0); })
{
    // Queued: a picture is found missing while a control paints, and a window must not
    // appear in the middle of that.
    connect(&vf::Pictures::instance(), &vf::Pictures::missing, this, &Schermen::reportMissingPicture,
            Qt::QueuedConnection);
    // A double-click on a screen's door must not click the menu that appears under it.
    vf::KlikWacht::installeer();
    setSpeechEngine(nullptr);
    // The music host's tune box mirrors the chosen tune, reading aloud its speed, and the
    // child's album her settings.
    connect(&instellingen_, &vf::flow::Instellingen::veranderd, this, [this] {
        if (auto* host = muziekIfLoaded())
            host->txtMuziek->setText(QString::number(instellingen_.muziek()));
        voorlezer_->setLangzaam(instellingen_.langzaam());
        kindBewaren(false);
    });
}

vf::flow::Omgeving Schermen::omgeving()
{
    return {*navigator_, instellingen_, paths_,
            catalogus_, *voorlezer_, [this]() -> frmMuziek& { return muziek(); },
            kind_,      kinderen_ ? navigator_.get() : nullptr};
}

void Schermen::setSpeechEngine(std::unique_ptr<vf::speech::SpeechEngine> engine)
{
    voorlezer_ = std::make_unique<vf::speech::Voorlezer>(std::move(engine));
    // The music steps back while a text is read, whichever tune plays or starts meanwhile.
    voorlezer_->setDemper([this](bool aan) {
        if (auto* muziek = muziekIfLoaded())
            muziek->MediaPlayer1().setDucked(aan);
    });
    voorlezer_->setLangzaam(instellingen_.langzaam());
    voorlezer_->start();
}

void Schermen::setKinderen(std::unique_ptr<vf::flow::Kinderen> kinderen)
{
    kinderen_ = std::move(kinderen);
    if (kinderen_)
        connect(kinderen_.get(), &vf::flow::Kinderen::nietBewaard, this, [](const QString& melding) {
            vf::dialogs().notice(QApplication::activeWindow(), melding, QStringLiteral("VERFVONK"));
        });
}

QStringList Schermen::bekendeKinderen(int hoogstens) const
{
    return kinderen_ ? kinderen_->bekendeNamen(hoogstens) : QStringList();
}

bool Schermen::kindVergeten(const QString& naam)
{
    if (!kinderen_)
        return false;
    if (kindBekend_ && vf::flow::naamSleutel(kind_.naam) == vf::flow::naamSleutel(naam)) {
        kindBekend_ = false;
        kind_ = {};
    }
    return kinderen_->vergeet(naam);
}

bool Schermen::kindGekozen(const QString& naam)
{
    // A child who gives no name is everybody's friend, and nobody's album.
    if (!kinderen_ || naam.isEmpty() || vf::flow::naamSleutel(naam).isEmpty())
        return true;
    vf::flow::Kinderen::Geopend geopend = kinderen_->open(naam);
    if (geopend.elders)
        return false;
    // Known, she keeps her name as she first wrote it, and her button with it.
    kind_ = std::move(geopend.kind);
    kind_.laatstGespeeld = QDateTime::currentDateTimeUtc();
    // Saved only once all of her settings are back.
    const vf::flow::KindInstellingen haar = kind_.instellingen;
    vf::flow::pasToe(haar, instellingen_);
    kindBekend_ = true;
    if (auto* host = muziekIfLoaded()) {
        // Her own tune, and silence if she had switched the music off.
        if (haar.muziekGekozen)
            Muziek::GekozenMuziek(*host);
        if (!instellingen_.muziekAan())
            host->MediaPlayer1().stop();
    }
    kindBewaren(true);
    if (!geopend.melding.isEmpty())
        vf::dialogs().notice(QApplication::activeWindow(), geopend.melding, QStringLiteral("VERFVONK"));
    // Asked once the menu stands alone, with the name box and the start-up screen gone.
    if (kind_.puzzel)
        QTimer::singleShot(0, this, &Schermen::puzzelAanbieden);
    return true;
}

void Schermen::puzzelAanbieden()
{
    if (!kind_.puzzel || !menu() || puzzel())
        return;
    const vf::flow::Puzzelstand stand = *kind_.puzzel;
    // The painting is known by its file name, wherever the catalogue lists it now.
    for (int k = 1; k <= vf::catalogue::Catalogus::kAantalSchilders; ++k)
        for (int j = 1; j <= vf::catalogue::Catalogus::kSchilderijenPerSchilder; ++j) {
            const auto bestand = vf::catalogue::Catalogus::schilderijBestandsnaam(k, j);
            if (!bestand || vf::u8(bestand) != stand.schilderij)
                continue;
            const QString vraag = kVerderPuzzelen + QStringLiteral("\n\n%1\n%2\n%3 x %3 stukjes")
                                                        .arg(vf::u8(vf::catalogue::Catalogus::SchilderijTitel(k, j)),
                                                             vf::u8(vf::catalogue::Catalogus::SchilderNaam(k)))
                                                        .arg(stand.blokjes);
            const QString pad = QString::fromStdString(catalogus_.SchilderijBestand(k, j).value_or(""));
            if (vf::dialogs().vraagMetSchilderij(menu(), vraag, QStringLiteral("VERFVONK"), pad) == vf::vbYes) {
                gKeuze = static_cast<qint16>(k);
                toonPuzzel(j, stand);
            } else {
                // She chose something else: the puzzle is not asked about again.
                puzzelBeeindigd();
            }
            return;
        }
    puzzelBeeindigd();
}

void Schermen::puzzelBezig(const vf::flow::Puzzelstand& stand)
{
    kind_.puzzel = stand;
    kindBewaren(false);
}

void Schermen::puzzelBeeindigd()
{
    if (!kind_.puzzel)
        return;
    kind_.puzzel.reset();
    kindBewaren(true);
}

void Schermen::schilderijOpgelost(int schilderij, int blokjes)
{
    if (!kindBekend_)
        return;
    if (const auto bestand = vf::catalogue::Catalogus::schilderijBestandsnaam(gKeuze, schilderij)) {
        kind_.opgelost[vf::u8(bestand)].insert(blokjes);
        // The finished puzzle's moves are not needed any more: one save, the solve in it.
        kind_.puzzel.reset();
        kindBewaren(true);
    }
}

void Schermen::vraagBeantwoord(const vf::flow::Vraag& vraag, bool goed)
{
    // Kept for the rest of the run also for a child who is not remembered.
    vf::flow::beantwoord(kind_.leren, vraag, goed);
    kindBewaren(true);
}

void Schermen::kindBewaren(bool nu)
{
    if (!kindBekend_ || !kinderen_)
        return;
    kind_.instellingen = vf::flow::uit(instellingen_);
    kinderen_->bewaar(kind_, nu ? vf::flow::Kinderen::Wanneer::Nu : vf::flow::Kinderen::Wanneer::Straks);
}

Schermen::~Schermen()
{
    kindBewaren(true);
    // Forms still loaded at the end go without their unload handlers, as at any end.
    for (const auto& help : helpWindows_)
        delete help;
    delete album_;
    delete vraag_;
    delete gebruik_;
    delete info_;
    delete puzzel_;
    delete einde_;
    delete menu_;
    delete intro_;
    voorlezer_->stop();
    delete muziek_;
}

frmIntro* Schermen::intro() const { return static_cast<frmIntro*>(intro_.data()); }
frmMuziek* Schermen::muziekIfLoaded() const { return static_cast<frmMuziek*>(muziek_.data()); }
frmMenu* Schermen::menu() const { return static_cast<frmMenu*>(menu_.data()); }
frmEinde* Schermen::einde() const { return static_cast<frmEinde*>(einde_.data()); }

frmPuzzel* Schermen::puzzel() const { return static_cast<frmPuzzel*>(puzzel_.data()); }
frmInfo* Schermen::info() const { return static_cast<frmInfo*>(info_.data()); }
frmGebruik* Schermen::gebruik() const { return static_cast<frmGebruik*>(gebruik_.data()); }
frmAlbum* Schermen::album() const { return static_cast<frmAlbum*>(album_.data()); }
frmVraag* Schermen::vraag() const { return static_cast<frmVraag*>(vraag_.data()); }

frmPuzzel& Schermen::toonPuzzel(int schilderij, std::optional<vf::flow::Puzzelstand> hervatten)
{
    auto* puzzel = new frmPuzzel(omgeving(), makeWillekeur_ ? makeWillekeur_() : nullptr);
    puzzel->zetSchilderij(schilderij);
    if (hervatten)
        puzzel->zetHervatten(std::move(*hervatten));
    puzzel_ = puzzel;
    puzzel->Show();
    if (menu_)
        menu_->Hide();
    return *puzzel;
}

frmInfo& Schermen::toonInfo(int schilderij)
{
    // Kept through a puzzle started there and its question, until she leaves for elsewhere.
    if (album() && album()->isVisible())
        infoVanAlbum_ = true;
    // A form that was just unloaded is not used again: a new one loads afresh.
    if (!info_ || info_->isUnloading())
        info_ = new frmInfo(omgeving());
    info_->Show();
    if (schilderij > 0)
        info()->toonSchilderij(schilderij);
    return *info();
}

void Schermen::toonVraag(int schilderij)
{
    const int positie = schilderij > 0 ? schilderij : vf::catalogue::Catalogus::HoofdSchilderij(gKeuze).value_or(0);
    if (!instellingen_.vraagjes() || positie < 1 || !vf::catalogue::Catalogus::SchilderNaam(gKeuze)) {
        toonInfo(schilderij);
        return;
    }
    const std::unique_ptr<vf::board::Willekeur> willekeur =
        makeWillekeur_ ? makeWillekeur_() : std::make_unique<vf::board::StandaardWillekeur>();
    toonVraag(vf::flow::kiesVraag(kind_.leren, {gKeuze, positie}, *willekeur));
}

frmVraag& Schermen::toonVraag(const vf::flow::Vraag& vraag)
{
    if (vraag_)
        vraag_->Unload();
    auto* scherm = new frmVraag(omgeving(), vraag);
    vraag_ = scherm;
    scherm->Show();
    return *scherm;
}

frmHelp& Schermen::toonHelp()
{
    std::erase_if(helpWindows_, [](const QPointer<vf::Form>& w) { return w.isNull(); });
    auto* help = new frmHelp(omgeving());
    // Kept above the menu: a click on the menu must not bury a window that goes on scrolling.
    if (menu_)
        help->setParent(menu_, help->windowFlags());
    help->setVolgnummer(static_cast<int>(helpWindows_.size()));
    helpWindows_.emplace_back(help);
    help->Show();
    return *help;
}

// A screen that stands in the menu's place until it closes.
template <class Scherm>
Scherm& Schermen::toonVoorMenu(QPointer<vf::Form>& plek)
{
    auto* scherm = new Scherm(omgeving());
    plek = scherm;
    scherm->Show();
    if (menu_)
        menu_->Hide();
    return *scherm;
}

frmGebruik& Schermen::toonGebruik() { return toonVoorMenu<frmGebruik>(gebruik_); }

frmAlbum& Schermen::toonAlbum() { return toonVoorMenu<frmAlbum>(album_); }

void Schermen::start()
{
    auto* intro = new frmIntro(*this);
    intro_ = intro;
    intro->Show();
}

frmMuziek& Schermen::muziek()
{
    if (!muziek_) {
        auto* muziek = new frmMuziek(paths_, makePlayer_ ? makePlayer_() : std::make_unique<vf::music::SilentPlayer>());
        muziek->txtMuziek->setText(QString::number(instellingen_.muziek()));
        muziek_ = muziek;
        muziek->Hide();
    }
    return *muziekIfLoaded();
}

frmMenu& Schermen::toonMenu()
{
    // Leaving a painter's screen that the album opened goes back to the album, on the
    // painting she was looking at, with the menu hidden behind it as before.
    if (std::exchange(infoVanAlbum_, false) && info_ && info_->isUnloading()) {
        if (!menu_ || menu_->isUnloading())
            menu_ = new frmMenu(omgeving());
        const int schilderij = info()->txtKeuze->text().toInt();
        toonAlbum().toonSchilderij(gKeuze, schilderij);
        return *menu();
    }
    if (!menu_ || menu_->isUnloading())
        menu_ = new frmMenu(omgeving());
    menu_->Show();
    return *menu();
}

void Schermen::toonEinde()
{
    if (!einde_)
        einde_ = new frmEinde(*this);
    einde_->Show();
    if (menu_)
        menu_->Unload();
}

void Schermen::eindeProgramma()
{
    kindBewaren(true);
    if (kinderen_)
        kinderen_->wachtTotBewaard();
    if (muziek_)
        muziekIfLoaded()->MediaPlayer1().stop();
    endAction_();
}

void Schermen::reportMissingPicture(const QString& path)
{
    if (missingReported_)
        return;
    missingReported_ = true;
    const QFileInfo file(path);
    vf::dialogs().notice(QApplication::activeWindow(),
                         QStringLiteral("De afbeelding \"%1\" ontbreekt of is beschadigd.\n"
                                        "Gezocht in: %2\n\nVerfvonk werkt gewoon verder.")
                             .arg(file.fileName(), file.absolutePath()),
                         QStringLiteral("VERFVONK"));
}
