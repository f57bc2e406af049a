/*
 * Draws the puzzle board and the piece that floats above it, and turns mouse and touch input into
 * mouse-like signals. The board keeps two images of one size in device pixels: the painting, and
 * the board image into which pieces are copied. Both are made when first asked for, and again once
 * the widget's size or screen scale no longer fits. Changes to a slot are noted in flags before
 * they are drawn, so that a rebuild can repeat them from the flags and the model. Painting copies
 * the board image and lays the glow, the gliding pieces and the cursor over it. zetSpel comes
 * first: it sets the sizes and the flag lists on which the rest relies.
 */
#include "puzzle/speelbord.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

#include "board/board.h"
#include "puzzle/bordtoegang.h"
#include "toolkit/focusring.h"
#include "toolkit/form.h"
#include "toolkit/pictures.h"

namespace vf::puzzle {

namespace {

// The back colour, seen wherever no piece lies: in the grid lines and in emptied slots.
constexpr unsigned kDonkerpaars = 0x00400040;
constexpr int kGloeiTikMs = 16;
constexpr double kPi = 3.14159265358979323846;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int afgerond(double v) { return static_cast<int>(std::lround(v)); }

// Moves `r` into an image of `grootte` where it sticks out by a rounding pixel, and cuts
// what still lies outside.
QRect inBeeld(QRect r, QSize grootte)
{
    // QRect::right() is the last column inside, so in an image 100 wide a rectangle over columns
    // 91 to 100 moves to 90 to 99 and keeps its size.
    if (r.right() >= grootte.width())
        r.moveRight(grootte.width() - 1);
    if (r.bottom() >= grootte.height())
        r.moveBottom(grootte.height() - 1);
    // Left and top come last and so win: a rectangle larger than the image starts at 0 and loses
    // its far side in the intersection below.
    if (r.left() < 0)
        r.moveLeft(0);
    if (r.top() < 0)
        r.moveTop(0);
    return r & QRect(QPoint(), grootte);
}

// The board's sunken border.
void tekenVerzonkenRand(QPainter& painter, const QRect& buiten, int dikte)
{
    // Two bands, as a sunken frame: dark above and left, light below and right.
    const int buitenBand = std::max(1, dikte / 2);
    const struct {
        QRect rand;
        QColor donker;
        QColor licht;
    } banden[] = {
        {buiten, QColor(128, 128, 128), QColor(255, 255, 255)},
        {buiten.adjusted(buitenBand, buitenBand, -buitenBand, -buitenBand), QColor(48, 48, 48),
         QColor(212, 208, 200)},
    };
    // A border of one pixel has room for the outer band only.
    const int aantalBanden = dikte >= 2 ? 2 : 1;
    for (int i = 0; i < aantalBanden; ++i) {
        const QRect& r = banden[i].rand;
        // The inner band takes what the outer one leaves: a border of 3 becomes 1 outside and 2
        // inside.
        const int d = i == 0 ? buitenBand : dikte - buitenBand;
        if (d <= 0 || r.isEmpty())
            continue;
        painter.fillRect(QRect(r.left(), r.top(), r.width(), d), banden[i].donker);
        painter.fillRect(QRect(r.left(), r.top(), d, r.height()), banden[i].donker);
        // The light strips start `d` pixels in, so the dark ones keep the corners they share at
        // lower left and upper right. The + 1 is there because bottom() and right() lie inside the
        // rectangle.
        painter.fillRect(QRect(r.left() + d, r.bottom() - d + 1, r.width() - d, d), banden[i].licht);
        painter.fillRect(QRect(r.right() - d + 1, r.top() + d, d, r.height() - d), banden[i].licht);
    }
}

}  // namespace

void tekenKader(QPainter& painter, const QRect& buiten, int dikte)
{
    // The floating piece's frame has the bands of the keyboard's place.
    vf::tekenFocusRing(painter, buiten, std::max(1, dikte / 2));
}

// The codes add up, so left and right held together give 3; a button other than these three adds
// nothing.
int knopCode(Qt::MouseButtons knoppen)
{
    return (knoppen & Qt::LeftButton ? kLinks : 0) + (knoppen & Qt::RightButton ? kRechts : 0) +
           (knoppen & Qt::MiddleButton ? kMidden : 0);
}

int shiftCode(Qt::KeyboardModifiers toetsen)
{
    return (toetsen & Qt::ShiftModifier ? 1 : 0) + (toetsen & Qt::ControlModifier ? 2 : 0) +
           (toetsen & Qt::AltModifier ? 4 : 0);
}

QRect naarApparaat(double x0, double y0, double x1, double y1, QSize pixels, vf::board::Afmeting vlak)
{
    // A surface without a size has no scale; the empty rectangle avoids dividing by zero.
    if (vlak.breedte <= 0.0 || vlak.hoogte <= 0.0)
        return {};
    const double sx = pixels.width() / vlak.breedte;
    const double sy = pixels.height() / vlak.hoogte;
    // Rounds edges, not widths. With 1000 pixels over 3000 twips the edge at 1000 falls on pixel
    // 333 for the rectangle that ends there and for the one that starts there.
    const QPoint a(afgerond(x0 * sx), afgerond(y0 * sy));
    const QPoint b(afgerond(x1 * sx), afgerond(y1 * sy));
    // Built from a size because QRect's constructor from two points counts the second as inside,
    // which would add a pixel. Corners in the wrong order give size 0, not a negative one.
    return QRect(a, QSize(std::max(0, b.x() - a.x()), std::max(0, b.y() - a.y())));
}

// ---------------------------------------------------------------------------------------
// The board.

Speelbord::Speelbord(QWidget* parent) : QWidget(parent)
{
    // Every pixel is ours: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Without this Qt sends the widget no touch events, and aanraking would not run.
    setAttribute(Qt::WA_AcceptTouchEvents);
    vasthouden_ = new QTimer(this);
    vasthouden_->setSingleShot(true);
    vasthouden_->setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(vasthouden_, &QTimer::timeout, this, &Speelbord::langVastgehouden);
    gloeiTikker_ = new QTimer(this);
    gloeiTikker_->setInterval(kGloeiTikMs);
    // The tick only asks for a repaint; the strength comes from the clock, so late ticks make the
    // glow coarser but not longer.
    connect(gloeiTikker_, &QTimer::timeout, this, [this] {
        if (gloeiKlok_.elapsed() >= kGloeiMs)
            gloeienStoppen();
        else
            update();
    });
    // Its cursor is where the keyboard is on the board.
    setProperty(vf::kEigenRing, true);
    installeerBordToegang();
}

Speelbord::~Speelbord()
{
    // A filled size means the painting was asked for; it is given back under the same path and
    // size.
    if (!geladen_.isEmpty())
        vf::Pictures::instance().release(pad_, geladen_);
}

void Speelbord::zetSpel(const vf::board::Puzzelbord* bord, const vf::board::BordMaten& maten,
                        const QString& schilderijPad, const QString& titel)
{
    // Must run before pad_ changes, since the old painting is released under its old path.
    if (!geladen_.isEmpty())
        vf::Pictures::instance().release(pad_, geladen_);
    geladen_ = QSize();
    bord_ = bord;
    maten_ = maten;
    pad_ = schilderijPad;
    titel_ = titel;
    // Without an image beeldKlaar is false, so wissen below only resets the flags and the next
    // call of beeld builds everything for the new game.
    beeld_ = QImage();
    schilderij_ = QImage();
    wissen();
}

// The widget's width stands for the board plus a border on both sides. A board of 5940 twips in
// 800 pixels gives 30 * 800 / 6000 = 4. Only the width counts, so the border is equally thick on
// all four sides.
int Speelbord::randPixels() const
{
    const double buiten = maten_.bord.breedte + 2 * kRandTwips;
    if (buiten <= 0.0)
        return 1;
    return std::max(1, afgerond(kRandTwips * width() / buiten));
}

double Speelbord::pixelsPerTwipX() const
{
    // Without a board size the scale is 1, which keeps naarTwips from dividing by zero before a
    // game is set.
    return maten_.bord.breedte > 0.0 ? (width() - 2 * randPixels()) / maten_.bord.breedte : 1.0;
}

double Speelbord::pixelsPerTwipY() const
{
    return maten_.bord.hoogte > 0.0 ? (height() - 2 * randPixels()) / maten_.bord.hoogte : 1.0;
}

// Nothing is clamped: a point on the border gives negative twips or twips beyond the board, and
// receivers of the signals must expect that. With a border of 4 and 0.1333 pixels per twip, pixel
// 0 becomes about -30.
QPointF Speelbord::naarTwips(QPointF pixels) const
{
    const int rand = randPixels();
    return QPointF((pixels.x() - rand) / pixelsPerTwipX(), (pixels.y() - rand) / pixelsPerTwipY());
}

QSize Speelbord::apparaatGrootte() const
{
    const int rand = randPixels();
    const qreal dpr = devicePixelRatioF();
    // At least 1 x 1, because a QImage without pixels is null and beeldKlaar would then stay false
    // after each build.
    return QSize(std::max(1, afgerond((width() - 2 * rand) * dpr)),
                 std::max(1, afgerond((height() - 2 * rand) * dpr)));
}

// Notices a resize or another screen scale by comparing sizes; methods that draw into beeld_ ask
// this first or go through beeld.
bool Speelbord::beeldKlaar() const
{
    return !beeld_.isNull() && beeld_.size() == apparaatGrootte();
}

const QImage& Speelbord::beeld()
{
    if (!beeldKlaar())
        opbouwen();
    return beeld_;
}

const QImage& Speelbord::schilderij()
{
    // Called for its effect: opbouwen makes the painting along with the board image.
    beeld();
    return schilderij_;
}

// Asks beeld for the size and so may rebuild the image. Call it before opening a painter on
// beeld_, unless the image is known to be ready.
QRect Speelbord::vakjeInBeeld(int s, double inzet)
{
    const vf::board::Rechthoek v = maten_.VakRechthoek(s);
    return naarApparaat(v.x + inzet, v.y + inzet, v.x + v.w - inzet, v.y + v.h - inzet, beeld().size(),
                        maten_.bord);
}

// Makes both images anew at the present size, then repeats what lay on the board: either the
// finished painting, or marks first and pieces over them.
void Speelbord::opbouwen()
{
    const QSize grootte = apparaatGrootte();
    // Decoded straight at the board's size: the pieces are then copies, never rescaled.
    if (!geladen_.isEmpty() && geladen_ != grootte)
        vf::Pictures::instance().release(pad_, geladen_);
    geladen_ = grootte;
    schilderij_ = pad_.isEmpty() ? QImage() : vf::Pictures::instance().load(pad_, grootte);
    if (schilderij_.isNull())
        schilderij_ = vf::placeholderImage(grootte, titel_, 1.0);
    // bronVoor and stukjeInBeeld copy pixel for pixel, which needs painting and board image to be
    // equally large.
    if (schilderij_.size() != grootte)
        schilderij_ = schilderij_.scaled(grootte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (schilderij_.format() != QImage::Format_RGB32)
        schilderij_ = schilderij_.convertToFormat(QImage::Format_RGB32);
    // Source rectangles are counted in image pixels; another ratio would make QPainter draw the
    // painting at a different scale.
    schilderij_.setDevicePixelRatio(1.0);

    // Must have its final size before any piece is drawn: stukjeInBeeld reaches beeld through
    // vakjeInBeeld, and an image that does not fit would start opbouwen again from within.
    beeld_ = QImage(grootte, QImage::Format_RGB32);
    beeld_.fill(vf::vbColor(kDonkerpaars));
    ++opbouwTeller_;
    // The finished painting covers everything, so marks and pieces need no drawing.
    if (heelSchilderij_) {
        QPainter painter(&beeld_);
        painter.drawImage(QPoint(), schilderij_);
        return;
    }
    const int aantal = maten_.blokjes * maten_.blokjes;
    for (int s = 1; s <= aantal; ++s) {
        // Marks go first. One runs from the slot's corner, a piece starts 10 twips in, so a piece
        // laid over a mark leaves a black strip of 10 twips above and to the left.
        if (gemerkt_[static_cast<size_t>(s)])
            markeringInBeeld(s);
    }
    if (!bord_)
        return;
    for (int s = 1; s <= aantal; ++s) {
        // Where the mark is still open the piece is left out; otherwise a rebuild would show a
        // piece in a slot that was vacated.
        if (!markeringOpen_[static_cast<size_t>(s)])
            stukjeInBeeld(bord_->vakje(s), s);
    }
}

// Piece p's pixels of the painting for a slot of `doel` pixels: the same size as the slot,
// so drawing it is a plain copy, at most one pixel off its place.
QRect Speelbord::bronVoor(int p, QSize doel) const
{
    const vf::board::Rechthoek b = maten_.BronRechthoek(p);
    QRect bron = naarApparaat(b.x + kInzetTwips, b.y + kInzetTwips, b.x + b.w - kInzetTwips,
                              b.y + b.h - kInzetTwips, schilderij_.size(), maten_.schilderij);
    // Source and slot are rounded at different places and may differ by a pixel. Without the
    // slot's size the piece could run into the grid line.
    bron.setSize(doel);
    return inBeeld(bron, schilderij_.size());
}

void Speelbord::stukjeInBeeld(int p, int s)
{
    // Worked out before the painter opens, as this may replace beeld_. Neither `p` nor `s` is
    // checked here.
    const QRect doel = vakjeInBeeld(s, kInzetTwips);
    QPainter painter(&beeld_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(doel.topLeft(), schilderij_, bronVoor(p, doel.size()));
}

void Speelbord::markeringInBeeld(int s)
{
    const vf::board::Rechthoek v = maten_.VakRechthoek(s);
    // In a slot of 1500 twips the mark covers 0 to 1480 and a piece 10 to 1490, so the two overlap
    // but do not coincide.
    const QRect r = naarApparaat(v.x, v.y, v.x + v.w - 2 * kInzetTwips, v.y + v.h - 2 * kInzetTwips,
                                 beeld_.size(), maten_.bord);
    QPainter painter(&beeld_);
    painter.fillRect(r, Qt::black);
}

// Rounds outwards, so that a repaint misses no partly covered pixel: at scale 1.5, device pixels
// 100 to 200 are 66.7 to 133.3 and become 66 to 134. The border is added afterwards, as it is not
// part of the image.
QRect Speelbord::naarWidget(const QRect& inBeeld) const
{
    const qreal dpr = devicePixelRatioF();
    const int rand = randPixels();
    const QRectF logisch(inBeeld.x() / dpr, inBeeld.y() / dpr, inBeeld.width() / dpr, inBeeld.height() / dpr);
    return logisch.toAlignedRect().translated(rand, rand);
}

void Speelbord::pixelsVerversen(const QRect& inBeeld) { update(naarWidget(inBeeld)); }

void Speelbord::wissen()
{
    // Slots count from 1 and index 0 stays unused: 4 x 4 slots need 17 places.
    const size_t plaatsen = static_cast<size_t>(maten_.blokjes * maten_.blokjes) + 1;
    gemerkt_.assign(plaatsen, 0);
    markeringOpen_.assign(plaatsen, 0);
    heelSchilderij_ = false;
    // Only the image is blanked. A later rebuild lays the pieces of the model again.
    if (beeldKlaar()) {
        beeld_.fill(vf::vbColor(kDonkerpaars));
        update();
    }
}

void Speelbord::stukjeTekenen(int p, int s)
{
    if (s < 1 || static_cast<size_t>(s) >= markeringOpen_.size())
        return;
    // Cleared even when nothing can be drawn yet, so that the rebuild shows the piece. gemerkt_
    // stays set and brings the mark's strip back.
    markeringOpen_[static_cast<size_t>(s)] = 0;
    // Before the board has its final size there is nothing to draw into; the first paint
    // builds the image from the model.
    if (!beeldKlaar())
        return;
    stukjeInBeeld(p, s);
    pixelsVerversen(vakjeInBeeld(s, kInzetTwips));
}

void Speelbord::vakjeMarkeren(int s)
{
    if (s < 1 || static_cast<size_t>(s) >= gemerkt_.size())
        return;
    gemerkt_[static_cast<size_t>(s)] = 1;
    markeringOpen_[static_cast<size_t>(s)] = 1;
    if (!beeldKlaar())
        return;
    markeringInBeeld(s);
    // The whole slot without inset, because the mark starts at its corner, outside the piece.
    pixelsVerversen(vakjeInBeeld(s, 0.0));
}

void Speelbord::schilderijTekenen()
{
    heelSchilderij_ = true;
    // Marks are forgotten here, so they do not return in a rebuild after the painting has made way
    // for pieces again.
    std::fill(gemerkt_.begin(), gemerkt_.end(), 0);
    std::fill(markeringOpen_.begin(), markeringOpen_.end(), 0);
    if (!beeldKlaar())
        return;
    QPainter painter(&beeld_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(), schilderij_);
    update();
}

// Calling this during a glow starts it again from dark.
void Speelbord::gloeien()
{
    gloeiKlok_.start();
    gloeiTikker_->start();
    update();
}

void Speelbord::gloeienStoppen()
{
    if (!gloeiTikker_->isActive())
        return;
    gloeiTikker_->stop();
    // One more repaint, now with a strength of 0, takes the last light off the screen.
    update();
}

double Speelbord::gloed() const
{
    if (!gloeiTikker_->isActive())
        return 0.0;
    // Up in the first quarter, then slowly down: a flash would startle, a fade is a glow.
    const double t = std::clamp(static_cast<double>(gloeiKlok_.elapsed()) / kGloeiMs, 0.0, 1.0);
    // The root brings the peak forward: after 400 of 1600 ms t is 0.25, its root 0.5 and the sine
    // 1. At 900 ms it is down to about 0.71, and at the end to 0.
    return std::sin(kPi * std::sqrt(t));
}

// Without a cursor the rectangle is empty: updating it does nothing and it intersects nothing, so
// callers need no test of their own.
QRect Speelbord::cursorRechthoek()
{
    return cursor_ > 0 ? naarWidget(vakjeInBeeld(cursor_, 0.0)) : QRect();
}

int Speelbord::aantalVakjes() const { return bord_ ? bord_->AantalStukjes() : 0; }

QRect Speelbord::vakjeRechthoek(int s) { return bord_ && bord_->geldigVakje(s) ? naarWidget(vakjeInBeeld(s, 0.0)) : QRect(); }

QString Speelbord::vakjeTekst(int s) const
{
    if (!bord_ || !bord_->geldigVakje(s))
        return {};
    const int n = maten_.blokjes;
    // With 4 slots to a row, slot 7 gives 6 / 4 + 1 = row 2 and 6 % 4 + 1 = column 3.
    return QStringLiteral("rij %1, kolom %2, %3")
        .arg((s - 1) / n + 1)
        .arg((s - 1) % n + 1)
        .arg(bord_->juist(s) ? QStringLiteral("juist") : QStringLiteral("fout"));
}

void Speelbord::zetCursor(int s)
{
    if (s == cursor_)
        return;
    // Repaints the old place, so it must come before cursor_ changes; the second call repaints the
    // new one.
    update(cursorRechthoek());
    cursor_ = s;
    update(cursorRechthoek());
}

// Draws into the image only and leaves the model alone. Index 0 of `vakjes` is skipped, and
// entries beyond the board's slots are ignored.
void Speelbord::leggen(const std::vector<int>& vakjes)
{
    // Pieces still gliding are dropped, not laid: `vakjes` decides what lies in each slot it
    // covers.
    glijders_.clear();
    heelSchilderij_ = false;
    std::fill(gemerkt_.begin(), gemerkt_.end(), 0);
    std::fill(markeringOpen_.begin(), markeringOpen_.end(), 0);
    beeld().size();  // built at the current size before it is drawn into
    beeld_.fill(vf::vbColor(kDonkerpaars));
    for (size_t s = 1; s < vakjes.size() && s < markeringOpen_.size(); ++s)
        stukjeInBeeld(vakjes[s], static_cast<int>(s));
    update();
}

// Where a gliding piece lies now, in widget pixels.
QRect Speelbord::glijderRechthoek(const Glijder& g)
{
    const QRectF a = vakjeInBeeld(g.van, kInzetTwips);
    const QRectF b = vakjeInBeeld(g.naar, kInzetTwips);
    // The start slot's size is kept all the way, as two slots may differ by a rounding pixel.
    // Halfway between x = 100 and x = 300 the piece lies at 200.
    const QRectF nu(a.topLeft() + (b.topLeft() - a.topLeft()) * glijDeel_, a.size());
    return naarWidget(nu.toAlignedRect());
}

// Called again and again with the same set and a growing `deel`. Another set, also an empty one,
// first lays the previous pieces in their new slots.
void Speelbord::glijden(const std::vector<Glijder>& glijders, double deel)
{
    if (!beeldKlaar())
        return;
    const bool nieuw = glijders.size() != glijders_.size() ||
                       !std::equal(glijders.begin(), glijders.end(), glijders_.begin(), [](const Glijder& x, const Glijder& y) {
                           return x.stukje == y.stukje && x.van == y.van && x.naar == y.naar;
                       });
    // Must use the old glijDeel_ and the old set, or the pieces would leave traces where they were
    // last drawn.
    for (const Glijder& g : glijders_)
        update(glijderRechthoek(g));
    if (nieuw) {
        // Lands the previous set before any slot is emptied: a piece may now leave the slot where
        // another has just arrived, and in the reverse order that slot would be filled again. It
        // also has to finish before the painter below opens on the same image.
        glijdenKlaar();
        glijders_ = glijders;
        // The pieces leave their slots empty behind them.
        QPainter painter(&beeld_);
        for (const Glijder& g : glijders_) {
            const QRect vak = vakjeInBeeld(g.van, kInzetTwips);
            painter.fillRect(vak, vf::vbColor(kDonkerpaars));
            pixelsVerversen(vak);
        }
    }
    glijDeel_ = std::clamp(deel, 0.0, 1.0);
    for (const Glijder& g : glijders_)
        update(glijderRechthoek(g));
}

void Speelbord::glijdenKlaar()
{
    for (const Glijder& g : glijders_) {
        update(glijderRechthoek(g));
        stukjeInBeeld(g.stukje, g.naar);
        pixelsVerversen(vakjeInBeeld(g.naar, kInzetTwips));
    }
    glijders_.clear();
}

// Unlike bronVoor this starts at the piece's own corner, without inset. If `pixels` is larger than
// the piece, `achtergrond` shows to the right and below.
QImage Speelbord::stukjeBeeld(int p, QSize pixels, QColor achtergrond)
{
    QImage stukje(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    stukje.fill(achtergrond);
    // Comes before beeld_.size() is used below, because this call builds both images when needed.
    const QImage& bronBeeld = schilderij();
    const vf::board::Rechthoek b = maten_.BronRechthoek(p);
    const vf::board::Rechthoek v = maten_.VakRechthoek(1);
    QRect bron = naarApparaat(b.x, b.y, b.x + b.w - 2 * kInzetTwips, b.y + b.h - 2 * kInzetTwips,
                              bronBeeld.size(), maten_.schilderij);
    const QSize doel = naarApparaat(0, 0, v.w - 2 * kInzetTwips, v.h - 2 * kInzetTwips, beeld_.size(), maten_.bord)
                           .size()
                           .boundedTo(stukje.size());
    bron.setSize(doel);
    bron = inBeeld(bron, bronBeeld.size());
    QPainter painter(&stukje);
    painter.drawImage(QPoint(), bronBeeld, bron);
    return stukje;
}

// Works from the bottom up: border, board image, glow, gliding pieces, cursor. Only the requested
// region is painted.
void Speelbord::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const int rand = randPixels();
    const QRect binnen = rect().adjusted(rand, rand, -rand, -rand);
    // Rectangle by rectangle: two pieces far apart must not repaint all that lies between.
    const QRegion deel = event->region() & binnen;
    // A repaint wholly inside the border, such as that of one slot, skips the frame.
    if (!binnen.contains(event->rect()))
        tekenVerzonkenRand(painter, rect(), rand);
    if (deel.isEmpty())
        return;
    const QImage& bron = beeld();
    const qreal dpr = devicePixelRatioF();
    for (const QRect& r : deel) {
        // Clipped to this one rectangle the copy is a plain blit; under the whole region (the
        // L a moving piece uncovers) Qt blends it row by row and hands the rows to its thread
        // pool, which costs a drag more in waking threads than in copying pixels.
        painter.setClipRect(r);
        // From widget to image pixels: the border comes off first, then the scale is applied. With
        // a border of 4 and scale 1.5, x = 70 reads from column 99.
        painter.drawImage(QRectF(r), bron,
                          QRectF((r.x() - rand) * dpr, (r.y() - rand) * dpr, r.width() * dpr, r.height() * dpr));
    }
    if (const double gloed = this->gloed(); gloed > 0.0) {
        // Light added to the painting (screen blending only brightens), warmest at its heart.
        painter.save();
        // The loop leaves the clip on its last rectangle; the light needs the whole region.
        painter.setClipRegion(deel);
        painter.setCompositionMode(QPainter::CompositionMode_Screen);
        // Half the diagonal, so the outer colour is reached exactly in the corners: 792 x 594 has
        // a diagonal of 990 and a radius of 495.
        QRadialGradient licht(QRectF(binnen).center(), std::hypot(binnen.width(), binnen.height()) / 2.0);
        licht.setColorAt(0.0, QColor(255, 246, 214, static_cast<int>(200 * gloed)));
        licht.setColorAt(1.0, QColor(255, 214, 96, static_cast<int>(120 * gloed)));
        painter.fillRect(binnen, licht);
        painter.restore();
    }
    const QRect rondom = deel.boundingRect();
    const QRect kader = cursorRechthoek();
    if (glijders_.empty() && !kader.intersects(rondom))
        return;
    painter.setClipRegion(deel);
    for (const Glijder& g : glijders_) {
        const QRect doel = glijderRechthoek(g);
        if (doel.intersects(rondom)) {
            const QRect vak = vakjeInBeeld(g.van, kInzetTwips);
            // Taken from the painting, since the start slot in the board image has already been
            // emptied.
            painter.drawImage(QRectF(doel), schilderij_, QRectF(bronVoor(g.stukje, vak.size())));
        }
    }
    if (kader.intersects(rondom))
        // Two bands as wide as the border. Drawn inside the slot rather than around it, each
        // is a pixel wider than around another control, so that either alone covers two
        // pixels along the slot's whole edge.
        vf::tekenFocusRing(painter, kader, std::max(rand, vf::focusBand(this) + 1));
}

void Speelbord::mousePressEvent(QMouseEvent* event)
{
    const QPointF t = naarTwips(event->position());
    event->accept();
    emit MouseDown(knopCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(t.x()),
                   static_cast<float>(t.y()));
}

void Speelbord::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF t = naarTwips(event->position());
    event->accept();
    // A move event names no single button, so this takes all those held down, where press and
    // release pass the one that changed.
    emit MouseMove(knopCode(event->buttons()), shiftCode(event->modifiers()), static_cast<float>(t.x()),
                   static_cast<float>(t.y()));
}

void Speelbord::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF t = naarTwips(event->position());
    event->accept();
    emit MouseUp(knopCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(t.x()),
                 static_cast<float>(t.y()));
}

bool Speelbord::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        aanraking(static_cast<QTouchEvent*>(event));
        // Accepting the touch keeps Qt from also turning it into mouse events, which would send
        // each press twice.
        event->accept();
        return true;
    default:
        return QWidget::event(event);
    }
}

