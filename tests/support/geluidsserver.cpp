/*
 * Runs a private PulseAudio process and points this process's PULSE_SERVER at its socket. The
 * constructor makes the folder and sets the variable before a server exists; start() then launches
 * one and tries the socket until a connection succeeds. stop() kills the process but leaves the
 * variable, so start() can bring a server back at the same address. The destructor stops the
 * server and restores the earlier value.
 */
#include "geluidsserver.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace vf::test {

namespace {
QString programma() { return QStandardPaths::findExecutable(QStringLiteral("pulseaudio")); }

bool neemtAan(const QString& pad)
{
    const QByteArray naam = QFile::encodeName(pad);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    // A name that would fill sun_path is refused too: the zeroed byte after a shorter one ends the
    // string.
    if (naam.size() >= static_cast<qsizetype>(sizeof adres.sun_path))
        return false;
    std::memcpy(adres.sun_path, naam.constData(), static_cast<size_t>(naam.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Only a connection proves that a server listens; the socket file can outlast a killed one.
    const bool verbonden = s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0;
    if (s >= 0)
        ::close(s);
    return verbonden;
}
}  // namespace

Geluidsserver::Geluidsserver(const QString& map) : map_(map), vorigeServer_(qgetenv("PULSE_SERVER"))
{
    QDir().mkpath(map_);
    qputenv("PULSE_SERVER", QStringLiteral("unix:%1/native").arg(map_).toLocal8Bit());
}

Geluidsserver::~Geluidsserver()
{
    stop();
    // qgetenv gives an empty array for an unset variable as well as an empty one; both end up
    // unset.
    if (vorigeServer_.isEmpty())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", vorigeServer_);
}

bool Geluidsserver::beschikbaar() { return !programma().isEmpty(); }

bool Geluidsserver::start()
{
    if (!beschikbaar())
        return false;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("PULSE_RUNTIME_PATH"), map_);
    omgeving.insert(QStringLiteral("PULSE_STATE_PATH"), map_);
    omgeving.insert(QStringLiteral("HOME"), map_);
    server_.setProcessEnvironment(omgeving);
    server_.setStandardOutputFile(QDir(map_).filePath(QStringLiteral("server.log")));
    server_.setStandardErrorFile(QDir(map_).filePath(QStringLiteral("server.log")), QIODevice::Append);
    // With -n the default startup script is skipped, so just the two -L modules are loaded.
    // Without daemonizing, the server stays the child that server_ watches and kills, and the idle
    // time of -1 keeps it running while no client is connected.
    server_.start(programma(), {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix socket=%1/native auth-anonymous=1").arg(map_),
                                QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=proef")});
    if (!server_.waitForStarted(60000))
        return false;
    QElapsedTimer klok;
    // A started process has not necessarily opened its socket yet, hence the second wait, with a
    // try about every 50 ms.
    klok.start();
    while (klok.elapsed() < 60000 && server_.state() == QProcess::Running) {
        if (neemtAan(QDir(map_).filePath(QStringLiteral("native"))))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void Geluidsserver::stop()
{
    if (server_.state() == QProcess::NotRunning)
        return;
    server_.kill();
    // Waits for the process to end, so that server_ can be started again.
    server_.waitForFinished(5000);
}

}  // namespace vf::test
