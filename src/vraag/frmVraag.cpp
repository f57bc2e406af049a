#include "frmVraag.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include "catalogue/catalogus.h"
#include "flow/algemeen.h"
#include "speech/voorleesknop.h"
#include "speech/voorlezer.h"
#include "toolkit/cursor.h"
#include "toolkit/kleuren.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "toolkit/utf8.h"

using vf::flow::Vraagsoort;

const QString frmVraag::kCaption = QStringLiteral("VERFVONK - VRAAGJE");
const QString frmVraag::kOverslaan = QStringLiteral("Overslaan");
const QString frmVraag::kVerder = QStringLiteral("Verder");

namespace {
using namespace vf::kleur;

using vf::u8;

// The right picture, once shown: a calm green frame, the same after a right and a wrong answer.
const QColor kJuistKleur(40, 150, 70);

// In twips of the screen's area: the question over the painting solved, the three choices
// in a row under it, each with its name below, and the word and the buttons at the bottom.
constexpr double kKeuzeBoven = 4020;
constexpr double kKeuzeBreed = 3480;
constexpr double kKeuzeHoog = 2460;
constexpr double kKeuzeLinks[3] = {600, 4260, 7920};
// Between a picture and the name under it: room for the keyboard's ring at every size.
constexpr double kNaamRuimte = 180;
}  // namespace

namespace vf::vraag {

KeuzeBeeld::KeuzeBeeld(QWidget* parent) : vf::Image(parent) {}

void KeuzeBeeld::setStukje(const QString& path, vf::flow::Stukje stukje)
{
    stukjePad_ = path;
    stukje_ = stukje;
    // The ring and a thin line around the piece are the image's own; the piece is drawn here.
    setBorder(true);
    update();
}

void KeuzeBeeld::setJuistGetoond(bool juist)
{
    juist_ = juist;
    update();
}

void KeuzeBeeld::paintEvent(QPaintEvent* event)
{
    if (isStukje()) {
        // The painting decoded at the size at which one cell of its grid fills the control,
        // and that cell drawn whole, undistorted, centred on the screen's grey.
        QPainter painter(this);
        painter.fillRect(rect(), vf::vbColor(kGrijs));
        const qreal dpr = devicePixelRatioF();
        const int n = vf::flow::Stukje::kRooster;
        const QSize bron = vf::Pictures::instance().sourceSize(stukjePad_);
        const QSize apparaat(qRound(width() * dpr) * n, qRound(height() * dpr) * n);
        const QSize maat = bron.isEmpty() ? apparaat : vf::fitPixels(bron, QRect(QPoint(), apparaat)).size();
        const QImage beeld = vf::Pictures::instance().load(stukjePad_, maat);
        if (!beeld.isNull()) {
            const QRectF cel(beeld.width() * (stukje_.kolom - 1) / double(n), beeld.height() * (stukje_.rij - 1) / double(n),
                             beeld.width() / double(n), beeld.height() / double(n));
            const QRect doel = vf::fitPixels(cel.size().toSize(), rect().adjusted(1, 1, -1, -1));
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(doel), beeld, cel);
        }
    }
    vf::Image::paintEvent(event);
    if (juist_) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal w = std::max(3.0, width() / 28.0);
        painter.setPen(QPen(kJuistKleur, w));
        painter.drawRoundedRect(QRectF(w / 2, w / 2, width() - w, height() - w), w, w);
    }
}

}  // namespace vf::vraag

