// The main menu through real mouse events offscreen: the first preview, hovering and
// clicking thumbnails, the title marquee and the settings panel.

#include <QTest>

#include "flow/algemeen.h"
#include "catalogue/catalogus.h"
#include "music/mediaplayer.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "schermgrootten.h"
#include "sessie.h"
#include "vormen.h"
#include "puzzle/frmPuzzel.h"
#include <QAbstractButton>
#include <QAccessible>
#include <functional>
#include <QKeyEvent>
#include <QStyle>
#include <QWindow>

namespace {
// Passes the length along because a string_view need not end in a zero. The optional is read
// without a check, so callers ask only for painters and paintings that exist in the catalogue.
QString u8(std::optional<std::string_view> text) { return QString::fromUtf8(text->data(), qsizetype(text->size())); }

// Moves the pointer over `widget` the way a real pointer does: through its window. Qt drops a
// move to where the pointer already is, so it comes from the window's corner.
void wijs(QWidget* widget, QPoint at = QPoint(8, 8))
{
    // Both moves go to the native window, and Qt itself finds the widget under the point. So the
    // widget must be visible and not covered there, or another one gets the hover.
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), QPoint(1, 1));
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, at));
}

// k counts painters from 1, while the thumbnails in imgKlein count from 0; callers with an index
// add 1.
QString hoofdBestand(int k)
{
    return u8(vf::catalogue::Catalogus::schilderijBestandsnaam(k, *vf::catalogue::Catalogus::HoofdSchilderij(k)));
}
}  // namespace

// Each test starts a session, lets it open the menu and drives that menu with mouse, key or touch
// events. Results are read in three places that must agree: the menu's own text holders, the
// globals gKeuze and gSpieken, and the session's screens, where puzzel() and einde() stay null
// until such a screen is opened. Several tests depend on gKeuze being 0 directly after init.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstPreviewIsPainterTwoWithoutChoosing();
    void gridShowsEveryMainPainting();
    void hoverShowsThePainter_data();
    void hoverShowsThePainter();
    void leavingTheGridKeepsThePreview();
    void thumbnailAndPreviewKeepTheShape_data();
    void thumbnailAndPreviewKeepTheShape();
    void clickOpensThePuzzleAndHidesTheMenu();
    void marqueeRotatesAndComesRound();
    void marqueeRunsWhileHidden();
    void settingsReachTheirHolders();
    void settingsFramesOpenAndClose();
    void helpTwiceOpensTwoWindowsAndKeepsTheMenu();
    void tuneChoiceFrameBlocksItsButton();
    void loudspeakerShowsOffAndTheListMarksTheTune();
    void keyboardMovesOverTheGridAndStarts();
    void activeWindowChoosesNoPainter();
    void enterStartsThePainterInThePreview_data();
    void enterStartsThePainterInThePreview();
    void tabPreviewsAndPointingMovesTheRing();
    void closingAPanelKeepsThePreview_data();
    void closingAPanelKeepsThePreview();
    void panelsByKeyboardAlone();
    void escapeClosesAPanelThenGoesToTheDoor();
    void helpWindowsStayAboveTheMenuEachInItsOwnPlace();
    void escapeClosesHelpWindowsOneByOne();
    void aTapShowsTheThumbnailASecondTapStartsIt();
    void aScreenReadersToggleSetsEveryChoice_data();
    void aScreenReadersToggleSetsEveryChoice();
    void everyButtonAndPictureHasAName();
    void edgesShowOnlyTheBackground_data();
    void edgesShowOnlyTheBackground();
    void panelsKeepToTheirAreaAndShowTheirTexts_data();
    void panelsKeepToTheirAreaAndShowTheirTexts();
    void oneRoomAtATime_data();
    void oneRoomAtATime();

private:
    std::unique_ptr<Sessie> sessie;
    // Belongs to the session and is valid only as long as it is. A test that replaces the session
    // must fetch the pointer again, as thumbnailAndPreviewKeepTheShape does.
    frmMenu* menu = nullptr;
};

// The menu exists only after opstarten, so the order of these steps is fixed. The size is set so
// that positions do not depend on the screen the tests run on.
void MenuTest::init()
{
    sessie = std::make_unique<Sessie>();
    sessie->opstarten();
    menu = sessie->schermen->menu();
    menu->resize(1920, 1050);
}

void MenuTest::cleanup()
{
    sessie.reset();
    menu = nullptr;
}

void MenuTest::firstPreviewIsPainterTwoWithoutChoosing()
{
    // Three values that differ on purpose at the start: nobody has been chosen, so gKeuze is 0,
    // the text holder says 1, and the preview shows painter 2. Code that takes one for another
    // would fail here.
    QCOMPARE(gKeuze, qint16(0));
    QCOMPARE(menu->txtKeuze->text(), QStringLiteral("1"));
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(2)));
    QCOMPARE(menu->lblSchilder->text(), u8(vf::catalogue::Catalogus::SchilderNaam(2)));
    QCOMPARE(menu->lblSchilderij->text(),
             u8(vf::catalogue::Catalogus::SchilderijTitel(2, *vf::catalogue::Catalogus::HoofdSchilderij(2))));
    QCOMPARE(menu->imgKader->picturePath(), sessie->beeld(QStringLiteral("kader.gif")));
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("5"));
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("1"));
    // The options start at 3, so index 2 is the 5 that the text holder shows; index 0 stands for 3
    // and index 7 for 10.
    QVERIFY(menu->optAantal[2]->isChecked());
    QVERIFY(menu->opt1->isChecked());
    QVERIFY(!menu->chkSpieken->isChecked());
}

