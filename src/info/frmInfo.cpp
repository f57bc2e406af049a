#include "frmInfo.h"
#include <cmath>
#include <QTextLayout>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>

#include <QFontMetricsF>
#include <QKeyEvent>
#include <algorithm>
#include <QScrollBar>
#include <QTimer>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "flow/algemeen.h"
#include "catalogue/catalogus.h"
#include "flow/instellingen.h"
#include "toolkit/paths.h"
#include "speech/voorlezer.h"
#include "catalogue/catalogus.h"
#include "speech/voorleesknop.h"
#include "speech/voorlezer.h"
#include "toolkit/kleuren.h"
#include "toolkit/cursor.h"
#include "toolkit/toegang.h"

using vf::catalogue::Catalogus;

namespace {
using namespace vf::kleur;

QString tekst(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

const QString frmInfo::kPuzzelTip = QStringLiteral("Puzzel dit schilderij");

frmInfo::frmInfo(vf::flow::Omgeving omgeving) : Form(Kind::Maximised, vf::kScreenArea), omgeving_(std::move(omgeving))
{
    setWindowTitle(QStringLiteral("XXX"));
    setBackColor(vf::vbColor(kGrijs));
    const vf::FontSpec arial12{QStringLiteral("Arial"), 12, true};
    const vf::FontSpec arial14{QStringLiteral("Arial"), 14.25, true};

    // Front to back, as they overlap.
    txtInfo      = place(new QTextEdit(this),               {120, 0, 11775, 1575}, arial12);
    // The two buttons added to the screen stand in the free corner beside the nameplate.
    // They lie in front of the title, whose box reaches under them, so a click anywhere on
    // them is theirs.
    imgVoorlezen = place(new vf::Image(this),               {10650, 7830, 540, 540});
    imgPuzzel    = place(new vf::Image(this),               {11280, 7830, 540, 540});
    lblTitel     = place(new vf::Label(QString(), this),    {2520, 7920, 9015, 375}, arial14);
    Image2       = place(new vf::Image(this),               {3360, 7800, 7185, 525});
    imgSluiten   = place(new vf::Image(this),               {720, 7560, 630, 630});
    shp1         = place(new vf::Shape(vf::vbColor(kLichtgeel), Qt::black, this), {600, 7440, 855, 855});
    for (int i = 0; i < kAantalKleintjes; ++i)
        imgKlein[i] = place(new vf::Image(this),            {120, 1680.0 + 1440.0 * i, 1815, 1335});
    // 15 twips short of its design height, which reached under the nameplate: a tall
    // painting filling the box lost its lower edge behind the plate.
    imgGroot     = place(new vf::Image(this),               {2040, 1680, 9855, 6120});
    Line1        = place(new vf::Line(vf::vbColor(kTitelTekst), this), {12000 - 15, 0, 30, 8400});
    Line2        = place(new vf::Line(vf::vbColor(kTitelTekst), this), {0, 8400 - 15, 12000, 30});
    vf::verbergRandlijnen({Line1, Line2});
    txtKeuze     = place(new QLineEdit(QStringLiteral("1"), this), {1800, 8760, 375, 375});
    txtKeuzeMenu = place(new QLineEdit(this),               {2400, 8760, 375, 375});
    curHand      = place(new vf::Image(this),               {240, 8760, 465, 480});
    curHand2     = place(new vf::Image(this),               {840, 8760, 465, 480});

    // Qt draws later siblings in front: raise from the back so the list above holds.
    for (QWidget* w : std::initializer_list<QWidget*>{Line2, Line1, imgGroot, imgKlein[3], imgKlein[2], imgKlein[1],
                                                      imgKlein[0], shp1, imgSluiten, Image2, lblTitel, imgVoorlezen, imgPuzzel, txtInfo})
        w->raise();

    // The biography: the player scrolls and selects in it but cannot change it.
    txtInfo->setReadOnly(true);
    txtInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    txtInfo->setAcceptRichText(false);
    {
        QPalette pal = txtInfo->palette();
        pal.setColor(QPalette::Base, vf::vbColor(kLichtgeel));
        pal.setColor(QPalette::Text, vf::vbColor(kDonkerblauw));
        txtInfo->setPalette(pal);
    }

    lblTitel->setAlignment(Qt::AlignCenter);
    lblTitel->setForeColor(vf::vbColor(kDonkerblauw));
    Image2->setDrawing(QStringLiteral(":/pictures/naambord.svg"));
    Image2->setMatte(vf::vbColor(kGrijs));
    vf::alsVersiering(Image2);

    imgSluiten->setDrawing(QStringLiteral(":/pictures/knop_sluiten.svg"));
    imgSluiten->setToolTip(QStringLiteral("AFSLUITEN"));
    // Where it leads, for whoever does not see the door.
    imgSluiten->setAccessibleName(QStringLiteral("Terug naar het menu"));
    imgPuzzel->setDrawing(QStringLiteral(":/pictures/knop_puzzel.svg"));
    imgPuzzel->setToolTip(kPuzzelTip);
    imgPuzzel->setAccessibleName(kPuzzelTip);

    for (vf::Image* klein : imgKlein) {
        klein->setBorder(true);
        klein->setMatte(vf::vbColor(kMat));
    }
    // Without a mat: the large painting hangs on the screen's own background, outlined.
    imgGroot->setBorder(true);

    txtKeuze->hide();
    txtKeuzeMenu->hide();
    curHand->setDrawing(QStringLiteral(":/pictures/hand.svg"));
    curHand->hide();
    curHand2->hide();  // a second cursor that this screen never uses

    // The keyboard reaches every picture that takes a click, in reading order, then the
    // biography. Passing a thumbnail on the way to the puzzle button chooses nothing: Enter
    // or Space on it does, as a click.
    for (int i = 0; i < kAantalKleintjes; ++i) {
        imgKlein[i]->setKeyboardClickable(true);
        connect(imgKlein[i], &vf::Image::mouseMoved, this, [this, i] { imgKlein_MouseMove(i); });
        connect(imgKlein[i], &vf::Image::clicked, this, [this, i] { imgKlein_Click(i); });
    }
    imgSluiten->setKeyboardClickable(true);
    imgPuzzel->setKeyboardClickable(true);
    vf::speech::Voorlezer& voorlezer = omgeving_.voorlezer;
    vf::speech::maakVoorleesKnop(*imgVoorlezen, voorlezer, this, [this] { return voorleesTekst(); });
    vf::speech::volgVoorlezen(voorlezer, this, [this](int begin, int lengte) { woordVoorgelezen(begin, lengte); });
    txtInfo->setFocusPolicy(Qt::StrongFocus);
    txtInfo->setTabChangesFocus(true);
    setTabOrder(imgKlein[0], imgKlein[1]);
    setTabOrder(imgKlein[1], imgKlein[2]);
    setTabOrder(imgKlein[2], imgKlein[3]);
    setTabOrder(imgKlein[3], imgSluiten);
    setTabOrder(imgSluiten, imgPuzzel);
    setTabOrder(imgPuzzel, imgVoorlezen);
    setTabOrder(imgVoorlezen, txtInfo);
    connect(imgSluiten, &vf::Image::clicked, this, &frmInfo::imgSluiten_Click);
    connect(imgPuzzel, &vf::Image::clicked, this, &frmInfo::imgPuzzel_Click);
    setEscapeAction([this] { imgSluiten_Click(); });
}

void frmInfo::Load()
{
    const QCursor hand = vf::handCursor();
    for (vf::Image* klein : imgKlein)
        klein->setCursor(hand);
    if (const auto hoofd = Catalogus::HoofdSchilderij(gKeuze))
        txtKeuze->setText(QString::number(*hoofd));
    ToonKop();
    ToonGroot();
    ToonBio();
    ToonKleintjes();
    ToonTitel();
}

void frmInfo::onUnload() { omgeving_.voorlezer.stopVoor(this); }

void frmInfo::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // The keyboard starts on the painting shown large, with its ring: Enter there only
    // chooses it again, and nothing holds the keyboard unseen.
    const int p = txtKeuze->text().toInt();
    if ((focusWidget() == this || !focusWidget()) && p >= 1 && p <= kAantalKleintjes)
        imgKlein[static_cast<size_t>(p - 1)]->focusFromKeyboard();
}

void frmInfo::keyPressEvent(QKeyEvent* event)
{
    // Up and Down walk the column of thumbnails, as Tab does, without choosing.
    const auto it = std::find(imgKlein.begin(), imgKlein.end(), focusWidget());
    const int stap = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
    if (it != imgKlein.end() && stap != 0) {
        event->accept();
        const auto i = static_cast<int>(it - imgKlein.begin()) + stap;
        if (i >= 0 && i < kAantalKleintjes)
            imgKlein[static_cast<size_t>(i)]->focusFromKeyboard();
        return;
    }
    Form::keyPressEvent(event);
}

QString frmInfo::voorleesTekst()
{
    QTextCursor boven = txtInfo->cursorForPosition(QPoint(0, 0));
    boven.movePosition(QTextCursor::StartOfLine);
    leesVanaf_ = boven.position();
    const QString bio = txtInfo->toPlainText().mid(leesVanaf_);
    gelezenTitel_ = lblTitel->caption();
    // A pause between the story and the title, as a reader takes one.
    titelInTekst_ = static_cast<int>(bio.size()) + 2;
    return bio + QStringLiteral("\n\n") + gelezenTitel_;
}

void frmInfo::woordVoorgelezen(int begin, int lengte)
{
    const bool inTitel = begin >= titelInTekst_;
    vf::speech::markeerWoord(*txtInfo, inTitel ? -1 : leesVanaf_ + begin, lengte);
    // The title is lit only while the painting read about is still the one shown.
    if (lblTitel->textFormat() == Qt::RichText || lblTitel->text() == gelezenTitel_)
        vf::speech::markeerWoord(*lblTitel, gelezenTitel_, inTitel ? begin - titelInTekst_ : -1, lengte);
}

void frmInfo::imgKlein_MouseMove(int index) { kiesKleintje(index); }

void frmInfo::imgKlein_Click(int index) { kiesKleintje(index); }

void frmInfo::kiesKleintje(int index)
{
    // Tag = index + 1. The large picture takes the thumbnail's own picture, so an empty
    // thumbnail leaves it empty too.
    txtKeuze->setText(QString::number(index + 1));
    bool ok = false;
    const int p = txtKeuze->text().toInt(&ok);
    if (ok && p >= 1 && p <= kAantalKleintjes)
        imgGroot->setPictureFrom(*imgKlein[p - 1]);
    ToonTitel();
}

void frmInfo::toonSchilderij(int positie)
{
    if (positie < 1 || positie > kAantalKleintjes)
        return;
    kiesKleintje(positie - 1);
    // Shown already, the ring stood on the painting shown before: it goes to this one.
    if (isVisible())
        imgKlein[static_cast<size_t>(positie - 1)]->focusFromKeyboard();
}

void frmInfo::imgPuzzel_Click()
{
    // The puzzle brings the player back here, to this painting.
    const int positie = txtKeuze->text().toInt();
    Unload();
    omgeving_.navigatie.toonPuzzel(positie);
}

void frmInfo::imgSluiten_Click()
{
    Unload();
    omgeving_.navigatie.toonMenu();
}

void frmInfo::ToonKop()
{
    if (const auto kop = Catalogus::SchilderKop(gKeuze))
        setWindowTitle(tekst(*kop));
    if (const auto naam = Catalogus::SchilderNaam(gKeuze))
        txtInfo->setAccessibleName(QStringLiteral("Over ") + tekst(*naam));
}

void frmInfo::ToonGroot()
{
    const auto hoofd = Catalogus::HoofdSchilderij(gKeuze);
    if (!hoofd)
        return;
    const auto pad = omgeving_.catalogus.SchilderijBestand(gKeuze, *hoofd);
    const auto titel = Catalogus::SchilderijTitel(gKeuze, *hoofd);
    if (pad && titel)
        imgGroot->setPicture(QString::fromStdString(*pad), tekst(*titel));
}

void frmInfo::ToonBio()
{
    if (const auto bio = Catalogus::SchilderBio(gKeuze)) {
        txtInfo->setPlainText(tekst(*bio));
        alineaWit();
        txtInfo->verticalScrollBar()->setValue(0);
        heleRegels();
    }
}

void frmInfo::relaid()
{
    alineaWit();
    heleRegels();
}

void frmInfo::heleRegels()
{
    // The box ends under the last line that shows whole: a line cut in half at its bottom
    // reads as a line of its own. It is only made lower, by less than a line. Its text is
    // laid out at its width only once it shows.
    if (!txtInfo->isVisible()) {
        QTimer::singleShot(0, this, [this] {
            if (txtInfo->isVisible())
                heleRegels();
        });
        return;
    }
    refit(txtInfo);
    QTextDocument* doc = txtInfo->document();
    QAbstractTextDocumentLayout* opmaak = doc->documentLayout();
    const int rand = txtInfo->frameWidth();
    const double onder = txtInfo->verticalScrollBar()->value() + txtInfo->height() - 2 * rand;
    double snede = 0;
    for (QTextBlock blok = doc->begin(); blok.isValid() && snede == 0; blok = blok.next()) {
        const QRectF vak = opmaak->blockBoundingRect(blok);
        if (vak.bottom() < onder - 1)
            continue;
        const QTextLayout* regels = blok.layout();
        for (int i = 0; regels && i < regels->lineCount(); ++i) {
            const QTextLine regel = regels->lineAt(i);
            const double boven = vak.top() + regel.y();
            if (boven < onder && boven + regel.height() > onder + 0.5) {
                snede = onder - boven;
                break;
            }
        }
    }
    if (snede > 0)
        txtInfo->resize(txtInfo->width(), txtInfo->height() - static_cast<int>(std::ceil(snede)));
}

void frmInfo::alineaWit()
{
    // A little room after each paragraph makes the text easier for children to follow; it
    // grows with the font when the window scales.
    QTextBlockFormat opmaak;
    opmaak.setBottomMargin(0.4 * QFontMetricsF(txtInfo->font()).height());
    QTextCursor alles(txtInfo->document());
    alles.select(QTextCursor::Document);
    alles.mergeBlockFormat(opmaak);
}

void frmInfo::ToonKleintjes()
{
    for (int j = 1; j <= kAantalKleintjes; ++j) {
        const auto pad = omgeving_.catalogus.SchilderijBestand(gKeuze, j);
        const auto titel = Catalogus::SchilderijTitel(gKeuze, j);
        if (pad && titel)
            imgKlein[j - 1]->setPicture(QString::fromStdString(*pad), tekst(*titel));
    }
}

void frmInfo::ToonTitel()
{
    bool ok = false;
    const int p = txtKeuze->text().toInt(&ok);
    if (!ok)
        return;
    if (const auto titel = Catalogus::SchilderijTitel(gKeuze, p)) {
        lblTitel->setTextFormat(Qt::PlainText);
        lblTitel->setCaption(tekst(*titel));
    }
}
