#include "frmHelp.h"

#include <QApplication>

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "catalogue/catalogus.h"
#include "flow/instellingen.h"
#include "toolkit/paths.h"
#include "speech/voorlezer.h"
#include "help/helptekst.h"
#include "speech/voorleesknop.h"
#include "speech/voorlezer.h"
#include "toolkit/image.h"
#include "toolkit/kleuren.h"

const QString frmHelp::kCaption = QStringLiteral("   UITLEG  BIJ  VERFVONK");
const QString frmHelp::kNietGevonden = QStringLiteral("De helptekst is niet gevonden.");
const QString frmHelp::kNietTeLezen = QStringLiteral("De helptekst kon niet gelezen worden.");

namespace {
using namespace vf::kleur;
constexpr unsigned kCyaan = 0x00FFFF00;
// The window's inner area: the box across the top, the close button under it.
constexpr QSizeF kVensterTwips{8415, 4920};
constexpr QPointF kPlaatsTwips{3000, 2400};
// Each further window stands this far right of and below the one before, so every one shows;
// after a few they start again at the first place.
constexpr QPointF kVerderTwips{450, 450};
constexpr int kPlaatsen = 6;
// The box's sunken border, in pixels of the reference display.
constexpr int kRandPixels = 2;
// Twips per box pixel, the unit in which the gradient is painted.
constexpr double kTwipsPerVakPixel = vf::kTwipsPerReferencePixel;
// A pass has ended once the last line's top is this far above the box.
constexpr double kEindeBoven = -25.0;
// While the text is read aloud the spoken line is brought to this height in the box: a fifth
// of the way per tick, so a far line comes quickly and a near one gently.
constexpr int kLeesHoogte = frmHelp::kVakHoogte / 2 - 9;
constexpr int kLeesDeel = 5;
constexpr int kLeesStapMin = 2;

// Round half to even, then keep within a colour part's range.
int kleurDeel(double v)
{
    return std::clamp(static_cast<int>(std::nearbyint(v)), 0, 255);
}
}  // namespace

HelpVak::HelpVak(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The image and the border cover every pixel: the window's background need not go first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HelpVak::toon(QSize maat, const QRegion& changed)
{
    maat_ = maat;
    const QRect inner = contentsRect();
    if (changed.isEmpty() || maat.isEmpty()) {
        update(inner);
        return;
    }
    const double sx = double(inner.width()) / maat.width();
    const double sy = double(inner.height()) / maat.height();
    QRegion here;
    for (const QRect& r : changed)
        here += QRectF(inner.left() + r.left() * sx, inner.top() + r.top() * sy, r.width() * sx, r.height() * sy)
                    .toAlignedRect();
    update(here & inner);
}

QImage HelpVak::beeld() const
{
    if (!teken_ || maat_.isEmpty())
        return {};
    QImage beeld(maat_, QImage::Format_RGB32);
    QPainter painter(&beeld);
    teken_(painter, beeld.rect());
    return beeld;
}

void HelpVak::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect inner = contentsRect();
    if (!teken_ || maat_.isEmpty()) {
        painter.fillRect(inner, Qt::black);
    } else {
        // Each changed stretch is drawn into a small image of a few rows first, unclipped, and
        // then copied: drawn straight under the window's changed region, every glyph would be
        // clipped against that whole region.
        const double sx = double(maat_.width()) / inner.width();
        const double sy = double(maat_.height()) / inner.height();
        constexpr int kRijen = 64;
        for (const QRect& r : event->region() & inner) {
            const QRect gebied = QRectF((r.x() - inner.x()) * sx, (r.y() - inner.y()) * sy, r.width() * sx, r.height() * sy)
                                     .toAlignedRect() &
                                 QRect(QPoint(), maat_);
            for (int y = gebied.top(); y <= gebied.bottom(); y += kRijen) {
                const QRect deel(gebied.left(), y, gebied.width(), std::min(kRijen, gebied.bottom() + 1 - y));
                if (kladblok_.width() < deel.width() || kladblok_.height() < deel.height())
                    kladblok_ = QImage(deel.size().expandedTo(kladblok_.size()), QImage::Format_RGB32);
                {
                    QPainter klad(&kladblok_);
                    klad.translate(-deel.topLeft());
                    teken_(klad, deel);
                }
                painter.drawImage(QRectF(inner.x() + deel.x() / sx, inner.y() + deel.y() / sy, deel.width() / sx,
                                         deel.height() / sy),
                                  kladblok_, QRectF(0, 0, deel.width(), deel.height()));
            }
        }
    }
    if (!inner.contains(event->rect()))
        drawFrame(&painter);
}

