// Every control of every screen as a player meets it: the pointer finds it where it is seen,
// the keyboard's place shows clearly on it, and an open panel keeps Tab inside.

#include <QAbstractButton>
#include <QApplication>
#include <QSignalSpy>
#include <QWindow>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <set>

#include "about/frmGebruik.h"
#include "album/frmAlbum.h"
#include "flow/algemeen.h"
#include "help/frmHelp.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "puzzle/frmPuzzel.h"
#include "app/schermen.h"
#include "sessie.h"
#include "sessiedriver.h"
#include "toolkit/focusring.h"
#include "toolkit/form.h"
#include "toolkit/hoofdvenster.h"
#include "toolkit/frame.h"
#include "vraag/frmVraag.h"

namespace {

// What one row of the table opens, and where its controls are looked for.
struct Scherm {
    QWidget* venster = nullptr;                 // the screen, or the window it is
    std::vector<QWidget*> binnen;               // only controls inside these; empty: all
    std::vector<QWidget*> alleenMuis;           // controls that take the pointer but not the keyboard
};
using Opener = std::function<Scherm(Sessie&)>;

// Opens a panel of the menu by clicking the button knop points to, or leaves the menu as it is
// when knop is null. Without panelen the whole menu counts, and Image1 is added as a control for
// the pointer only. With panelen just the controls inside those frames count, so Image1 is dropped
// again.
Scherm menuMet(Sessie& sessie, vf::Image* frmMenu::*knop, std::vector<vf::Frame*> (*panelen)(frmMenu&))
{
    frmMenu& menu = *sessie.schermen->menu();
    if (knop)
        QTest::mouseClick(menu.*knop, Qt::LeftButton, {}, (menu.*knop)->rect().center());
    Scherm s{&menu, {}, {menu.Image1}};
    if (panelen) {
        for (vf::Frame* fra : panelen(menu))
            s.binnen.push_back(fra);
        s.alleenMuis.clear();
    }
    return s;
}

// The openers are stored here and run later, on the session of the test that asks for them. The
// test data hold an index into this list, so its order matters: tabStaysInsideAnOpenPanel takes
// rows 1 and 2 and counts on both being panels of the menu.
const std::vector<std::pair<const char*, Opener>>& schermen()
{
    static const std::vector<std::pair<const char*, Opener>> lijst = {
        {"menu", [](Sessie& s) { return menuMet(s, nullptr, nullptr); }},
        {"menu, settings open",
         [](Sessie& s) {
             return menuMet(s, &frmMenu::imgInstellen, [](frmMenu& m) {
                 return std::vector<vf::Frame*>{m.fraInstellen1, m.fraInstellen2, m.fraInstellen3, m.fraInstellen4, m.fraInstellen5};
             });
         }},
        {"menu, tune choice open",
         [](Sessie& s) {
             return menuMet(s, &frmMenu::imgMuziek2, [](frmMenu& m) { return std::vector<vf::Frame*>{m.fraMuziek}; });
         }},
        {"puzzle", [](Sessie& s) { return Scherm{&s.schermen->toonPuzzel(), {}, {}}; }},
        {"solved puzzle",
         [](Sessie& s) {
             frmPuzzel& p = s.schermen->toonPuzzel();
             SessieDriver(*s.schermen, s.dialogs).oplossen(false);
             return Scherm{&p, {}, {}};
         }},
        {"information", [](Sessie& s) { return Scherm{&s.schermen->toonInfo(), {}, {}}; }},
        {"maker information",
         [](Sessie& s) {
             frmGebruik& g = s.schermen->toonGebruik();
             return Scherm{&g, {}, {g.lblMail, g.lblURL}};
         }},
        {"help", [](Sessie& s) { return Scherm{&s.schermen->toonHelp(), {}, {}}; }},
        {"album", [](Sessie& s) { return Scherm{&s.schermen->toonAlbum(), {}, {}}; }},
        {"question",
         [](Sessie& s) {
             // Replaces the 3 that init set; it has to stand before toonVraag is called.
             gKeuze = 1;
             s.schermen->toonVraag(0);
             return Scherm{s.schermen->vraag(), {}, {}};
         }},
    };
    return lijst;
}

// The controls a player can click: those the keyboard reaches, and the pointer-only ones.
std::vector<QWidget*> bedieningen(const Scherm& s)
{
    std::vector<QWidget*> uit;
    for (QWidget* w : s.venster->findChildren<QWidget*>()) {
        const bool binnen = s.binnen.empty() || std::any_of(s.binnen.begin(), s.binnen.end(),
                                                            [w](QWidget* b) { return b->isAncestorOf(w); });
        // focusPolicy is tested by its Tab bit, so StrongFocus and WheelFocus count too, while
        // ClickFocus does not. Children that are windows of their own are left out; they do not
        // belong to the surface of this screen.
        if (binnen && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->isWindow())
            uit.push_back(w);
    }
    for (QWidget* w : s.alleenMuis)
        if (w->isVisible())
            uit.push_back(w);
    return uit;
}

// Names a widget for the failure messages: its accessible name, else a button's text, else nothing
// between the quotes. Null is accepted, since widgetAt and focusWidget may find no widget.
QString naam(const QWidget* w)
{
    if (!w)
        return QStringLiteral("nothing");
    const QString tekst = !w->accessibleName().isEmpty()            ? w->accessibleName()
                          : qobject_cast<const QAbstractButton*>(w) ? qobject_cast<const QAbstractButton*>(w)->text()
                                                                    : QString();
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(w->metaObject()->className()), tekst);
}

