// What assistive technology is told of the screens, through Qt's own accessibility tree:
// the roles, names and actions a screen reader reads, the window's name, and the board.

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "catalogue/catalogus.h"
#include "flow/algemeen.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "puzzle/bordtoegang.h"
#include "puzzle/frmPuzzel.h"
#include "about/frmGebruik.h"
#include "app/frmIntro.h"
#include "app/schermen.h"
#include "flow/vraagjes.h"
#include "music/frmMuziek.h"
#include "music/mediaplayer.h"
#include "sessie.h"
#include "vraag/frmVraag.h"
#include <QPlainTextEdit>
#include <QTextEdit>
#include "toolkit/toegang.h"

using vf::catalogue::Catalogus;

namespace {

// The length is passed along because a string_view need not end in a zero byte. An absent value
// becomes a null QString, which compares equal to an empty one.
QString u8(std::optional<std::string_view> v) { return v ? QString::fromUtf8(v->data(), v->size()) : QString(); }

// Qt keeps the interface and owns it, so callers never delete it. The query can give null for an
// object without an interface.
QAccessibleInterface* toegang(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// Every object in the tree under `iface`, as assistive technology walks it.
void verzamel(QAccessibleInterface* iface, QList<QAccessibleInterface*>& uit)
{
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* kind = iface->child(i)) {
            // The parent goes in before its children, so the list is in reading order: depth
            // first, siblings by index. The reading-order test leans on this.
            uit.append(kind);
            verzamel(kind, uit);
        }
}

// The widget itself is not in the list, only what lies beneath it. The pointers are good only
// while the screen's widgets live, so take a new list after switching screens.
QList<QAccessibleInterface*> boom(QWidget* w)
{
    QList<QAccessibleInterface*> uit;
    verzamel(toegang(w), uit);
    return uit;
}

// Compares the QObject behind each interface, not the interface. Querying a widget directly can
// succeed even when its screen leaves it out of the tree, so being in the tree needs this check of
// its own.
bool inBoom(QWidget* scherm, QObject* o)
{
    const auto lijst = boom(scherm);
    return std::any_of(lijst.begin(), lijst.end(), [o](QAccessibleInterface* i) { return i->object() == o; });
}

}  // namespace

// Each test starts from a fresh session at the menu, drives the real screens and reads the outcome
// back through QAccessible. Qt Test runs init() and cleanup() around every test function and,
// where a _data slot supplies rows, around every row.
class ToegangTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void picturesThatTakeAClickAreNamedButtons_data();
    void picturesThatTakeAClickAreNamedButtons();
    void pressActionDoesWhatAClickDoes();
    void decorationIsLeftOutAndThePreviewIsNamedForItsPainting();
    void whatIsUnderAPointIsTheControlInFront_data();
    void whatIsUnderAPointIsTheControlInFront();
    void menuWindowKeepsItsNameWhileTheCaptionScrolls();
    void boardTellsTheSlotUnderTheCursorAndEverySwap();
    void aReaderWalksTheScreenInTheOrderItIsSeen_data();
    void aReaderWalksTheScreenInTheOrderItIsSeen();
    void textBoxesAnswersAndWindowsAreNamed();
    void musicButtonTellsOnOrOff();

private:
    // Owned here from init() to cleanup(); every screen a test touches is reached through it.
    std::unique_ptr<Sessie> sessie_;
};

void ToegangTest::init()
{
    sessie_ = std::make_unique<Sessie>();
    sessie_->opstarten();
    // The tests use menu() without checking it for null; when this fails, Qt Test does not go on
    // to run the test function.
    QVERIFY(sessie_->schermen->menu());
    // The chosen painter is a global that outlives the session, and some tests change it. Setting
    // it back to 2 is what lets the information screen be checked against painter 2's titles.
    gKeuze = 2;
}