void MenuTest::gridShowsEveryMainPainting()
{
    // Thumbnail i shows the main painting of painter i + 1. The first fifteen form a block of
    // three columns and five rows, and from index 15 on they continue the top row.
    for (int i = 0; i < frmMenu::kAantalDuimpjes; ++i) {
        vf::Image* img = menu->imgKlein[size_t(i)];
        QCOMPARE(img->picturePath(), sessie->beeld(hoofdBestand(i + 1)));
        QCOMPARE(img->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!img->showsPlaceholder());
    }
    // The top row runs on to the right of the block of three columns.
    QVERIFY(menu->imgKlein[15]->x() > menu->imgKlein[2]->x());
    QCOMPARE(menu->imgKlein[15]->y(), menu->imgKlein[0]->y());
}

void MenuTest::hoverShowsThePainter_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("bottom right of the block") << 14;
    QTest::newRow("end of the top row") << 18;
}

void MenuTest::hoverShowsThePainter()
{
    QFETCH(int, index);
    const int k = index + 1;
    // Pointing alone is enough to set the choice; no button is pressed in this test.
    wijs(menu->imgKlein[size_t(index)]);
    QCOMPARE(menu->txtKeuze->text(), QString::number(k));
    QCOMPARE(gKeuze, qint16(k));
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(k)));
    QCOMPARE(menu->lblSchilder->text(), u8(vf::catalogue::Catalogus::SchilderNaam(k)));
    QCOMPARE(menu->lblSchilderij->text(),
             u8(vf::catalogue::Catalogus::SchilderijTitel(k, *vf::catalogue::Catalogus::HoofdSchilderij(k))));
    // The title stays centred where it was designed, whatever its length.
    const double centre = menu->fit().map(QPointF(5520 + 6075 / 2.0, 0)).x();
    // The label was designed 6075 twips wide from 5520, so its centre lies at 8557.5 twips. The
    // two pixels allow for rounding to whole pixels, since the label's width follows its text.
    QVERIFY(qAbs(menu->lblSchilderij->geometry().center().x() - centre) <= 2);
}

void MenuTest::leavingTheGridKeepsThePreview()
{
    wijs(menu->imgKlein[4]);
    // A point near the lower right corner, away from the grid. The pointer really leaves the
    // thumbnail, and the choice of painter 5 must outlast that.
    QTest::mouseMove(menu->window()->windowHandle(), QPoint(menu->width() - 5, menu->height() - 5));
    QCOMPARE(gKeuze, qint16(5));
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(5)));
}

void MenuTest::thumbnailAndPreviewKeepTheShape_data()
{
    QTest::addColumn<QSize>("bron");
    QTest::addColumn<QSize>("venster");
    // Each shape is tried in a large and in a small window, because rounding weighs more when the
    // boxes are small.
    for (const Vorm& vorm : kVormen) {
        QTest::addRow("%s, full HD", vorm.naam) << vorm.grootte << QSize(1920, 1050);
        QTest::addRow("%s, small laptop", vorm.naam) << vorm.grootte << QSize(1024, 570);
    }
}

void MenuTest::thumbnailAndPreviewKeepTheShape()
{
    QFETCH(QSize, bron);
    QFETCH(QSize, venster);
    // A session of its own, whose third painter's painting has the shape from the start.
    const int index = 2;
    // The session from init goes first, so that two sessions never exist side by side. It also
    // makes the menu pointer invalid until it is fetched again below.
    sessie.reset();
    sessie = std::make_unique<Sessie>();
    // The picture is written after the session has made its folders known and before opstarten, so
    // that the menu finds the new shape when it loads its thumbnails.
    QVERIFY(schrijfVorm(sessie->beeld(hoofdBestand(index + 1)), bron));
    sessie->opstarten();
    menu = sessie->schermen->menu();
    menu->resize(venster);

    vf::Image* duimpje = menu->imgKlein[size_t(index)];
    wijs(duimpje);
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(index + 1)));
    for (vf::Image* plaats : {duimpje, menu->imgGroot}) {
        // Measures what is really painted and not the size of the widget, which is the box and
        // says nothing about the picture's shape.
        const QImage beeld = plaats->grab().toImage();
        const QRect getoond = deelVanKleur(beeld);
        // An empty string means that the shapes agree; otherwise the text says what is wrong and
        // becomes the failure message.
        const QString fout = vormVerschil(QSizeF(getoond.size()), bron);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        // Whole and centred in its box, on the mat.
        QVERIFY(qAbs(getoond.left() - (beeld.width() - 1 - getoond.right())) <= 1);
        // QRect's bottom is the last row inside, hence the - 1. An odd remainder cannot be split
        // evenly: a picture 50 rows high in a box of 101 leaves 25 above and 26 below, which is
        // the one pixel allowed.
        QVERIFY(qAbs(getoond.top() - (beeld.height() - 1 - getoond.bottom())) <= 1);
    }
}

