/*
 * Shows all paintings in one grid, with those already solved in full colour and the others veiled.
 * The constructor reads the child's solved sizes and question scores, gives each picture its
 * sizes, and then counts the solved ones for the counter. Each new layout loads the pictures ahead
 * at the size they now have. The arrow keys move through the grid by place, while a click stores
 * the painter in the shared gKeuze and opens the information about the painting.
 */
#include "frmAlbum.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "flow/algemeen.h"
#include "flow/kind.h"
#include "toolkit/cursor.h"
#include "toolkit/kleuren.h"
#include "toolkit/pictures.h"
#include "toolkit/utf8.h"

const QString frmAlbum::kCaption = QStringLiteral("VERFVONK - MIJN ALBUM");

namespace {
using namespace vf::kleur;

using vf::u8;

// The painters in five columns of four rows, each a name over its four paintings in two
// rows of two and a line for the questions' score under them, so that the score covers no
// painting; the twentieth place stays free. In twips of the screen's area.
constexpr int kKolommen = 5;
// Five boxes of 2352 from 120 end at 11880, and four rows of 1680 from 720 end at 7440, just above
// the close button at 7620 and the hint at 7740. Changing one of these sizes means checking that
// the last row still clears them.
constexpr double kLinks = 120;
constexpr double kBoven = 720;
constexpr double kVakBreed = 2352;
constexpr double kVakHoog = 1680;
constexpr double kNaamHoog = 300;
constexpr double kTussen = 60;
constexpr double kScoreHoog = 240;
// Three gaps go off the width: left, middle and right. That gives (2352 - 180) / 2 = 1086 wide and
// (1680 - 300 - 240 - 120) / 2 = 510 high.
constexpr double kPlaatjeBreed = (kVakBreed - 3 * kTussen) / 2;
constexpr double kPlaatjeHoog = (kVakHoog - kNaamHoog - kScoreHoog - 2 * kTussen) / 2;

// The upper left corner of a painter's box. Painters count from 1, and the remainder gives the
// column and the whole division the row: painter 7 has i = 6, so column 1 and row 1, at (2472,
// 2400).
QPointF vak(int schilder)
{
    const int i = schilder - 1;
    return {kLinks + (i % kKolommen) * kVakBreed, kBoven + (i / kKolommen) * kVakHoog};
}

// The painting's place in one grid over the whole album, for the arrow keys.
QPoint rooster(int schilder, int schilderij)
{
    // Each painter takes two by two places. Painter 7's painting 4 lies at (3, 3), and one step
    // right, (4, 3), is painter 8's painting 3.
    const int i = schilder - 1;
    return {(i % kKolommen) * 2 + (schilderij - 1) % 2, (i / kKolommen) * 2 + (schilderij - 1) / 2};
}

// One arg() fills both markers: 4 gives "4 x 4".
QString maatTekst(int n) { return QStringLiteral("%1 x %1").arg(n); }
}  // namespace