// What of `w` is not covered by a control above it, in its window's coordinates.
QRegion zichtbaar(QWidget* w)
{
    QWidget* venster = w->window();
    QRegion deel(QRect(w->mapTo(venster, QPoint()), w->size()));
    // Climbs from the control to its window. At each level the region is cut to the parent's
    // rectangle and loses the visible siblings that come later, because Qt stacks children in list
    // order with the last on top. A control of 100 by 40 whose right half lies under a later
    // sibling keeps 50 by 40.
    for (QWidget* kind = w; kind != venster; kind = kind->parentWidget()) {
        QWidget* ouder = kind->parentWidget();
        deel &= QRect(ouder->mapTo(venster, QPoint()), ouder->size());
        const QObjectList& broers = ouder->children();
        for (auto i = broers.indexOf(kind) + 1; i < broers.size(); ++i) {
            auto* erop = qobject_cast<QWidget*>(broers[i]);
            // A sibling that is transparent for the mouse takes nothing away: the pointer goes
            // through it to the control beneath.
            if (erop && erop->isVisible() && !erop->isWindow() && !erop->testAttribute(Qt::WA_TransparentForMouseEvents))
                deel -= QRect(erop->mapTo(venster, QPoint()), erop->size());
        }
    }
    return deel;
}

QPoint middenVan(const QRegion& deel)
{
    // A region may be an L or have a hole, and then the middle of its outline can lie outside it.
    // The largest of its rectangles lies inside, and so does that one's centre. An empty region
    // has no rectangle to choose, so the caller rules that out first.
    QRect grootste;
    for (const QRect& r : deel)
        if (r.width() * r.height() > grootste.width() * grootste.height())
            grootste = r;
    return grootste.center();
}

// Relative luminance as WCAG defines it: each channel is scaled to 0..1, made linear by the sRGB
// curve and then weighted. Black gives 0 and white 1; green weighs most, with 0.7152.
double luminantie(QRgb c)
{
    const auto kanaal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanaal(qRed(c)) + 0.7152 * kanaal(qGreen(c)) + 0.0722 * kanaal(qBlue(c));
}

// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
double contrast(QRgb a, QRgb b)
{
    const double la = luminantie(a);
    const double lb = luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How many pixels of `rond` changed by 3:1 or more between the two grabs.
int veranderdDrieOpEen(const QImage& voor, const QImage& na, const QRect& rond)
{
    int veranderd = 0;
    // bottom() and right() of a QRect are the last row and column themselves, hence <=. The
    // rectangle must lie within both images: the callers clip it to the first one, and both grabs
    // are of the same widget.
    for (int y = rond.top(); y <= rond.bottom(); ++y)
        for (int x = rond.left(); x <= rond.right(); ++x)
            if (contrast(voor.pixel(x, y), na.pixel(x, y)) >= 3.0)
                ++veranderd;
    return veranderd;
}

}  // namespace