void MenuTest::clickOpensThePuzzleAndHidesTheMenu()
{
    wijs(menu->imgKlein[18]);
    QTest::mouseClick(menu->imgKlein[18], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(gKeuze, qint16(19));
    QVERIFY(sessie->schermen->puzzel() != nullptr);
    // The menu is hidden and not deleted, so the pointer may still be used after the puzzle has
    // opened.
    QVERIFY(!menu->isVisible());
}

void MenuTest::marqueeRotatesAndComesRound()
{
    // The marquee turns the caption with 30 spaces in front of it, which leave a gap between the
    // end and the next beginning. Before the first tick the title is the bare caption, without
    // those spaces.
    const QString start = QString(30, QLatin1Char(' ')) + frmMenu::kCaption;
    QCOMPARE(menu->windowTitle(), frmMenu::kCaption);
    QCOMPARE(menu->tmrTitel->interval(), 600);
    QVERIFY(menu->tmrTitel->isActive());
    // Each tick moves the first character to the back, so after k ticks the first k characters
    // stand at the end: "  AB" becomes " AB " and then "AB  ". When k equals the length, mid is
    // empty and left is everything, which is the start again.
    for (int k = 1; k <= start.size(); ++k) {
        tick(menu->tmrTitel);
        QCOMPARE(menu->windowTitle(), start.mid(k) + start.left(k));
    }
    QCOMPARE(menu->windowTitle(), start);
}

void MenuTest::marqueeRunsWhileHidden()
{
    // Opening this screen hides the menu, but its timer must go on.
    sessie->schermen->toonGebruik();
    QVERIFY(!menu->isVisible());
    QVERIFY(menu->tmrTitel->isActive());
    // Turned on while hidden; shown again, the caption stands where the marquee is.
    const QString voor = menu->looptekst();
    for (int k = 0; k < 3; ++k)
        tick(menu->tmrTitel);
    QCOMPARE(menu->looptekst(), voor.mid(3) + voor.left(3));
    // Compares addresses: coming back shows the same menu again instead of making a new one, so
    // the marquee and all choices continue.
    QCOMPARE(&sessie->schermen->toonMenu(), menu);
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->windowTitle(), menu->looptekst());
}

void MenuTest::settingsReachTheirHolders()
{
    // The choices lie on the settings panel, so it is opened before anything on it is clicked.
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    QTest::mouseClick(menu->optAantal[0], Qt::LeftButton);
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("3"));
    QTest::mouseClick(menu->optAantal[7], Qt::LeftButton);
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("10"));
    // The options exclude each other: choosing the last has to release the first.
    QVERIFY(!menu->optAantal[0]->isChecked());

    QTest::mouseClick(menu->opt2, Qt::LeftButton);
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("2"));
    QTest::mouseClick(menu->opt1, Qt::LeftButton);
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("1"));

    // Clicked twice to see both values arrive, since a handler that only ever switches on would
    // pass with one click.
    QTest::mouseClick(menu->chkSpieken, Qt::LeftButton);
    QCOMPARE(gSpieken, Algemeen::kWaar);
    QTest::mouseClick(menu->chkSpieken, Qt::LeftButton);
    QCOMPARE(gSpieken, Algemeen::kOnwaar);

    // Closing the frames keeps every choice.
    QTest::mouseClick(menu->cmdInstellen, Qt::LeftButton);
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("10"));
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("1"));
}

void MenuTest::settingsFramesOpenAndClose()
{
    const std::array<vf::Frame*, 3> frames{menu->fraInstellen1, menu->fraInstellen2, menu->fraInstellen3};
    for (auto* fra : frames)
        QVERIFY(!fra->isVisible());
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    // The second click must not close the panel again: the button opens, and only the panel's own
    // button closes.
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    for (auto* fra : frames)
        QVERIFY(fra->isVisible());
    // The frames cover the middle column of the block; the outer thumbnails can still be reached.
    QVERIFY(menu->fraInstellen1->geometry().contains(menu->imgKlein[4]->geometry().center()));
    // Index 3 is the left column of the same row as index 4. A point just inside its corner is
    // tested, because the frame may cover another part of it.
    QVERIFY(!menu->fraInstellen1->geometry().contains(menu->imgKlein[3]->geometry().topLeft() + QPoint(5, 5)));
    QTest::mouseClick(menu->cmdInstellen, Qt::LeftButton);
    for (auto* fra : frames)
        QVERIFY(!fra->isVisible());
}

void MenuTest::helpTwiceOpensTwoWindowsAndKeepsTheMenu()
{
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    int helpWindows = 0;
    // The list of top level widgets also holds hidden windows, so visibility is checked as well.
    // The class is recognised by name through the meta object, without needing its header.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("frmHelp"))
            ++helpWindows;
    QCOMPARE(helpWindows, 2);
    QVERIFY(menu->isVisible());
}