// Plays the first finger as the left button. vingers_ only grows until the touch ends, so lifting
// one of two fingers still leaves a two-finger hold.
void Speelbord::aanraking(QTouchEvent* event)
{
    const auto twips = [this](QPointF p) {
        const QPointF t = naarTwips(p);
        return std::pair{static_cast<float>(t.x()), static_cast<float>(t.y())};
    };
    // Sends at most one MouseUp for each MouseDown, at aanrakingNu_; callers set that point first.
    const auto loslaten = [&] {
        if (!aanrakingIngedrukt_)
            return;
        aanrakingIngedrukt_ = false;
        const auto [x, y] = twips(aanrakingNu_);
        emit MouseUp(kLinks, 0, x, y);
    };
    if (event->points().isEmpty())
        return;
    const QPointF hier = event->points().first().position();
    const int vingers = static_cast<int>(event->points().size());
    if (event->type() == QEvent::TouchBegin) {
        vingers_ = vingers;
        aanrakingBegin_ = aanrakingNu_ = hier;
        // Two fingers landing at once press nothing and only start the wait for a hold.
        aanrakingIngedrukt_ = vingers == 1;
        vasthouden_->start();
        if (aanrakingIngedrukt_) {
            const auto [x, y] = twips(hier);
            emit MouseDown(kLinks, 0, x, y);
        }
        return;
    }
    if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
        vasthouden_->stop();
        aanrakingNu_ = hier;
        loslaten();
        vingers_ = 0;
        return;
    }
    // A second finger makes it a two-finger hold: the piece taken goes back, where it was.
    if (vingers > vingers_) {
        aanrakingNu_ = aanrakingBegin_;
        loslaten();
        vingers_ = vingers;
        vasthouden_->start();
    }
    // A finger that moves plays on and is no longer a hold.
    const int drempel = QGuiApplication::styleHints()->startDragDistance();
    // Measured from where the touch began, along both axes added: with a threshold of 10, moving 6
    // across and 5 down ends the hold.
    if ((hier - aanrakingBegin_).manhattanLength() > drempel)
        vasthouden_->stop();
    // Updates in which the first finger stays put are not passed on, nor are moves after the press
    // was released by a second finger or a hold.
    if (aanrakingIngedrukt_ && hier != aanrakingNu_) {
        aanrakingNu_ = hier;
        const auto [x, y] = twips(hier);
        emit MouseMove(kLinks, 0, x, y);
    }
}

