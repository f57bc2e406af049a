#include "frmPuzzel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>
#include <optional>
#include <cmath>

#include "catalogue/catalogus.h"
#include "flow/algemeen.h"
#include "flow/instellingen.h"
#include "puzzle/bordtoegang.h"
#include "puzzle/gelijkenis.h"
#include "toolkit/dialogs.h"
#include "toolkit/fensterrand.h"
#include "toolkit/kleuren.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "toolkit/utf8.h"

const QString frmPuzzel::kProficiat = QStringLiteral(
    "PROFICIAT ! De puzzel is opgelost ! Je hebt het schilderij terug volledig samengesteld.");
const QString frmPuzzel::kProficiatKort = QStringLiteral("PROFICIAT !");
const QString frmPuzzel::kVraagTitel = QStringLiteral("BEN JE ZEKER ?");
const QString frmPuzzel::kBekijken = QStringLiteral("Nog eens bekijken");

namespace {
constexpr unsigned kOntwerpKnop = 0x00FFFF80;
constexpr unsigned kNietOpgelost = 0x00E0E0E0;
constexpr unsigned kOpgelost = 0x0000FFFF;
constexpr int kProficiatMs = 600;
// Pictures are measured in twips as on the reference display.
constexpr double kTwipsPerPixel = 15.0;
// The board area: the largest board, its drawing area and its outer size with the border.
// The board of a game is the largest rectangle of the painting's shape in it, centred.
constexpr vf::board::Afmeting kBord{12000.0, 8310.0};
constexpr double kBordRand = 30.0;
constexpr double kBordBuitenBreedte = kBord.breedte + 2 * kBordRand;
constexpr double kBordBuitenHoogte = kBord.hoogte + 2 * kBordRand;
// The area the window fits: the whole board, since it now starts at the left edge.
constexpr QSizeF kVlak{kBordBuitenBreedte, 8400.0};
// The close button's place, and the strip kept free between it and the board.
constexpr QRectF kSluiten{10560.0, 7680.0, 1215.0, 585.0};
constexpr double kSluitenRuimte = 60.0;
// A replay of a short solve goes at a pace a child can follow.
constexpr double kLangsteZetMs = 450.0;
constexpr int kNaspeelTikMs = 16;

// The board's drawing area for a painting of shape `schilderij`: the largest of that shape
// in the board area that leaves the close button free, so that no slot lies under it. Left
// of the button or above it, whichever gives the larger board.
QRectF bordVlak(QSizeF schilderij)
{
    const QRectF gebied(kBordRand, kBordRand, kBord.breedte, kBord.hoogte);
    const QRectF vrij = kSluiten.adjusted(-kSluitenRuimte - kBordRand, -kSluitenRuimte - kBordRand, 0, 0);
    const QRectF heel = vf::fitInside(schilderij, gebied);
    if (!heel.intersects(vrij))
        return heel;
    const QRectF links = vf::fitInside(schilderij, QRectF(gebied.topLeft(), QPointF(vrij.left(), gebied.bottom())));
    const QRectF boven = vf::fitInside(schilderij, QRectF(gebied.topLeft(), QPointF(gebied.right(), vrij.top())));
    return links.width() * links.height() >= boven.width() * boven.height() ? links : boven;
}

// Where the replay's button stands: in the room the painting leaves in the window, beside
// the close button on its line or else above it; nullopt when `maat` finds no such room.
std::optional<QRect> plaatsNaastSchilderij(const QRect& venster, const QRect& schilderij, const QRect& sluiten,
                                           QSize maat, int marge)
{
    const QRect stroken[] = {
        QRect(QPoint(schilderij.right() + 1, venster.top()), venster.bottomRight()),   // right of it
        QRect(QPoint(venster.left(), schilderij.bottom() + 1), venster.bottomRight()),  // below it
        QRect(venster.topLeft(), QPoint(schilderij.left() - 1, venster.bottom())),     // left of it
        QRect(venster.topLeft(), QPoint(venster.right(), schilderij.top() - 1)),       // above it
    };
    const QRect weg = sluiten.adjusted(-marge, -marge, marge, marge);
    for (const QRect& heel : stroken) {
        const QRect strook = heel.adjusted(marge, marge, -marge, -marge);
        if (maat.width() > strook.width() || maat.height() > strook.height())
            continue;
        const QPoint voorkeur[] = {
            QPoint(weg.left() - maat.width(), sluiten.bottom() + 1 - maat.height()),
            QPoint(sluiten.right() + 1 - maat.width(), weg.top() - maat.height()),
        };
        for (const QPoint hoek : voorkeur) {
            const QRect plaats(QPoint(std::clamp(hoek.x(), strook.left(), strook.right() + 1 - maat.width()),
                                      std::clamp(hoek.y(), strook.top(), strook.bottom() + 1 - maat.height())),
                               maat);
            if (!plaats.intersects(weg))
                return plaats;
        }
    }
    return std::nullopt;
}

// A raised button of one colour; the keyboard's focus shows as a dark border.
QString knopStijl(QColor kleur)
{
    return QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px outset #b0b0b0; }"
                          "QPushButton:pressed { border: 2px inset #b0b0b0; }"
                          "QPushButton:focus { border: 3px solid #202020; }")
        .arg(kleur.name());
}

