/*
 * Builds a full-screen window with the maker's logo, two links, the usage agreement and its
 * buttons, all wired up in the constructor. A link label turns a full left click or a key press
 * into one clicked signal, whose handler builds the address and hands it to the desktop. The
 * forget button, shown only when there is a memory, runs a chain of dialogs, and backing out of
 * the choice or the question ends it before anything is erased. Leaving goes through the agreement
 * button: Escape clicks it too, and close events are refused.
 */
#include "frmGebruik.h"

#include <QFontInfo>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QFile>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "about/tulpwerk.h"
#include "catalogue/catalogus.h"
#include "flow/instellingen.h"
#include "toolkit/paths.h"
#include "speech/voorlezer.h"
#include "toolkit/kleuren.h"
#include "toolkit/cursor.h"
#include "toolkit/dialogs.h"
#include "toolkit/log.h"

const QString frmGebruik::kCaption = QStringLiteral("   TULPWERK - Uw partner in educatieve software");
// The ampersand marks the a of "akkoord" as the access key and is not itself drawn.
const QString frmGebruik::kSluitCaption = QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord");

namespace {
using namespace vf::kleur;

// A button whose caption wraps at its width, as the long agreement caption needs; the
// caption itself stays one string with its access key.
class WoordenKnop : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The style draws the button with an empty caption, as it would not wrap the text itself. The
    // caption is then painted on top, wrapped within the area the style keeps for a button's
    // contents.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        // Where the style shows no underlines the ampersand must still vanish from the caption, so
        // this flag takes away only the line under the letter.
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this), flags, text());
    }
};
}  // namespace

LinkLabel::LinkLabel(const QString& caption, QWidget* parent) : vf::Label(caption, parent)
{
    // Tab focus only: a mouse click leaves the focus where it was, so clicking a link does not
    // bring up the ring.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is left out, as holding Enter down would otherwise open the link again and
    // again. Every other key goes on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    vf::Label::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    vf::Label::paintEvent(event);
    if (!hasFocus())
        return;
    // The same ring as the pictures that take a click.
    QPainter painter(this);
    // A pen paints half its width on either side of the line, so the rectangle is drawn in by w /
    // 2 to keep the whole ring inside the label. At a height of 36 the pen is 3 wide and the
    // rectangle starts at 1.5, which puts its outer edge at 0.
    const qreal w = std::max(2.0, height() / 12.0);
    painter.setPen(QPen(QColor(255, 200, 0), w));
    painter.drawRect(QRectF(w / 2, w / 2, width() - w, height() - w));
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left one is held clears the flag, so that the release
    // which follows is no click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the press and the release both on this label; dragging off it before letting
    // go cancels. The flag is cleared before the signal goes out, and nothing of the label is used
    // after it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

frmGebruik::frmGebruik(vf::flow::Omgeving omgeving) : Form(Kind::Maximised, vf::kScreenArea), omgeving_(std::move(omgeving))
{
    setWindowTitle(kCaption);
    setBackColor(vf::vbColor(kGrijs));

    const vf::FontSpec arial12{QStringLiteral("Arial"), 12, true};
    const vf::FontSpec arial12Link{QStringLiteral("Arial"), 12, true, true};

    imgTulpwerk = place(new vf::Image(this), {360, 240, 3240, 2220});
    imgTulpwerk->setDrawing(QStringLiteral(":/pictures/tulpwerk.svg"));
    imgTulpwerk->setAccessibleName(QStringLiteral("TULPWERK"));

    lblEmail = place(new vf::Label(QStringLiteral("E-mail : "), this), {3840, 240, 1095, 375}, arial12);
    lblEmail->setForeColor(vf::vbColor(kBlauw));

    lblMail = place(new LinkLabel(QString::fromUtf8(vf::about::kEmail), this),
                    {5760, 240, 3255, 375}, arial12Link);
    lblMail->setForeColor(vf::vbColor(kBlauw));

    lblWebsite = place(new vf::Label(QStringLiteral("Website : "), this), {3840, 1680, 1455, 375}, arial12);
    lblWebsite->setForeColor(vf::vbColor(kBlauw));

    lblURL = place(new LinkLabel(QString::fromUtf8(vf::about::kWebTekst), this), {5760, 1680, 3735, 375},
                   arial12Link);
    lblURL->setForeColor(vf::vbColor(kBlauw));

    lblGebruik = place(new vf::Label(QStringLiteral("GEBRUIKSOVEREENKOMST"), this), {360, 2760, 4455, 495},
                       {QStringLiteral("Arial"), 14.25, true, true});
    lblGebruik->setForeColor(vf::vbColor(kRood));

    Text2 = place(new QPlainTextEdit(this), {360, 3360, 11535, 3735}, {QStringLiteral("MS Sans Serif"), 8.25});
    // This sets interaction flags of its own, without selection by keyboard, so it has to come
    // before the wider flags below.
    Text2->setReadOnly(true);
    Text2->setAccessibleName(QStringLiteral("Gebruiksovereenkomst"));
    // Read-only, yet the player may still select and move through it with the keys.
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control instead of being taken by the text.
    Text2->setTabChangesFocus(true);
    // The palette is a copy and takes effect only when set back. Background and letters are fixed
    // together, so that a system theme with light letters cannot leave them on the light
    // background.
    QPalette tekstPalet = Text2->palette();
    tekstPalet.setColor(QPalette::Base, vf::vbColor(kLichtgeel));
    tekstPalet.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(tekstPalet);
    Text2->setPlainText(overeenkomst());

    cmdSluit = place(new WoordenKnop(kSluitCaption, this), {4680, 7440, 3375, 615},
                     {QStringLiteral("Arial"), 9.75, true});

    cmdVergeten = place(new QPushButton(QStringLiteral("Een kind vergeten"), this), {360, 7440, 3375, 615},
                        {QStringLiteral("Arial"), 9.75, true});
    // Read from the member: the parameter was moved from in the initialiser list.
    cmdVergeten->setVisible(omgeving_.geheugen != nullptr);
    connect(cmdVergeten, &QPushButton::clicked, this, &frmGebruik::cmdVergeten_Click);

    connect(lblMail, &LinkLabel::clicked, this, &frmGebruik::lblMail_Click);
    connect(lblURL, &LinkLabel::clicked, this, &frmGebruik::lblURL_Click);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);
    // Escape goes through the button's click, so it takes the same path as the mouse: menu first,
    // then unload.
    setEscapeAction([this] { cmdSluit->click(); });
}