// The tests with a rij column take their screen from the table by that index, on a fresh session
// that init starts and cleanup takes down. Where a test goes through many controls it gathers the
// failures in a list, so that one run names them all.
class BedienbaarTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pointerFindsEveryControlWhereItIsSeen_data();
    void pointerFindsEveryControlWhereItIsSeen();
    void everyFocusShowsARingOfThreeToOne_data();
    void everyFocusShowsARingOfThreeToOne();
    void enterAndSpacePressEveryButton_data();
    void enterAndSpacePressEveryButton();
    void tabStaysInsideAnOpenPanel_data();
    void tabStaysInsideAnOpenPanel();
    void solvingLeavesTheKeyboardOnAMarkedButton();
    void boardCursorStandsOutByThreeToOne();
    void keyboardAloneThroughEveryScreenAfterTheMakerScreen();

private:
    Scherm open();
    std::unique_ptr<Sessie> sessie_;
};

void BedienbaarTest::init()
{
    sessie_ = std::make_unique<Sessie>();
    sessie_->opstarten();
    frmMenu* menu = sessie_->schermen->menu();
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    gKeuze = 3;
}

void BedienbaarTest::cleanup()
{
    sessie_.reset();
    // Widgets handed to deleteLater wait for the event loop. They are destroyed here, or they
    // could still be there when the next test looks for widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Scherm BedienbaarTest::open()
{
    // Reads the current row of the test data, so open() can only be used by a test whose data has
    // a rij column.
    QFETCH(int, rij);
    Scherm s = schermen()[size_t(rij)].second(*sessie_);
    // On a desktop a new window is found by the pointer only once it is mapped.
    if (!QTest::qWaitForWindowExposed(s.venster->window()))
        qWarning("screen not exposed");
    s.venster->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(s.venster->window()))
        qWarning("screen not active");
    return s;
}

void BedienbaarTest::pointerFindsEveryControlWhereItIsSeen_data()
{
    QTest::addColumn<int>("rij");
    for (size_t i = 0; i < schermen().size(); ++i)
        QTest::newRow(schermen()[i].first) << int(i);
}

void BedienbaarTest::pointerFindsEveryControlWhereItIsSeen()
{
    const Scherm s = open();
    const std::vector<QWidget*> lijst = bedieningen(s);
    QVERIFY(!lijst.empty());
    QStringList fouten;
    for (QWidget* w : lijst) {
        const QRegion deel = zichtbaar(w);
        QWidget* venster = w->window();
        // Asks which widget lies at a point, as the pointer would. A child of the control is as
        // good as the control itself. Finding no widget at all counts as a miss and is reported as
        // nothing.
        const auto zoek = [&](QPoint inVenster, const char* waar) {
            QWidget* daar = QApplication::widgetAt(venster->mapToGlobal(inVenster));
            if (daar != w && !w->isAncestorOf(daar))
                fouten << QStringLiteral("%1: %2 at its %3").arg(naam(w), naam(daar), QLatin1String(waar));
        };
        if (deel.isEmpty()) {
            fouten << QStringLiteral("%1: covered whole").arg(naam(w));
            continue;
        }
        // Two points are tried. The centre of the whole control must be free, even if enough of it
        // shows elsewhere, and the middle of its largest visible part must answer too. A control
        // 100 wide with 30 covered on the right is tried at 49 and at 34.
        zoek(w->mapTo(venster, w->rect().center()), "centre");
        zoek(middenVan(deel), "visible middle");
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("\n"))));
}

void BedienbaarTest::enterAndSpacePressEveryButton_data() { pointerFindsEveryControlWhereItIsSeen_data(); }

