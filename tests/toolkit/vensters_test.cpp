// The screens' windows as the window system sees them: the one main window that holds the
// screens, what is drawn around it, where the keyboard goes when screens change, the help
// window above the menu (on Wayland a panel inside the main window, as are the dialogs), and that a maximised screen cannot be lost by minimising it. Runs
// twice: on a virtual X display and as a client of a Wayland compositor (the test command
// starts each); on other platforms it is skipped.

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QLibraryInfo>
#include <QTest>
#include <QVersionNumber>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <vector>

#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/laag.h"
#include "toolkit/hoofdvenster.h"
#include "toolkit/twips.h"

namespace {
std::vector<std::uint32_t> motifHints(const QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbinding = x11->connection();
    const char naam[] = "_MOTIF_WM_HINTS";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atoom(
        xcb_intern_atom_reply(verbinding, xcb_intern_atom(verbinding, 1, sizeof naam - 1, naam), nullptr), &free);
    if (!atoom)
        return {};
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> antwoord(
        xcb_get_property_reply(verbinding,
                               xcb_get_property(verbinding, 0, static_cast<xcb_window_t>(window.winId()), atoom->atom,
                                                XCB_ATOM_ANY, 0, 5),
                               nullptr),
        &free);
    if (!antwoord || antwoord->format != 32)
        return {};
    const auto* waarden = static_cast<const std::uint32_t*>(xcb_get_property_value(antwoord.get()));
    return {waarden, waarden + xcb_get_property_value_length(antwoord.get()) / 4};
}

// The colour the X server shows at `punt` of `window`.
QRgb kleurOpScherm(const QWidget& window, QPoint punt)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> beeld(
        xcb_get_image_reply(x11->connection(),
                            xcb_get_image(x11->connection(), XCB_IMAGE_FORMAT_Z_PIXMAP,
                                          static_cast<xcb_window_t>(window.winId()), static_cast<std::int16_t>(punt.x()),
                                          static_cast<std::int16_t>(punt.y()), 1, 1, ~0u),
                            nullptr),
        &free);
    if (!beeld || xcb_get_image_data_length(beeld.get()) < 4)
        return 0;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(beeld.get()), 4);
    return pixel & 0xffffffu;
}

bool opX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A maximised screen with a button and a caption, whose Escape is counted.
struct Scherm {
    explicit Scherm(const QString& titel) : form(vf::Form::Kind::Maximised, vf::kScreenArea)
    {
        form.setWindowTitle(titel);
        knop = form.place(new QPushButton(titel, &form), {1000, 1000, 2000, 600});
        form.setEscapeAction([this] { ++escapes; });
    }
    vf::Form form;
    QPushButton* knop;
    int escapes = 0;
};

constexpr std::uint32_t kFuncties = 1, kDecoraties = 2;
constexpr std::uint32_t kSluiten = 32, kMinimaliseren = 8, kMaximaliseren = 16;
constexpr std::uint32_t kRand = 2, kTitel = 8, kMinimaliseerKnop = 32, kMaximaliseerKnop = 64;
}  // namespace

class VenstersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void screensArePagesOfOneMaximisedWindow();
    void captionIsThatOfTheScreenOnTop();
    void keyboardFollowsAScreenSwitchAndComesBack();
    void helpWindowStaysAboveTheMenuAndTakesEscape();
    void dialogIsCentredOverTheScreenWithTheKeyboard();
    void nameBoxTakesWhatIsTypedAtOnce();
    void maximisedScreensAskForATitleWithoutButtons();
    void helpWindowKeepsOnlyItsCloseButton();
    void minimisedOrRestoredScreenFillsTheScreenAgain();
    void windowShownAgainIsDrawnWhole();
};

void VenstersTest::initTestCase()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        QSKIP("needs an X display or a Wayland compositor");
}