namespace vf::album {

AlbumPlaatje::AlbumPlaatje(int schilder, int schilderij, QWidget* parent)
    : vf::Image(parent), schilder_(schilder), schilderij_(schilderij)
{
}

// Replaces the sizes at which this painting was solved and rebuilds all texts that depend on them;
// an empty list means not solved. Paint order relies on the sorting done here. Duplicates are not
// removed and would each get a mark.
void AlbumPlaatje::setOpgelost(std::vector<int> maten)
{
    std::sort(maten.begin(), maten.end());
    maten_ = std::move(maten);
    QStringList namen;
    for (int n : maten_)
        namen << maatTekst(n);
    const QString titel = u8(vf::catalogue::Catalogus::SchilderijTitel(schilder_, schilderij_));
    const QString schilder = u8(vf::catalogue::Catalogus::SchilderNaam(schilder_));
    const QString stand = maten_.empty() ? QStringLiteral("nog niet opgelost")
                                         : QStringLiteral("opgelost: ") + namen.join(QStringLiteral(", "));
    // The three texts are filled in by one call, so a percent sign in a title cannot be taken for
    // a marker.
    setToolTip(QStringLiteral("%1 (%2)\n%3").arg(titel, schilder, stand));
    setAccessibleName(QStringLiteral("%1, %2").arg(titel, schilder));
    setAccessibleDescription(stand);
    update();
}

void AlbumPlaatje::paintEvent(QPaintEvent* event)
{
    // The picture is painted first, so that the veil or the marks lie over it.
    vf::Image::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plaatje = pictureRect();
    if (maten_.empty()) {
        // Not solved yet: seen through a veil of the screen's grey, there to be won.
        QColor sluier = vf::vbColor(kGrijs);
        // At 185 of 255 the grey covers about 73 percent, and the painting shines through with the
        // rest.
        sluier.setAlpha(185);
        painter.fillRect(plaatje, sluier);
        return;
    }
    // One small mark per board size, in the painting's lower right corner.
    QFont font = this->font();
    font.setBold(true);
    // A fifth of the height, but never under 9 pixels: a height of 60 gives 12, and a height of 20
    // gives 9 instead of 4.
    font.setPixelSize(std::max(9, static_cast<int>(height() * 0.2)));
    painter.setFont(font);
    const QFontMetricsF maat(font);
    const qreal hoog = maat.height() * 1.1;
    const qreal rand = std::max(1.0, hoog / 8);
    qreal rechts = plaatje.right() - rand;
    // Marks are placed from the right edge leftwards, largest size first, so that they read
    // upwards from left to right.
    for (auto it = maten_.rbegin(); it != maten_.rend(); ++it) {
        const QString tekst = QString::number(*it);
        // Never narrower than high: a short number gets a round mark, a longer one a mark with
        // rounded ends.
        const qreal breed = std::max(hoog, maat.horizontalAdvance(tekst) + hoog * 0.5);
        const QRectF merk(rechts - breed, plaatje.bottom() - rand - hoog, breed, hoog);
        QPainterPath pad;
        pad.addRoundedRect(merk, hoog / 2, hoog / 2);
        painter.fillPath(pad, QColor(255, 200, 0));
        painter.setPen(QPen(QColor(60, 40, 0), std::max(1.0, hoog / 14)));
        painter.drawPath(pad);
        painter.drawText(merk, Qt::AlignCenter, tekst);
        rechts = merk.left() - rand;
        // Stops when another mark as wide as this one no longer fits. In a picture 100 wide, with
        // marks of 20 and a margin of 2, the right edge runs 98, 76, 54, 32, 10, so four are
        // drawn. The smallest sizes drop out first; the tooltip still names them all.
        if (rechts < plaatje.left() + breed)
            break;
    }
}

}  // namespace vf::album

