// The screens' windows as the window system sees them: what the window manager is asked to
// draw around them, and that a maximised screen cannot be lost by minimising or restoring it.
// Runs on a virtual X display (the test command starts one); elsewhere it is skipped.

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <vector>

#include "toolkit/form.h"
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

constexpr std::uint32_t kFuncties = 1, kDecoraties = 2;
constexpr std::uint32_t kSluiten = 32, kMinimaliseren = 8, kMaximaliseren = 16;
constexpr std::uint32_t kRand = 2, kTitel = 8, kMinimaliseerKnop = 32, kMaximaliseerKnop = 64;
}  // namespace

class VenstersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void maximisedScreensAskForATitleWithoutButtons();
    void helpWindowKeepsOnlyItsCloseButton();
    void minimisedOrRestoredScreenFillsTheScreenAgain();
    void windowShownAgainIsDrawnWhole();
    void toolWindowTakesTheKeyboardWhenOpened();
};

void VenstersTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
}

void VenstersTest::maximisedScreensAskForATitleWithoutButtons()
{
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
    vf::Form form(vf::Form::Kind::Maximised, vf::kScreenArea);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWidget* venster = form.window();
    venster->setWindowState(Qt::WindowMinimized);
    QTRY_COMPARE(venster->windowState(), Qt::WindowMaximized);
    venster->showNormal();
    QTRY_COMPARE(venster->windowState(), Qt::WindowMaximized);
    QVERIFY(form.isVisible());
}

void VenstersTest::windowShownAgainIsDrawnWhole()
{
    // A hidden window gives up its image; shown again it makes a new one before it is mapped
    // and must show every pixel of it, corners included.
    vf::Form form(vf::Form::Kind::FixedCentred, QSizeF(7305, 5145));
    form.setBackColor(QColor(0x12, 0x9a, 0x56));
    for (int keer = 0; keer < 2; ++keer) {
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.backingStore()->size(), form.size());
        const QRect r = form.rect();
        for (const QPoint p : {r.topLeft(), r.topRight(), r.center(), r.bottomLeft(), r.bottomRight()})
            QTRY_COMPARE(kleurOpScherm(form, p), QColor(0x12, 0x9a, 0x56).rgb() & 0xffffffu);
        form.Hide();
        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(form.backingStore()->size(), QSize(1, 1));
    }
}

void VenstersTest::toolWindowTakesTheKeyboardWhenOpened()
{
    // A help window opened from the menu must have the keyboard: Escape meant for it would
    // otherwise reach the menu, where it leaves the program.
    vf::Form menu(vf::Form::Kind::Maximised, vf::kScreenArea);
    menu.Show();
    menu.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    auto* help = new vf::Form(vf::Form::Kind::ToolWindow, QSizeF(8415, 4920));
    help->setParent(&menu, help->windowFlags());
    help->Show();
    // Not qWaitForWindowActive: a tool window counts as active while its parent is.
    QTRY_COMPARE(QApplication::activeWindow(), help);
}

QTEST_MAIN(VenstersTest)
#include "vensters_test.moc"
