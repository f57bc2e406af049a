#include "frmPuzzel.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

#include "app/algemeen.h"
#include "app/schermen.h"
#include "menu/frmMenu.h"
#include "puzzle/gelijkenis.h"
#include "puzzle/shuffle.h"
#include "toolkit/dialogs.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

const QString frmPuzzel::kProficiat = QStringLiteral(
    "PROFICIAT ! De puzzel is opgelost ! Je hebt het schilderij terug volledig samengesteld.");
const QString frmPuzzel::kProficiatKort = QStringLiteral("PROFICIAT !");
const QString frmPuzzel::kVraagTitel = QStringLiteral("BEN JE ZEKER ?");

namespace {
constexpr unsigned kOntwerpKnop = 0x00FFFF80;
constexpr unsigned kNietOpgelost = 0x00E0E0E0;
constexpr unsigned kOpgelost = 0x0000FFFF;
constexpr int kProficiatMs = 600;
// Pictures are measured in twips as on the reference display.
constexpr double kTwipsPerPixel = 15.0;
// The board area: the largest board, its drawing area and its outer size with the border.
// The board of a game is the largest rectangle of the painting's shape in it, centred.
constexpr verfvonk::Afmeting kBord{12000.0, 8310.0};
constexpr double kBordRand = 30.0;
constexpr double kBordBuitenBreedte = kBord.breedte + 2 * kBordRand;
constexpr double kBordBuitenHoogte = kBord.hoogte + 2 * kBordRand;
// The area the window fits: the whole board, since it now starts at the left edge.
constexpr QSizeF kVlak{kBordBuitenBreedte, 8400.0};
constexpr int kStandaardBlokjes = 5;
constexpr int kSlepen = 1;

QString u8(std::optional<std::string_view> tekst)
{
    return tekst ? QString::fromUtf8(tekst->data(), static_cast<qsizetype>(tekst->size())) : QString();
}
}  // namespace

frmPuzzel::frmPuzzel(Schermen& schermen) : frmPuzzel(schermen, nullptr) {}

frmPuzzel::frmPuzzel(Schermen& schermen, std::unique_ptr<verfvonk::Willekeur> willekeur)
    : Form(Kind::Maximised, kVlak), schermen_(schermen), willekeur_(std::move(willekeur))
{
    setWindowTitle(QStringLiteral("  XXX"));

    // Bottom of the stack first.
    lblFout = place(new vf::Label(QStringLiteral("0"), this), {2760, 8880, 255, 375});
    lblJuist = place(new vf::Label(QStringLiteral("0"), this), {2760, 9360, 255, 375});
    lblFout->hide();
    lblJuist->hide();
    pic02 = place(new puzzel::Speelbord(this), {0, 0, kBordBuitenBreedte, kBordBuitenHoogte});
    pic02->setAccessibleName(QStringLiteral("puzzel"));
    // Placed by hand at the board's own scale, so that it lies exactly over a slot.
    pic03 = new puzzel::ZwevendStukje(this);
    pic03->hide();
    cmdSluiten = place(new QPushButton(QStringLiteral("Sluiten"), this), {10560, 7680, 1215, 585},
                       {QStringLiteral("Arial"), 15.75, false});
    zetSluitenKleur(vf::vbColor(kOntwerpKnop));
    tmrEinde = new QTimer(this);
    tmrEinde->setInterval(kProficiatMs);

    connect(pic02, &puzzel::Speelbord::MouseDown, this, &frmPuzzel::pic02_MouseDown);
    connect(pic02, &puzzel::Speelbord::MouseMove, this, &frmPuzzel::pic02_MouseMove);
    connect(pic02, &puzzel::Speelbord::MouseUp, this, &frmPuzzel::pic02_MouseUp);
    connect(pic03, &puzzel::ZwevendStukje::MouseDown, this, &frmPuzzel::pic03_MouseDown);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmPuzzel::cmdSluiten_Click);
    connect(tmrEinde, &QTimer::timeout, this, &frmPuzzel::tmrEinde_Timer);
}

frmPuzzel::~frmPuzzel() = default;