frmHelp::frmHelp(vf::flow::Omgeving omgeving) : Form(Kind::ToolWindow, kVensterTwips), omgeving_(std::move(omgeving))
{
    setWindowTitle(kCaption);
    setBackColor(vf::vbColor(kGrijs));
    font_ = vf::scaledFont(QStringLiteral("Arial"), kFontPunten, 1.0 / kTwipsPerVakPixel, true);

    picEinde = place(new HelpVak(this), {0, 0, 8415, 4215});
    picEinde->setTekenaar([this](QPainter& painter, const QRect& gebied) { tekenVak(painter, gebied); });

    cmdEinde = place(new QPushButton(QStringLiteral("Sluiten"), this), {3720, 4320, 1215, 495},
                     {QStringLiteral("Arial"), 15.75});
    cmdEinde->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }"
                                           "QPushButton:pressed { border: 2px inset #404040; }")
                                .arg(vf::vbColor(kCyaan).name()));
    cmdEinde->hide();

    imgVoorlezen = place(new vf::Image(this), {7755, 4275, 570, 570});
    vf::speech::Voorlezer& voorlezer = omgeving_.voorlezer;
    vf::speech::maakVoorleesKnop(*imgVoorlezen, voorlezer, this, [this] { return voorleesTekst(); });
    vf::speech::volgVoorlezen(voorlezer, this, [this](int begin, int lengte) { woordVoorgelezen(begin, lengte); });

    tmrVeld = new QTimer(this);
    tmrVeld->setInterval(1);

    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);
    // Escape closes the window, as the window manager's close does, even before its button shows.
    setEscapeAction([this] { cmdEinde_Click(); });
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);
}

QColor frmHelp::regelKleur(double y)
{
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y > 30) {
        const int grijs = kleurDeel(255.0 / 235.0 * y);
        return QColor(grijs, grijs, kleurDeel(255.0 / 25.0 * y));
    }
    return QColor(0, 0, 0);
}

void frmHelp::Load() { laadStap(); }

void frmHelp::onUnload()
{
    tmrVeld->stop();
    omgeving_.voorlezer.stopVoor(this);
}

QString frmHelp::voorleesTekst()
{
    // From the first line whose top is in the box; before the text has come up, the first.
    leesEerste_ = 0;
    for (int i = 1; i <= AantalRegels(); ++i)
        if (kFontPunten * i + 6.0 * i + TekstBoven_ >= 0) {
            leesEerste_ = i - 1;
            break;
        }
    QString tekst;
    leesBegin_.clear();
    for (int i = leesEerste_; i < AantalRegels(); ++i) {
        leesBegin_.push_back(static_cast<int>(tekst.size()));
        tekst += Regels_[i] + QLatin1Char('\n');
    }
    return tekst;
}

void frmHelp::woordVoorgelezen(int begin, int lengte)
{
    if (begin < 0) {
        leesRegel_ = -1;
        return;
    }
    const auto na = std::upper_bound(leesBegin_.begin(), leesBegin_.end(), begin);
    if (na == leesBegin_.begin())
        return;
    leesRegel_ = leesEerste_ + static_cast<int>(na - leesBegin_.begin()) - 1;
    leesKolom_ = begin - *(na - 1);
    leesLengte_ = lengte;
}

int frmHelp::volgendeTekstBoven() const
{
    if (leesRegel_ < 0)
        return TekstBoven_ - 1;
    const int doel = kLeesHoogte - static_cast<int>((kFontPunten + 6.0) * (leesRegel_ + 1));
    const int rest = doel - TekstBoven_;
    const int stap = std::min(std::abs(rest), std::max(kLeesStapMin, std::abs(rest) / kLeesDeel));
    return TekstBoven_ + (rest < 0 ? -stap : stap);
}

void frmHelp::leesWoordTekenen(QPainter& painter, int regel, QPointF plek, const QFontMetricsF& metrics) const
{
    if (regel != leesRegel_)
        return;
    const QString& tekst = Regels_[regel];
    const QRectF licht(plek.x() + metrics.horizontalAdvance(tekst.left(leesKolom_)), plek.y() - metrics.ascent(),
                       metrics.horizontalAdvance(tekst.mid(leesKolom_, leesLengte_)), metrics.height());
    // The word is drawn again dark on the light, whatever colour its height gives the line.
    painter.save();
    painter.setClipRect(licht);
    painter.fillRect(licht, vf::speech::Voorlezer::kWoordKleur);
    painter.setPen(vf::vbColor(kDonkerblauw));
    painter.drawText(plek, tekst);
    painter.restore();
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    // A window manager's close acts as the close button, so no hidden window keeps ticking.
    event->ignore();
    cmdEinde_Click();
}