void VenstersTest::screensArePagesOfOneMaximisedWindow()
{
    Scherm a(QStringLiteral("A"));
    Scherm b(QStringLiteral("B"));
    a.form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&a.form));
    QWidget* venster = a.form.window();
    QVERIFY(venster != &a.form);
    QCOMPARE(b.form.window(), venster);
    QTRY_VERIFY(venster->windowState() & Qt::WindowMaximized);
    // It fills the screen but for what the desktop keeps for itself (a panel, a frame).
    const QRect vrij = venster->screen()->availableGeometry();
    QTRY_VERIFY2(venster->width() >= vrij.width() - 16 && venster->height() >= vrij.height() - 48,
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(venster->width()).arg(venster->height()).arg(vrij.width()).arg(vrij.height())));
    QCOMPARE(a.form.geometry(), static_cast<vf::Hoofdvenster*>(venster)->paginaVlak());
    QWindow* handvat = venster->windowHandle();

    // The next screen comes before the last one goes, in the same window: nothing in between.
    b.form.Show();
    a.form.Hide();
    QVERIFY(venster->isVisible());
    QCOMPARE(venster->windowHandle(), handvat);
    QVERIFY(b.form.isVisible() && !a.form.isVisible());
    QCOMPARE(b.form.geometry(), a.form.geometry());
    if (!opX11()) {
        // The toolkit's Wayland frame would draw minimise and maximise buttons: the window
        // has none and draws its caption above the screens itself.
        QVERIFY(venster->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(b.form.geometry().top() >= 30);
    }
    b.form.Hide();
    QTRY_VERIFY(!venster->isVisible());
}

void VenstersTest::captionIsThatOfTheScreenOnTop()
{
    Scherm a(QStringLiteral("VERFVONK - A"));
    Scherm b(QStringLiteral("VERFVONK - B"));
    a.form.Show();
    QWidget* venster = a.form.window();
    QCOMPARE(venster->windowTitle(), QStringLiteral("VERFVONK - A"));
    b.form.Show();
    QCOMPARE(venster->windowTitle(), QStringLiteral("VERFVONK - B"));
    QCOMPARE(venster->windowHandle()->title(), QStringLiteral("VERFVONK - B"));
    // A screen below changes its caption unseen, as a hidden window's would.
    a.form.setWindowTitle(QStringLiteral("ERONDER"));
    QCOMPARE(venster->windowTitle(), QStringLiteral("VERFVONK - B"));
    b.form.setWindowTitle(QStringLiteral("  XXX"));
    QCOMPARE(venster->windowTitle(), QStringLiteral("  XXX"));
    b.form.Hide();
    QCOMPARE(venster->windowTitle(), QStringLiteral("ERONDER"));
}

void VenstersTest::keyboardFollowsAScreenSwitchAndComesBack()
{
    Scherm menu(QStringLiteral("MENU"));
    Scherm puzzel(QStringLiteral("PUZZEL"));
    menu.form.Show();
    QWidget* venster = menu.form.window();
    venster->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), venster->windowHandle());
    menu.knop->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), menu.knop);

    puzzel.form.Show();
    menu.form.Hide();
    // The window keeps the keyboard, and it lies on the new screen: Escape is the puzzle's.
    QCOMPARE(QGuiApplication::focusWindow(), venster->windowHandle());
    QVERIFY(QApplication::focusWidget() == &puzzel.form || puzzel.form.isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(puzzel.escapes, 1);
    QCOMPARE(menu.escapes, 0);

    // Back on the menu, the keyboard is where the child left it.
    menu.form.Show();
    puzzel.form.Hide();
    QCOMPARE(QApplication::focusWidget(), menu.knop);
    QCOMPARE(QGuiApplication::focusWindow(), venster->windowHandle());
}