void MenuTest::tuneChoiceFrameBlocksItsButton()
{
    QTest::mouseClick(menu->imgMuziek2, Qt::LeftButton);
    QVERIFY(menu->fraMuziek->isVisible());
    // While the tune list is open its button is disabled, and closing the list must enable it
    // again, or the list could be opened only once.
    QVERIFY(!menu->imgMuziek2->isEnabled());
    QTest::mouseClick(menu->optMuziek[0], Qt::LeftButton);
    // The first option stands for tune 5, so position in the list and tune number are not the
    // same. Use the option's Tag to get the number.
    QCOMPARE(sessie->schermen->muziek().txtMuziek->text(), QStringLiteral("5"));
    QTest::mouseClick(menu->cmdMuziekKeuze, Qt::LeftButton);
    QVERIFY(!menu->fraMuziek->isVisible());
    QVERIFY(menu->imgMuziek2->isEnabled());
}

// The loudspeaker looks off while the music is off, whichever way it went off, with the
// same tooltip; the tune list marks the tune it plays from the moment it opens.
void MenuTest::loudspeakerShowsOffAndTheListMarksTheTune()
{
    const QString aan = QStringLiteral(":/pictures/knop_muziek.svg");
    const QString uit = QStringLiteral(":/pictures/knop_muziek_uit.svg");
    const QString tip = menu->imgMuziek->toolTip();
    // The state is read from the player itself, so the drawing on the button is compared with what
    // really plays and not with what the menu believes.
    auto& speler = sessie->schermen->muziek().MediaPlayer1();
    // Shown as it is when the menu appears.
    QCOMPARE(menu->imgMuziek->drawing(), speler.playState() == vf::music::MediaPlayer::kPlaying ? aan : uit);
    // The session has no tunes; with them the toggle plays.
    for (int n = 1; n <= 8; ++n) {
        const QString pad = sessie->schermen->muziek().tunePath(n);
        QVERIFY(QDir().mkpath(QFileInfo(pad).path()));
        QVERIFY(schrijfDeuntje(pad, 2));
    }
    // Whether music already plays at this point depends on the start, so the click is made only
    // when needed. An unconditional click would switch playing music off.
    if (speler.playState() != vf::music::MediaPlayer::kPlaying)
        QTest::mouseClick(menu->imgMuziek, Qt::LeftButton);
    QCOMPARE(speler.playState(), int(vf::music::MediaPlayer::kPlaying));
    QCOMPARE(menu->imgMuziek->drawing(), aan);

    QTest::mouseClick(menu->imgMuziek, Qt::LeftButton);
    QCOMPARE(speler.playState(), int(vf::music::MediaPlayer::kStopped));
    QCOMPARE(menu->imgMuziek->drawing(), uit);
    QCOMPARE(menu->imgMuziek->toolTip(), tip);
    QTest::mouseClick(menu->imgMuziek, Qt::LeftButton);
    QCOMPARE(menu->imgMuziek->drawing(), aan);

    // Stopped without a click, as a tune does after its plays: the next marquee tick shows it.
    speler.stop();
    // Stopping the player directly tells the menu nothing. The button catches up on the marquee's
    // tick, so that timer must keep running for more than the title.
    tick(menu->tmrTitel);
    QCOMPARE(menu->imgMuziek->drawing(), uit);

    QTest::mouseClick(menu->imgMuziek2, Qt::LeftButton);
    const QString gekozen = sessie->schermen->muziek().txtMuziek->text();
    int gemarkeerd = 0;
    for (QRadioButton* opt : menu->optMuziek)
        if (opt->isChecked()) {
            // Counting as well as comparing: exactly one option may be marked, and its Tag must be
            // the tune in the text holder.
            ++gemarkeerd;
            QCOMPARE(opt->property("Tag").toString(), gekozen);
        }
    QCOMPARE(gemarkeerd, 1);
    QTest::mouseClick(menu->optMuziek[2], Qt::LeftButton);
    QTest::mouseClick(menu->cmdMuziekKeuze, Qt::LeftButton);
    // The music had been stopped above, so picking a tune from the list and closing it also
    // switches the music on again.
    QCOMPARE(menu->imgMuziek->drawing(), aan);
    QTest::mouseClick(menu->imgMuziek2, Qt::LeftButton);
    QVERIFY(menu->optMuziek[2]->isChecked());
}

void MenuTest::keyboardMovesOverTheGridAndStarts()
{
    menu->activateWindow();
    QTest::keyClick(menu, Qt::Key_Right);  // nothing focused yet: the first thumbnail
    QCOMPARE(gKeuze, qint16(1));
    QTest::keyClick(menu, Qt::Key_Right);
    QCOMPARE(gKeuze, qint16(2));
    // Down goes one row further, which is three thumbnails in the block: from index 1 to index 4,
    // so from painter 2 to painter 5. The keys go to the menu itself and not to the focused
    // thumbnail, and must work all the same.
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(gKeuze, qint16(5));
    QTest::keyClick(menu, Qt::Key_Left);
    QTest::keyClick(menu, Qt::Key_Left);  // already at the left edge: stays
    QCOMPARE(gKeuze, qint16(4));
    QCOMPARE(menu->lblSchilder->text(), u8(vf::catalogue::Catalogus::SchilderNaam(4)));
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(sessie->schermen->puzzel() != nullptr);
    QCOMPARE(gKeuze, qint16(4));
}

