#pragma once
// The help viewer: a small tool window that scrolls the help text upward over a blue
// gradient, each line coloured by its height in the box, and offers its close button once
// the whole text has passed.

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QRegion>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

#include "flow/navigatie.h"
#include "toolkit/form.h"

namespace vf {
class Image;
}

// The visible box. It keeps no image of the whole box: what it shows is drawn by `teken`, in
// the box's device pixels (`maat`), a few rows at a time and only where it changed. A picture
// of the whole box per window would double what each window holds, and several windows may
// be open at once.
class HelpVak : public QFrame {
    Q_OBJECT
public:
    using Tekenaar = std::function<void(QPainter&, const QRect&)>;
    explicit HelpVak(QWidget* parent);
    void setTekenaar(Tekenaar teken) { teken_ = std::move(teken); }
    // Shows the box drawn at `maat` device pixels; only `changed` (in those pixels) is painted
    // again, everything when it is empty.
    void toon(QSize maat, const QRegion& changed = {});
    // What the box shows, drawn into an image of its device size.
    QImage beeld() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Tekenaar teken_;
    QSize maat_;
    QImage kladblok_;  // a few rows of the box, where each changed stretch is drawn first
};

class frmHelp : public vf::Form {
    Q_OBJECT
public:
    explicit frmHelp(vf::flow::Omgeving omgeving);

    static const QString kCaption;
    static const QString kNietGevonden;
    static const QString kNietTeLezen;

    // The box's inner area in its own pixels (15 twips each); every height, pitch and
    // threshold of the scrolling is measured in these, at any scale.
    static constexpr int kVakBreedte = 557;
    static constexpr int kVakHoogte = 277;
    static constexpr double kFontPunten = 12.0;
    static constexpr int kIntervalMs = 100;

    // The text colour of a line whose top lies `y` box pixels below the top of the box.
    static QColor regelKleur(double y);

    HelpVak* picEinde = nullptr;
    QPushButton* cmdEinde = nullptr;
    QTimer* tmrVeld = nullptr;
    vf::Image* imgVoorlezen = nullptr;

    // The how-manieth help window open at once (from 0): each stands a little further on.
    void setVolgnummer(int volgnummer) { volgnummer_ = volgnummer; }
    // The outer corner of help window `volgnummer` on a screen whose free area is `vrij`, for
    // a window of outer size `buiten`: the whole window lies on that screen.
    static QPoint plaatsOpScherm(const QRect& vrij, QSize buiten, int volgnummer);

    const QStringList& Regels() const { return Regels_; }
    int AantalRegels() const { return static_cast<int>(Regels_.size()); }
    int TekstBoven() const { return TekstBoven_; }
    // What the box shows, at its device pixels.
    QImage picBuffer() const;

    // What "Lees voor" reads: the help text from the first line in the box on.
    QString voorleesTekst();
    // The line (from 0) and the stretch of it being read aloud; line -1 while not reading.
    int leesRegel() const { return leesRegel_; }
    std::pair<int, int> leesWoord() const { return {leesKolom_, leesLengte_}; }


protected:
    void Load() override;
    void onUnload() override;
    void relaid() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void tmrVeld_Timer();
    void laadStap();
    void VerloopTekenen(QImage& surface) const;
    void cmdEinde_Click();
    void maakBuffers();
    // Draws the box as the last tick left it into `gebied` (device pixels of the box).
    void tekenVak(QPainter& painter, const QRect& gebied) const;
    // Where the lines stand with the text's top at `boven`, in device pixels of the box.
    std::vector<QRect> regelStroken(int boven) const;
    QTransform vakNaarBuffer() const;
    void woordVoorgelezen(int begin, int lengte);
    int volgendeTekstBoven() const;
    void leesWoordTekenen(QPainter& painter, int regel, QPointF plek, const QFontMetricsF& metrics) const;

    vf::flow::Omgeving omgeving_;
    QStringList Regels_;
    std::vector<double> breedtes_;  // each line's width in box pixels, measured once per pass
    // Where the last tick showed text: only there, and where the lines go next, is the box
    // painted again; the rest still shows the gradient.
    std::vector<QRect> getekend_;
    bool zwart_ = true;  // the box is black, as before a pass's first tick
    int getoondBoven_ = kVakHoogte;  // the text's top when the box was last drawn
    bool gevonden_ = true;
    int volgnummer_ = 0;
    int TekstBoven_ = kVakHoogte;
    QFont font_;
    QSize bufferMaat_;     // the box in device pixels
    QImage verloopKolom_;  // one column of the gradient, a pixel per device row of the box
    // Reading aloud: the first line read and where each line starts in the text read.
    int leesEerste_ = 0;
    std::vector<int> leesBegin_;
    int leesRegel_ = -1;
    int leesKolom_ = 0;
    int leesLengte_ = 0;
};
