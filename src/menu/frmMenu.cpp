#include "frmMenu.h"

#include <QMouseEvent>

#include <QFontMetrics>
#include <QKeyEvent>
#include <algorithm>

#include "catalogue/catalogus.h"
#include "flow/algemeen.h"
#include "flow/instellingen.h"
#include "music/frmMuziek.h"
#include "music/muziek.h"
#include "toolkit/kleuren.h"
#include "toolkit/cursor.h"
#include "toolkit/fensterrand.h"
#include "toolkit/paths.h"
#include "toolkit/pictures.h"
#include "toolkit/toegang.h"
#include "speech/voorleesknop.h"
#include "speech/voorlezer.h"
#include "toolkit/utf8.h"

const QString frmMenu::kCaption = QStringLiteral("  VERFVONK  -  HOOFDMENU");

namespace {
// A choice acts when it becomes the chosen one, however that came: a click, a key, or a
// screen reader's toggle, which sends no click.
template <class Handler>
void bijAan(QAbstractButton* knop, Handler handler)
{
    QObject::connect(knop, &QAbstractButton::toggled, knop, [handler](bool aan) {
        if (aan)
            handler();
    });
}

using namespace vf::kleur;
constexpr unsigned kZeegroen = 0x00404000;
constexpr unsigned kGroen = 0x0000FF00;
constexpr int kTitelMs = 600;
constexpr int kLooptekstBlanco = 30;
// The painter shown in the preview before the player points at anything.
constexpr int kEersteVoorbeeld = 2;

// Where each thumbnail stands: a top row of seven and a block of three columns by four
// rows under its left end. Index i shows painter i + 1.
constexpr std::array<QPointF, frmMenu::kAantalDuimpjes> kDuimpjes = {{
    {120, 720},   {1800, 720},  {3480, 720},                                 // 0..2
    {120, 2040},  {1800, 2040}, {3480, 2040},                                // 3..5
    {120, 3360},  {1800, 3360}, {3480, 3360},                                // 6..8
    {120, 4680},  {1800, 4680}, {3480, 4680},                                // 9..11
    {120, 6000},  {1800, 6000}, {3480, 6000},                                // 12..14
    {5160, 720},  {6840, 720},  {8520, 720},  {10200, 720},                  // 15..18
}};
constexpr QSizeF kDuimpje{1575, 1215};

struct Knop {
    const char* drawing;
    const char* tip;
    double left;
};
constexpr double kKnopTop = 7560;
constexpr double kKnop = 630;

// Tune options in the order they stand; the tag is the tune number.
struct MuziekOptie {
    const char* caption;
    int tune;
};
constexpr std::array<MuziekOptie, 7> kMuziekOpties = {{
    {"even dansen ?", 5},
    {"Iers deuntje 1", 1},
    {"kleine symfonie", 2},
    {"Iers deuntje 2", 7},
    {"piano-muziek", 4},
    {"Iers deuntje 3", 3},
    {"regendansje", 6},
}};

void kleur(QWidget* w, QColor fore, QColor back)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);  // buttons fill their background with this role
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

using vf::u8;
}  // namespace

frmMenu::frmMenu(vf::flow::Omgeving omgeving) : Form(Kind::Maximised, vf::kScreenArea), omgeving_(std::move(omgeving))
{
    setWindowTitle(kCaption);
    // The caption scrolls; assistive technology names the screen by what it says at rest.
    setAccessibleName(kCaption.simplified());
    setBackColor(vf::vbColor(kGrijs));
    // Bottom of the stack first: later controls lie on top of earlier ones.
    bouwVoorbeeld();
    bouwRooster();
    Line1 = place(new vf::Line(vf::vbColor(kTitelTekst), this), {12000 - 15, 0, 30, 8400});
    Line2 = place(new vf::Line(vf::vbColor(kTitelTekst), this), {0, 8400 - 15, 12000, 30});
    vf::verbergRandlijnen({Line1, Line2});
    bouwWerkbalk();
    bouwVerborgen();
    bouwInstellingen();
    bouwMuziekKeuze();
    bouwToetsenbord();
    verbind();
    instellingenTonen();
}

// The preview in its gold frame, the nameplate under it and the line of help above.
void frmMenu::bouwVoorbeeld()
{
    const vf::FontSpec arial12{QStringLiteral("Arial"), 12, true};
    // Wide enough for the album's button too.
    shp1 = place(new vf::Shape(vf::vbColor(kLichtgeel), Qt::black, this), {120, 7440, 5190, 855});
    imgKader = place(new vf::Image(this), {5160, 2040, 6855, 5250});
    imgKader->setStretched(true);
    vf::alsVersiering(imgKader);
    imgGroot = place(new vf::Image(this), {5640, 2400, 5940, 4425});
    imgGroot->setBorder(true);
    // Inside the frame a painting of another shape than its opening lies on a mat, as
    // framed paintings do.
    imgGroot->setMatte(vf::vbColor(kPassePartout));
    Image1 = place(new vf::Image(this), {5400, 7440, 6240, 885});
    Image1->setDrawing(QStringLiteral(":/pictures/naambord.svg"));
    Image1->setMatte(vf::vbColor(kGrijs));
    // The plate itself says nothing: its two captions do.
    vf::alsVersiering(Image1);

    lblSchilder = place(new vf::Label(QString(), this), {7080, 7560, 3045, 285}, arial12, vf::AutoSize::KeepCentre);
    lblSchilder->setForeColor(vf::vbColor(kMarine));
    lblSchilderij =
        place(new vf::Label(QString(), this), {5520, 7920, 6075, 285}, arial12, vf::AutoSize::KeepCentre);
    lblSchilderij->setForeColor(vf::vbColor(kZeegroen));

    Label5 = place(new vf::Label(QStringLiteral("Beweeg de muis over een vakje om te kiezen. Klik erop om te beginnen."),
                                 this),
                   {240, 120, 10860, 360}, {QStringLiteral("Arial"), 15.75, true}, vf::AutoSize::KeepLeft);
    Label5->setForeColor(vf::vbColor(kMarine));
}