namespace {
// The thumbnail that holds the keyboard's focus, or -1.
int focusDuimpje(frmMenu* menu)
{
    // Without any focus the search is for a null pointer, which is not among the thumbnails, so
    // the result is -1 as well.
    const auto it = std::find(menu->imgKlein.begin(), menu->imgKlein.end(), QApplication::focusWidget());
    return it == menu->imgKlein.end() ? -1 : int(it - menu->imgKlein.begin());
}

QString puzzelTitel(Sessie& sessie)
{
    // Gives an empty text when no puzzle is open, so a comparison with a title fails as an
    // ordinary check and not on a null pointer.
    return sessie.schermen->puzzel() ? sessie.schermen->puzzel()->windowTitle() : QString();
}
}  // namespace

void MenuTest::activeWindowChoosesNoPainter()
{
    // The name box has just closed with Enter; the menu gets active, and the key is pressed
    // again or held.
    menu->activateWindow();
    // The focus is settled only once the window is active, and focusWidget may be null before
    // that.
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(focusDuimpje(menu), -1);
    // Painter 2 is visible in the preview, but nobody has pointed at or chosen it. Enter and Space
    // must therefore start nothing, and gKeuze has to remain 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(sessie->schermen->puzzel(), nullptr);
    QCOMPARE(gKeuze, qint16(0));
    QCOMPARE(menu->lblSchilder->text(), u8(vf::catalogue::Catalogus::SchilderNaam(2)));
    // Held down, the key repeats: even with a painter pointed at, a repeat starts nothing.
    wijs(menu->imgKlein[18]);
    // The last argument marks the event as an automatic repeat, which keyClick cannot do. Sending
    // it directly is handled before the call returns, so the event may live on the stack.
    QKeyEvent herhaald(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(QApplication::focusWidget(), &herhaald);
    QCOMPARE(sessie->schermen->puzzel(), nullptr);
}

void MenuTest::enterStartsThePainterInThePreview_data()
{
    QTest::addColumn<int>("toets");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void MenuTest::enterStartsThePainterInThePreview()
{
    QFETCH(int, toets);
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    wijs(menu->imgKlein[18]);  // Vermeer
    // The key goes to whatever holds the focus, as a real key does. Pointing has made painter 19
    // the choice, and the key must start that one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets));
    QVERIFY(sessie->schermen->puzzel() != nullptr);
    QCOMPARE(gKeuze, qint16(19));
    // The window title names the painter before the dash, which proves that the puzzle itself got
    // the right painter and not only the global.
    QVERIFY(puzzelTitel(*sessie).startsWith(u8(vf::catalogue::Catalogus::SchilderNaam(19)) + QStringLiteral(" - ")));
}

void MenuTest::tabPreviewsAndPointingMovesTheRing()
{
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // The focus moves to the first thumbnail, and a thumbnail that gets the focus becomes the
    // preview just as when it is pointed at.
    QTest::keyClick(menu, Qt::Key_Tab);
    QCOMPARE(focusDuimpje(menu), 0);
    QCOMPARE(gKeuze, qint16(1));
    QCOMPARE(menu->lblSchilder->text(), u8(vf::catalogue::Catalogus::SchilderNaam(1)));
    // The mouse points elsewhere: the keyboard's place follows, so Enter starts what is shown.
    wijs(menu->imgKlein[6]);
    QCOMPARE(focusDuimpje(menu), 6);
    // If the focus had stayed on the first thumbnail, this would start painter 1 while the preview
    // shows painter 7.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(gKeuze, qint16(7));
    QVERIFY(puzzelTitel(*sessie).startsWith(u8(vf::catalogue::Catalogus::SchilderNaam(7)) + QStringLiteral(" - ")));
}

void MenuTest::closingAPanelKeepsThePreview_data()
{
    QTest::addColumn<bool>("muziek");
    QTest::newRow("settings") << false;
    QTest::newRow("tune choice") << true;
}

void MenuTest::closingAPanelKeepsThePreview()
{
    QFETCH(bool, muziek);
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    wijs(menu->imgKlein[18]);
    QTest::mouseClick(muziek ? menu->imgMuziek2 : menu->imgInstellen, Qt::LeftButton);
    // The two kinds of option have different pointer types, and the cast gives the conditional one
    // type for both.
    QAbstractButton* keuze = muziek ? static_cast<QAbstractButton*>(menu->optMuziek[2]) : menu->optAantal[4];
    QTest::mouseClick(keuze, Qt::LeftButton);
    QTest::mouseClick(muziek ? menu->cmdMuziekKeuze : menu->cmdInstellen, Qt::LeftButton);
    QCOMPARE(gKeuze, qint16(19));
    QCOMPARE(menu->txtKeuze->text(), QStringLiteral("19"));
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(19)));
    // The focus must not fall back to a thumbnail when the panel closes, since a thumbnail with
    // the focus takes over the preview and painter 19 would be lost.
    QCOMPARE(focusDuimpje(menu), -1);
}