void ToegangTest::cleanup()
{
    sessie_.reset();
    // Outside an event loop, widgets given to deleteLater() would linger. Delivering the deferred
    // deletions here, for all receivers, clears them before the next test builds its session.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ToegangTest::picturesThatTakeAClickAreNamedButtons_data()
{
    QTest::addColumn<QString>("scherm");
    QTest::newRow("menu") << "menu";
    QTest::newRow("information") << "info";
}

void ToegangTest::picturesThatTakeAClickAreNamedButtons()
{
    QFETCH(QString, scherm);
    struct Verwacht {
        QWidget* knop;
        QString naam;
    };
    std::vector<Verwacht> verwacht;
    QWidget* venster = nullptr;
    if (scherm == QLatin1String("menu")) {
        frmMenu* m = sessie_->schermen->menu();
        venster = m;
        for (int i = 0; i < frmMenu::kAantalDuimpjes; ++i) {
            // The thumbnails count from 0 and the painters from 1: imgKlein[0] belongs to painter
            // 1.
            const int k = i + 1;
            verwacht.push_back({m->imgKlein[size_t(i)], u8(Catalogus::SchilderNaam(k)) + QStringLiteral(": ") +
                                                            u8(Catalogus::SchilderijTitel(k, *Catalogus::HoofdSchilderij(k)))});
        }
        const char* tips[] = {"Over TULPWERK", "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze",
                              "HELP : Uitleg", "INSTELLINGEN", "AFSLUITEN"};
        // Paired with tips by position, so a button added or moved here needs the same change
        // there, and in the loop's bound of 6.
        vf::Image* balk[] = {m->imgInfo, m->imgMuziek, m->imgMuziek2, m->imgHelp, m->imgInstellen, m->imgSluiten};
        for (int i = 0; i < 6; ++i)
            verwacht.push_back({balk[i], QString::fromUtf8(tips[i])});
    } else {
        frmInfo& info = sessie_->schermen->toonInfo();
        venster = &info;
        for (int j = 1; j <= frmInfo::kAantalKleintjes; ++j)
            verwacht.push_back({info.imgKlein[size_t(j - 1)], u8(Catalogus::SchilderijTitel(2, j))});
        // The door leads back to the menu, and says so.
        verwacht.push_back({info.imgSluiten, QStringLiteral("Terug naar het menu")});
        verwacht.push_back({info.imgPuzzel, QStringLiteral("Puzzel dit schilderij")});
    }
    for (const Verwacht& v : verwacht) {
        QAccessibleInterface* i = toegang(v.knop);
        // QVERIFY leaves the function on failure, so the lines below never use a null interface.
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), v.naam);
        QVERIFY(i->actionInterface());
        QVERIFY2(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), qPrintable(v.naam));
        QVERIFY2(inBoom(venster, v.knop), qPrintable(v.naam + QStringLiteral(" is not in the screen tree")));
    }
}

void ToegangTest::pressActionDoesWhatAClickDoes()
{
    frmMenu* m = sessie_->schermen->menu();
    // Goes in by the action interface, as a screen reader does, with no mouse event sent.
    toegang(m->imgInstellen)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m->fraInstellen1->isVisible());
    // A thumbnail pressed starts its painter's puzzle, as a click.
    toegang(m->imgKlein[6])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(sessie_->schermen->puzzel());
    // imgKlein[6] is the seventh thumbnail, hence painter 7. The cast is there because QCOMPARE
    // wants both sides of the same type.
    QCOMPARE(gKeuze, qint16(7));
}