void Speelbord::langVastgehouden()
{
    // The piece lifted by the press goes back to its slot first, then the peek is asked for
    // there, as Shift (one finger) or Ctrl (two) with the right button.
    aanrakingNu_ = aanrakingBegin_;
    if (aanrakingIngedrukt_) {
        // Lowered before the signal goes out; when the finger lifts later, loslaten finds nothing
        // left to release.
        aanrakingIngedrukt_ = false;
        const QPointF t = naarTwips(aanrakingBegin_);
        emit MouseUp(kLinks, 0, static_cast<float>(t.x()), static_cast<float>(t.y()));
    }
    const QPointF t = naarTwips(aanrakingBegin_);
    emit MouseDown(kRechts, vingers_ >= 2 ? 2 : 1, static_cast<float>(t.x()), static_cast<float>(t.y()));
}

// ---------------------------------------------------------------------------------------
// The floating piece.

ZwevendStukje::ZwevendStukje(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void ZwevendStukje::zetBeeld(QImage beeld)
{
    beeld_ = std::move(beeld);
    update();
}

// The size to ask stukjeBeeld for: a picture with exactly these pixels is drawn unscaled.
QSize ZwevendStukje::binnenApparaat() const
{
    const qreal dpr = devicePixelRatioF();
    return QSize(std::max(1, afgerond((width() - 2 * rand_) * dpr)),
                 std::max(1, afgerond((height() - 2 * rand_) * dpr)));
}

void ZwevendStukje::zetToetsenbord(bool toetsenbord)
{
    if (toetsenbord_ == toetsenbord)
        return;
    toetsenbord_ = toetsenbord;
    update();
}

void ZwevendStukje::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    tekenKader(painter, rect(), rand_);
    const QRect binnen = rect().adjusted(rand_, rand_, -rand_, -rand_);
    // Until a picture is set the inside is black; the widget is opaque and has to fill every pixel
    // itself.
    if (beeld_.isNull())
        painter.fillRect(binnen, Qt::black);
    else
        painter.drawImage(QRectF(binnen), beeld_, QRectF(beeld_.rect()));
    // The bands of the board's cursor, over the piece's edge as they lie inside a slot.
    if (toetsenbord_)
        vf::tekenFocusRing(painter, rect(), std::max(rand_, vf::focusBand(this) + 1));
}

// The position is in this widget's own logical pixels, frame included, and not in twips as with
// the board's signals.
void ZwevendStukje::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit MouseDown(knopCode(event->button()), shiftCode(event->modifiers()),
                   static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

}  // namespace vf::puzzle