frmVraag::frmVraag(vf::flow::Omgeving omgeving, vf::flow::Vraag vraag)
    : Form(Kind::Maximised, vf::kScreenArea), omgeving_(std::move(omgeving)), vraag_(vraag)
{
    setWindowTitle(kCaption);
    setBackColor(vf::vbColor(kGrijs));
    const vf::FontSpec groot{QStringLiteral("Arial"), 20, true};
    const vf::FontSpec naam{QStringLiteral("Arial"), 12, true};
    const auto& cat = omgeving_.catalogus;
    const auto pad = [&cat](vf::flow::Plaatje p) {
        return QString::fromStdString(cat.SchilderijBestand(p.schilder, p.schilderij).value_or(""));
    };
    const auto titel = [](vf::flow::Plaatje p) { return u8(vf::catalogue::Catalogus::SchilderijTitel(p.schilder, p.schilderij)); };

    lblVraag = place(new vf::Label(vraag_.tekst(), this), {360, 240, 11280, 660}, groot);
    lblVraag->setAlignment(Qt::AlignCenter);
    lblVraag->setForeColor(vf::vbColor(kMarine));

    // "Wie schilderde dit?" is about the painting itself: it stands larger.
    const bool groot_ = vraag_.soort == Vraagsoort::WieSchilderde;
    imgOpgelost = place(new vf::Image(this), groot_ ? QRectF(3300, 1020, 5400, 2880) : QRectF(3900, 1020, 4200, 2880));
    imgOpgelost->setMatte(vf::vbColor(kGrijs));
    imgOpgelost->setPicture(pad(vraag_.getoond), titel(vraag_.getoond));
    imgOpgelost->setAccessibleName(titel(vraag_.getoond));

    const QCursor hand = vf::handCursor();
    for (int i = 0; i < 3; ++i) {
        const vf::flow::Plaatje p = vraag_.keuzes[static_cast<size_t>(i)];
        auto* img = place(new vf::vraag::KeuzeBeeld(this), {kKeuzeLinks[i], kKeuzeBoven, kKeuzeBreed, kKeuzeHoog});
        img->setMatte(vf::vbColor(kGrijs));
        if (vraag_.soort == Vraagsoort::WelkStukje)
            img->setStukje(pad(p), vraag_.stukjes[static_cast<size_t>(i)]);
        else
            img->setPicture(pad(p), titel(p));
        img->setKeyboardClickable(true);
        img->setCursor(hand);
        // Named as a seeing child knows them: the painter or the painting, a piece by its place.
        img->setAccessibleName(vraag_.soort == Vraagsoort::WelkStukje ? QStringLiteral("Stukje %1").arg(i + 1)
                                                                      : vraag_.naam(i));
        connect(img, &vf::Image::clicked, this, [this, i] { imgKeuze_Click(i); });
        imgKeuze[static_cast<size_t>(i)] = img;

        // Painters are named from the start; a painting or a piece only once it is the answer.
        auto* lbl = place(new vf::Label(vraag_.soort == Vraagsoort::WieSchilderde ? vraag_.naam(i) : QString(), this),
                          {kKeuzeLinks[i], kKeuzeBoven + kKeuzeHoog + kNaamRuimte, kKeuzeBreed, 540}, naam);
        lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lbl->setWordWrap(true);
        lbl->setForeColor(vf::vbColor(kBlauw));
        lblKeuze[static_cast<size_t>(i)] = lbl;
    }

    // Room for two sentences after a wrong answer: what she chose and what was right.
    lblAntwoord = place(new vf::Label(QString(), this), {600, 7200, 8100, 1140}, {QStringLiteral("Arial"), 12, true});
    lblAntwoord->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblAntwoord->setWordWrap(true);
    lblAntwoord->setForeColor(vf::vbColor(kMarine));

    imgVoorlezen = place(new vf::Image(this), {8880, 7590, 540, 540});
    vf::speech::maakVoorleesKnop(*imgVoorlezen, omgeving_.voorlezer, this, [this] { return voorlezing().tekst; });
    // The button reads what the screen says now; the lighting follows it.
    connect(imgVoorlezen, &vf::Image::clicked, this, [this] {
        if (omgeving_.voorlezer.leestVoor(this))
            gelezen_ = voorlezing().delen;
    });
    imgVoorlezen->setCursor(hand);

    cmdOverslaan = place(new QPushButton(kOverslaan, this), {9600, 7560, 1800, 600}, {QStringLiteral("Arial"), 14.25, true});
    cmdOverslaan->setAccessibleName(kOverslaan);
    // Enter goes on as Space does, for the keyboard that answered.
    cmdOverslaan->setAutoDefault(true);
    cmdOverslaan->setCursor(hand);
    connect(cmdOverslaan, &QPushButton::clicked, this, &frmVraag::cmdOverslaan_Click);
    setEscapeAction([this] { cmdOverslaan->click(); });

    tmrVerder = new QTimer(this);
    tmrVerder->setSingleShot(true);
    tmrVerder->setInterval(kVerderMs);
    connect(tmrVerder, &QTimer::timeout, this, &frmVraag::cmdOverslaan_Click);

    vf::speech::volgVoorlezen(omgeving_.voorlezer, this, [this](int begin, int lengte) { woordVoorgelezen(begin, lengte); });

    setTabOrder(imgKeuze[0], imgKeuze[1]);
    setTabOrder(imgKeuze[1], imgKeuze[2]);
    setTabOrder(imgKeuze[2], imgVoorlezen);
    setTabOrder(imgVoorlezen, cmdOverslaan);
}

void frmVraag::Load()
{
    lees(voorlezing());
}

void frmVraag::onUnload() { omgeving_.voorlezer.stopVoor(this); }

QString frmVraag::goedZo(const QString& naam)
{
    return QStringLiteral("Goed zo, %1!").arg(naam.isEmpty() ? QStringLiteral("vriendje") : naam);
}