void frmPuzzel::Load()
{
    // pic01: the chosen painter's main painting. Only its size is read now; the board
    // decodes it once it knows its own size in device pixels.
    const auto& cat = schermen_.catalogus();
    const int hoofd = verfvonk::Catalogus::HoofdSchilderij(gKeuze).value_or(1);
    const QString pad = QString::fromStdString(cat.SchilderijBestand(gKeuze, hoofd).value_or(""));
    const QString titel = u8(verfvonk::Catalogus::SchilderijTitel(gKeuze, hoofd));
    const QSize bron = pad.isEmpty() ? QSize() : vf::Pictures::instance().sourceSize(pad);

    tmrEinde->stop();
    zetSluitenKleur(vf::vbColor(kNietOpgelost));

    const frmMenu* menu = schermen_.menu();
    bool geldig = false;
    const int gevraagd = menu ? menu->txtAantalBlokjes->text().toInt(&geldig) : kStandaardBlokjes;
    const int blokjes = geldig || !menu ? std::clamp(gevraagd, verfvonk::Puzzelbord::kMinBlokjes,
                                                     verfvonk::Puzzelbord::kMaxBlokjes)
                                        : kStandaardBlokjes;

    maten_.blokjes = blokjes;
    // A missing painting is shown as a placeholder of the whole board area.
    maten_.schilderij = bron.isValid() ? verfvonk::Afmeting{bron.width() * kTwipsPerPixel,
                                                             bron.height() * kTwipsPerPixel}
                                       : kBord;
    // The board takes the painting's shape; the slots are cut from it as from the full board.
    const QRectF vlak = vf::fitInside(QSizeF(maten_.schilderij.breedte, maten_.schilderij.hoogte),
                                      QRectF(kBordRand, kBordRand, kBord.breedte, kBord.hoogte));
    maten_.bord = {vlak.width(), vlak.height()};
    const QRectF buiten = vlak.adjusted(-kBordRand, -kBordRand, kBordRand, kBordRand);
    bordLinks_ = static_cast<float>(buiten.left());
    bordBoven_ = static_cast<float>(buiten.top());
    moveControl(pic02, buiten);
    bord_ = std::make_unique<verfvonk::Puzzelbord>(blokjes, [this](int p, int s) { StukjePlaatsen(p, s); });
    // A piece that looks just like a slot's own piece is right there: a child who rebuilds
    // the picture by eye must be able to finish it.
    bord_->ZetGelijken(puzzel::lijkendeStukjes(pad, titel, blokjes));
    pic02->zetSpel(bord_.get(), maten_, pad, titel);

    StukjesSchudden();
}

void frmPuzzel::onUnload()
{
    tmrEinde->stop();
    pic03->hide();
}

void frmPuzzel::relaid()
{
    if (bord_ && pic03->isVisible()) {
        zwevendPlaatsen(zwevendLinks_, zwevendBoven_);
        zwevendTekenen();
    }
}

void frmPuzzel::keyPressEvent(QKeyEvent* event)
{
    // The close button is the form's default and its cancel button: both ask first while
    // the painting is unfinished. A key held since the screen before closes nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        if (!event->isAutoRepeat())
            cmdSluiten->click();
        return;
    }
    Form::keyPressEvent(event);
}

void frmPuzzel::closeEvent(QCloseEvent* event)
{
    // The window has no close button, but the window manager can still ask (Alt+F4):
    // closing it bare would leave the player without any screen. Treat it as Sluiten.
    event->ignore();
    QTimer::singleShot(0, this, [this] { cmdSluiten->click(); });
}

int frmPuzzel::Methode() const
{
    const frmMenu* menu = schermen_.menu();
    return menu ? menu->txtMethode->text().toInt() : kSlepen;
}

// --- Drawing ----------------------------------------------------------------------------

void frmPuzzel::StukjesSchudden()
{
    pic02->Wissen();
    if (willekeur_)
        verfvonk::StukjesSchudden(*bord_, *willekeur_);
    else
        verfvonk::StukjesSchudden(*bord_);
    FoutenTellen();
    // A painting of plain planes can come out of the shuffle looking whole: it is finished,
    // and the board must not wait for a move that it would refuse.
    if (bord_->Opgelost())
        OplossingControleren();
}