frmAlbum::frmAlbum(vf::flow::Omgeving omgeving) : Form(Kind::Maximised, vf::kScreenArea), omgeving_(std::move(omgeving))
{
    setWindowTitle(kCaption);
    setBackColor(vf::vbColor(kGrijs));
    const vf::flow::Kind& kind = omgeving_.kind;
    // Without a name the title falls back to the general "Mijn album".
    const bool bekend = !kind.naam.isEmpty();

    lblTitel = place(new vf::Label(bekend ? QStringLiteral("Het album van ") + kind.naam : QStringLiteral("Mijn album"), this),
                     {240, 120, 7200, 480}, {QStringLiteral("Arial"), 18, true});
    lblTitel->setForeColor(vf::vbColor(kMarine));

    lblTeller = place(new vf::Label(QString(), this), {7560, 180, 4200, 420}, {QStringLiteral("Arial"), 14.25, true});
    lblTeller->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTeller->setForeColor(vf::vbColor(kRood));

    const QCursor hand = vf::handCursor();
    const auto& cat = omgeving_.catalogus;
    for (int k = 1; k <= kSchilders; ++k) {
        const QPointF hoek = vak(k);
        auto* naam = place(new vf::Label(u8(vf::catalogue::Catalogus::SchilderNaam(k)), this),
                           {hoek.x() + kTussen, hoek.y(), kVakBreed - 2 * kTussen, kNaamHoog},
                           {QStringLiteral("Arial"), 9.75, true});
        naam->setForeColor(vf::vbColor(kBlauw));
        lblSchilder[static_cast<size_t>(k - 1)] = naam;
        for (int j = 1; j <= kPerSchilder; ++j) {
            // Paintings 1 and 2 form the upper row, 3 and 4 the lower: painting 3 starts 60 from
            // the left of the box and 300 + 570 = 870 below its top.
            auto* img = place(new vf::album::AlbumPlaatje(k, j, this),
                              {hoek.x() + kTussen + ((j - 1) % 2) * (kPlaatjeBreed + kTussen),
                               hoek.y() + kNaamHoog + ((j - 1) / 2) * (kPlaatjeHoog + kTussen), kPlaatjeBreed,
                               kPlaatjeHoog});
            img->setMatte(vf::vbColor(kGrijs));
            // A painting without a file gets an empty path, which voorladen() skips.
            img->setPicture(QString::fromStdString(cat.SchilderijBestand(k, j).value_or("")),
                            u8(vf::catalogue::Catalogus::SchilderijTitel(k, j)));
            const auto bestand = vf::catalogue::Catalogus::schilderijBestandsnaam(k, j);
            // The solved sizes are kept by file name; without a file name, or without an entry for
            // it, the painting counts as not solved.
            const auto gevonden = bestand ? kind.opgelost.find(u8(bestand)) : kind.opgelost.end();
            img->setOpgelost(gevonden == kind.opgelost.end() ? std::vector<int>{}
                                                              : std::vector<int>(gevonden->second.begin(),
                                                                                 gevonden->second.end()));
            img->setKeyboardClickable(true);
            img->setCursor(hand);
            // The numbers are captured by value, as the loop variables are gone by the time of a
            // click.
            connect(img, &vf::Image::clicked, this, [this, k, j] { imgSchilderij_Click(k, j); });
            // Stored painter by painter, so with four each, painter 7's painting 4 is at 6 * 4 + 3
            // = 27. toonSchilderij() and the tab order rely on this order.
            imgSchilderij[static_cast<size_t>((k - 1) * kPerSchilder + j - 1)] = img;
        }
    }
    for (int k = 1; k <= kSchilders; ++k) {
        // On the line under his paintings, at its right, below the size marks.
        const QPointF hoek = vak(k);
        const vf::flow::Score score = vf::flow::scoreVan(kind.leren, k);
        // The label ends at 2352 - 60 = 2292, level with the right edge of the paintings. It
        // starts at 1395 in the box, 15 below the lower row, and ends at 1605 of 1680.
        auto* lbl = place(new vf::Label(score.gesteld > 0 ? vraagjesKort(score) : QString(), this),
                          {hoek.x() + kVakBreed - kTussen - 690,
                           hoek.y() + kNaamHoog + 2 * kPlaatjeHoog + kTussen + 15, 690, kScoreHoog - 30},
                          {QStringLiteral("Arial"), 9, true});
        lbl->setAlignment(Qt::AlignCenter);
        lbl->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(40, 150, 70); color: white; border-radius: 3px; }"));
        lbl->setToolTip(vraagjesTekst(score));
        lbl->setAccessibleName(vraagjesTekst(score));
        // A painter without questions still gets his label, only hidden, so every painter's place
        // in lblVraagjes is filled.
        lbl->setVisible(score.gesteld > 0);
        lblVraagjes[static_cast<size_t>(k - 1)] = lbl;
    }
    // Only now, as the count is taken from the pictures filled in above.
    lblTeller->setCaption(teller(aantalOpgelost()));

    lblUitleg = place(new vf::Label(QStringLiteral("Klik op een schilderij om er meer over te weten."), this),
                      {240, 7500 + 240, 8400, 360}, {QStringLiteral("Arial"), 12, true});
    lblUitleg->setForeColor(vf::vbColor(kMarine));

    cmdSluiten = place(new QPushButton(QStringLiteral("Sluiten"), this), {9960, 7620, 1800, 600},
                       {QStringLiteral("Arial"), 14.25, true});
    cmdSluiten->setAccessibleName(QStringLiteral("Sluiten"));
    connect(cmdSluiten, &QPushButton::clicked, this, &frmAlbum::cmdSluiten_Click);
    setEscapeAction([this] { cmdSluiten->click(); });

    // Tab runs painter by painter, then to the close button.
    for (size_t i = 1; i < imgSchilderij.size(); ++i)
        setTabOrder(imgSchilderij[i - 1], imgSchilderij[i]);
    setTabOrder(imgSchilderij.back(), cmdSluiten);
}

