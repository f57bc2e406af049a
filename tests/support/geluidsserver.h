#pragma once
// A sound server of the test's own: a private PulseAudio with a null sink, its socket in a
// folder the test gives, so a test can take the sound device away and bring it back while
// the program plays. The process's clients find it through PULSE_SERVER.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace vf::test {

class Geluidsserver {
public:
    // The server's files go into `map`; PULSE_SERVER is set to its socket for this process
    // until the server object goes.
    explicit Geluidsserver(const QString& map);
    ~Geluidsserver();

    // The server program is installed.
    static bool beschikbaar();

    // Starts the server and waits until it takes clients.
    bool start();
    // Ends it at once, as a crashed or killed server goes.
    void stop();

private:
    QString map_;
    QByteArray vorigeServer_;
    QProcess server_;
};

}  // namespace vf::test