QUrl frmGebruik::mailLink()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode takes the address as plain text, so a percent sign or question mark in it
    // becomes part of the path and starts no escape or query.
    url.setPath(QString::fromUtf8(vf::about::kEmail), QUrl::DecodedMode);
    // The query is set in strict mode and must arrive already encoded: a space becomes %20 and a
    // comma %2C, and an ampersand would become %26 instead of starting a second mail field.
    const QByteArray onderwerp = QUrl::toPercentEncoding(QString::fromUtf8(vf::about::kMailOnderwerp));
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(onderwerp), QUrl::StrictMode);
    return url;
}

// Strict mode makes a malformed address an invalid link instead of letting Qt repair it by
// guesswork.
QUrl frmGebruik::webAdres() { return QUrl(QString::fromUtf8(vf::about::kWebAdres), QUrl::StrictMode); }

// Gives an empty text when the resource cannot be opened; the window still opens, with an empty
// agreement, and the log gets a line.
QString frmGebruik::overeenkomst()
{
    QFile file(QStringLiteral(":/text/overeenkomst.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcVerfvonk) << "gebruiksovereenkomst ontbreekt in het programma";
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

void frmGebruik::Load()
{
    lblMail->setCursor(vf::handCursor());
    lblURL->setCursor(vf::handCursor());
}

void frmGebruik::relaid()
{
    // The agreement is read by a parent: on a small screen its letters stay as large as the
    // buttons' below it, however small its designed font scales.
    const int knop = QFontInfo(cmdSluit->font()).pixelSize();
    // The letters only grow here: with 11 pixels against the button's 13 they become 13, while 14
    // stays 14. The sizes come from QFontInfo because a font set in points gives -1 as its own
    // pixel size.
    if (QFontInfo(Text2->font()).pixelSize() < knop) {
        QFont letters = Text2->font();
        letters.setPixelSize(knop);
        Text2->setFont(letters);
    }
}

void frmGebruik::closeEvent(QCloseEvent* event)
{
    // The agreement button is the only way back; closing the window otherwise would leave
    // the hidden menu with no window to return to.
    event->ignore();
}

namespace {
void openLink(const QUrl& url)
{
    // Nothing to tell the child when no mail program or browser answers; one line for whoever looks.
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcVerfvonk).noquote() << "link niet geopend:" << url.toString();
}
}  // namespace

void frmGebruik::lblMail_Click() { openLink(mailLink()); }

void frmGebruik::lblURL_Click() { openLink(webAdres()); }

void frmGebruik::cmdVergeten_Click()
{
    vf::flow::Geheugen* geheugen = omgeving_.geheugen;
    // The button is hidden without a memory, but the handler does not lean on that.
    if (!geheugen)
        return;
    const QString titel = QStringLiteral("EEN KIND VERGETEN");
    const QStringList namen = geheugen->bekendeKinderen();
    if (namen.isEmpty()) {
        vf::dialogs().msgBox(this, QStringLiteral("Verfvonk onthoudt nog geen enkel kind."), vf::vbInformation, titel);
        return;
    }
    const QString naam = vf::dialogs().kiesUitLijst(
        this, QStringLiteral("Welk kind moet Verfvonk vergeten?"), titel, namen);
    // An empty name means that no child was chosen, and nothing happens.
    if (naam.isEmpty())
        return;
    // The single arg() call fills every %1 with the name in one pass, so a percent sign in a name
    // is not taken for another marker.
    const QString vraag = QStringLiteral("Wil je %1 echt laten vergeten?\r\n\r\n"
                                         "Alles wat Verfvonk van %1 onthield, wordt gewist:\r\n"
                                         "de instellingen, de opgeloste schilderijen\r\n"
                                         "en een puzzel die nog niet af is.")
                              .arg(naam);
    // Erasing cannot be undone: Enter must not do it.
    if (vf::dialogs().msgBox(this, vraag, vf::vbYesNo | vf::vbDefaultButton2, titel) != vf::vbYes)
        return;
    // Erasing can fail, so the closing message follows the result and does not claim the child is
    // forgotten when the file is still there.
    const bool gewist = geheugen->kindVergeten(naam);
    vf::dialogs().msgBox(this,
                         gewist ? QStringLiteral("Verfvonk is %1 vergeten.").arg(naam)
                                : QStringLiteral("Het bestand van %1 kon niet gewist worden.").arg(naam),
                         vf::vbInformation, titel);
}

void frmGebruik::cmdSluit_Click()
{
    // The menu is asked for before this window unloads, and unloading stays the last step, so no
    // member is used after it.
    omgeving_.navigatie.toonMenu();
    Unload();
}