void ToegangTest::decorationIsLeftOutAndThePreviewIsNamedForItsPainting()
{
    frmMenu* m = sessie_->schermen->menu();
    // The list's type is spelled out because the pointers are of different classes and would not
    // deduce to one.
    for (QObject* versiering : std::initializer_list<QObject*>{m->imgKader, m->Image1, m->shp1, m->Line1})
        QVERIFY2(!inBoom(m, versiering), versiering->metaObject()->className());
    for (QAccessibleInterface* i : boom(m))
        QVERIFY2(i->text(QAccessible::Name) != QLatin1String("kader"), "a file name for a name");
    QVERIFY(inBoom(m, m->imgGroot));
    QCOMPARE(toegang(m->imgGroot)->role(), QAccessible::Graphic);
    // Held against the caption on screen rather than a fixed title, so the spoken name and the
    // visible one must agree.
    QCOMPARE(toegang(m->imgGroot)->text(QAccessible::Name), m->lblSchilderij->caption());
    // The settings' frames are groups named by their captions.
    QCOMPARE(toegang(m->fraInstellen3)->role(), QAccessible::Grouping);
    QCOMPARE(toegang(m->fraInstellen3)->text(QAccessible::Name), QStringLiteral("spieken ?"));

    frmInfo& info = sessie_->schermen->toonInfo();
    QVERIFY(!inBoom(&info, info.Image2));
    QCOMPARE(toegang(info.imgGroot)->text(QAccessible::Name), info.lblTitel->caption());
}

void ToegangTest::whatIsUnderAPointIsTheControlInFront_data()
{
    QTest::addColumn<QString>("scherm");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QPointF>("waar");  // a share of the control's width and height
    QTest::newRow("'Lees voor' under the title's end") << "info" << "voorlezen" << QPointF(0.5, 0.5);
    QTest::newRow("the puzzle button") << "info" << "puzzel" << QPointF(0.5, 0.5);
    QTest::newRow("the painter's name on the plate") << "menu" << "schilder" << QPointF(0.5, 0.5);
    // A twentieth of the width from the left edge, halfway down, is where the plate itself is hit
    // and not a caption.
    QTest::newRow("the plate between its captions") << "menu" << "plaat" << QPointF(0.05, 0.5);
}

void ToegangTest::whatIsUnderAPointIsTheControlInFront()
{
    QFETCH(QString, scherm);
    QFETCH(QString, naam);
    QFETCH(QPointF, waar);
    // A screen reader asks what lies under the pointer, and reads that.
    QWidget* pagina = nullptr;
    QWidget* doel = nullptr;
    QWidget* verwacht = nullptr;
    if (scherm == QLatin1String("info")) {
        frmInfo& info = sessie_->schermen->toonInfo();
        pagina = &info;
        doel = naam == QLatin1String("voorlezen") ? info.imgVoorlezen : info.imgPuzzel;
        verwacht = doel;
    } else {
        frmMenu* m = sessie_->schermen->menu();
        pagina = m;
        doel = naam == QLatin1String("schilder") ? static_cast<QWidget*>(m->lblSchilder) : m->Image1;
        // The plate is decoration: what it bears answers for it.
        verwacht = naam == QLatin1String("schilder") ? static_cast<QWidget*>(m->lblSchilder) : nullptr;
    }
    // childAt() takes screen coordinates, so the share is turned into a point in the control and
    // then mapped. On a control 200 wide, 0.05 gives x = 10.
    const QPoint punt = doel->mapToGlobal(QPoint(int(doel->width() * waar.x()), int(doel->height() * waar.y())));
    QAccessibleInterface* daar = toegang(pagina)->childAt(punt.x(), punt.y());
    // With a control expected, finding nothing counts as a mismatch instead of a null access. With
    // none expected, either nothing or an object that is not decoration will do.
    if (verwacht)
        QCOMPARE(daar ? daar->object() : nullptr, static_cast<QObject*>(verwacht));
    else
        QVERIFY(!daar || !vf::isVersiering(qobject_cast<QWidget*>(daar->object())));
}

void ToegangTest::menuWindowKeepsItsNameWhileTheCaptionScrolls()
{
    frmMenu* m = sessie_->schermen->menu();
    QWidget* venster = m->window();
    // The menu sits inside a separate top-level window, and it is that window's name a reader
    // hears.
    QVERIFY(venster != m);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(toegang(venster)->text(QAccessible::Name), QStringLiteral("VERFVONK - HOOFDMENU"));
        tick(m->tmrTitel);
    }
    // Shows that the ticks really moved the title; without this the loop would also pass with a
    // caption that stood still.
    QVERIFY(venster->windowTitle() != frmMenu::kCaption);
}

