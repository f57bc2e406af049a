#include "fensterrand.h"

#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdint>

#include <xcb/xcb.h>

namespace vf {

namespace {
// The Motif window manager hints: which of its fields count, then the functions and
// decorations allowed.
constexpr std::uint32_t kVeldFuncties = 1u << 0;
constexpr std::uint32_t kVeldDecoraties = 1u << 1;
constexpr std::uint32_t kFunctieGrootte = 1u << 1;
constexpr std::uint32_t kFunctieVerplaatsen = 1u << 2;
constexpr std::uint32_t kDecoratieRand = 1u << 1;
constexpr std::uint32_t kDecoratieTitel = 1u << 3;

xcb_atom_t atoom(xcb_connection_t* verbinding, const char* naam)
{
    const auto cookie = xcb_intern_atom(verbinding, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(naam)), naam);
    xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(verbinding, cookie, nullptr);
    const xcb_atom_t atom = antwoord ? antwoord->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(antwoord);
    return atom;
}
}  // namespace

void titelZonderKnoppen(QWidget* window)
{
    if (!window || !window->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbinding = x11 ? x11->connection() : nullptr;
    if (!verbinding)
        return;
    const xcb_atom_t hints = atoom(verbinding, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE)
        return;
    const std::array<std::uint32_t, 5> waarden = {kVeldFuncties | kVeldDecoraties, kFunctieGrootte | kFunctieVerplaatsen,
                                                  kDecoratieRand | kDecoratieTitel, 0, 0};
    xcb_change_property(verbinding, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(waarden.size()), waarden.data());
    xcb_flush(verbinding);
}

void zetTitel(QWidget* window, const QString& titel)
{
    if (!window)
        return;
    window->setWindowTitle(titel);
    // A screen shown as a page passes its caption on to the window that holds it.
    window = window->window();
    if (!window->testAttribute(Qt::WA_WState_Created) ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* verbinding = x11 ? x11->connection() : nullptr;
    if (!verbinding)
        return;
    // Any request of our own makes Xlib hand over what it still holds (the older caption
    // property) before it; the flush then sends both.
    xcb_no_operation(verbinding);
    xcb_flush(verbinding);
}

}  // namespace vf
