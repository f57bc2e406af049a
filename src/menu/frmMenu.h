#pragma once
// The main menu: the home screen, loaded once per run and only hidden while other screens
// are open. Its hidden text boxes keep the settings as text and hand every change to the
// shared settings (vf::flow::Instellingen), which the puzzle reads; the puzzle takes the
// painter's name and title from the catalogue, not from the preview labels.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <vector>

#include "flow/navigatie.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"


class frmMenu : public vf::Form {
    Q_OBJECT
public:
    explicit frmMenu(vf::flow::Omgeving omgeving);

    static const QString kCaption;
    static constexpr int kAantalDuimpjes = 19;
    static constexpr int kAantalKnoppen = 7;

    // The grid; thumbnail i shows painter i + 1 (its Tag).
    std::array<vf::Image*, kAantalDuimpjes> imgKlein{};
    vf::Label* Label5 = nullptr;
    vf::Image* imgKader = nullptr;
    vf::Image* imgGroot = nullptr;
    vf::Image* Image1 = nullptr;
    vf::Label* lblSchilder = nullptr;
    vf::Label* lblSchilderij = nullptr;
    vf::Shape* shp1 = nullptr;
    vf::Line* Line1 = nullptr;
    vf::Line* Line2 = nullptr;

    // The toolbar.
    vf::Image* imgInfo = nullptr;
    vf::Image* imgMuziek = nullptr;
    vf::Image* imgMuziek2 = nullptr;
    vf::Image* imgHelp = nullptr;
    vf::Image* imgInstellen = nullptr;
    vf::Image* imgAlbum = nullptr;
    vf::Image* imgSluiten = nullptr;

    // Hidden state as text: the painter pointed at (copied into gKeuze) and the settings
    // (handed to the shared settings, which the other screens read).
    QLineEdit* txtKeuze = nullptr;
    QLineEdit* txtAantalBlokjes = nullptr;
    QLineEdit* txtMethode = nullptr;
    QTimer* tmrTitel = nullptr;
    // A touch held this long on the nameplate reads it aloud, as a right-click does.
    static constexpr int kLangAanrakenMs = 600;
    QTimer* tmrLangAanraken = nullptr;

    // The settings panel.
    vf::Frame* fraInstellen1 = nullptr;
    vf::Frame* fraInstellen2 = nullptr;
    vf::Frame* fraInstellen3 = nullptr;
    vf::Frame* fraInstellen4 = nullptr;  // how fast texts are read aloud
    vf::Frame* fraInstellen5 = nullptr;  // a picture question after each painting
    std::array<QRadioButton*, 8> optAantal{};
    QCheckBox* chkSpieken = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QRadioButton* optGewoon = nullptr;
    QRadioButton* optLangzaam = nullptr;
    QRadioButton* optVraagjesAan = nullptr;
    QRadioButton* optVraagjesUit = nullptr;
    QPushButton* cmdInstellen = nullptr;

    // The tune choice.
    vf::Frame* fraMuziek = nullptr;
    std::array<QRadioButton*, 7> optMuziek{};
    QPushButton* cmdMuziekKeuze = nullptr;

    QString looptekst() const { return Looptekst; }

protected:
    void Load() override;
    void relaid() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void onUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void instellingenTonen();
    // The control table, built in stacking order.
    void bouwVoorbeeld();
    void bouwRooster();
    void bouwWerkbalk();
    void bouwVerborgen();
    void bouwInstellingen();
    void bouwMuziekKeuze();
    // The loudspeaker shows whether the music is on; the tune list marks the chosen tune.
    void toonMuziekStand();
    void markeerGekozenMuziek();
    void bouwToetsenbord();
    void verbind();
    std::array<vf::Image*, kAantalKnoppen> werkbalk() const;

    void zetLabel(vf::Label* label, const QString& text);
    void VulRooster();
    void voorladen();
    void ToonVoorbeeld();
    void ToonSchilderNaam();
    void ToonVoorbeeldTitel();
    void kiesDuimpje(int index);
    static int buurDuimpje(int from, int dx, int dy);
    void panelSluiten(std::initializer_list<vf::Frame*> frames, vf::Image* opener);
    void anderPanelSluiten(const vf::Frame* blijft);
    std::vector<vf::Frame*> openPanelen() const;

    void imgKlein_MouseMove(int index);
    void imgKlein_Click(int index);
    void tmrTitel_Timer();
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void optAantal_Click(int index);
    void chkSpieken_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();
    void imgSluiten_Click();
    void naambordVoorlezen();
    void woordVoorgelezen(int begin, int lengte);

    vf::flow::Omgeving omgeving_;
    QString Looptekst;
    bool titelAchter_ = false;  // the marquee turned while hidden; the caption follows on show
    bool verborgen_ = false;  // hidden since the last show: the previews were let go
    // Previews kept decoded besides the one shown, the last pointed at first.
    static constexpr int kVoorbeeldenBewaard = 4;
    std::vector<std::pair<QString, QSize>> recenteVoorbeelden_;
    int toetsDuimpje_ = -1;  // the thumbnail pointed at last, where the arrows go on from
    int aangetikt_ = -1;     // the thumbnail a finger tapped last: a second tap starts it
    bool tikOpgevangen_ = false;  // the tap's press only showed the preview: its release starts nothing
    // The nameplate as it was read aloud.
    QString gelezenNaam_;
    QString gelezenTitel_;
    bool muziekAan_ = true;  // what the loudspeaker shows
};