void MenuTest::panelsByKeyboardAlone()
{
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    wijs(menu->imgKlein[18]);
    // Gives the focus as the Tab key would, without having to count how many times Tab is needed
    // to get here.
    menu->imgInstellen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(menu->imgInstellen, Qt::Key_Space);
    QVERIFY(menu->fraInstellen1->isVisible());
    // Opening the panel puts the focus on the choice that is in force, so an arrow key starts from
    // there: Down goes from 5 to 6.
    QCOMPARE(QApplication::focusWidget(), menu->optAantal[2]);  // the checked choice
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("6"));
    menu->cmdInstellen->setFocus(Qt::TabFocusReason);
    QTest::keyClick(menu->cmdInstellen, Qt::Key_Space);
    QVERIFY(!menu->fraInstellen1->isVisible());
    // Back on the button that opened it; the preview did not move.
    QCOMPARE(QApplication::focusWidget(), menu->imgInstellen);
    QCOMPARE(gKeuze, qint16(19));
}

void MenuTest::escapeClosesAPanelThenGoesToTheDoor()
{
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    // With a panel open, Escape closes just that panel; the menu and the door are not involved
    // yet.
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->fraInstellen1->isVisible());
    QVERIFY(menu->isVisible());
    // On the menu itself Escape leaves nothing: it takes the keyboard to the door, however
    // often it is pressed, and Enter there leaves.
    for (int i = 0; i < 3; ++i) {
        // Right after the panel closes there may be no widget with the focus, in which case the
        // menu gets the key.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : menu, Qt::Key_Escape);
        QCOMPARE(sessie->schermen->einde(), nullptr);
        QVERIFY(menu->isVisible());
        QCOMPARE(QApplication::focusWidget(), menu->imgSluiten);
    }
    QTest::keyClick(menu->imgSluiten, Qt::Key_Return);
    QVERIFY(sessie->schermen->einde() != nullptr);
}

void MenuTest::aTapShowsTheThumbnailASecondTapStartsIt()
{
    QPointingDevice* scherm = QTest::createTouchDevice();
    QWindow* venster = menu->window()->windowHandle();
    const auto tik = [&](int index) {
        // Touch points are given in the coordinates of the window, so the point inside the
        // thumbnail is mapped there first.
        const QPoint hier = menu->imgKlein[static_cast<size_t>(index)]->mapTo(menu->window(), QPoint(10, 10));
        // The sequence sends its events when the temporary object is destroyed at the end of the
        // statement. Press and release are separate statements so that they arrive as two events,
        // one after the other.
        QTest::touchEvent(venster, scherm).press(0, hier);
        QTest::touchEvent(venster, scherm).release(0, hier);
        QCoreApplication::processEvents();
    };
    // A finger has no hover: the first tap shows the painter, a child reads who it is.
    tik(6);
    // A thumbnail's Tag holds its painter's number, so the expectation does not repeat the layout
    // of the grid.
    QCOMPARE(gKeuze, qint16(menu->imgKlein[6]->property("Tag").toInt()));
    QCOMPARE(sessie->schermen->puzzel(), nullptr);
    QVERIFY(menu->isVisible());
    // A tap on another shows that one instead; the second tap on it starts it.
    tik(11);
    // The first tap on another thumbnail only shows it, even though a painter was already chosen.
    // What starts the puzzle is a second tap on the same one, not the second tap as such.
    QCOMPARE(gKeuze, qint16(menu->imgKlein[11]->property("Tag").toInt()));
    QCOMPARE(sessie->schermen->puzzel(), nullptr);
    tik(11);
    QVERIFY(sessie->schermen->puzzel() != nullptr);
    QCOMPARE(gKeuze, qint16(menu->imgKlein[11]->property("Tag").toInt()));
}

void MenuTest::aScreenReadersToggleSetsEveryChoice_data()
{
    QTest::addColumn<int>("keuze");
    // The numbers index the list in the test below, so the names must stay in the same order as
    // the choices there: 0 is the number of pieces, 5 the tune.
    int i = 0;
    for (const char* naam : {"3 x 3", "toegelaten", "klikken", "langzaam", "vraagjes uit", "deuntje"})
        QTest::newRow(naam) << i++;
}