void frmHelp::relaid()
{
    picEinde->setLineWidth(std::max(1, static_cast<int>(std::lround(kRandPixels * kTwipsPerVakPixel *
                                                                    fit().pixelsPerTwip))));
    maakBuffers();
}

void frmHelp::maakBuffers()
{
    const qreal dpr = picEinde->devicePixelRatioF();
    const QSize inner = picEinde->contentsRect().size();
    const QSize size(std::max(1, static_cast<int>(std::lround(inner.width() * dpr))),
                     std::max(1, static_cast<int>(std::lround(inner.height() * dpr))));
    if (bufferMaat_ == size && verloopKolom_.height() == size.height())
        return;
    // The gradient's bands span the whole width, so one column of it gives every row's colour.
    verloopKolom_ = QImage(1, size.height(), QImage::Format_RGB32);
    VerloopTekenen(verloopKolom_);
    bufferMaat_ = size;
    zwart_ = true;
    getekend_.clear();
}

QImage frmHelp::picBuffer() const
{
    QImage beeld(bufferMaat_.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&beeld);
    tekenVak(painter, beeld.rect());
    return beeld;
}

std::vector<QRect> frmHelp::regelStroken(int boven) const
{
    std::vector<QRect> stroken;
    const QTransform naarBuffer = vakNaarBuffer();
    const QFontMetricsF metrics(font_);
    // Room for antialiasing and a bold letter's overhang around a line's advance.
    const int marge = static_cast<int>(std::ceil(2.0 * std::max(naarBuffer.m11(), naarBuffer.m22()))) + 1;
    const QRect heel(QPoint(), bufferMaat_);
    for (int i = 1; i <= AantalRegels(); ++i) {
        const auto y = static_cast<float>(kFontPunten * i + 6.0 * i + boven);
        // Lines outside the box would leave no mark.
        if (y + metrics.height() <= 0 || y >= kVakHoogte || Regels_[i - 1].isEmpty())
            continue;
        const double links = kVakBreedte / 2.0 - breedtes_[i - 1] / 2.0;
        stroken.push_back(naarBuffer.mapRect(QRectF(links, y, breedtes_[i - 1], metrics.height()))
                              .toAlignedRect()
                              .adjusted(-marge, -marge, marge, marge) &
                          heel);
    }
    return stroken;
}

void frmHelp::tekenVak(QPainter& painter, const QRect& gebied) const
{
    if (zwart_ || verloopKolom_.isNull()) {
        painter.fillRect(gebied, Qt::black);
        return;
    }
    painter.drawImage(gebied, verloopKolom_, QRect(0, gebied.top(), 1, gebied.height()));
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(vakNaarBuffer(), true);
    painter.setFont(font_);
    const QFontMetricsF metrics(font_);
    const QRectF inVak = vakNaarBuffer().inverted().mapRect(QRectF(gebied));
    for (int i = 1; i <= AantalRegels(); ++i) {
        const auto y = static_cast<float>(kFontPunten * i + 6.0 * i + getoondBoven_);
        if (y + metrics.height() <= inVak.top() || y >= inVak.bottom() || y >= kVakHoogte)
            continue;
        const QString& regel = Regels_[i - 1];
        if (regel.isEmpty())
            continue;
        painter.setPen(regelKleur(y));
        const QPointF plek(kVakBreedte / 2.0 - breedtes_[i - 1] / 2.0, y + metrics.ascent());
        painter.drawText(plek, regel);
        leesWoordTekenen(painter, i - 1, plek, metrics);
    }
    painter.restore();
}

QPoint frmHelp::plaatsOpScherm(const QRect& vrij, QSize buiten, int volgnummer)
{
    const vf::Fit fit = vf::screenFit(vrij);
    const auto hoek = [&fit](int stap) { return fit.map(kPlaatsTwips + kVerderTwips * stap).toPoint(); };
    // The cascade starts again from the first place before a window would leave the screen.
    int passen = 1;
    while (passen < kPlaatsen && vrij.contains(QRect(hoek(passen), buiten)))
        ++passen;
    return vf::keepInside(hoek(volgnummer % passen), buiten, vrij);
}

QTransform frmHelp::vakNaarBuffer() const
{
    return QTransform::fromScale(bufferMaat_.width() / double(kVakBreedte), bufferMaat_.height() / double(kVakHoogte));
}