using vf::u8;
}  // namespace

frmPuzzel::frmPuzzel(vf::flow::Omgeving omgeving) : frmPuzzel(std::move(omgeving), nullptr) {}

frmPuzzel::frmPuzzel(vf::flow::Omgeving omgeving, std::unique_ptr<vf::board::Willekeur> willekeur)
    : Form(Kind::Maximised, kVlak), omgeving_(std::move(omgeving)), willekeur_(std::move(willekeur))
{
    setWindowTitle(QStringLiteral("  XXX"));
    // The grey of every other screen around the board.
    setBackColor(vf::vbColor(vf::kleur::kGrijs));

    // Bottom of the stack first.
    lblFout = place(new vf::Label(QStringLiteral("0"), this), {2760, 8880, 255, 375});
    lblJuist = place(new vf::Label(QStringLiteral("0"), this), {2760, 9360, 255, 375});
    lblFout->hide();
    lblJuist->hide();
    pic02 = place(new vf::puzzle::Speelbord(this), {0, 0, kBordBuitenBreedte, kBordBuitenHoogte});
    pic02->setAccessibleName(QStringLiteral("puzzel"));
    // Placed by hand at the board's own scale, so that it lies exactly over a slot.
    pic03 = new vf::puzzle::ZwevendStukje(this);
    pic03->hide();
    cmdSluiten = place(new QPushButton(QStringLiteral("Sluiten"), this), kSluiten,
                       {QStringLiteral("Arial"), 15.75, false});
    zetSluitenKleur(vf::vbColor(kOntwerpKnop));
    // Beside the close button, shown once the painting is whole.
    cmdBekijken = place(new QPushButton(kBekijken, this), {8160, 7680, 2280, 585}, {QStringLiteral("Arial"), 12, false});
    cmdBekijken->setAccessibleName(kBekijken);
    cmdBekijken->setStyleSheet(knopStijl(QColor(255, 255, 128)));
    cmdBekijken->setToolTip(QStringLiteral("Bekijk hoe je de puzzel hebt opgelost"));
    cmdBekijken->hide();
    tmrEinde = new QTimer(this);
    tmrEinde->setInterval(kProficiatMs);
    tmrNaspelen = new QTimer(this);
    tmrNaspelen->setInterval(kNaspeelTikMs);
    tmrNaspelen->setTimerType(Qt::PreciseTimer);

    // The board takes the keyboard by Tab, or as soon as a board key is used.
    pic02->setFocusPolicy(Qt::TabFocus);
    pic02->installEventFilter(this);
    setTabOrder(pic02, cmdSluiten);
    setTabOrder(cmdSluiten, cmdBekijken);

    connect(pic02, &vf::puzzle::Speelbord::MouseDown, this, &frmPuzzel::pic02_MouseDown);
    connect(pic02, &vf::puzzle::Speelbord::MouseMove, this, &frmPuzzel::pic02_MouseMove);
    connect(pic02, &vf::puzzle::Speelbord::MouseUp, this, &frmPuzzel::pic02_MouseUp);
    connect(pic03, &vf::puzzle::ZwevendStukje::MouseDown, this, &frmPuzzel::pic03_MouseDown);
    connect(cmdSluiten, &QPushButton::clicked, this, &frmPuzzel::cmdSluiten_Click);
    connect(cmdBekijken, &QPushButton::clicked, this, &frmPuzzel::cmdBekijken_Click);
    connect(tmrEinde, &QTimer::timeout, this, &frmPuzzel::tmrEinde_Timer);
    connect(tmrNaspelen, &QTimer::timeout, this, &frmPuzzel::tmrNaspelen_Timer);
}