void MenuTest::aScreenReadersToggleSetsEveryChoice()
{
    const vf::flow::Instellingen& nu = sessie->schermen->instellingen();
    // Pairs a control with the question whether its setting has arrived, so one test body can
    // serve all choices.
    struct Keuze {
        QAbstractButton* knop;
        std::function<bool()> gezet;
    };
    // The functions read the settings again each time they are called, through the references they
    // hold. That is how the same function can say no before the toggle and yes after it.
    const std::vector<Keuze> keuzes = {
        {menu->optAantal[0], [&] { return nu.aantalBlokjes() == 3 && menu->txtAantalBlokjes->text() == "3"; }},
        {menu->chkSpieken, [&] { return nu.spieken(); }},
        {menu->opt2, [&] { return nu.methode() == vf::flow::Instellingen::Methode::Klikken; }},
        {menu->optLangzaam, [&] { return nu.langzaam(); }},
        {menu->optVraagjesUit, [&] { return !nu.vraagjes(); }},
        {menu->optMuziek[2], [&] { return nu.muziekGekozen() && nu.muziek() == menu->optMuziek[2]->property("Tag").toInt(); }},
    };
    QFETCH(int, keuze);
    const Keuze& k = keuzes.at(static_cast<size_t>(keuze));
    // The tune option lies on its own panel and the others on the settings panel; the control must
    // be visible before it can be used.
    QTest::mouseClick(k.knop == menu->optMuziek[2] ? menu->imgMuziek2 : menu->imgInstellen, Qt::LeftButton);
    QVERIFY(k.knop->isVisible());
    // Each choice has to start switched off, with the setting not yet made. Otherwise the checks
    // at the end would hold without the toggle doing anything.
    QVERIFY(!k.knop->isChecked());
    QVERIFY(!k.gezet());
    // What a screen reader does: the toggle action, which sends no click.
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(k.knop);
    QVERIFY(toegang && toegang->actionInterface());
    QVERIFY(toegang->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    toegang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(k.knop->isChecked());
    // The mark on the control is not enough. A menu that listens only to clicks would show the
    // choice as checked while the setting stays as it was.
    QVERIFY(k.gezet());
}

void MenuTest::escapeClosesHelpWindowsOneByOne()
{
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    // Collects the open help windows afresh on each call, so no pointer to a closed and deleted
    // window is kept between the rounds.
    const auto open = [] {
        QList<QWidget*> help;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->inherits("frmHelp"))
                help << w;
        return help;
    };
    QCOMPARE(open().size(), 2);
    // over is the number of windows that must be left after this round: 1 and then 0. Closing both
    // with one Escape would fail in the first round.
    for (int over = 1; over >= 0; --over) {
        // Escape goes where the keyboard is: each time to a help window, never to the menu.
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow()->inherits("frmHelp"));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(focus, Qt::Key_Escape);
        // Carries out the deletion of the closed window at once, so that the next round deals only
        // with the window that is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(open().size(), over);
        QCOMPARE(sessie->schermen->einde(), nullptr);
        QVERIFY(menu->isVisible());
        if (over == 0)
            break;
    }
    // With no help window left, Escape on the menu still leaves nothing.
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : menu, Qt::Key_Escape);
    QCOMPARE(sessie->schermen->einde(), nullptr);
}

void MenuTest::helpWindowsStayAboveTheMenuEachInItsOwnPlace()
{
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    QList<QWidget*> help;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("frmHelp"))
            help << w;
    QCOMPARE(help.size(), 2);
    for (QWidget* w : help) {
        // A window of the menu's: the window manager keeps it above the menu.
        QCOMPARE(w->parentWidget(), menu);
        // A widget with a parent is normally drawn inside it; these have the menu as parent and
        // are still windows of their own.
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowHandle()->transientParent(), menu->window()->windowHandle());
    }
    // Two windows at the same place would look like one, and the second click on the help button
    // would seem to do nothing.
    QVERIFY(help[0]->pos() != help[1]->pos());
    QTest::keyClick(help[0], Qt::Key_Escape);
    QTRY_VERIFY(!help[0]->isVisible());
}

void MenuTest::everyButtonAndPictureHasAName()
{
    // A thumbnail has no text on it, so its name for a screen reader must say more than one thing;
    // the colon separates the two parts.
    for (vf::Image* img : menu->imgKlein)
        QVERIFY(img->accessibleName().contains(QStringLiteral(": ")));
    for (vf::Image* img : {menu->imgInfo, menu->imgMuziek, menu->imgMuziek2, menu->imgHelp, menu->imgInstellen,
                           menu->imgSluiten})
        QCOMPARE(img->accessibleName(), img->toolTip());
    QVERIFY(!menu->imgGroot->accessibleName().isEmpty());
}

namespace {
// Makes one row for each screen size. Two tests share it, and their data functions do nothing but
// call it, so a new size is tried in both.
void schermgrootten()
{
    QTest::addColumn<QSize>("venster");
    for (const Schermgrootte& scherm : kSchermgrootten)
        QTest::newRow(scherm.naam) << scherm.venster;
}
}  // namespace

void MenuTest::edgesShowOnlyTheBackground_data() { schermgrootten(); }

void MenuTest::edgesShowOnlyTheBackground()
{
    QFETCH(QSize, venster);
    menu->resize(venster);
    const QImage beeld = menu->grab().toImage();
    // Just inside and outside the right and lower edges of the area, away from every control.
    for (const QPointF twips : {QPointF(11990, 400), QPointF(12005, 400), QPointF(11800, 8385), QPointF(11990, 8385)}) {
        // The points are given in design units and mapped with the menu's present fit, so they
        // stay beside the same edge at every window size.
        const QPoint p = menu->fit().map(twips).toPoint();
        // Where the area fills the window to its edge, a point just outside falls off the picture.
        // There is no pixel to compare then, and it is passed over.
        if (beeld.rect().contains(p))
            QCOMPARE(beeld.pixelColor(p), QColor(224, 224, 224));
    }
}

void MenuTest::panelsKeepToTheirAreaAndShowTheirTexts_data() { schermgrootten(); }