// The grid of thumbnails, one per painter.
void frmMenu::bouwRooster()
{
    for (int i = 0; i < kAantalDuimpjes; ++i) {
        auto* img = place(new vf::Image(this), QRectF(kDuimpjes[static_cast<size_t>(i)], kDuimpje));
        img->setBorder(true);
        img->setMatte(vf::vbColor(kMat));
        img->setProperty("Tag", QString::number(i + 1));
        imgKlein[static_cast<size_t>(i)] = img;
        img->setKeyboardClickable(true);
        connect(img, &vf::Image::mouseMoved, this, [this, i] { imgKlein_MouseMove(i); });
        // Reaching a thumbnail with the keyboard previews it as pointing does.
        connect(img, &vf::Image::focused, this, [this, i] { imgKlein_MouseMove(i); });
        connect(img, &vf::Image::clicked, this, [this, i] { imgKlein_Click(i); });
        img->installEventFilter(this);
    }
}

// The toolbar: one drawn button per row of its table.
void frmMenu::bouwWerkbalk()
{
    // The album's button is ours; the closing door stays last.
    const std::array<Knop, kAantalKnoppen> knoppen = {{
        {":/pictures/knop_info.svg", "Over TULPWERK", 240},
        {":/pictures/knop_muziek.svg", "MUZIEK : aan / uit", 960},
        {":/pictures/knop_muziekkeuze.svg", "ACHTERGRONDMUZIEK : maak je keuze", 1680},
        {":/pictures/knop_help.svg", "HELP : Uitleg", 2400},
        {":/pictures/knop_instellen.svg", "INSTELLINGEN", 3120},
        {":/pictures/knop_album.svg", "MIJN ALBUM", 3840},
        {":/pictures/knop_sluiten.svg", "AFSLUITEN", 4560},
    }};
    std::array<vf::Image*, kAantalKnoppen> toolbar{};
    for (size_t i = 0; i < knoppen.size(); ++i) {
        auto* img = place(new vf::Image(this), {knoppen[i].left, kKnopTop, kKnop, kKnop});
        img->setDrawing(QString::fromLatin1(knoppen[i].drawing));
        img->setToolTip(QString::fromUtf8(knoppen[i].tip));
        img->setAccessibleName(img->toolTip());
        img->setKeyboardClickable(true);
        toolbar[i] = img;
    }
    imgInfo = toolbar[0];
    imgMuziek = toolbar[1];
    imgMuziek2 = toolbar[2];
    imgHelp = toolbar[3];
    imgInstellen = toolbar[4];
    imgAlbum = toolbar[5];
    imgSluiten = toolbar[6];
}

// The hidden text boxes and timers, and the nameplate read aloud.
void frmMenu::bouwVerborgen()
{
    // Hidden state.
    txtKeuze = new QLineEdit(QStringLiteral("1"), this);
    txtAantalBlokjes = new QLineEdit(QStringLiteral("5"), this);
    txtMethode = new QLineEdit(QStringLiteral("1"), this);
    for (QLineEdit* hidden : {txtKeuze, txtAantalBlokjes, txtMethode})
        hidden->hide();
    // The settings have one owner, which the panel's controls change; the design's hidden
    // boxes only show what it holds, in the text the form has always kept there.
    connect(&omgeving_.instellingen, &vf::flow::Instellingen::veranderd, this, &frmMenu::instellingenTonen);
    tmrTitel = new QTimer(this);
    tmrTitel->setInterval(kTitelMs);
    tmrLangAanraken = new QTimer(this);
    tmrLangAanraken->setSingleShot(true);
    tmrLangAanraken->setInterval(kLangAanrakenMs);
    connect(tmrLangAanraken, &QTimer::timeout, this, &frmMenu::naambordVoorlezen);
    // The whole plate reads aloud, not only its text: the two captions let the pointer
    // through to it.
    for (QWidget* naambord : std::initializer_list<QWidget*>{Image1, lblSchilder, lblSchilderij}) {
        naambord->setAttribute(Qt::WA_AcceptTouchEvents);
        naambord->installEventFilter(this);
    }
    lblSchilder->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblSchilderij->setAttribute(Qt::WA_TransparentForMouseEvents);
    vf::speech::volgVoorlezen(omgeving_.voorlezer, this, [this](int begin, int lengte) { woordVoorgelezen(begin, lengte); });
}