void BedienbaarTest::enterAndSpacePressEveryButton()
{
    const Scherm s = open();
    QStringList fouten;
    int knoppen = 0;
    for (QWidget* w : bedieningen(s)) {
        auto* knop = qobject_cast<QAbstractButton*>(w);
        if (!knop || knop->isCheckable())
            continue;
        ++knoppen;
        // Only the press is counted: what the button does would close the screen.
        QObject::disconnect(knop, &QAbstractButton::clicked, nullptr, nullptr);
        // Made after the disconnect, not before: disconnecting clicked from every receiver would
        // cut off the spy as well, and each key would count as no press.
        QSignalSpy geklikt(knop, &QAbstractButton::clicked);
        knop->setFocus(Qt::TabFocusReason);
        for (const Qt::Key toets : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            const auto voor = geklikt.size();
            QTest::keyClick(knop, toets);
            if (geklikt.size() != voor + 1)
                fouten << QStringLiteral("%1: %2 presses %3 times")
                              .arg(naam(knop), QKeySequence(toets).toString())
                              .arg(geklikt.size() - voor);
        }
    }
    // Without a button the loop above proved nothing, so the row is marked as skipped and not as
    // passed.
    if (knoppen == 0)
        QSKIP("no button on this screen");
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("\n"))));
}

void BedienbaarTest::everyFocusShowsARingOfThreeToOne_data() { pointerFindsEveryControlWhereItIsSeen_data(); }

void BedienbaarTest::everyFocusShowsARingOfThreeToOne()
{
    // As the guideline for a focus's appearance measures it: the pixels that change between
    // the unfocused and the focused control by 3:1 or more cover at least a band of two
    // pixels along its whole edge.
    const Scherm s = open();
    QStringList fouten;
    for (QWidget* w : bedieningen(s)) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->property(vf::kEigenRing).toBool())
            continue;
        QWidget* venster = w->window();
        QWidget* pagina = vf::formVan(w) ? static_cast<QWidget*>(vf::formVan(w)) : venster;
        // The focus first goes to the page, so that the first grab shows the control without it.
        // Otherwise a control that had the focus since the screen opened would show no change.
        pagina->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        const QImage voor = venster->grab().toImage();
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!w->hasFocus()) {
            fouten << QStringLiteral("%1: takes no focus").arg(naam(w));
            continue;
        }
        const QImage na = venster->grab().toImage();
        const QRect plek(w->mapTo(venster, QPoint()), w->size());
        // The ring may lie outside the control, so 12 pixels on each side are counted along, cut
        // off at the window's edge.
        const int veranderd = veranderdDrieOpEen(voor, na, plek.adjusted(-12, -12, 12, 12) & voor.rect());
        // A band of 2 pixels along an edge of 2 * (width + height): a button of 100 by 40 needs 2
        // * 2 * 140 = 560 changed pixels.
        const int nodig = 2 * 2 * (plek.width() + plek.height());
        if (veranderd < nodig)
            fouten << QStringLiteral("%1: %2 pixels change by 3:1, %3 needed").arg(naam(w)).arg(veranderd).arg(nodig);
        if (vf::Focusring::omringd() != w)
            fouten << QStringLiteral("%1: the ring lies around %2").arg(naam(w), naam(vf::Focusring::omringd()));
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("\n"))));
}

void BedienbaarTest::tabStaysInsideAnOpenPanel_data()
{
    QTest::addColumn<int>("rij");
    QTest::addColumn<bool>("terug");
    for (int rij : {1, 2})
        for (bool terug : {false, true})
            QTest::addRow("%s, %s", schermen()[size_t(rij)].first, terug ? "Shift+Tab" : "Tab") << rij << terug;
}

void BedienbaarTest::tabStaysInsideAnOpenPanel()
{
    QFETCH(bool, terug);
    const Scherm s = open();
    auto* menu = static_cast<frmMenu*>(s.venster);
    const QString voorbeeld = menu->imgGroot->picturePath();
    const auto inPaneel = [&s](QWidget* w) {
        return std::any_of(s.binnen.begin(), s.binnen.end(), [w](QWidget* b) { return b->isAncestorOf(w); });
    };
    // Opened with the mouse, the keyboard is not in the panel yet: the first Tab goes in.
    std::set<QWidget*> bezocht;
    // Thirty steps have to be enough to go round, because the set of visited widgets must in the
    // end be as large as the list of the panel's controls. A panel with more than thirty controls
    // needs a higher bound.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, terug ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* nu = QApplication::focusWidget();
        QVERIFY2(inPaneel(nu), qPrintable(QStringLiteral("Tab %1 went to %2").arg(i + 1).arg(naam(nu))));
        QCOMPARE(vf::Focusring::omringd(), nu);
        bezocht.insert(nu);
    }
    QCOMPARE(bezocht.size(), bedieningen(s).size());
    QCOMPARE(menu->imgGroot->picturePath(), voorbeeld);
    // Nor do the arrows reach the grid under it.
    QTest::keyClick(menu, Qt::Key_Down);
    QVERIFY(inPaneel(QApplication::focusWidget()));
}

