#pragma once
// The fair baselines: what a competent Qt programmer writes without our tricks. Each decodes
// its pictures at the size it shows them (never at full size on every event) and keeps what it
// decoded in a cache, seeds its random source once, cuts the puzzle's pieces once, finds the
// slot under a point by a division, and on every change asks Qt to repaint the whole widget
// with update(). The benchmarks drive them through the same event path as
// ours and wait for the same frame. Plain Qt: the X11 benchmark's bare program uses them too.

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <vector>

// A window whose title turns by one letter every `ms` milliseconds: the menu's marquee and
// nothing else, the floor that the idle menu is judged against.
class KaalVenster : public QWidget {
public:
    explicit KaalVenster(int ms = 600);

private:
    QString tekst_;
    QTimer tik_;
};

// A drag puzzle of `blokjes` x `blokjes` over the whole widget, the painting fitted whole and
// centred; a pressed piece follows the pointer and is swapped where it is let go.
class EerlijkBord : public QWidget {
public:
    EerlijkBord(const QString& pad, int blokjes, QWidget* ouder = nullptr);
    int aantalStukjes() const { return int(plek_.size()); }
    // The centre of slot s (from 0), in the widget's pixels.
    QPoint midden(int s) const { return vak(s).center(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect vak(int s) const;
    int vakBij(QPoint p) const;

    QString pad_;
    int n_;
    QRect bord_;
    std::vector<QImage> stukjes_;
    std::vector<int> plek_;
    int opgepakt_ = -1;
    QPoint muis_, greep_;
};

// The least that any Qt drag costs: the painting decoded once as a still background and one
// opaque piece-sized child that follows the pressed pointer. Not a way to make a puzzle; the
// floor that the X11 benchmark shows beside the drags.
class Vloer : public QWidget {
public:
    Vloer(const QString& pad, int blokjes, QWidget* ouder = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString pad_;
    int n_;
    QImage achtergrond_;
    QWidget* stuk_;
    QPoint greep_;
};

// The main menu's pictures, laid out where ours has them: the grid's thumbnails and the frame
// decoded once at their sizes, the preview decoded at its size the first time the pointer
// reaches a thumbnail and taken from QPixmapCache after that.
class EerlijkMenu : public QWidget {
public:
    struct Indeling {
        QList<QRect> duimpjes;
        QStringList paden;  // one painting per thumbnail
        QRect kader;
        QString kaderPad;
        QRect voorbeeld;
        QColor achtergrond;
    };
    explicit EerlijkMenu(Indeling indeling, QWidget* ouder = nullptr);
    // Decodes the grid and the frame, as the menu's load does.
    void laden();
    int gekozen() const { return gekozen_; }
    // Previews decoded so far.
    int decodeerTeller() const { return decodeerTeller_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void kies(int i);

    Indeling indeling_;
    std::vector<QImage> duimpjes_;
    QImage kader_;
    QPixmap voorbeeld_;
    int gekozen_ = -1;
    int decodeerTeller_ = 0;
};

// A picture decoded straight at a size that fits in `maat`, keeping its shape.
QImage decodeerOpMaat(const QString& pad, QSize maat);