// The settings panel: three frames one under the other, each overlapping the one above, and the reading speed.
void frmMenu::bouwInstellingen()
{
    const vf::FontSpec arial1575{QStringLiteral("Arial"), 15.75, true};
    const vf::FontSpec kaderFont{QStringLiteral("Arial"), 14.25, false};
    const QColor geel = vf::vbColor(kLichtgeel);
    const QColor rood = vf::vbColor(kRood);
    auto kader = [&](const QString& caption, const QRectF& twips) {
        auto* fra = place(new vf::Frame(caption, this), twips, kaderFont);
        fra->setBackColor(geel);
        fra->setForeColor(vf::vbColor(kDonkerblauw));
        fra->hide();
        return fra;
    };
    fraInstellen1 = kader(QStringLiteral("puzzel : hoeveel stukjes ? "), {720, 360, 3855, 4215});
    fraInstellen3 = kader(QStringLiteral("spieken ? "), {720, 4560, 3855, 855});
    fraInstellen2 = kader(QStringLiteral("hoe de puzzel oplossen ? "), {720, 5400, 3855, 1935});

    for (int i = 0; i < static_cast<int>(optAantal.size()); ++i) {
        const int n = i + 3;
        auto* opt = place(new QRadioButton(QStringLiteral("%1 x %1 = %2 stukjes").arg(n).arg(n * n), fraInstellen1),
                          {120, 360.0 + 480.0 * i, i == 7 ? 3615.0 : 3255.0, 390}, arial1575);
        opt->setProperty("Tag", QString::number(n));
        kleur(opt, rood, geel);
        optAantal[static_cast<size_t>(i)] = opt;
    }
    optAantal[2]->setChecked(true);
    for (int i = 0; i < static_cast<int>(optAantal.size()); ++i)
        bijAan(optAantal[static_cast<size_t>(i)], [this, i] { optAantal_Click(i); });

    chkSpieken = place(new QCheckBox(QStringLiteral("toegelaten"), fraInstellen3), {240, 360, 2535, 375}, arial1575);
    kleur(chkSpieken, rood, geel);
    connect(chkSpieken, &QCheckBox::toggled, this, &frmMenu::chkSpieken_Click);

    opt1 = place(new QRadioButton(QStringLiteral("de stukjes slepen"), fraInstellen2), {120, 360, 3135, 390}, arial1575);
    opt2 = place(new QRadioButton(QStringLiteral("de stukjes klikken"), fraInstellen2), {120, 840, 3255, 390}, arial1575);
    kleur(opt1, rood, geel);
    kleur(opt2, rood, geel);
    opt1->setChecked(true);
    bijAan(opt1, [this] { omgeving_.instellingen.setMethode(vf::flow::Instellingen::Methode::Slepen); });
    bijAan(opt2, [this] { omgeving_.instellingen.setMethode(vf::flow::Instellingen::Methode::Klikken); });

    // The column of the three frames is full from the hint line down to the toolbar: the
    // reading speed joins it at the right of its top, over the top row of thumbnails only.
    fraInstellen4 = kader(QStringLiteral("voorlezen ? "), {4560, 720, 3855, 855});
    optGewoon = place(new QRadioButton(QStringLiteral("gewoon"), fraInstellen4), {120, 360, 1695, 375}, arial1575);
    optLangzaam = place(new QRadioButton(QStringLiteral("langzaam"), fraInstellen4), {1860, 360, 1935, 375}, arial1575);
    for (QRadioButton* opt : {optGewoon, optLangzaam})
        kleur(opt, rood, geel);
    (omgeving_.instellingen.langzaam() ? optLangzaam : optGewoon)->setChecked(true);
    bijAan(optGewoon, [this] { omgeving_.instellingen.setLangzaam(false); });
    bijAan(optLangzaam, [this] { omgeving_.instellingen.setLangzaam(true); });

    // The picture questions stand in the same row, right beside the reading speed: over the
    // top row of thumbnails as that frame is, clear of the preview, the hint line and the
    // toolbar.
    fraInstellen5 = kader(QStringLiteral("vraagjes ? "), {8400, 720, 3000, 855});
    optVraagjesAan = place(new QRadioButton(QStringLiteral("aan"), fraInstellen5), {120, 360, 1320, 375}, arial1575);
    optVraagjesUit = place(new QRadioButton(QStringLiteral("uit"), fraInstellen5), {1560, 360, 1320, 375}, arial1575);
    for (QRadioButton* opt : {optVraagjesAan, optVraagjesUit})
        kleur(opt, rood, geel);
    (omgeving_.instellingen.vraagjes() ? optVraagjesAan : optVraagjesUit)->setChecked(true);
    bijAan(optVraagjesAan, [this] { omgeving_.instellingen.setVraagjes(true); });
    bijAan(optVraagjesUit, [this] { omgeving_.instellingen.setVraagjes(false); });

    cmdInstellen = place(new QPushButton(QStringLiteral("Sluiten"), fraInstellen2), {1320, 1320, 1215, 495},
                         {QStringLiteral("Arial"), 15.75, false});
    cmdInstellen->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040; }"
                                               "QPushButton:pressed { border: 2px inset #404040; }")
                                    .arg(vf::vbColor(kGroen).name()));
    connect(cmdInstellen, &QPushButton::clicked, this, &frmMenu::cmdInstellen_Click);
}