void VenstersTest::helpWindowStaysAboveTheMenuAndTakesEscape()
{
    Scherm menu(QStringLiteral("MENU"));
    menu.form.Show();
    QWidget* venster = menu.form.window();
    QTRY_COMPARE(QGuiApplication::focusWindow(), venster->windowHandle());
    const auto maakHelp = [&menu](int& escapes) {
        auto* help = new vf::Form(vf::Form::Kind::ToolWindow, QSizeF(8415, 4920));
        help->setWindowTitle(QStringLiteral("UITLEG"));
        help->place(new QPushButton(QStringLiteral("Sluiten"), help), {3720, 4320, 1215, 495});
        help->setEscapeAction([&escapes, help] {
            ++escapes;
            help->Unload();
        });
        help->setParent(&menu.form, help->windowFlags());
        help->Show();
        return help;
    };
    int escapes = 0;
    int escapesTweede = 0;
    QPointer<vf::Form> help = maakHelp(escapes);
    if (opX11()) {
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(help->isWindow());
        QCOMPARE(help->windowHandle()->transientParent(), venster->windowHandle());
        // The window manager gives the new window the keyboard: Escape meant for it would
        // otherwise reach the menu, where it leaves the program.
        QTRY_COMPARE(QGuiApplication::focusWindow(), help->windowHandle());
        QCOMPARE(QApplication::activeWindow(), help.data());
    } else {
        // On Wayland a panel of the main window, with a caption strip, over the menu, with the keyboard.
        const vf::Paneel* paneel = vf::Paneel::van(help);
        QVERIFY(paneel);
        QVERIFY(!help->isWindow());
        QCOMPARE(paneel->window(), venster);
        QTRY_VERIFY(paneel->isVisible());
        QVERIFY(static_cast<vf::Hoofdvenster*>(venster)->paginaVlak().contains(paneel->geometry()));
        QVERIFY(paneel->height() > help->height());
        QTRY_VERIFY(help->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == help);
    }
    // A second one takes the keyboard; once it goes, the first has it again.
    QPointer<vf::Form> tweede = maakHelp(escapesTweede);
    QTRY_VERIFY(QApplication::focusWidget() && (tweede->isAncestorOf(QApplication::focusWidget()) ||
                                                  QApplication::focusWidget() == tweede));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(escapesTweede, 1);
    QTRY_VERIFY(tweede.isNull());
    if (!opX11()) {
        QTRY_VERIFY(QApplication::focusWidget() &&
                    (help->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == help));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(escapes, 1);
        QTRY_VERIFY(help.isNull());
        // With the last one gone the menu has the keyboard again, and its Escape was never pressed.
        QTRY_VERIFY(menu.form.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &menu.form);
    } else {
        delete help;
    }
    QCOMPARE(menu.escapes, 0);
}

void VenstersTest::dialogIsCentredOverTheScreenWithTheKeyboard()
{
    Scherm menu(QStringLiteral("MENU"));
    menu.form.Show();
    QWidget* venster = menu.form.window();
    QTRY_COMPARE(QGuiApplication::focusWindow(), venster->windowHandle());
    QTRY_VERIFY(venster->isMaximized() || venster->size() == venster->screen()->availableSize());
    bool gezien = false;
    QTimer::singleShot(0, [&] {
        const auto open = [] {
            for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                if (auto* box = qobject_cast<QMessageBox*>(w))
                    return box;
            return static_cast<QMessageBox*>(nullptr);
        };
        QTRY_VERIFY(open());
        QMessageBox* box = open();
        // Yes, the default button, has the keyboard.
        QCOMPARE(QApplication::focusWidget(), box->button(QMessageBox::Yes));
        if (!opX11()) {
            QVERIFY(!box->isWindow());
            QCOMPARE(box->window(), venster);
            const QRect vlak = static_cast<vf::Hoofdvenster*>(venster)->paginaVlak();
            const QRect paneel = vf::Paneel::van(box)->geometry();
            QVERIFY(vlak.contains(paneel));
            QVERIFY(std::abs(paneel.center().x() - vlak.center().x()) <= 2);
            // A key meant for the page underneath does not reach it, and Tab goes round the
            // dialog's own buttons only.
            QTest::keyClick(&menu.form, Qt::Key_Escape);
            QCOMPARE(menu.escapes, 0);
            for (int keer = 0; keer < 3; ++keer) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY(box->isAncestorOf(QApplication::focusWidget()));
            }
            box->button(QMessageBox::Yes)->setFocus();
        }
        gezien = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    const int antwoord = vf::dialogs().msgBox(&menu.form, QStringLiteral("De puzzel is nog niet helemaal opgelost !"),
                                              vf::vbYesNo | vf::vbInformation, QStringLiteral("BEN JE ZEKER ?"));
    QVERIFY(gezien);
    QCOMPARE(antwoord, vf::vbNo);
    QCOMPARE(menu.escapes, 0);
    // The keyboard is back where it was.
    QTRY_VERIFY(menu.form.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &menu.form);
}

void VenstersTest::nameBoxTakesWhatIsTypedAtOnce()
{
    // Typed on the desktop's own keyboard, as a child does, without a click first.
    const QString seat = qEnvironmentVariable("DESKTOP_RUN_SEAT");
    if (seat.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs the desktop's keyboard (desktop-run.sh) and xdotool");
    Scherm menu(QStringLiteral("MENU"));
    menu.form.Show();
    QTRY_COMPARE(QGuiApplication::focusWindow(), menu.form.window()->windowHandle());
    QString antwoord;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        auto* invoer = static_cast<QLineEdit*>(QApplication::focusWidget());
        QProcess typist;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("DISPLAY"), seat);
        typist.setProcessEnvironment(omgeving);
        typist.start(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                                 QStringLiteral("Anna")});
        QVERIFY(typist.waitForFinished(20000));
        QTRY_COMPARE(invoer->text(), QStringLiteral("Anna"));
        typist.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(typist.waitForFinished(20000));
    });
    antwoord = vf::dialogs().inputBox(&menu.form, QStringLiteral("Vul even je naam in."), QStringLiteral("JE NAAM IS ..."));
    QCOMPARE(antwoord, QStringLiteral("Anna"));
}