frmPuzzel::~frmPuzzel() { qApp->removeEventFilter(this); }

void frmPuzzel::Load()
{
    // pic01: the chosen painting, by default the painter's main one. Only its size is read
    // now; the board decodes it once it knows its own size in device pixels.
    const auto& cat = omgeving_.catalogus;
    if (!vf::catalogue::Catalogus::SchilderijTitel(gKeuze, schilderij_))
        schilderij_ = vf::catalogue::Catalogus::HoofdSchilderij(gKeuze).value_or(1);
    const QString pad = QString::fromStdString(cat.SchilderijBestand(gKeuze, schilderij_).value_or(""));
    const QString titel = u8(vf::catalogue::Catalogus::SchilderijTitel(gKeuze, schilderij_));
    schilderNaam_ = u8(vf::catalogue::Catalogus::SchilderNaam(gKeuze));
    schilderijTitel_ = titel;
    const QSize bron = pad.isEmpty() ? QSize() : vf::Pictures::instance().sourceSize(pad);

    tmrEinde->stop();
    zetSluitenKleur(vf::vbColor(kNietOpgelost));

    const vf::flow::Instellingen& instellingen = omgeving_.instellingen;
    // A game taken up keeps its own size and method, whatever the settings say now.
    const auto bestand = vf::catalogue::Catalogus::schilderijBestandsnaam(gKeuze, schilderij_);
    if (hervatten_ && (!bestand || hervatten_->schilderij != u8(bestand)))
        hervatten_.reset();
    const int blokjes = hervatten_ ? hervatten_->blokjes : instellingen.aantalBlokjes();

    maten_.blokjes = blokjes;
    // A missing painting is shown as a placeholder of the whole board area.
    maten_.schilderij = bron.isValid() ? vf::board::Afmeting{bron.width() * kTwipsPerPixel,
                                                             bron.height() * kTwipsPerPixel}
                                       : kBord;
    // The board takes the painting's shape; the slots are cut from it as from the full board.
    const QRectF vlak = bordVlak(QSizeF(maten_.schilderij.breedte, maten_.schilderij.hoogte));
    maten_.bord = {vlak.width(), vlak.height()};
    const QRectF buiten = vlak.adjusted(-kBordRand, -kBordRand, kBordRand, kBordRand);
    bordLinks_ = static_cast<float>(buiten.left());
    bordBoven_ = static_cast<float>(buiten.top());
    moveControl(pic02, buiten);
    const bool slepen = hervatten_ ? hervatten_->methode == static_cast<int>(vf::flow::Instellingen::Methode::Slepen)
                                   : instellingen.methode() == vf::flow::Instellingen::Methode::Slepen;
    const auto methode = slepen ? vf::board::Puzzelspel::Methode::Slepen : vf::board::Puzzelspel::Methode::Klikken;
    vf::board::Puzzelspel::Waarnemer& waarnemer = *this;
    spel_ = std::make_unique<vf::board::Puzzelspel>(maten_, methode, [&instellingen] { return instellingen.spieken(); },
                                                   waarnemer);
    // A piece that looks just like a slot's own piece is right there: a child who rebuilds
    // the picture by eye must be able to finish it, judged at the size a piece is drawn here.
    const double pixelsPerTwip = vf::screenPixelsPerTwip(this);
    const QSizeF getekend(maten_.bord.breedte / blokjes * pixelsPerTwip, maten_.bord.hoogte / blokjes * pixelsPerTwip);
    spel_->zetGelijken(vf::puzzle::lijkendeStukjes(pad, titel, blokjes, getekend));
    pic02->zetSpel(&spel_->bord(), maten_, pad, titel);

    if (hervatten_) {
        std::vector<int> begin{0};
        begin.insert(begin.end(), hervatten_->begin.begin(), hervatten_->begin.end());
        std::vector<vf::board::Puzzelbord::Zet> zetten;
        for (const auto& [van, naar] : hervatten_->zetten)
            zetten.push_back({van, naar});
        pic02->wissen();
        if (spel_->hervatten(begin, zetten))
            return;
    }
    StukjesSchudden();
}