void BedienbaarTest::solvingLeavesTheKeyboardOnAMarkedButton()
{
    frmPuzzel& p = sessie_->schermen->toonPuzzel();
    p.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.window()));
    // The keyboard starts on the board, so that finding it on cmdSluiten afterwards shows that
    // solving moved it there.
    QTest::keyClick(&p, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p.pic02);
    QVERIFY(SessieDriver(*sessie_->schermen, sessie_->dialogs).oplossen(false).isEmpty());
    QVERIFY(p.bord().opgelost());
    QCOMPARE(QApplication::focusWidget(), p.cmdSluiten);
    QCOMPARE(vf::Focusring::omringd(), p.cmdSluiten);
}

namespace {
// Keys as the window system gives them: to the window, which hands them to its focus.
struct Toetsenbord {
    QWidget* venster;
    QStringList& fouten;

    void toets(Qt::Key toets, Qt::KeyboardModifiers mods = {})
    {
        // The window with the focus gets the key, so a newly opened window receives it without
        // being named. Only when no window has the focus does venster get it.
        QWindow* w = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : venster->windowHandle();
        QTest::keyClick(w, toets, mods);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Tab until `doel` has the keyboard; every step shows the ring where the keyboard is.
    bool tabNaar(QWidget* doel, const char* waar)
    {
        // Presses Tab before it looks, so a target that already has the keyboard is found only
        // after a full round. Sixty steps bound the search.
        for (int i = 0; i < 60; ++i) {
            toets(Qt::Key_Tab);
            QWidget* nu = QApplication::focusWidget();
            if (!nu || !nu->isVisible() || vf::Focusring::omringd() != nu) {
                fouten << QStringLiteral("%1: after Tab the keyboard is on %2, the ring around %3")
                              .arg(QLatin1String(waar), naam(nu), naam(vf::Focusring::omringd()));
                return false;
            }
            if (nu == doel)
                return true;
        }
        fouten << QStringLiteral("%1: Tab never reaches %2").arg(QLatin1String(waar), naam(doel));
        return false;
    }
};
}  // namespace

void BedienbaarTest::keyboardAloneThroughEveryScreenAfterTheMakerScreen()
{
    // A long session by keyboard alone: the maker screen, back to the menu, and from there
    // every screen, again and again, with the window minimised and restored in between.
    Schermen& schermen = *sessie_->schermen;
    sessie_->dialogs.msgDefault = vf::vbYes;
    QStringList fouten;
    // Asked anew at each use and not kept in a pointer, so that a menu replaced in the meantime
    // does no harm.
    const auto menu = [&] { return schermen.menu(); };
    QWidget* venster = menu()->window();
    venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(venster));
    Toetsenbord k{venster, fouten};
    const auto terugInMenu = [&](const char* waar) {
        // From a puzzle the way back may pass the information screen, so several Escapes are
        // allowed, six at most. No key is sent once the menu shows.
        for (int i = 0; i < 6 && !(menu() && menu()->isVisible()); ++i)
            k.toets(Qt::Key_Escape);
        if (!menu() || !menu()->isVisible())
            fouten << QStringLiteral("%1: Escape does not lead back to the menu").arg(QLatin1String(waar));
        else if (!QTest::qWaitForWindowActive(menu()->window(), 15000))
            fouten << QStringLiteral("%1: the menu's window has not the keyboard").arg(QLatin1String(waar));
    };
    const auto opent = [&](vf::Image* frmMenu::*knop, const char* waar, const std::function<bool()>& open) {
        // Does nothing once a failure is noted: the steps build on each other, and later messages
        // would only repeat the first cause.
        if (!fouten.isEmpty() || !k.tabNaar(menu()->*knop, waar))
            return;
        k.toets(Qt::Key_Return);
        if (!QTest::qWaitFor(open, 2000))
            fouten << QStringLiteral("%1: Enter did not open it").arg(QLatin1String(waar));
        (void)QTest::qWaitForWindowActive(QApplication::activeWindow());
    };