void ToegangTest::boardTellsTheSlotUnderTheCursorAndEverySwap()
{
    frmPuzzel& p = sessie_->schermen->toonPuzzel();
    p.window()->activateWindow();
    // Qt gives keyboard focus only within the active window, so the focus checks below depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(p.window()));
    QAccessibleInterface* bord = toegang(p.pic02);
    QCOMPARE(bord->role(), QAccessible::List);
    QCOMPARE(bord->childCount(), p.bord().AantalStukjes());
    // Children count from 0 and slots from 1: child(6) is slot 7.
    QCOMPARE(bord->child(6)->text(QAccessible::Name), p.pic02->vakjeTekst(7));
    QCOMPARE(bord->child(6)->role(), QAccessible::ListItem);

    QTest::keyClick(&p, Qt::Key_Tab);
    QTest::keyClick(p.pic02, Qt::Key_Right);
    QCOMPARE(p.pic02->cursor(), 2);
    QAccessibleInterface* focus = bord->focusChild();
    QVERIFY(focus);
    // Compares pointers, so the board must hand out the same interface for a slot each time it is
    // asked.
    QCOMPARE(focus, bord->child(1));
    // The first 15 characters are the position, comma included; what follows depends on the piece
    // lying there.
    QCOMPARE(focus->text(QAccessible::Name).left(15), QStringLiteral("rij 1, kolom 2,"));
    QVERIFY(focus->state().focused);
    // A round trip: the middle of the slot's screen rectangle must lead back to the same slot.
    QCOMPARE(bord->childAt(focus->rect().center().x(), focus->rect().center().y()), focus);

    // Taken with Space, carried one slot down and laid with Space: both slots read anew.
    // (The events a reader hears are checked over AT-SPI, where Qt sends them.)
    QTest::keyClick(p.pic02, Qt::Key_Space);
    QTest::keyClick(p.pic02, Qt::Key_Down);
    QTest::keyClick(p.pic02, Qt::Key_Space);
    QCOMPARE(p.bord().zetten().size(), size_t(1));
    // Slots are numbered row by row, so one down adds a row's length: with 4 to a row, slot 2 goes
    // to slot 6.
    const int onder = 2 + p.bord().Blokjes();
    for (int s : {2, onder})
        QCOMPARE(bord->child(s - 1)->text(QAccessible::Name), p.pic02->vakjeTekst(s));
    QCOMPARE(bord->focusChild(), bord->child(onder - 1));
    QCOMPARE(vf::puzzle::wisselTekst(*p.pic02, 2, onder),
             QStringLiteral("verwisseld: ") + p.pic02->vakjeTekst(2) + QStringLiteral(" en ") + p.pic02->vakjeTekst(onder));
    // The board's own description is the slot under the cursor, as the caption says it.
    QCOMPARE(bord->text(QAccessible::Description), p.pic02->vakjeTekst(p.pic02->cursor()));
}

void ToegangTest::aReaderWalksTheScreenInTheOrderItIsSeen_data()
{
    QTest::addColumn<QString>("scherm");
    QTest::newRow("menu") << "menu";
    QTest::newRow("information") << "info";
}