vf::flow::Puzzelstand frmPuzzel::stand() const
{
    vf::flow::Puzzelstand stand;
    stand.schilderij = u8(vf::catalogue::Catalogus::schilderijBestandsnaam(gKeuze, schilderij_));
    stand.blokjes = maten_.blokjes;
    stand.methode = static_cast<int>(spel_->gekozenMethode());
    const std::vector<int>& begin = bord().beginligging();
    stand.begin.assign(begin.begin() + 1, begin.end());
    for (const vf::board::Puzzelbord::Zet& zet : spel_->zetten())
        stand.zetten.emplace_back(zet.van, zet.naar);
    return stand;
}

void frmPuzzel::onUnload()
{
    tmrEinde->stop();
    tmrNaspelen->stop();
    pic02->gloeienStoppen();
    qApp->removeEventFilter(this);
    pic03->hide();
}

void frmPuzzel::bekijkenPlaatsen()
{
    // The finished painting is what the child looks at: the button goes beside it, on one
    // line or, where the room is narrow, on two.
    const int marge = std::max(2, static_cast<int>(std::lround(fit().length(60))));
    const QString regels[] = {kBekijken, QString(kBekijken).replace(QStringLiteral(" bekijken"), QStringLiteral("\nbekijken"))};
    for (const QString& tekst : regels) {
        cmdBekijken->setText(tekst);
        const QSize hint = cmdBekijken->sizeHint();
        const QSize maat(hint.width() + 2 * marge, std::max(hint.height(), static_cast<int>(std::lround(fit().length(585)))));
        if (const auto plaats = plaatsNaastSchilderij(rect(), pic02->geometry(), cmdSluiten->geometry(), maat, marge)) {
            cmdBekijken->setGeometry(*plaats);
            return;
        }
    }
    // A painting of the window's own shape leaves no room: the button keeps its designed place.
    cmdBekijken->setText(kBekijken);
    refit(cmdBekijken);
}

void frmPuzzel::relaid()
{
    bekijkenPlaatsen();
    // The board's image is rebuilt from the model at a new size; a replay shows its own board.
    if (spel_ && naspelen())
        pic02->leggen(naspeelLigging_);
    if (spel_ && pic03->isVisible()) {
        zwevendPlaatsen(zwevendLinks_, zwevendBoven_);
        zwevendTekenen();
    }
}

void frmPuzzel::keyPressEvent(QKeyEvent* event)
{
    // Once the board shows its keyboard cursor, Enter acts on it as Space does: it is the key
    // a child tries first to take a piece. Before that Enter presses Sluiten, the default
    // button; on a button it presses that button; on a finished painting it closes.
    QWidget* focus = focusWidget();
    const bool opKnop = focus == cmdSluiten || focus == cmdBekijken;
    if (bordToets(*event, opKnop)) {
        event->accept();
        return;
    }
    // The close button is the form's default and its cancel button: both ask first while
    // the painting is unfinished. A key held since the screen before closes nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->accept();
        if (!event->isAutoRepeat())
            (focus == cmdBekijken && event->key() != Qt::Key_Escape ? cmdBekijken : cmdSluiten)->click();
        return;
    }
    Form::keyPressEvent(event);
}