    for (int ronde = 0; ronde < 3 && fouten.isEmpty(); ++ronde) {
        venster->setWindowState(Qt::WindowMinimized);
        // Gives the event loop a turn between minimising and restoring, so that the two are not
        // simply merged.
        QTest::qWait(0);
        venster->setWindowState(Qt::WindowMaximized);
        venster->activateWindow();
        if (!QTest::qWaitForWindowActive(venster))
            fouten << QStringLiteral("round %1: not active after minimise and restore").arg(ronde);

        opent(&frmMenu::imgInfo, "maker screen", [&] { return schermen.gebruik() && schermen.gebruik()->isVisible(); });
        if (fouten.isEmpty() && k.tabNaar(schermen.gebruik()->cmdSluit, "maker screen"))
            k.toets(Qt::Key_Return);
        (void)QTest::qWaitFor([&] { return menu() && menu()->isVisible(); }, 2000);
        terugInMenu("maker screen");
        opent(&frmMenu::imgAlbum, "album", [&] { return schermen.album() && schermen.album()->isVisible(); });
        terugInMenu("album");
        const auto helpOpen = [] {
            const QWidgetList ramen = QApplication::topLevelWidgets();
            return std::any_of(ramen.begin(), ramen.end(), [](QWidget* w) { return w->isVisible() && w->inherits("frmHelp"); });
        };
        opent(&frmMenu::imgHelp, "help", helpOpen);
        // The window system gives the new window the keyboard in its own time.
        (void)QTest::qWaitFor([] { return QApplication::activeWindow() && QApplication::activeWindow()->inherits("frmHelp"); }, 5000);
        k.toets(Qt::Key_Escape);
        if (!QTest::qWaitFor([&] { return !helpOpen(); }, 2000))
            fouten << QStringLiteral("help: Escape did not close it");
        terugInMenu("help");
        opent(&frmMenu::imgInstellen, "settings", [&] { return menu()->fraInstellen1->isVisible(); });
        k.toets(Qt::Key_Escape);
        // The round number picks the thumbnail, so the three rounds start from three different
        // ones, at index 0, 1 and 2.
        if (fouten.isEmpty() && k.tabNaar(menu()->imgKlein[static_cast<size_t>(ronde)], "menu"))
            k.toets(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return schermen.puzzel() && schermen.puzzel()->isVisible(); }, 2000))
            fouten << QStringLiteral("round %1: Enter on a thumbnail opened no puzzle").arg(ronde);
        terugInMenu("puzzle, information screen");
    }
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("\n"))));
}

void BedienbaarTest::boardCursorStandsOutByThreeToOne()
{
    // The board marks the keyboard's slot itself, with the same bands, measured alike.
    frmPuzzel& p = sessie_->schermen->toonPuzzel();
    p.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.window()));
    const QImage voor = p.pic02->grab().toImage();
    QTest::keyClick(&p, Qt::Key_Tab);
    QCOMPARE(p.pic02->cursor(), 1);
    const QImage na = p.pic02->grab().toImage();
    const QRect vak = p.pic02->vakjeRechthoek(1);
    const int nodig = 2 * 2 * (vak.width() + vak.height());
    // The grab is of the board alone, so the slot's rectangle needs no translation to the window.
    // Four pixels around it are counted along; a slot of 60 by 50 needs 2 * 2 * 110 = 440.
    const int veranderd = veranderdDrieOpEen(voor, na, vak.adjusted(-4, -4, 4, 4) & voor.rect());
    QVERIFY2(veranderd >= nodig, qPrintable(QStringLiteral("%1 pixels change by 3:1, %2 needed").arg(veranderd).arg(nodig)));
}

QTEST_MAIN(BedienbaarTest)
#include "bedienbaar_test.moc"
