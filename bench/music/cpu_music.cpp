// CPU of the whole process (every thread, the audio thread included) over 30 s while the
// start tune plays and the main menu is shown, with its title running, against the budget
// in bench/support/budgets.h. The menu is drawn on an offscreen full-HD screen unless a display is
// given through QT_QPA_PLATFORM.
//
// Options: --player-only (no menu), --driver NAME (a FluidSynth audio driver; "file" writes into a temporary folder),
// --seconds N, --tune PATH, --wav PATH (keep what the "file" driver recorded there, to listen).

#include <QCommandLineParser>
#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "app/schermen.h"
#include "budgets.h"
#include "scherm.h"
#include "menu/frmMenu.h"
#include "music/fluidplayer.h"
#include "music/frmMuziek.h"

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    offscreenScherm(dir);
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({QStringLiteral("player-only"), QStringLiteral("the player alone, without the menu")});
    options.addOption({QStringLiteral("driver"), QStringLiteral("FluidSynth audio driver"), QStringLiteral("name")});
    options.addOption({QStringLiteral("seconds"), QStringLiteral("measuring time"), QStringLiteral("n"), QStringLiteral("30")});
    options.addOption({QStringLiteral("tune"), QStringLiteral("MIDI file"), QStringLiteral("path"),
                       QStringLiteral(VERFVONK_START_TUNE)});
    options.addOption({QStringLiteral("wav"), QStringLiteral("recording of the file driver"), QStringLiteral("path")});
    options.process(app);

    vf::music::SynthSettings settings;
    settings.audioDriver = options.value(QStringLiteral("driver"));
    settings.audioFile = options.isSet(QStringLiteral("wav")) ? options.value(QStringLiteral("wav"))
                                                              : dir.filePath(QStringLiteral("bench.wav"));
    std::unique_ptr<vf::music::FluidPlayer> own;
    std::unique_ptr<Schermen> schermen;
    vf::music::FluidPlayer* playing = nullptr;
    const bool menu = !options.isSet(QStringLiteral("player-only"));
    if (menu) {
        // As at start-up: the music host starts the start tune, then the menu is shown.
        schermen = std::make_unique<Schermen>(
            vf::Paths{QStringLiteral(VERFVONK_PROGRAM_DIR), QStringLiteral(VERFVONK_PROGRAM_DIR)},
            [settings] { return std::make_unique<vf::music::FluidPlayer>(settings); });
        playing = static_cast<vf::music::FluidPlayer*>(&schermen->muziek().MediaPlayer1());
        schermen->toonMenu();
    } else {
        own = std::make_unique<vf::music::FluidPlayer>(settings);
        playing = own.get();
        playing->setFileName(options.value(QStringLiteral("tune")));
        playing->play();
    }
    vf::music::FluidPlayer& player = *playing;

    QElapsedTimer wall;
    double cpuAtStart = 0;
    const int seconds = options.value(QStringLiteral("seconds")).toInt();
    // Measuring starts once the synthesiser is open and the tune plays; opening is a one-off.
    QElapsedTimer settled;
    settled.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The menu decodes its previews in the background for a moment after it shows;
        // that is part of opening the menu, not of the music.
        if (!player.isReady() || (menu && settled.elapsed() < 3000))
            return;
        poll.stop();
        if (player.playState() != vf::music::MediaPlayer::kPlaying) {
            std::fprintf(stderr, "the tune does not play\n");
            app.exit(1);
            return;
        }
        if (!player.hasSound())
            std::printf("note: no sound (no sound font or audio device); the figure leaves out the synthesis\n");
        cpuAtStart = procesCpuSeconden();
        wall.start();
        QTimer::singleShot(seconds * 1000, &app, [&] {
            const double cpu = procesCpuSeconden() - cpuAtStart;
            const double share = 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
            std::printf("%s for %.1f s: %.3f s of CPU = %.2f %% of one core (budget <= %.0f %%) %s\n",
                        menu ? "menu shown, music playing" : "music playing", double(wall.elapsed()) / 1000.0, cpu,
                        share, budget::kMuziekProcent, budget::oordeel(share, budget::kMuziekProcent));
            std::printf("RESULT music_pct %.4f\n", share);
            QCoreApplication::exit(0);  // quit() would ask the windows, which refuse to close
        });
    });
    poll.start(10);
    return QApplication::exec();
}