void MenuTest::panelsKeepToTheirAreaAndShowTheirTexts()
{
    QFETCH(QSize, venster);
    menu->resize(venster);
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    const QList<vf::Frame*> instellingen{menu->fraInstellen1, menu->fraInstellen2, menu->fraInstellen3,
                                         menu->fraInstellen4, menu->fraInstellen5};
    // A region can consist of loose rectangles, so the gaps between the buttons do not count as
    // toolbar. Geometry is relative to the parent, so these comparisons hold only while the
    // buttons, the preview and the frames share one.
    QRegion werkbalk = menu->shp1->geometry();
    for (vf::Image* knop : {menu->imgInfo, menu->imgMuziek, menu->imgMuziek2, menu->imgHelp, menu->imgInstellen, menu->imgSluiten})
        werkbalk += knop->geometry();
    const QRegion voorbeeld = QRegion(menu->imgKader->geometry()) + menu->Image1->geometry();
    for (vf::Frame* fra : instellingen) {
        QVERIFY(fra->isVisible());
        // The toolbar stays in sight beside the open panel, and so do the preview and its nameplate.
        QVERIFY2(!werkbalk.intersects(fra->geometry()), qPrintable(fra->caption() + QStringLiteral(" covers the toolbar")));
        QVERIFY2(!voorbeeld.intersects(fra->geometry()), qPrintable(fra->caption() + QStringLiteral(" covers the preview")));
    }
    // Closed before the captions are measured. Hidden widgets keep their size and place, so the
    // loop below can still measure the settings frames together with the tune frame.
    QTest::mouseClick(menu->cmdInstellen, Qt::LeftButton);
    QTest::mouseClick(menu->imgMuziek2, Qt::LeftButton);
    // Every choice shows its whole caption, inside its frame.
    for (vf::Frame* fra : instellingen + QList<vf::Frame*>{menu->fraMuziek}) {
        for (QAbstractButton* knop : fra->findChildren<QAbstractButton*>()) {
            const QString wat = fra->caption() + QStringLiteral(": ") + knop->text();
            // A push button's hint holds a least width of the style's; its text is what counts.
            const int nodig = qobject_cast<QPushButton*>(knop) ? knop->fontMetrics().horizontalAdvance(knop->text()) + 4
                                                               : knop->sizeHint().width();
            // For radio buttons and check boxes the hint includes the mark, so the caption needs
            // that full width. A push button is held only to its text with 4 pixels to spare.
            QVERIFY2(nodig <= knop->width(),
                     qPrintable(wat + QStringLiteral(" is cut: %1 of %2 px").arg(knop->width()).arg(nodig)));
            QVERIFY2(fra->rect().contains(knop->geometry()), qPrintable(wat + QStringLiteral(" leaves its frame")));
            // A mark keeps clear of its text, at every size.
            const QStyle::PixelMetric ruimte = qobject_cast<QRadioButton*>(knop) ? QStyle::PM_RadioButtonLabelSpacing
                                                                                : QStyle::PM_CheckBoxLabelSpacing;
            // The least distance grows with the letters: at a font height of 16 pixels it is 2.
            // Push buttons have no mark and are left out.
            if (!qobject_cast<QPushButton*>(knop))
                QVERIFY2(knop->style()->pixelMetric(ruimte, nullptr, knop) >= knop->fontMetrics().height() / 8,
                         qPrintable(wat + QStringLiteral(" has its mark against its text")));
        }
    }
}

// The numbers index the buttons in the test below. The first can only be 0 or 1, because the help
// opens a window and has no panel on the menu that could close.
void MenuTest::oneRoomAtATime_data()
{
    QTest::addColumn<int>("eerst");
    QTest::addColumn<int>("dan");
    // 0: the settings, 1: the tune choice, 2: the help.
    QTest::newRow("settings, then tunes") << 0 << 1;
    QTest::newRow("tunes, then settings") << 1 << 0;
    QTest::newRow("settings, then help") << 0 << 2;
    QTest::newRow("tunes, then help") << 1 << 2;
}

void MenuTest::oneRoomAtATime()
{
    QFETCH(int, eerst);
    QFETCH(int, dan);
    const std::array<vf::Image*, 3> knoppen{menu->imgInstellen, menu->imgMuziek2, menu->imgHelp};
    // One frame stands for each panel; there is none for the help, so a second choice of 2 must
    // not be used as an index here.
    const std::array<vf::Frame*, 2> panelen{menu->fraInstellen1, menu->fraMuziek};
    QTest::mouseClick(knoppen[size_t(eerst)], Qt::LeftButton);
    QVERIFY(panelen[size_t(eerst)]->isVisible());
    QTest::mouseClick(knoppen[size_t(dan)], Qt::LeftButton);
    // The open panel closes as its own button closes it; only what was asked for last is open.
    QVERIFY(!panelen[size_t(eerst)]->isVisible());
    if (dan < 2)
        QVERIFY(panelen[size_t(dan)]->isVisible());
    // The remaining settings frames must follow the first one: all open when the settings were
    // asked for last, otherwise all closed.
    for (vf::Frame* fra : {menu->fraInstellen2, menu->fraInstellen3, menu->fraInstellen4, menu->fraInstellen5})
        QCOMPARE(fra->isVisible(), dan == 0);
    // The tune button is disabled only while its list is open. A list closed by opening something
    // else must release it too, or it would stay blocked.
    QVERIFY(menu->imgMuziek2->isEnabled() == (dan != 1));
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
