// CPU of the whole process (every thread, the audio thread included) over 30 s while the
// start tune plays, against the budget of 3 % of one core.
//
// Options: --driver NAME (a FluidSynth audio driver; "file" writes into a temporary folder),
// --seconds N, --tune PATH, --wav PATH (keep what the "file" driver recorded there, to listen).

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

#include "music/fluidplayer.h"

namespace {
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("driver"), QStringLiteral("FluidSynth audio driver"), QStringLiteral("name")});
    options.addOption({QStringLiteral("seconds"), QStringLiteral("measuring time"), QStringLiteral("n"), QStringLiteral("30")});
    options.addOption({QStringLiteral("tune"), QStringLiteral("MIDI file"), QStringLiteral("path"),
                       QStringLiteral(VERFVONK_START_TUNE)});
    options.addOption({QStringLiteral("wav"), QStringLiteral("recording of the file driver"), QStringLiteral("path")});
    options.process(app);

    QTemporaryDir dir;
    vf::SynthSettings settings;
    settings.audioDriver = options.value(QStringLiteral("driver"));
    settings.audioFile = options.isSet(QStringLiteral("wav")) ? options.value(QStringLiteral("wav"))
                                                              : dir.filePath(QStringLiteral("bench.wav"));
    vf::FluidPlayer player(settings);
    player.setFileName(options.value(QStringLiteral("tune")));
    player.play();

    QElapsedTimer wall;
    double cpuAtStart = 0;
    const int seconds = options.value(QStringLiteral("seconds")).toInt();
    // Measuring starts once the synthesiser is open and the tune plays; opening is a one-off.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!player.isReady())
            return;
        poll.stop();
        if (player.playState() != vf::MediaPlayer::kPlaying) {
            std::fprintf(stderr, "the tune does not play\n");
            app.exit(1);
            return;
        }
        if (!player.hasSound())
            std::printf("note: no sound (no sound font or audio device); the figure leaves out the synthesis\n");
        cpuAtStart = cpuSeconds();
        wall.start();
        QTimer::singleShot(seconds * 1000, &app, [&] {
            const double cpu = cpuSeconds() - cpuAtStart;
            const double share = 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
            std::printf("music playing for %.1f s: %.3f s of CPU = %.2f %% of one core (budget 3 %%)%s\n",
                        double(wall.elapsed()) / 1000.0, cpu, share, share <= 3.0 ? "" : "  OVER BUDGET");
            app.quit();
        });
    });
    poll.start(10);
    return QCoreApplication::exec();
}