// The tune choice.
void frmMenu::bouwMuziekKeuze()
{
    const vf::FontSpec arial12{QStringLiteral("Arial"), 12, true};
    const QColor geel = vf::vbColor(kLichtgeel);
    fraMuziek = place(new vf::Frame(QStringLiteral(" Kies de muziek :"), this), {840, 3840, 2295, 3495}, arial12);
    fraMuziek->setBackColor(geel);
    fraMuziek->setForeColor(vf::vbColor(kMarine));
    fraMuziek->hide();
    // A narrow sans serif keeps the captions inside their designed widths; the two longest
    // take the frame's width less its margin on both sides, since "kleine symfonie" needs a
    // little more than its designed 1935 twips beside a mark on a small screen.
    const vf::FontSpec sans12{QStringLiteral("Liberation Sans"), 12, false};
    for (int i = 0; i < static_cast<int>(optMuziek.size()); ++i) {
        const auto& o = kMuziekOpties[static_cast<size_t>(i)];
        auto* opt = place(new QRadioButton(QString::fromUtf8(o.caption), fraMuziek),
                          {120, 360.0 + 360.0 * i, (i == 0 || i == 2) ? 2055.0 : 1815.0, 345}, sans12);
        opt->setProperty("Tag", QString::number(o.tune));
        kleur(opt, Qt::black, geel);
        optMuziek[static_cast<size_t>(i)] = opt;
        bijAan(opt, [this, i] { optMuziek_Click(i); });
    }
    cmdMuziekKeuze = place(new QPushButton(QStringLiteral("O.K."), fraMuziek), {720, 3000, 855, 375}, sans12);
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmMenu::cmdMuziekKeuze_Click);
}