bool frmPuzzel::eventFilter(QObject* object, QEvent* event)
{
    if (object == pic02 && event->type() == QEvent::FocusIn) {
        const auto reden = static_cast<QFocusEvent*>(event)->reason();
        if ((reden == Qt::TabFocusReason || reden == Qt::BacktabFocusReason) && !spel_->opgelost())
            cursorZetten(cursor_);
    }
    // A click or a key anywhere in the window stops the replay, and does nothing else.
    if (naspelen()) {
        const auto soort = event->type();
        auto* widget = qobject_cast<QWidget*>(object);
        if ((soort == QEvent::MouseButtonPress || soort == QEvent::TouchBegin || soort == QEvent::KeyPress) && widget &&
            (widget == this || isAncestorOf(widget))) {
            naspelenStoppen();
            return true;
        }
    }
    return Form::eventFilter(object, event);
}

void frmPuzzel::closeEvent(QCloseEvent* event)
{
    // The window has no close button, but the window manager can still ask (Alt+F4):
    // closing it bare would leave the player without any screen. Treat it as Sluiten.
    event->ignore();
    // By the time it comes, "Sluiten" itself may have closed the puzzle: the flow goes on once.
    QTimer::singleShot(0, this, [this] {
        if (!isUnloading())
            cmdSluiten->click();
    });
}

// --- Drawing ----------------------------------------------------------------------------

void frmPuzzel::StukjesSchudden()
{
    pic02->wissen();
    if (willekeur_) {
        spel_->schudden(*willekeur_);
    } else {
        vf::board::StandaardWillekeur vers;
        spel_->schudden(vers);
    }
}

// --- What the game reports --------------------------------------------------------------

void frmPuzzel::stukjeGelegd(int stukje, int vakje) { pic02->stukjeTekenen(stukje, vakje); }

// The piece in hand floats over its slot; while dragging, the slot shows it is empty.
void frmPuzzel::stukjeOpgepakt(int vakje, int stukje)
{
    const vf::board::Rechthoek v = maten_.VakRechthoek(vakje);
    zwevendStukje_ = stukje;
    zwevendPlaatsen(bordLinks_ + static_cast<float>(v.x), bordBoven_ + static_cast<float>(v.y));
    zwevendTekenen();
    pic03->show();
    if (spel_->Slepen())
        pic02->vakjeMarkeren(vakje);
}

void frmPuzzel::handLeeg()
{
    zwevendVerbergen();
    toetsOpgepakt_ = false;
}

void frmPuzzel::scoreVeranderd(int, int fout)
{
    lblFout->setCaption(QString::number(fout));
    StatusTonen();
    // Every finished move is kept, so that a game lost with the program can go on later.
    if (fout > 0)
        omgeving_.navigatie.puzzelBezig(stand());
    // Each swap is said, once, as soon as the score shows it.
    const auto& zetten = spel_->zetten();
    if (zetten.size() > gemeldeZetten_) {
        gemeldeZetten_ = zetten.size();
        vf::puzzle::meldWissel(*pic02, zetten.back().van, zetten.back().naar);
    }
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
    // The single-precision twips of a drag carry noise far below a pixel, which must not
    // tip a corner that lies on half a pixel one way at the press and the other way later.
    const auto pixel = [](double v) { return static_cast<int>(std::lround(std::round(v * 256.0) / 256.0)); };
    const QPoint hoek = pic02->pos() + QPoint(pixel((links - bordLinks_) * kx), pixel((boven - bordBoven_) * ky));
    pic03->zetRand(pic02->randPixels());
    pic03->zetToetsenbord(toetsenbord_);
    pic03->setGeometry(QRect(hoek, QSize(static_cast<int>(std::lround(breedte * kx)),
                                         static_cast<int>(std::lround(hoogte * ky)))));
}

void frmPuzzel::zwevendTekenen()
{
    pic03->zetBeeld(pic02->stukjeBeeld(zwevendStukje_, pic03->binnenApparaat(), Qt::black));
}

void frmPuzzel::zwevendVerbergen() { pic03->hide(); }

// --- Pointer input ----------------------------------------------------------------------