// A new layout changes the picture sizes, so what was loaded for the old ones no longer fits.
void frmAlbum::relaid() { voorladen(); }

void frmAlbum::voorladen()
{
    QList<vf::Pictures::Request> plaatjes;
    qsizetype bytes = 0;
    for (const vf::album::AlbumPlaatje* img : imgSchilderij) {
        const QSize maat = img->pictureSize();
        if (img->picturePath().isEmpty() || maat.isEmpty())
            continue;
        plaatjes.append({img->picturePath(), maat});
        // Four bytes for each pixel: 200 by 100 takes 80,000. The width is widened first, so the
        // product is not worked out in int.
        bytes += qsizetype(maat.width()) * maat.height() * 4;
    }
    auto& pictures = vf::Pictures::instance();
    // Room is asked for before the loading starts, and on top of what is already in use, so the
    // album's pictures are not counted against the space of the others.
    pictures.reserve(pictures.used() + bytes);
    pictures.preload(plaatjes, vf::Pictures::Wait::Yes, 8);
}

QString frmAlbum::teller(int opgelost)
{
    return QStringLiteral("%1 van de %2 schilderijen").arg(opgelost).arg(kAantal);
}

QString frmAlbum::vraagjesTekst(vf::flow::Score score)
{
    return QStringLiteral("%1 van %2 vraagjes goed").arg(score.goed).arg(score.gesteld);
}

QString frmAlbum::vraagjesKort(vf::flow::Score score)
{
    // The tick is earned: it stands only once an answer was right.
    return (score.goed > 0 ? QStringLiteral("\u2713 %1/%2") : QStringLiteral("%1/%2")).arg(score.goed).arg(score.gesteld);
}

// Counts paintings, not sizes: one solved at two sizes counts once.
int frmAlbum::aantalOpgelost() const
{
    return static_cast<int>(std::count_if(imgSchilderij.begin(), imgSchilderij.end(),
                                          [](const vf::album::AlbumPlaatje* img) { return !img->opgelost().empty(); }));
}

void frmAlbum::keyPressEvent(QKeyEvent* event)
{
    // The arrows move over the paintings as they lie, across the painters.
    const auto* nu = qobject_cast<vf::album::AlbumPlaatje*>(focusWidget());
    QPoint stap;
    switch (event->key()) {
    case Qt::Key_Left: stap = {-1, 0}; break;
    case Qt::Key_Right: stap = {1, 0}; break;
    case Qt::Key_Up: stap = {0, -1}; break;
    case Qt::Key_Down: stap = {0, 1}; break;
    default: break;
    }
    // Without a painting in focus, as on the close button, or with any key but an arrow, the form
    // handles the key.
    if (!nu || stap.isNull()) {
        Form::keyPressEvent(event);
        return;
    }
    // Accepted before the search, so an arrow at the edge or towards the free place finds no
    // painting, leaves the focus alone and goes no further.
    event->accept();
    const QPoint doel = rooster(nu->schilder(), nu->schilderij()) + stap;
    for (vf::album::AlbumPlaatje* img : imgSchilderij)
        if (rooster(img->schilder(), img->schilderij()) == doel) {
            img->setFocus(Qt::TabFocusReason);
            return;
        }
}

// Puts the keyboard focus on one painting; numbers out of range do nothing, which keeps the index
// within the array.
void frmAlbum::toonSchilderij(int schilder, int schilderij)
{
    if (schilder >= 1 && schilder <= kSchilders && schilderij >= 1 && schilderij <= kPerSchilder)
        imgSchilderij[static_cast<size_t>((schilder - 1) * kPerSchilder + schilderij - 1)]->focusFromKeyboard();
}

void frmAlbum::imgSchilderij_Click(int schilder, int schilderij)
{
    // Set before the call, because toonInfo() is passed only the painting's number and not the
    // painter's.
    gKeuze = static_cast<qint16>(schilder);
    omgeving_.navigatie.toonInfo(schilderij);
    Unload();
}

void frmAlbum::cmdSluiten_Click()
{
    // The menu is called up first; unloading comes last, after the final use of omgeving_.
    omgeving_.navigatie.toonMenu();
    Unload();
}
