#pragma once
// Whether a sound device may have come since the last look, told by what a device leaves
// where anyone can see it: the sound server's socket (its own, the user's, the system's) and
// the kernel's sound devices. Looking there is a few stat calls; opening a device to find out,
// as music and reading aloud must do to be sure, costs a thousand times more, and on a
// computer without sound would wake the idle program every few seconds for nothing.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

namespace vf {

class Geluidsspoor {
public:
    // However still everything looks, a real look is due this often: for a device that leaves
    // no trace here (a wireless speaker on a server already running). Opening one to look
    // costs about 15 ms of CPU, so not much more often.
    static constexpr int kVolledigMs = 120000;

    // True on the first call, when anything looked at changed since the last call, and once
    // every kVolledigMs.
    bool misschienNieuw();

    // Also looks at `pad`: where a device of one's own choosing lies (a sound file written
    // in place of a card).
    void volgOok(const QString& pad) { ook_ = pad.toLocal8Bit(); }

    // What is looked at, as one value; equal values mean nothing seen changed.
    QByteArray vingerafdruk() const;

private:
    QByteArray ook_;
    QByteArray laatste_;
    QElapsedTimer sinds_;
};

}  // namespace vf
