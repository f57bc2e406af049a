#include "geluidsspoor.h"

#include <QDir>

#include <sys/stat.h>

namespace vf {

namespace {
// A path's trace: its inode and time when it is there, so a server started anew shows.
void spoor(QByteArray& uit, const QByteArray& pad)
{
    struct stat st {};
    uit += pad;
    if (::stat(pad.constData(), &st) == 0)
        uit += ':' + QByteArray::number(quint64(st.st_ino)) + ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
               QByteArray::number(qint64(st.st_mtim.tv_nsec));
    uit += '\n';
}
}  // namespace

QByteArray Geluidsspoor::vingerafdruk() const
{
    QByteArray uit;
    if (!ook_.isEmpty())
        spoor(uit, ook_);
    const QByteArray server = qgetenv("PULSE_SERVER");
    uit += server + '\n';
    if (server.startsWith("unix:"))
        spoor(uit, server.mid(5));
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        spoor(uit, runtime + "/pulse/native");
        spoor(uit, runtime + "/pipewire-0");
    }
    spoor(uit, "/run/pulse/native");
    spoor(uit, "/var/run/pulse/native");
    // A sound card plugged in or out changes the kernel's list of devices.
    spoor(uit, "/dev/snd");
    uit += QDir(QStringLiteral("/dev/snd")).entryList(QDir::System | QDir::Files).join(QLatin1Char(',')).toUtf8();
    return uit;
}

bool Geluidsspoor::misschienNieuw()
{
    const QByteArray nu = vingerafdruk();
    const bool eerst = !sinds_.isValid();
    if (eerst || nu != laatste_ || sinds_.elapsed() >= kVolledigMs) {
        laatste_ = nu;
        sinds_.start();
        return true;
    }
    return false;
}

}  // namespace vf
