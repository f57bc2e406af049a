// The screens' windows as the window system sees them: what the window manager is asked to
// draw around them, and that a maximised screen cannot be lost by minimising or restoring it.
// Runs on a virtual X display (the test command starts one); elsewhere it is skipped.

#include <QGuiApplication>
#include <QTest>

#include <xcb/xcb.h>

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
    const std::vector<std::uint32_t> hints = motifHints(form);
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
    form.setWindowState(Qt::WindowMinimized);
    QTRY_COMPARE(form.windowState(), Qt::WindowMaximized);
    form.showNormal();
    QTRY_COMPARE(form.windowState(), Qt::WindowMaximized);
    QVERIFY(form.isVisible());
}

QTEST_MAIN(VenstersTest)
#include "vensters_test.moc"