void frmPuzzel::pic02_MouseDown(int Button, int Shift, float X, float Y)
{
    if (spel_->opgelost())
        return;
    // The pointer takes over: the keyboard's frame goes until a key is used again, then
    // starts where the pointer was.
    const int vak = maten_.VakOpPunt(X, Y);
    toetsenbord_ = false;
    if (vak != vf::board::kGeenVakje)
        cursor_ = vak;
    pic02->zetCursor(0);
    if (Button == vf::puzzle::kRechts && Shift >= 1 && Shift <= 3) {
        spieken(Shift, vak);
        return;
    }
    if (Button != vf::puzzle::kLinks || Shift != 0)
        return;
    if (klikMethode())
        spel_->klikken(vak);
    else
        oppakken(X, Y);
}

void frmPuzzel::pic02_MouseMove(int Button, int, float X, float Y)
{
    if (Button == vf::puzzle::kRechts || !spel_->Slepen())
        return;
    const float nx = bordLinks_ + X - StartX;
    const float ny = bordBoven_ + Y - StartY;
    if (X == StartX && Y == StartY)
        return;
    zwevendPlaatsen(VerschilX + nx, VerschilY + ny);
}

void frmPuzzel::pic02_MouseUp(int Button, int, float, float)
{
    if (Button == vf::puzzle::kRechts || !spel_->Slepen())
        return;
    // The game drops where the floating piece's picture lies.
    const vf::board::Rechthoek v = maten_.VakRechthoek(1);
    spel_->neerleggenOp(zwevendLinks_ - bordLinks_, zwevendBoven_ - bordBoven_, v.w - 2 * vf::puzzle::kInzetTwips,
                        v.h - 2 * vf::puzzle::kInzetTwips);
}

void frmPuzzel::pic03_MouseDown(int, int, float, float)
{
    if (klikMethode())
        spel_->selectieOpheffen();
}

void frmPuzzel::oppakken(float x, float y)
{
    toetsOpgepakt_ = false;
    // A press on the board's frame lies on no slot and starts nothing.
    if (!spel_->oppakken(maten_.VakOpPunt(x, y)))
        return;
    VerschilX = zwevendLinks_ - bordLinks_;
    VerschilY = zwevendBoven_ - bordBoven_;
    StartX = x;
    StartY = y;
}

void frmPuzzel::spieken(int Shift, int s) { spel_->spieken(s, static_cast<vf::board::SpiekModus>(Shift)); }

// --- Keyboard input ---------------------------------------------------------------------

