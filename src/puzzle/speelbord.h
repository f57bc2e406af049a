#pragma once
// The puzzle's two drawing surfaces: the board, whose persistent image holds the laid
// pieces, and the floating piece that lies above it while a piece is dragged or selected.
//
// Both work in twips for everything the game decides (slots, drops, offsets) and in device
// pixels for everything they draw: the painting is decoded once at the board's device
// size, so every piece is a 1:1 copy of its pixels, sharp on a small laptop and on 4K.

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QWidget>

#include <vector>

#include "board/geometry.h"

class QPainter;
class QTimer;
class QTouchEvent;

namespace vf::board {
class Puzzelbord;
}

namespace vf::puzzle {

// The board's sunken border and the floating piece's, in twips.
inline constexpr double kRandTwips = 30.0;
// Every piece is drawn this far inside its slot, so the back colour between neighbours
// forms the grid.
inline constexpr double kInzetTwips = 10.0;

// Mouse buttons and modifier keys as the handlers take them: left 1, right 2, middle 4;
// Shift 1, Ctrl 2, Alt 4.
inline constexpr int kLinks = 1;
inline constexpr int kRechts = 2;
inline constexpr int kMidden = 4;
int knopCode(Qt::MouseButtons knoppen);
int shiftCode(Qt::KeyboardModifiers toetsen);

// Where a twips rectangle lands in an image of `pixels` covering `vlak` twips: both corners
// rounded, so neighbouring rectangles meet without a seam and strips keep one width.
QRect naarApparaat(double x0, double y0, double x1, double y1, QSize pixels, vf::board::Afmeting vlak);

// The frame that marks a piece in hand or the keyboard's slot: a dark outer line and a
// bright inner one, `dikte` pixels in all, inside `buiten`.
void tekenKader(QPainter& painter, const QRect& buiten, int dikte);

// A piece on its way from one slot to another while a solve is replayed.
struct Glijder {
    int stukje;
    int van;
    int naar;
};

// The board (pic02).
class Speelbord : public QWidget {
    Q_OBJECT
public:
    explicit Speelbord(QWidget* parent);
    // The painting at the board's size leaves the picture cache with the board.
    ~Speelbord() override;

    // The game it shows: its model (read when the image is built anew), its sizes and
    // the painting. Nothing is decoded yet; that waits until the board's size is known.
    void zetSpel(const vf::board::Puzzelbord* bord, const vf::board::BordMaten& maten,
                 const QString& schilderijPad, const QString& titel);

    // Cls: the back colour everywhere, marks forgotten.
    void wissen();
    // Piece p, inset, into slot s; repaints that slot only.
    void stukjeTekenen(int p, int s);
    // The black mark over a vacated slot, from its corner to W - 20, H - 20.
    void vakjeMarkeren(int s);
    // The whole painting over the whole board.
    void schilderijTekenen();

    // The finish, shown on the board itself: a warm light swells over the whole painting and
    // fades again, leaving the painting as it is. Only drawn over the image, never into it.
    static constexpr int kGloeiMs = 1600;
    void gloeien();
    void gloeienStoppen();
    // How strong the light is now, 0..1; 0 when it has gone.
    double gloed() const;

    // The keyboard's slot, framed above the pieces; 0 shows none.
    void zetCursor(int s);
    int cursor() const { return cursor_; }
    // For assistive technology: the slots, where each lies in the widget, and what is said
    // of it ("rij 2, kolom 3, juist").
    int aantalVakjes() const;
    QRect vakjeRechthoek(int s);
    QString vakjeTekst(int s) const;

    // The replay. Lays every slot anew as `vakjes` (indexed as the model's) at once.
    void leggen(const std::vector<int>& vakjes);
    // Pieces part of the way (0..1) from their slots to others. A new set empties its
    // pieces' slots; glijdenKlaar lays them in their new slots.
    void glijden(const std::vector<Glijder>& glijders, double deel);
    void glijdenKlaar();

    // The floating piece's picture: piece p's rectangle of the painting from its corner,
    // (w - 20) x (h - 20), at the board's scale, cut to `pixels`.
    QImage stukjeBeeld(int p, QSize pixels, QColor achtergrond);

    // Border width and twips scale, in this widget's logical pixels.
    int randPixels() const;
    double pixelsPerTwipX() const;
    double pixelsPerTwipY() const;
    // A point of the drawing area in twips, from widget pixels.
    QPointF naarTwips(QPointF pixels) const;

    // The persistent image in device pixels (built on first use) and its painting.
    const QImage& beeld();
    const QImage& schilderij();
    QRect vakjeInBeeld(int s, double inzet);
    // Number of decodes and full rebuilds, for the benchmarks and tests.
    int opbouwTeller() const { return opbouwTeller_; }

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A finger plays as the left button; held still on a piece it peeks as Shift +
    // right-click does, two fingers held as Ctrl + right-click.
    bool event(QEvent* event) override;

private:
    void aanraking(QTouchEvent* event);
    void langVastgehouden();
    QSize apparaatGrootte() const;
    bool beeldKlaar() const;
    void opbouwen();
    void stukjeInBeeld(int p, int s);
    void markeringInBeeld(int s);
    QRect naarWidget(const QRect& inBeeld) const;
    void pixelsVerversen(const QRect& inBeeld);
    QRect bronVoor(int p, QSize doel) const;
    QRect cursorRechthoek();
    QRect glijderRechthoek(const Glijder& g);

    const vf::board::Puzzelbord* bord_ = nullptr;
    vf::board::BordMaten maten_;
    QString pad_;
    QString titel_;
    QImage beeld_;
    QImage schilderij_;
    QSize geladen_;  // the size the painting was asked for
    // What the image holds beyond the laid pieces, so that it can be built again at a new
    // size: slots ever marked (their strips keep the mark), slots whose mark still covers
    // the piece, and whether the finished painting covers everything.
    std::vector<char> gemerkt_;
    std::vector<char> markeringOpen_;
    bool heelSchilderij_ = false;
    int opbouwTeller_ = 0;
    int cursor_ = 0;
    std::vector<Glijder> glijders_;
    double glijDeel_ = 0.0;
    QTimer* gloeiTikker_ = nullptr;
    QElapsedTimer gloeiKlok_;
    // The touch being played: where it began and is now (pixels), how many fingers, and
    // whether its left press is still down.
    QTimer* vasthouden_ = nullptr;
    QPointF aanrakingBegin_;
    QPointF aanrakingNu_;
    int vingers_ = 0;
    bool aanrakingIngedrukt_ = false;
};

// The floating piece (pic03): a picture in a frame as wide as the board's border, so that
// the picture lies exactly over its slot; moved over the board.
class ZwevendStukje : public QWidget {
    Q_OBJECT
public:
    explicit ZwevendStukje(QWidget* parent);

    void zetBeeld(QImage beeld);
    // The inner size in device pixels, for which the picture is made.
    QSize binnenApparaat() const;
    int randPixels() const { return rand_; }
    void zetRand(int pixels) { rand_ = pixels; }
    // Carried by the keyboard it is where the keyboard is: its frame is the board cursor's.
    void zetToetsenbord(bool toetsenbord);

signals:
    void MouseDown(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage beeld_;
    int rand_ = 1;
    bool toetsenbord_ = false;
};

}  // namespace vf::puzzle