QString frmVraag::juistWas() const
{
    using vf::catalogue::Catalogus;
    const auto aanhalen = [](vf::flow::Plaatje p) {
        return QStringLiteral("\u2018%1\u2019 van %2")
            .arg(u8(Catalogus::SchilderijTitel(p.schilder, p.schilderij)), u8(Catalogus::SchilderNaam(p.schilder)));
    };
    // What she chose is named too: she learns what it was rather than only that it was wrong.
    QString gekozen;
    if (antwoord_ >= 0 && antwoord_ != vraag_.juist) {
        const vf::flow::Plaatje k = vraag_.keuzes[static_cast<size_t>(antwoord_)];
        gekozen = vraag_.soort == Vraagsoort::WelkStukje ? QStringLiteral("Dit is een stukje van %1. ").arg(aanhalen(k))
                                                          : QStringLiteral("Dit is %1. ").arg(aanhalen(k));
    }
    const vf::flow::Plaatje p = vraag_.keuzes[static_cast<size_t>(vraag_.juist)];
    const QString naam = vraag_.naam(vraag_.juist);
    switch (vraag_.soort) {
    case Vraagsoort::OokVan:
        return gekozen + QStringLiteral("Kijk: dit is ook van %1: \u2018%2\u2019.").arg(u8(Catalogus::SchilderNaam(p.schilder)), naam);
    case Vraagsoort::WieSchilderde: return gekozen + QStringLiteral("Kijk: dit schilderde %1.").arg(naam);
    case Vraagsoort::WelkStukje: return gekozen + QStringLiteral("Kijk: dit stukje hoort erbij.");
    }
    return {};
}

void frmVraag::keyPressEvent(QKeyEvent* event)
{
    // Left and right move over the three pictures as they lie; Enter and Space are theirs.
    const int stap = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (stap == 0) {
        Form::keyPressEvent(event);
        return;
    }
    event->accept();
    const auto gevonden = std::find(imgKeuze.begin(), imgKeuze.end(), focusWidget());
    const int nu = gevonden == imgKeuze.end() ? -1 : static_cast<int>(gevonden - imgKeuze.begin());
    const int doel = nu < 0 ? (stap > 0 ? 0 : 2) : std::clamp(nu + stap, 0, 2);
    imgKeuze[static_cast<size_t>(doel)]->setFocus(Qt::OtherFocusReason);
}

void frmVraag::imgKeuze_Click(int keuze)
{
    if (antwoord_ >= 0)
        return;
    antwoord_ = keuze;
    const bool goed = keuze == vraag_.juist;
    omgeving_.navigatie.vraagBeantwoord(vraag_, goed);
    // The right one is shown and named, whichever was chosen; nothing marks a wrong choice.
    const auto j = static_cast<size_t>(vraag_.juist);
    imgKeuze[j]->setJuistGetoond(true);
    lblKeuze[j]->setCaption(vraag_.naam(vraag_.juist));
    for (vf::vraag::KeuzeBeeld* img : imgKeuze)
        img->setCursor(Qt::ArrowCursor);
    cmdOverslaan->setText(kVerder);
    cmdOverslaan->setAccessibleName(kVerder);
    const bool toetsen = std::find(imgKeuze.begin(), imgKeuze.end(), focusWidget()) != imgKeuze.end();
    if (toetsen)
        cmdOverslaan->setFocus(Qt::TabFocusReason);
    const QString woord = goed ? goedZo(gNaam) : juistWas();
    lblAntwoord->setCaption(woord);
    verder_ = goed;
    lees(voorlezing());
    // Without a voice the word is read by the eye; a right answer goes on by itself.
    if (goed && !omgeving_.voorlezer.leestVoor(this))
        tmrVerder->start();
}

void frmVraag::cmdOverslaan_Click()
{
    if (isUnloading())
        return;
    tmrVerder->stop();
    omgeving_.voorlezer.stopVoor(this);
    omgeving_.navigatie.toonInfo(vraag_.opgelost.schilderij);
    Unload();
}

frmVraag::Voorlezing frmVraag::voorlezing() const
{
    if (!lblAntwoord->caption().isEmpty())
        return {lblAntwoord->caption(), {{lblAntwoord, lblAntwoord->caption(), 0}}};
    Voorlezing v{vraag_.tekst(), {{lblVraag, vraag_.tekst(), 0}}};
    if (vraag_.soort == Vraagsoort::WieSchilderde) {
        const QString tussen[3] = {QStringLiteral("\n"), QStringLiteral(", "), QStringLiteral(" of ")};
        for (int i = 0; i < 3; ++i) {
            v.tekst += tussen[i];
            const QString naam = vraag_.naam(i);
            v.delen.push_back({lblKeuze[static_cast<size_t>(i)], naam, static_cast<int>(v.tekst.size())});
            v.tekst += naam;
        }
        v.tekst += QStringLiteral("?");
    }
    return v;
}

void frmVraag::lees(Voorlezing voorlezing)
{
    vf::speech::Voorlezer& voorlezer = omgeving_.voorlezer;
    if (!voorlezer.kan())
        return;
    // What was read before ends first, and puts its own light out.
    voorlezer.lees(voorlezing.tekst, this);
    gelezen_ = std::move(voorlezing.delen);
}

void frmVraag::woordVoorgelezen(int begin, int lengte)
{
    for (const Deel& deel : gelezen_) {
        const int hier = begin - deel.begin;
        const bool binnen = begin >= 0 && hier >= 0 && hier < deel.tekst.size();
        vf::speech::markeerWoord(*deel.label, deel.tekst, binnen ? hier : -1, lengte);
    }
    // A right answer's word said: a moment to hear it, then on.
    if (begin < 0 && verder_ && !gelezen_.empty() && gelezen_.front().label == lblAntwoord && !isUnloading())
        tmrVerder->start();
}