bool frmPuzzel::bordToets(const QKeyEvent& event, bool opKnop)
{
    const int toets = event.key();
    if (toets == Qt::Key_Escape) {
        if (spel_->Slepen() && toetsOpgepakt_) {
            terugleggen();
            return true;
        }
        if (klikMethode() && spel_->stukjeInHand()) {
            spel_->selectieOpheffen();
            return true;
        }
        return false;
    }
    // Board keys that come here from a button play on the board and bring the keyboard back
    // to it (a button turns arrows into focus moves itself); Space and Enter on a button
    // press that button.
    if (spel_->opgelost())
        return false;
    const int n = maten_.blokjes;
    const int kolom = (cursor_ - 1) % n;
    const int rij = (cursor_ - 1) / n;
    const bool herhaald = event.isAutoRepeat();
    switch (toets) {
    case Qt::Key_Left: cursorZetten(kolom > 0 ? cursor_ - 1 : cursor_); break;
    case Qt::Key_Right: cursorZetten(kolom < n - 1 ? cursor_ + 1 : cursor_); break;
    case Qt::Key_Up: cursorZetten(rij > 0 ? cursor_ - n : cursor_); break;
    case Qt::Key_Down: cursorZetten(rij < n - 1 ? cursor_ + n : cursor_); break;
    case Qt::Key_Home: cursorZetten(cursor_ - kolom); break;
    case Qt::Key_End: cursorZetten(cursor_ - kolom + n - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is the close button's key until the child plays with the keys: only a board
        // that shows its cursor takes it, as a focused control takes it from a default button.
        if (!toetsenbord_)
            return false;
        [[fallthrough]];
    case Qt::Key_Space:
        if (opKnop)
            return false;
        cursorZetten(cursor_);
        if (!herhaald)
            toetsKiezen();
        break;
    case Qt::Key_P: {
        if (!omgeving_.instellingen.spieken())
            return false;
        cursorZetten(cursor_);
        // As the pointer's peeks: P alone as Shift, Ctrl+P as Ctrl, Shift+P for both.
        const int shift = vf::puzzle::shiftCode(event.modifiers()) & 3;
        const int modus = shift == 0 ? 1 : shift == 1 ? 3 : shift;
        if (!herhaald)
            spieken(modus, cursor_);
        break;
    }
    default: return false;
    }
    return true;
}

void frmPuzzel::cursorZetten(int s)
{
    if (!bord().geldigVakje(s))
        return;
    toetsenbord_ = true;
    const bool verplaatst = s != pic02->cursor() || !pic02->hasFocus();
    cursor_ = s;
    pic02->zetCursor(s);
    if (!pic02->hasFocus())
        pic02->setFocus(Qt::OtherFocusReason);
    if (verplaatst)
        vf::puzzle::meldCursor(*pic02);
    // A piece taken with the keyboard goes with the cursor.
    if (spel_->Slepen() && toetsOpgepakt_) {
        const vf::board::Rechthoek v = maten_.VakRechthoek(s);
        zwevendPlaatsen(bordLinks_ + static_cast<float>(v.x), bordBoven_ + static_cast<float>(v.y));
    }
    cursorMelden();
}

// What a screen reader says of the board: the slot under the cursor.
void frmPuzzel::cursorMelden()
{
    if (!toetsenbord_)
        return;
    pic02->setAccessibleDescription(pic02->vakjeTekst(cursor_));
}

// Space or Enter: what a press and release, or a click, on the cursor's slot would do.
void frmPuzzel::toetsKiezen()
{
    if (klikMethode()) {
        spel_->klikken(cursor_);
        return;
    }
    if (spel_->Slepen() && toetsOpgepakt_) {
        spel_->neerleggen(cursor_);
        return;
    }
    if (spel_->Slepen())
        terugleggen();
    if (spel_->oppakken(cursor_))
        toetsOpgepakt_ = true;
}

// The piece in hand goes back to its slot; the board is as before the pick-up.
void frmPuzzel::terugleggen() { spel_->terugleggen(); }

// --- Score and completion ---------------------------------------------------------------

void frmPuzzel::StatusTonen()
{
    lblJuist->setCaption(QString::number(spel_->aantalJuist()));
    cursorMelden();
    // Changes with every drop: both caption properties go to the window manager at once.
    vf::zetTitel(this, schilderNaam_ + QStringLiteral(" - ") + schilderijTitel_ + QStringLiteral(" --- ") +
                           lblJuist->caption() + QStringLiteral(" juist") + QStringLiteral(" - ") + lblFout->caption() +
                           QStringLiteral(" fout geplaatst."));
}

void frmPuzzel::opgelost()
{
    SchilderijTonen();
    // A piece still held or selected when a peek finished the painting would otherwise
    // float over it for good: every later press and release is ignored.
    zwevendVerbergen();
    zetSluitenKleur(vf::vbColor(kOpgelost));
    tmrEinde->start();
    setWindowTitle(kProficiat);
    pic02->zetCursor(0);
    toetsOpgepakt_ = false;
    // The board has no place left to show: the keyboard goes on to the yellow button.
    if (pic02->hasFocus())
        cmdSluiten->setFocus(Qt::OtherFocusReason);
    // A game the shuffle left whole has nothing to show again.
    bekijkenPlaatsen();
    cmdBekijken->setVisible(!spel_->zetten().empty());
    omgeving_.navigatie.schilderijOpgelost(schilderij_, bord().Blokjes());
    omgeving_.navigatie.puzzelBeeindigd();
}

void frmPuzzel::SchilderijTonen()
{
    pic02->schilderijTekenen();
    // The caption is out of a child's sight: the board shows the finish too.
    pic02->gloeien();
}

// --- The replay -------------------------------------------------------------------------

double frmPuzzel::msPerZet(std::size_t zetten)
{
    // The last move lands on the first tick after its time: keep room for that tick.
    constexpr double kRuimteMs = 100.0;
    return zetten == 0 ? kLangsteZetMs : std::min(kLangsteZetMs, (kNaspeelMs - kRuimteMs) / static_cast<double>(zetten));
}

void frmPuzzel::cmdBekijken_Click()
{
    if (spel_->zetten().empty() || naspelen())
        return;
    bekijkenHadFocus_ = cmdBekijken->hasFocus();
    cmdBekijken->hide();
    zwevendVerbergen();
    pic02->gloeienStoppen();
    naspeelLigging_ = bord().beginligging();
    naspeelZet_ = 0;
    naspeelMsPerZet_ = msPerZet(spel_->zetten().size());
    pic02->leggen(naspeelLigging_);
    qApp->installEventFilter(this);
    naspeelKlok_.start();
    tmrNaspelen->start();
}

void frmPuzzel::tmrNaspelen_Timer()
{
    const auto& zetten = spel_->zetten();
    const double verstreken = static_cast<double>(naspeelKlok_.nsecsElapsed()) / 1e6;
    const double gedaan = verstreken / naspeelMsPerZet_;
    const auto glijders = [this](const vf::board::Puzzelbord::Zet& zet) {
        return std::vector<vf::puzzle::Glijder>{
            {naspeelLigging_[static_cast<std::size_t>(zet.van)], zet.van, zet.naar},
            {naspeelLigging_[static_cast<std::size_t>(zet.naar)], zet.naar, zet.van}};
    };
    // Moves whose time is over land in their slots, however many a slow frame skipped.
    while (naspeelZet_ < zetten.size() && static_cast<double>(naspeelZet_ + 1) <= gedaan) {
        const auto& zet = zetten[naspeelZet_];
        pic02->glijden(glijders(zet), 1.0);
        pic02->glijdenKlaar();
        vf::board::Puzzelbord::naspelen(naspeelLigging_, zet);
        ++naspeelZet_;
    }
    if (naspeelZet_ >= zetten.size()) {
        naspelenStoppen();
        return;
    }
    // Eased, so that a piece sets off and lands gently.
    const double deel = gedaan - static_cast<double>(naspeelZet_);
    pic02->glijden(glijders(zetten[naspeelZet_]), deel * deel * (3.0 - 2.0 * deel));
}

void frmPuzzel::naspelenStoppen()
{
    tmrNaspelen->stop();
    qApp->removeEventFilter(this);
    pic02->glijdenKlaar();
    pic02->schilderijTekenen();
    cmdBekijken->show();
    // The keyboard goes back where it was, so that Enter can start it again.
    if (bekijkenHadFocus_)
        cmdBekijken->setFocus(Qt::OtherFocusReason);
}

void frmPuzzel::tmrEinde_Timer()
{
    setWindowTitle(windowTitle() == kProficiat ? kProficiatKort : kProficiat);
}

void frmPuzzel::zetSluitenKleur(QColor kleur)
{
    sluitenKleur_ = kleur;
    cmdSluiten->setStyleSheet(knopStijl(kleur));
}

// --- Closing ----------------------------------------------------------------------------

void frmPuzzel::cmdSluiten_Click()
{
    const bool opgelost = spel_ && spel_->opgelost();
    if (spel_ && !opgelost) {
        const QString vraag = QStringLiteral("De puzzel is nog niet helemaal opgelost !") + QStringLiteral("\r\n") +
                              QStringLiteral("Er dienen nog ") + QString::number(spel_->aantalFout()) +
                              QStringLiteral(" stukjes verplaatst te worden.");
        if (vf::dialogs().msgBox(this, vraag, vf::vbYesNo + vf::vbInformation, kVraagTitel) != vf::vbYes)
            return;
        omgeving_.navigatie.puzzelBeeindigd();
    }
    // The next screen first: with the menu hidden, the puzzle gone first would leave the
    // main window without a page, and it would be unmapped and lose the keyboard meanwhile.
    if (opgelost)
        omgeving_.navigatie.toonVraag(schilderij_);
    else
        omgeving_.navigatie.toonInfo(schilderij_);
    Unload();
}