void ToegangTest::aReaderWalksTheScreenInTheOrderItIsSeen()
{
    // The pictures a reader meets, in the tree's order, stand row by row from the top and
    // each row from the left, as a seeing child reads them.
    QFETCH(QString, scherm);
    QWidget* venster = nullptr;
    QList<QWidget*> duimpjes;
    if (scherm == QLatin1String("menu")) {
        frmMenu* m = sessie_->schermen->menu();
        venster = m;
        for (vf::Image* img : m->imgKlein)
            duimpjes << img;
    } else {
        frmInfo& info = sessie_->schermen->toonInfo();
        venster = &info;
        for (vf::Image* img : info.imgKlein)
            duimpjes << img;
    }
    QList<QWidget*> gelezen;
    for (QAccessibleInterface* i : boom(venster))
        if (auto* w = qobject_cast<QWidget*>(i->object()); w && duimpjes.contains(w))
            gelezen << w;
    // Checked before the order, since a thumbnail missing from the tree or met twice could slip
    // through the pairwise comparison.
    QCOMPARE(gelezen.size(), duimpjes.size());
    for (qsizetype i = 1; i < gelezen.size(); ++i) {
        // geometry() is relative to the parent, so the comparison holds for thumbnails that share
        // one.
        const QRect voor = gelezen[i - 1]->geometry();
        const QRect na = gelezen[i]->geometry();
        // Tops less than half a height apart count as one row, which allows for slight
        // misalignment. At a height of 80, a difference of 39 is the same row and 40 is a new one.
        const bool zelfdeRij = qAbs(voor.top() - na.top()) < voor.height() / 2;
        QVERIFY2(zelfdeRij ? voor.left() < na.left() : voor.top() < na.top(),
                 qPrintable(QStringLiteral("%1 is read before %2")
                                .arg(gelezen[i - 1]->accessibleName(), gelezen[i]->accessibleName())));
    }
}

void ToegangTest::textBoxesAnswersAndWindowsAreNamed()
{
    // The information screen's biography and the maker screen's agreement.
    frmInfo& info = sessie_->schermen->toonInfo();
    QCOMPARE(toegang(info.txtInfo)->text(QAccessible::Name), QStringLiteral("Over ") + u8(Catalogus::SchilderNaam(2)));
    frmGebruik& gebruik = sessie_->schermen->toonGebruik();
    QCOMPARE(toegang(gebruik.Text2)->text(QAccessible::Name), QStringLiteral("Gebruiksovereenkomst"));

    // The answers of a question, as the child sees them: painters by name, paintings by title.
    gKeuze = 1;
    sessie_->schermen->toonVraag(0);
    frmVraag* vraag = sessie_->schermen->vraag();
    QVERIFY(vraag);
    for (int i = 0; i < 3; ++i) {
        const QString naam = toegang(vraag->imgKeuze[size_t(i)])->text(QAccessible::Name);
        // In a which-piece question the answers are named by number, counted from 1; in the other
        // kinds the question itself supplies the name.
        const QString verwacht = vraag->vraag().soort == vf::flow::Vraagsoort::WelkStukje
                                     ? QStringLiteral("Stukje %1").arg(i + 1)
                                     : vraag->vraag().naam(i);
        QCOMPARE(naam, verwacht);
        QVERIFY(!naam.startsWith(QStringLiteral("Keuze")));
    }

    // The start-up screen is a window, as every screen of its own is.
    auto* intro = new frmIntro(*sessie_->schermen);
    intro->Show();
    QCOMPARE(toegang(intro)->role(), QAccessible::Window);
    intro->Unload();
}

void ToegangTest::musicButtonTellsOnOrOff()
{
    frmMenu* m = sessie_->schermen->menu();
    QAccessibleInterface* knop = toegang(m->imgMuziek);
    QVERIFY(knop->state().checkable);
    // The state is what the loudspeaker shows: the music as it plays, before and after a press.
    const auto speelt = [this] {
        // Any state but stopped counts as playing. The player is asked anew at each call, so the
        // comparison follows every press.
        return sessie_->schermen->muziek().MediaPlayer1().playState() != vf::music::MediaPlayer::kStopped;
    };
    // The flag is a bit-field, which QCOMPARE cannot take by reference; the cast makes a plain
    // bool of it.
    QCOMPARE(bool(knop->state().checked), speelt());
    // Two presses, so the state is compared after a change in each direction whichever way the
    // music started.
    for (int i = 0; i < 2; ++i) {
        knop->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(bool(knop->state().checked), speelt());
    }
    // The name stays the same through the presses; on or off is told by the checked state alone.
    QCOMPARE(knop->text(QAccessible::Name), QStringLiteral("MUZIEK : aan / uit"));
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(ToegangTest)
#include "toegang_test.moc"