// Focus, cursors and the order of Tab.
void frmMenu::bouwToetsenbord()
{
    // The panels' controls take the keyboard's focus only from the keyboard: a click leaves
    // the focus where it was, so closing a panel with the mouse moves nothing.
    for (vf::Frame* fra : {fraInstellen1, fraInstellen2, fraInstellen3, fraInstellen4, fraInstellen5, fraMuziek})
        for (QAbstractButton* knop : fra->findChildren<QAbstractButton*>())
            knop->setFocusPolicy(Qt::TabFocus);

    // Every thumbnail and toolbar button shows the hand.
    const QCursor hand = vf::handCursor();
    for (vf::Image* img : werkbalk())
        img->setCursor(hand);

    // Tab runs through the grid in reading order, then along the toolbar.
    std::vector<vf::Image*> volgorde(imgKlein.begin(), imgKlein.end());
    std::stable_sort(volgorde.begin(), volgorde.end(), [](const vf::Image* a, const vf::Image* b) {
        const QPointF pa = kDuimpjes[static_cast<size_t>(a->property("Tag").toInt() - 1)];
        const QPointF pb = kDuimpjes[static_cast<size_t>(b->property("Tag").toInt() - 1)];
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    const auto knoppen = werkbalk();
    volgorde.insert(volgorde.end(), knoppen.begin(), knoppen.end());
    for (size_t i = 1; i < volgorde.size(); ++i)
        setTabOrder(volgorde[i - 1], volgorde[i]);
}

// The toolbar's and the timer's handlers.
void frmMenu::verbind()
{
    connect(tmrTitel, &QTimer::timeout, this, &frmMenu::tmrTitel_Timer);
    connect(imgInfo, &vf::Image::clicked, this, [this] { omgeving_.navigatie.toonGebruik(); });
    connect(imgMuziek, &vf::Image::clicked, this, &frmMenu::imgMuziek_Click);
    connect(imgMuziek2, &vf::Image::clicked, this, &frmMenu::imgMuziek2_Click);
    connect(imgHelp, &vf::Image::clicked, this, [this] {
        anderPanelSluiten(nullptr);
        omgeving_.navigatie.toonHelp();
    });
    connect(imgInstellen, &vf::Image::clicked, this, &frmMenu::imgInstellen_Click);
    connect(imgAlbum, &vf::Image::clicked, this, [this] { omgeving_.navigatie.toonAlbum(); });
    connect(imgSluiten, &vf::Image::clicked, this, &frmMenu::imgSluiten_Click);
}

std::array<vf::Image*, frmMenu::kAantalKnoppen> frmMenu::werkbalk() const
{
    return {imgInfo, imgMuziek, imgMuziek2, imgHelp, imgInstellen, imgAlbum, imgSluiten};
}

void frmMenu::Load()
{
    Looptekst = QString(kLooptekstBlanco, QLatin1Char(' ')) + windowTitle();
    const QCursor hand = vf::handCursor();
    for (vf::Image* img : imgKlein)
        img->setCursor(hand);
    imgKader->setPicture(omgeving_.paths.beeld(QStringLiteral("kader.gif")));

    const auto& cat = omgeving_.catalogus;
    const int hoofd = vf::catalogue::Catalogus::HoofdSchilderij(kEersteVoorbeeld).value_or(1);
    imgGroot->setPicture(QString::fromStdString(cat.SchilderijBestand(kEersteVoorbeeld, hoofd).value_or("")),
                         u8(vf::catalogue::Catalogus::SchilderijTitel(kEersteVoorbeeld, hoofd)));
    zetLabel(lblSchilderij, u8(vf::catalogue::Catalogus::SchilderijTitel(kEersteVoorbeeld, hoofd)));
    zetLabel(lblSchilder, u8(vf::catalogue::Catalogus::SchilderNaam(kEersteVoorbeeld)));

    omgeving_.instellingen.setSpieken(false);
    VulRooster();
    tmrTitel->start();
}

void frmMenu::relaid()
{
    // The round and square marks grow with the text of their frame, so small fingers hit them
    // on a big screen, and so does the room between a mark and its text.
    for (vf::Frame* fra : {fraInstellen1, fraInstellen2, fraInstellen3, fraInstellen4, fraInstellen5, fraMuziek}) {
        const int mark = std::max(13, QFontMetrics(fra->findChild<QAbstractButton*>()->font()).height() * 3 / 5);
        const QString sheet =
            QStringLiteral("QRadioButton::indicator, QCheckBox::indicator { width: %1px; height: %1px; }"
                           "QRadioButton, QCheckBox { spacing: %2px; }")
                .arg(mark)
                .arg(std::max(4, mark / 3));
        // Set again, a style sheet re-polishes every control in the frame.
        if (fra->styleSheet() != sheet)
            fra->setStyleSheet(sheet);
    }
    voorladen();
}

void frmMenu::voorladen()
{
    if (!isVisible() || imgKlein[0]->picturePath().isEmpty())
        return;
    // Only what is shown is decoded, on every core before it is drawn: the grid, the frame
    // and the one preview. Another painter's preview is decoded when it is pointed at (a
    // decode at its size, the time of a frame or two), and the last few stay at hand.
    QList<vf::Pictures::Request> getoond;
    // Each at the size its own shape takes in the control, so pointing is a copy.
    for (vf::Image* img : imgKlein)
        getoond.append({img->picturePath(), img->pictureSize()});
    getoond.append({imgGroot->picturePath(), imgGroot->pictureSize()});
    getoond.append({imgKader->picturePath(), imgKader->pictureSize()});
    auto& pictures = vf::Pictures::instance();
    qsizetype nodig = qsizetype(imgGroot->pictureSize().width()) * imgGroot->pictureSize().height() * 4 *
                      kVoorbeeldenBewaard;
    for (const auto& r : getoond)
        nodig += qsizetype(r.pixelSize.width()) * r.pixelSize.height() * 4;
    pictures.reserve(nodig);
    pictures.preload(getoond, vf::Pictures::Wait::Yes);
}

void frmMenu::hideEvent(QHideEvent* event)
{
    vf::Form::hideEvent(event);
    if (event->spontaneous())
        return;
    // Hidden behind a puzzle or another screen, the menu keeps no previews beyond the one it
    // shows: they come back in the background when it shows again.
    auto& pictures = vf::Pictures::instance();
    pictures.stopBackground();
    const auto& cat = omgeving_.catalogus;
    for (int k = 1; k <= kAantalDuimpjes; ++k) {
        const int j = vf::catalogue::Catalogus::HoofdSchilderij(k).value_or(1);
        const QString pad = QString::fromStdString(cat.SchilderijBestand(k, j).value_or(""));
        if (pad != imgGroot->picturePath())
            pictures.release(pad, imgGroot->pictureSize(pad));
    }
    recenteVoorbeelden_.clear();
    verborgen_ = true;
}

void frmMenu::showEvent(QShowEvent* event)
{
    if (titelAchter_) {
        titelAchter_ = false;
        setWindowTitle(Looptekst);
    }
    toonMuziekStand();
    vf::Form::showEvent(event);
    if (verborgen_) {
        verborgen_ = false;
        voorladen();
    }
}

void frmMenu::zetLabel(vf::Label* label, const QString& text)
{
    // The caption sizes itself to its text around its designed centre.
    label->setCaption(text);
}

void frmMenu::VulRooster()
{
    const auto& cat = omgeving_.catalogus;
    for (int i = 0; i < kAantalDuimpjes; ++i) {
        const int k = i + 1;
        const int j = vf::catalogue::Catalogus::HoofdSchilderij(k).value_or(1);
        imgKlein[static_cast<size_t>(i)]->setPicture(QString::fromStdString(cat.SchilderijBestand(k, j).value_or("")),
                                                     u8(vf::catalogue::Catalogus::SchilderijTitel(k, j)));
        imgKlein[static_cast<size_t>(i)]->setAccessibleName(u8(vf::catalogue::Catalogus::SchilderNaam(k)) +
                                                            QStringLiteral(": ") +
                                                            u8(vf::catalogue::Catalogus::SchilderijTitel(k, j)));
    }
}

void frmMenu::ToonVoorbeeld()
{
    const int j = vf::catalogue::Catalogus::HoofdSchilderij(gKeuze).value_or(1);
    const QString path = QString::fromStdString(omgeving_.catalogus.SchilderijBestand(gKeuze, j).value_or(""));
    // The same painter again gives the same screen; the cache makes a change back instant.
    if (path == imgGroot->picturePath())
        return;
    const QString vorige = imgGroot->picturePath();
    const QSize vorigeMaat = imgGroot->pictureSize();
    imgGroot->setPicture(path, u8(vf::catalogue::Catalogus::SchilderijTitel(gKeuze, j)));
    // The last few previews pointed at stay decoded; older ones go, so a sweep over the grid
    // does not leave every painter's preview behind.
    std::erase_if(recenteVoorbeelden_, [&](const auto& r) { return r.first == path; });
    if (!vorige.isEmpty())
        recenteVoorbeelden_.insert(recenteVoorbeelden_.begin(), {vorige, vorigeMaat});
    while (recenteVoorbeelden_.size() > size_t(kVoorbeeldenBewaard) - 1) {
        vf::Pictures::instance().release(recenteVoorbeelden_.back().first, recenteVoorbeelden_.back().second);
        recenteVoorbeelden_.pop_back();
    }
}

void frmMenu::ToonSchilderNaam()
{
    // The nameplate being read changes: what it shows now was not what was asked for.
    omgeving_.voorlezer.stopVoor(this);
    zetLabel(lblSchilder, u8(vf::catalogue::Catalogus::SchilderNaam(txtKeuze->text().toInt())));
}

void frmMenu::ToonVoorbeeldTitel()
{
    omgeving_.voorlezer.stopVoor(this);
    const int j = vf::catalogue::Catalogus::HoofdSchilderij(gKeuze).value_or(1);
    zetLabel(lblSchilderij, u8(vf::catalogue::Catalogus::SchilderijTitel(gKeuze, j)));
}

void frmMenu::kiesDuimpje(int index)
{
    txtKeuze->setText(imgKlein[static_cast<size_t>(index)]->property("Tag").toString());
    gKeuze = static_cast<qint16>(txtKeuze->text().toInt());
}

void frmMenu::imgKlein_MouseMove(int index)
{
    kiesDuimpje(index);
    ToonVoorbeeld();
    ToonSchilderNaam();
    ToonVoorbeeldTitel();
    // Pointer and keyboard point at one painter: a ring left on another thumbnail would
    // start that one on Enter while the preview shows this one.
    vf::Image* img = imgKlein[static_cast<size_t>(index)];
    if (std::find(imgKlein.begin(), imgKlein.end(), focusWidget()) != imgKlein.end() && !img->hasFocus())
        img->setFocus(Qt::OtherFocusReason);
    toetsDuimpje_ = index;
}

void frmMenu::imgKlein_Click(int index)
{
    // A tap on a touch screen comes without a pointer move first: the preview, which names
    // the painter in the puzzle's caption, must show the painter that is started.
    imgKlein_MouseMove(index);
    omgeving_.navigatie.toonPuzzel(0);
}

int frmMenu::buurDuimpje(int from, int dx, int dy)
{
    // The nearest thumbnail in the arrow's direction; straight lines win over diagonals.
    const QPointF here = kDuimpjes[static_cast<size_t>(from)];
    int best = -1;
    double bestScore = 0;
    for (int i = 0; i < kAantalDuimpjes; ++i) {
        const QPointF d = kDuimpjes[static_cast<size_t>(i)] - here;
        const double along = d.x() * dx + d.y() * dy;
        const double across = std::abs(d.x() * dy) + std::abs(d.y() * dx);
        if (along <= 0)
            continue;
        const double score = along + 2 * across;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::vector<vf::Frame*> frmMenu::openPanelen() const
{
    std::vector<vf::Frame*> open;
    for (vf::Frame* fra : {fraInstellen1, fraInstellen3, fraInstellen2, fraInstellen4, fraInstellen5, fraMuziek})
        if (fra->isVisible())
            open.push_back(fra);
    return open;
}

bool frmMenu::focusNextPrevChild(bool next)
{
    // An open panel keeps Tab inside it: the thumbnails it covers would change the preview
    // unseen.
    const std::vector<vf::Frame*> open = openPanelen();
    if (open.empty())
        return Form::focusNextPrevChild(next);
    std::vector<QWidget*> kring;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            std::any_of(open.begin(), open.end(), [w](vf::Frame* fra) { return fra->isAncestorOf(w); }))
            kring.push_back(w);
    if (kring.empty())
        return true;
    const auto n = static_cast<std::ptrdiff_t>(kring.size());
    const auto hier = std::find(kring.begin(), kring.end(), focusWidget()) - kring.begin();
    const auto volgende = hier == n ? (next ? 0 : n - 1) : (hier + (next ? 1 : n - 1)) % n;
    kring[static_cast<size_t>(volgende)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void frmMenu::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    case Qt::Key_Escape:
        event->accept();
        // An open panel closes first, as its own button does. Escape never leaves by itself:
        // it takes the keyboard to the door, where Enter leaves.
        if (fraMuziek->isVisible())
            cmdMuziekKeuze->click();
        else if (fraInstellen1->isVisible())
            cmdInstellen->click();
        else
            imgSluiten->setFocus(Qt::TabFocusReason);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // With no control chosen, Enter and Space start the painter in the preview once the
        // player has pointed at one; a key held since the name box starts nothing. A control
        // that holds the focus and lets the key pass (a panel's choice) starts nothing either.
        event->accept();
        if (event->isAutoRepeat())
            return;
        if (const auto it = std::find(imgKlein.begin(), imgKlein.end(), focusWidget()); it != imgKlein.end())
            imgKlein_Click(static_cast<int>(it - imgKlein.begin()));
        else if ((focusWidget() == this || !focusWidget()) && gKeuze >= 1 && gKeuze <= kAantalDuimpjes)
            imgKlein_Click(gKeuze - 1);
        return;
    default:
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    // Under an open panel the grid is out of reach, as it is for Tab.
    if (!openPanelen().empty())
        return;
    const auto it = std::find(imgKlein.begin(), imgKlein.end(), focusWidget());
    int target = -1;
    if (it != imgKlein.end())
        target = buurDuimpje(static_cast<int>(it - imgKlein.begin()), dx, dy);
    else
        // The first arrow shows where the keyboard stands: the painter in the preview.
        target = toetsDuimpje_ >= 0 ? toetsDuimpje_ : std::max(0, gKeuze - 1);
    if (target < 0)
        return;
    // Arrows move over the grid like the pointer does.
    imgKlein[static_cast<size_t>(target)]->setFocus(Qt::OtherFocusReason);
    imgKlein_MouseMove(target);
}

void frmMenu::onUnload() { omgeving_.voorlezer.stopVoor(this); }

bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    // A finger has no hover: its first tap on a thumbnail shows that painter in the preview,
    // a second tap on the same one starts it. The mouse clicks as before.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseButtonDblClick) {
        const auto* muis = static_cast<QMouseEvent*>(event);
        const auto it = std::find(imgKlein.begin(), imgKlein.end(), watched);
        const bool vinger = muis->pointingDevice() &&
                            muis->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
        if (it != imgKlein.end() && vinger) {
            const int index = static_cast<int>(it - imgKlein.begin());
            if (event->type() != QEvent::MouseButtonRelease) {
                tikOpgevangen_ = aangetikt_ != index;
                if (tikOpgevangen_) {
                    aangetikt_ = index;
                    imgKlein_MouseMove(index);
                }
            }
            if (tikOpgevangen_)
                return true;
        }
    }
    // The nameplate reads itself aloud on a right-click or a finger held on it; a left click
    // there does nothing, as before.
    if (watched != lblSchilder && watched != lblSchilderij && watched != Image1)
        return Form::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            naambordVoorlezen();
        break;
    case QEvent::TouchBegin:
        tmrLangAanraken->start();
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        event->accept();
        return true;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        tmrLangAanraken->stop();
        event->accept();
        return true;
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

void frmMenu::naambordVoorlezen()
{
    vf::speech::Voorlezer& voorlezer = omgeving_.voorlezer;
    gelezenNaam_ = lblSchilder->caption();
    gelezenTitel_ = lblSchilderij->caption();
    if (voorlezer.kan() && !(gelezenNaam_ + gelezenTitel_).isEmpty())
        voorlezer.lees(gelezenNaam_ + QStringLiteral("\n") + gelezenTitel_, this);
}

void frmMenu::woordVoorgelezen(int begin, int lengte)
{
    const int titel = static_cast<int>(gelezenNaam_.size()) + 1;
    vf::speech::markeerWoord(*lblSchilder, gelezenNaam_, begin < titel ? begin : -1, lengte);
    vf::speech::markeerWoord(*lblSchilderij, gelezenTitel_, begin >= titel ? begin - titel : -1, lengte);
}

void frmMenu::tmrTitel_Timer()
{
    if (Looptekst.isEmpty())
        return;
    Looptekst = Looptekst.mid(1) + Looptekst.front();
    // A tune that ends after its plays, or a device that opens late, changes the music's
    // state without a click: the marquee's tick looks, so no timer of its own wakes.
    toonMuziekStand();
    // Hidden, the window shows its caption nowhere: the marquee goes on turning and the
    // window takes its text when it shows again, without a round of X traffic every tick.
    if (!isVisible()) {
        titelAchter_ = true;
        return;
    }
    vf::zetTitel(this, Looptekst);
}

void frmMenu::anderPanelSluiten(const vf::Frame* blijft)
{
    // One panel at a time: what opens closes the open one, as its own button does.
    if (blijft != fraMuziek && fraMuziek->isVisible())
        cmdMuziekKeuze_Click();
    if (blijft != fraInstellen1 && fraInstellen1->isVisible())
        cmdInstellen_Click();
}

void frmMenu::imgInstellen_Click()
{
    anderPanelSluiten(fraInstellen1);
    fraInstellen1->show();
    fraInstellen2->show();
    fraInstellen3->show();
    fraInstellen4->show();
    fraInstellen5->show();
    for (vf::Frame* fra : {fraInstellen1, fraInstellen3, fraInstellen2, fraInstellen4, fraInstellen5})
        fra->raise();
    // Opened with the keyboard, the keyboard goes on inside the panel.
    if (imgInstellen->hasFocus())
        for (QRadioButton* opt : optAantal)
            if (opt->isChecked())
                opt->setFocus(Qt::TabFocusReason);
}

void frmMenu::cmdInstellen_Click()
{
    panelSluiten({fraInstellen1, fraInstellen2, fraInstellen3, fraInstellen4, fraInstellen5}, imgInstellen);
}

void frmMenu::panelSluiten(std::initializer_list<vf::Frame*> frames, vf::Image* opener)
{
    // A hidden control that holds the focus hands it to the next control as if Tab were
    // pressed, and a thumbnail reached so would change the preview. The keyboard goes back
    // to the button that opened the panel; with the mouse nothing in the panel had focus.
    for (vf::Frame* fra : frames)
        if (fra->isAncestorOf(focusWidget()))
            opener->setFocus(Qt::OtherFocusReason);
    for (vf::Frame* fra : frames)
        fra->hide();
}

void frmMenu::optAantal_Click(int index)
{
    omgeving_.instellingen.setAantalBlokjes(optAantal[static_cast<size_t>(index)]->property("Tag").toInt());
}

void frmMenu::instellingenTonen()
{
    // The panel and the hidden boxes show the settings as they are, also when a child's own
    // came back.
    const vf::flow::Instellingen& nu = omgeving_.instellingen;
    if (txtAantalBlokjes && txtAantalBlokjes->text() != QString::number(nu.aantalBlokjes()))
        txtAantalBlokjes->setText(QString::number(nu.aantalBlokjes()));
    if (txtMethode && txtMethode->text() != vf::flow::Instellingen::tekst(nu.methode()))
        txtMethode->setText(vf::flow::Instellingen::tekst(nu.methode()));
    const auto kies = [](QAbstractButton* knop) {
        if (knop && !knop->isChecked())
            knop->setChecked(true);
    };
    for (QRadioButton* opt : optAantal)
        if (opt && opt->property("Tag").toInt() == nu.aantalBlokjes())
            kies(opt);
    kies(nu.methode() == vf::flow::Instellingen::Methode::Slepen ? opt1 : opt2);
    if (chkSpieken && chkSpieken->isChecked() != nu.spieken())
        chkSpieken->setChecked(nu.spieken());
    kies(nu.langzaam() ? optLangzaam : optGewoon);
    kies(nu.vraagjes() ? optVraagjesAan : optVraagjesUit);
    if (nu.muziekGekozen())
        for (QRadioButton* opt : optMuziek)
            if (opt && opt->property("Tag").toInt() == nu.muziek())
                kies(opt);
}

void frmMenu::chkSpieken_Click()
{
    omgeving_.instellingen.setSpieken(chkSpieken->isChecked());
}

void frmMenu::imgMuziek_Click()
{
    frmMuziek& host = omgeving_.muziek();
    const bool speelde = host.MediaPlayer1().playState() == vf::music::MediaPlayer::kPlaying;
    Muziek::MuziekAanUit(host);
    // What the child chose is kept; a tune that ends by itself changes only the drawing.
    omgeving_.instellingen.setMuziekAan(!speelde);
    toonMuziekStand();
}

void frmMenu::toonMuziekStand()
{
    // Opening counts as on: the music comes as soon as the synthesiser is there.
    const bool aan = omgeving_.muziek().MediaPlayer1().playState() != vf::music::MediaPlayer::kStopped;
    vf::zetAanUit(imgMuziek, aan);
    if (aan == muziekAan_)
        return;
    muziekAan_ = aan;
    imgMuziek->setDrawing(aan ? QStringLiteral(":/pictures/knop_muziek.svg") : QStringLiteral(":/pictures/knop_muziek_uit.svg"));
}

void frmMenu::markeerGekozenMuziek()
{
    // Only the list's own options choose, and the chosen tune is the one the list plays.
    const int gekozen = omgeving_.instellingen.muziek();
    for (QRadioButton* opt : optMuziek)
        if (opt->property("Tag").toInt() == gekozen)
            opt->setChecked(true);
}

void frmMenu::imgMuziek2_Click()
{
    const bool toetsen = imgMuziek2->hasFocus();
    anderPanelSluiten(fraMuziek);
    imgMuziek2->setEnabled(false);
    markeerGekozenMuziek();
    fraMuziek->show();
    fraMuziek->raise();
    // Opened with the keyboard, the keyboard goes on inside the panel.
    if (toetsen)
        for (QRadioButton* opt : optMuziek)
            if (opt->isChecked() || opt == optMuziek.back()) {
                opt->setFocus(Qt::TabFocusReason);
                break;
            }
}

void frmMenu::optMuziek_Click(int index)
{
    QRadioButton* opt = optMuziek[static_cast<size_t>(index)];
    opt->setChecked(true);
    omgeving_.instellingen.setMuziek(opt->property("Tag").toInt());
}

void frmMenu::cmdMuziekKeuze_Click()
{
    imgMuziek2->setEnabled(true);
    panelSluiten({fraMuziek}, imgMuziek2);
    frmMuziek& host = omgeving_.muziek();
    Muziek::MuziekAanUit(host);
    Muziek::GekozenMuziek(host);
    omgeving_.instellingen.setMuziekAan(true);
    toonMuziekStand();
}

void frmMenu::imgSluiten_Click() { omgeving_.navigatie.toonEinde(); }