void frmPuzzel::StukjePlaatsen(int p, int s) { pic02->StukjeTekenen(p, s); }

void frmPuzzel::StukjeOppakken()
{
    const verfvonk::Rechthoek v = maten_.VakRechthoek(bord_->VanVakje());
    zwevendStukje_ = bord_->VanStukje();
    zwevendPlaatsen(bordLinks_ + static_cast<float>(v.x), bordBoven_ + static_cast<float>(v.y));
    zwevendTekenen();
    pic03->show();
}

void frmPuzzel::zwevendPlaatsen(float links, float boven)
{
    zwevendLinks_ = links;
    zwevendBoven_ = boven;
    const double kx = pic02->pixelsPerTwipX();
    const double ky = pic02->pixelsPerTwipY();
    const double breedte = maten_.bord.breedte / maten_.blokjes;
    const double hoogte = maten_.bord.hoogte / maten_.blokjes;
    // Its corner lies at the board's corner plus its offset, so that with the same border
    // the picture inside lies exactly over the slot's pixels.
    const QPoint hoek = pic02->pos() + QPoint(static_cast<int>(std::lround((links - bordLinks_) * kx)),
                                              static_cast<int>(std::lround((boven - bordBoven_) * ky)));
    pic03->zetRand(pic02->randPixels());
    pic03->setGeometry(QRect(hoek, QSize(static_cast<int>(std::lround(breedte * kx)),
                                         static_cast<int>(std::lround(hoogte * ky)))));
}

void frmPuzzel::zwevendTekenen()
{
    pic03->zetBeeld(pic02->stukjeBeeld(zwevendStukje_, pic03->binnenApparaat(), Qt::black));
}

void frmPuzzel::ZwevendVerbergen() { pic03->hide(); }

// --- Pointer input ----------------------------------------------------------------------

void frmPuzzel::pic02_MouseDown(int Button, int Shift, float X, float Y)
{
    if (bord_->Opgelost())
        return;
    if (Button == puzzel::kRechts && Shift >= 1 && Shift <= 3) {
        if (gSpieken == Algemeen::kWaar)
            Spieken(Shift, X, Y);
        return;
    }
    if (Button != puzzel::kLinks || Shift != 0)
        return;
    if (Methode() == kSlepen)
        Oppakken(X, Y);
    else if (bord_->EersteKlik())
        Selecteren(X, Y);
    else
        TweedeKlik(X, Y);
}

void frmPuzzel::pic02_MouseMove(int Button, int, float X, float Y)
{
    if (bord_->Opgelost() || Button == puzzel::kRechts || Methode() != kSlepen || !Slepen)
        return;
    const float nx = bordLinks_ + X - StartX;
    const float ny = bordBoven_ + Y - StartY;
    if (X == StartX && Y == StartY)
        return;
    zwevendPlaatsen(VerschilX + nx, VerschilY + ny);
}

void frmPuzzel::pic02_MouseUp(int Button, int, float, float)
{
    if (bord_->Opgelost() || Button == puzzel::kRechts || Methode() != kSlepen || !Slepen)
        return;
    // The floating piece's centre decides, not the pointer.
    const verfvonk::Rechthoek v = maten_.VakRechthoek(1);
    const auto cx = static_cast<float>((zwevendLinks_ - bordLinks_) + (v.w - 2 * puzzel::kInzetTwips) / 2.0);
    const auto cy = static_cast<float>((zwevendBoven_ - bordBoven_) + (v.h - 2 * puzzel::kInzetTwips) / 2.0);
    bord_->Wisselen(maten_.VakOpPuntBegrensd(cx, cy));
    FoutenTellen();
    OplossingControleren();
    ZwevendVerbergen();
    Slepen = false;
}

void frmPuzzel::pic03_MouseDown(int, int, float, float)
{
    if (Methode() == kSlepen)
        return;
    ZwevendVerbergen();
    bord_->SelectieOpheffen();
}

