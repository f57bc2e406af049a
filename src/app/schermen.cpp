#include "schermen.h"

#include <QApplication>
#include <QFileInfo>

#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "about/frmGebruik.h"
#include "info/frmInfo.h"
#include "help/frmHelp.h"
#include "puzzle/frmPuzzel.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "music/mediaplayer.h"
#include "board/random.h"
#include "speech/voorlezer.h"
#include "toolkit/dialogs.h"
#include "toolkit/klikwacht.h"
#include "toolkit/pictures.h"

// The screens' view of the flow: the screens themselves stay hidden behind it.
class Schermen::Navigator final : public vf::flow::Navigatie {
public:
    explicit Navigator(Schermen& schermen) : schermen_(schermen) {}
    void toonMenu() override { schermen_.toonMenu(); }
    void toonPuzzel(int schilderij) override { schermen_.toonPuzzel(schilderij); }
    void toonInfo(int schilderij) override { schermen_.toonInfo(schilderij); }
    void toonHelp() override { schermen_.toonHelp(); }
    void toonGebruik() override { schermen_.toonGebruik(); }
    void toonEinde() override { schermen_.toonEinde(); }
    void eindeProgramma() override { schermen_.eindeProgramma(); }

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
    // The music host's tune box mirrors the chosen tune.
    connect(&instellingen_, &vf::flow::Instellingen::veranderd, this, [this] {
        if (auto* host = muziekIfLoaded())
            host->txtMuziek->setText(QString::number(instellingen_.muziek()));
    });
}

vf::flow::Omgeving Schermen::omgeving()
{
    return {*navigator_, instellingen_, paths_, catalogus_, *voorlezer_, [this]() -> frmMuziek& { return muziek(); }};
}

void Schermen::setSpeechEngine(std::unique_ptr<vf::speech::SpeechEngine> engine)
{
    voorlezer_ = std::make_unique<vf::speech::Voorlezer>(std::move(engine));
    // The music steps back while a text is read, whichever tune plays or starts meanwhile.
    voorlezer_->setDemper([this](bool aan) {
        if (auto* muziek = muziekIfLoaded())
            muziek->MediaPlayer1().setDucked(aan);
    });
    voorlezer_->start();
}

Schermen::~Schermen()
{
    // Forms still loaded at the end go without their unload handlers, as at any end.
    for (const auto& help : helpWindows_)
        delete help;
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

frmPuzzel& Schermen::toonPuzzel(int schilderij)
{
    auto* puzzel = new frmPuzzel(omgeving(), makeWillekeur_ ? makeWillekeur_() : nullptr);
    puzzel->zetSchilderij(schilderij);
    puzzel_ = puzzel;
    puzzel->Show();
    if (menu_)
        menu_->Hide();
    return *puzzel;
}

frmInfo& Schermen::toonInfo(int schilderij)
{
    // A form that was just unloaded is not used again: a new one loads afresh.
    if (!info_ || info_->isUnloading())
        info_ = new frmInfo(omgeving());
    info_->Show();
    if (schilderij > 0)
        info()->toonSchilderij(schilderij);
    return *info();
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

frmGebruik& Schermen::toonGebruik()
{
    auto* gebruik = new frmGebruik(omgeving());
    gebruik_ = gebruik;
    gebruik->Show();
    if (menu_)
        menu_->Hide();
    return *gebruik;
}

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
