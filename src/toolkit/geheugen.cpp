#include "geheugen.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstring>
#include <malloc.h>

namespace vf {

void gebruikGeheugenZuinig()
{
    // Blocks from 1 MiB on (any picture of some size) come straight from the system and go
    // back when freed; glibc would otherwise raise this bound after the first free and keep
    // such blocks in its heaps.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    // The decoding threads need no heaps of their own.
    mallopt(M_ARENA_MAX, 2);
}

void geefGeheugenTerug() { malloc_trim(0); }

namespace {
// The platform plugin Qt will load, as it chooses it: the -platform argument, else the
// environment, else its default (Wayland in a Wayland session from Qt 6.5 on, X11 before).
QByteArray komendPlatform(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QByteArray(argv[i + 1]);
    QByteArray gekozen = qgetenv("QT_QPA_PLATFORM");
    if (!gekozen.isEmpty())
        return gekozen;
    if (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) && qgetenv("XDG_SESSION_TYPE") == "wayland" &&
        qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return QByteArrayLiteral("wayland");
    return {};
}
}  // namespace

bool zonderEglOpWayland(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"))
        return false;
    // A list tries its entries in turn: the first decides.
    const QByteArray platform = komendPlatform(argc, argv).split(';').value(0);
    if (!platform.startsWith("wayland"))
        return false;
    return qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", QByteArrayLiteral("none"));
}

}  // namespace vf