void frmPuzzel::Oppakken(float x, float y)
{
    // A drag whose release never came (the pointer grab was taken away) still has its slot
    // marked: show its piece again before taking another.
    if (Slepen && bord_->GeldigVakje(bord_->VanVakje()))
        pic02->StukjeTekenen(bord_->Vakje(bord_->VanVakje()), bord_->VanVakje());
    Slepen = false;
    // A press on the board's frame lies on no slot and starts nothing.
    if (!bord_->Oppakken(maten_.VakOpPunt(x, y)))
        return;
    Slepen = true;
    StukjeOppakken();
    VerschilX = zwevendLinks_ - bordLinks_;
    VerschilY = zwevendBoven_ - bordBoven_;
    StartX = x;
    StartY = y;
    pic02->VakjeMarkeren(bord_->VanVakje());
}

void frmPuzzel::Selecteren(float x, float y)
{
    if (bord_->Selecteren(maten_.VakOpPunt(x, y)))
        StukjeOppakken();
}

void frmPuzzel::TweedeKlik(float x, float y)
{
    const int naar = maten_.VakOpPunt(x, y);
    if (naar == verfvonk::kGeenVakje)
        return;
    if (naar == bord_->VanVakje()) {
        ZwevendVerbergen();
        bord_->SelectieOpheffen();
        return;
    }
    bord_->Wisselen(naar);
    ZwevendVerbergen();
    FoutenTellen();
    OplossingControleren();
}

void frmPuzzel::Spieken(int Shift, float x, float y)
{
    bord_->SpiekZet(maten_.VakOpPunt(x, y), static_cast<verfvonk::SpiekModus>(Shift));
    FoutenTellen();
    OplossingControleren();
}

// --- Score and completion ---------------------------------------------------------------

void frmPuzzel::FoutenTellen()
{
    lblFout->setCaption(QString::number(bord_->FoutenTellen()));
    StatusTonen();
}

void frmPuzzel::StatusTonen()
{
    lblJuist->setCaption(QString::number(bord_->AantalStukjes() - lblFout->caption().toInt()));
    const frmMenu* menu = schermen_.menu();
    const QString schilder = menu ? menu->lblSchilder->caption() : QString();
    const QString schilderij = menu ? menu->lblSchilderij->caption() : QString();
    setWindowTitle(schilder + QStringLiteral(" - ") + schilderij + QStringLiteral(" --- ") + lblJuist->caption() +
                   QStringLiteral(" juist") + QStringLiteral(" - ") + lblFout->caption() +
                   QStringLiteral(" fout geplaatst."));
}

void frmPuzzel::OplossingControleren()
{
    FoutenTellen();
    if (bord_->AantalFout() > 0)
        return;
    SchilderijTonen();
    // A piece still held or selected when a peek finished the painting would otherwise
    // float over it for good: every later press and release is ignored.
    ZwevendVerbergen();
    Slepen = false;
    zetSluitenKleur(vf::vbColor(kOpgelost));
    tmrEinde->start();
    setWindowTitle(kProficiat);
}

void frmPuzzel::SchilderijTonen()
{
    pic02->SchilderijTekenen();
    bord_->Oplossen();
    lblFout->setCaption(QStringLiteral("0"));
    StatusTonen();
}

void frmPuzzel::tmrEinde_Timer()
{
    setWindowTitle(windowTitle() == kProficiat ? kProficiatKort : kProficiat);
}

void frmPuzzel::zetSluitenKleur(QColor kleur)
{
    sluitenKleur_ = kleur;
    cmdSluiten->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                             " border: 2px outset #b0b0b0; }"
                                             "QPushButton:pressed { border: 2px inset #b0b0b0; }")
                                  .arg(kleur.name()));
}

// --- Closing ----------------------------------------------------------------------------

void frmPuzzel::cmdSluiten_Click()
{
    if (sluitenKleur_ == vf::vbColor(kNietOpgelost)) {
        const QString vraag = QStringLiteral("De puzzel is nog niet helemaal opgelost !") + QStringLiteral("\r\n") +
                              QStringLiteral("Er dienen nog ") + lblFout->caption() +
                              QStringLiteral(" stukjes verplaatst te worden.");
        if (vf::dialogs().msgBox(this, vraag, vf::vbYesNo + vf::vbInformation, kVraagTitel) != vf::vbYes)
            return;
    }
    Unload();
    schermen_.toonInfo();
}