void VenstersTest::maximisedScreensAskForATitleWithoutButtons()
{
    if (!opX11())
        QSKIP("window manager hints are X11's");
    vf::Form form(vf::Form::Kind::Maximised, vf::kScreenArea);
    form.setWindowTitle(QStringLiteral("VERFVONK"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::vector<std::uint32_t> hints = motifHints(*form.window());
    QCOMPARE(hints.size(), size_t{5});
    QVERIFY(hints[0] & kDecoraties);
    QCOMPARE(hints[2], kRand | kTitel);
    QVERIFY(hints[0] & kFuncties);
    QCOMPARE(hints[1] & (kSluiten | kMinimaliseren | kMaximaliseren), 0u);
}

void VenstersTest::helpWindowKeepsOnlyItsCloseButton()
{
    if (!opX11())
        QSKIP("window manager hints are X11's");
    vf::Form form(vf::Form::Kind::ToolWindow, QSizeF(8415, 4920));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const std::vector<std::uint32_t> hints = motifHints(form);
    QCOMPARE(hints.size(), size_t{5});
    QCOMPARE(hints[1] & (kSluiten | kMinimaliseren | kMaximaliseren), kSluiten);
    QVERIFY(hints[2] & kTitel);
    QCOMPARE(hints[2] & (kMinimaliseerKnop | kMaximaliseerKnop), 0u);
}

void VenstersTest::minimisedOrRestoredScreenFillsTheScreenAgain()
{
    // Qt 6.4's Wayland client can abort in libwayland ("wl_proxy_unref: Assertion") when kwin
    // minimises a window: a race in Qt's own event thread, mended in later Qt releases.
    if (qEnvironmentVariable("DESKTOP_RUN_DESKTOP") == QLatin1String("kde") &&
        QLibraryInfo::version() < QVersionNumber(6, 5))
        QSKIP("Qt before 6.5 may abort in its Wayland client when kwin minimises a window");
    vf::Form form(vf::Form::Kind::Maximised, vf::kScreenArea);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* venster = form.window();
    venster->setWindowState(Qt::WindowMinimized);
    QTRY_COMPARE(venster->windowState(), Qt::WindowMaximized);
    QTRY_VERIFY(venster->windowHandle() && venster->windowHandle()->isExposed());
    venster->showNormal();
    QTRY_COMPARE(venster->windowState(), Qt::WindowMaximized);
    QVERIFY(form.isVisible());
}

void VenstersTest::windowShownAgainIsDrawnWhole()
{
    // A window hidden and shown again shows every pixel of itself, corners included.
    if (!opX11())
        QSKIP("reads the X server's pixels");
    vf::Form form(vf::Form::Kind::FixedCentred, QSizeF(7305, 5145));
    form.setBackColor(QColor(0x12, 0x9a, 0x56));
    for (int keer = 0; keer < 2; ++keer) {
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect r = form.rect();
        for (const QPoint p : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft(), r.bottomRight()})
            QTRY_COMPARE(kleurOpScherm(form, p), QColor(0x12, 0x9a, 0x56).rgb() & 0xffffffu);
        form.Hide();
        QTRY_VERIFY(!form.isVisible());
    }
}

QTEST_MAIN(VenstersTest)
#include "vensters_test.moc"