void frmHelp::laadStap()
{
    const QRect vrij = screenRoom();
    if (vrij.isEmpty())
        moveToTwips(kPlaatsTwips + kVerderTwips * (volgnummer_ % kPlaatsen));
    else
        verplaatsVenster(plaatsOpScherm(vrij, outerSize(), volgnummer_));

    maakBuffers();
    zwart_ = true;
    getekend_.clear();

    const vf::help::HelpTekst tekst = vf::help::leesHelpTekst(omgeving_.paths.helpText());
    gevonden_ = tekst.gevonden;
    Regels_ = gevonden_ ? tekst.regels : QStringList{tekst.beschadigd ? kNietTeLezen : kNietGevonden};
    const QFontMetricsF metrics(font_);
    breedtes_.clear();
    breedtes_.reserve(Regels_.size());
    for (const QString& regel : Regels_)
        breedtes_.push_back(metrics.horizontalAdvance(regel));

    TekstBoven_ = kVakHoogte;
    tmrVeld->start(kIntervalMs);
    cmdEinde->hide();

    if (Regels_.isEmpty()) {
        // Nothing will ever scroll past: show the gradient and let the player close at once.
        tmrVeld->stop();
        zwart_ = false;
        picEinde->toon(bufferMaat_);
        cmdEinde->show();
    } else if (!gevonden_) {
        // Nothing to read either: no need to wait for the end of the pass.
        cmdEinde->show();
    }
}

void frmHelp::VerloopTekenen(QImage& surface) const
{
    // The gradient is laid out in twips, as designed: bands of 5 twips, each one unit
    // taller than its step so that neighbours overlap.
    QPainter painter(&surface);
    painter.setTransform(QTransform::fromScale(surface.width() / (kVakBreedte * kTwipsPerVakPixel),
                                               surface.height() / (kVakHoogte * kTwipsPerVakPixel)));
    const auto w = static_cast<int16_t>(std::nearbyint(kVakBreedte * kTwipsPerVakPixel));
    const auto h = static_cast<int16_t>(std::nearbyint(kVakHoogte * kTwipsPerVakPixel));
    float blauw = 255.0f;
    const float stap = -1275.0f / h;
    for (int y = 0; y <= h; y += 5) {
        painter.fillRect(QRectF(-1, y - 1, w + 1, 6), QColor(0, 0, kleurDeel(blauw)));
        blauw += stap;
    }
}

void frmHelp::tmrVeld_Timer()
{
    maakBuffers();
    // Only the text moves: the box is painted again where the last tick showed lines and
    // where they stand now, each line at its new height and colour.
    QRegion veranderd;
    const std::vector<QRect> nieuw = regelStroken(TekstBoven_);
    if (zwart_) {
        veranderd = QRect(QPoint(), bufferMaat_);
        zwart_ = false;
    } else {
        for (const QRect& r : getekend_)
            veranderd += r;
        for (const QRect& r : nieuw)
            veranderd += r;
    }
    getekend_ = nieuw;
    getoondBoven_ = TekstBoven_;

    const int n = AantalRegels();
    const bool passVoorbij = n > 0 && kFontPunten * n + 6.0 * n + TekstBoven_ < kEindeBoven;
    if (passVoorbij) {
        tmrVeld->stop();
        laadStap();
        cmdEinde->show();
        veranderd = QRect(QPoint(), bufferMaat_);
    }

    picEinde->toon(bufferMaat_, veranderd);
    TekstBoven_ = volgendeTekstBoven();
}

void frmHelp::cmdEinde_Click()
{
    tmrVeld->stop();
    // The keyboard goes to the help window opened last of those still open, not to the
    // screen below: the next Escape is meant for that window too.
    // No window of ours active counts too: the window system may not yet have given this
    // one the keyboard it asked for.
    const bool hadToetsenbord = isActiveWindow() || isAncestorOf(QApplication::focusWidget()) ||
                                QApplication::focusWidget() == this || !QApplication::activeWindow();
    frmHelp* volgende = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* help = qobject_cast<frmHelp*>(w); help && help != this && help->isVisible() && !help->isUnloading())
            if (!volgende || help->volgnummer_ > volgende->volgnummer_)
                volgende = help;
    // Asked while this window still has the keyboard: a window manager hands it on within one
    // program, but may refuse it as stolen once this window is gone.
    QWidget* doel = volgende ? volgende->window() : parentWidget() ? parentWidget()->window() : nullptr;
    if (hadToetsenbord && doel && doel != window())
        doel->activateWindow();
    Unload();
    if (!hadToetsenbord)
        return;
    if (volgende) {
        volgende->window()->activateWindow();
        volgende->raise();
        volgende->setFocus(Qt::ActiveWindowFocusReason);
    } else if (parentWidget()) {
        // The last one gives it back to the screen it was opened from.
        parentWidget()->window()->activateWindow();
    }
}
