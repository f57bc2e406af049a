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

#include <utility>
#include <vector>

#include "flow/navigatie.h"
#include "toolkit/form.h"

namespace vf {
class Image;
}

// The visible box: shows the finished image it is given, nothing else. It reads the image
// where it lies rather than keeping a copy, so the next tick draws into the same pixels
// instead of copying them all first.
class HelpVak : public QFrame {
    Q_OBJECT
public:
    explicit HelpVak(QWidget* parent);
    // Shows `image`, which must outlive the box; only `changed` (in the image's pixels) is
    // painted again, everything when it is empty.
    void toon(const QImage& image, const QRegion& changed = {});
    QImage beeld() const { return beeld_ ? *beeld_ : QImage(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* beeld_ = nullptr;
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
    // The composition buffer, at the box's device pixels.
    const QImage& picBuffer() const { return picBuffer_; }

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
    // Puts the gradient back in a rectangle of the buffer.
    void verloopTerug(const QRect& gebied);
    QTransform vakNaarBuffer() const;
    void woordVoorgelezen(int begin, int lengte);
    int volgendeTekstBoven() const;
    void leesWoordTekenen(QPainter& painter, int regel, QPointF plek, const QFontMetricsF& metrics) const;

    vf::flow::Omgeving omgeving_;
    QStringList Regels_;
    std::vector<double> breedtes_;  // each line's width in box pixels, measured once per pass
    // Where the last tick drew text into the buffer: only there does the gradient come back,
    // the rest of the buffer still holds it.
    std::vector<QRect> getekend_;
    bool heelOpnieuw_ = true;  // the buffer does not hold the gradient: compose it whole
    bool gevonden_ = true;
    int volgnummer_ = 0;
    int TekstBoven_ = kVakHoogte;
    QFont font_;
    std::vector<QRgb> verloop_;  // the gradient's colour of each row of the buffer
    QImage picBuffer_;
    // Reading aloud: the first line read and where each line starts in the text read.
    int leesEerste_ = 0;
    std::vector<int> leesBegin_;
    int leesRegel_ = -1;
    int leesKolom_ = 0;
    int leesLengte_ = 0;
};
