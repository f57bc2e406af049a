#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/schermen.h"
#include "speech/espeakengine.h"
#include "app/versie.h"
#include "flow/kinderen.h"
#include "music/fluidlib.h"
#include "music/fluidplayer.h"
#include "toolkit/geheugen.h"
#include "toolkit/pictures.h"
#include "toolkit/translations.h"

int main(int argc, char* argv[])
{
    // Answered before any window system is asked for, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("verfvonk %s\n", vf::app::kVersie);
        return 0;
    }

    vf::gebruikGeheugenZuinig();
    vf::zonderEglOpWayland(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verfvonk"));
    QApplication::setApplicationVersion(QLatin1String(vf::app::kVersie));
    // On Wayland the windows' app id: docks match it to the desktop entry and show its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(vf::app::kAppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icoon.svg")));
    // Only the closing screen ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    vf::installDutchTranslations(app);
    // The menu's and the album's small pictures, decoded once from the large paintings, are
    // read back at later starts.
    if (const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation); !cache.isEmpty())
        vf::Pictures::instance().setDiskFolder(cache + QStringLiteral("/beelden"));

    // What only music and reading aloud need is opened a second in, while the start-up screen
    // stands drawn: neither that screen nor the menu after it then waits for it.
    constexpr int kNaOpstartMs = 1000;
    Schermen schermen(vf::Paths::fromProcess(), [] { return std::make_unique<vf::music::FluidPlayer>(); });
    schermen.setSpeechEngine(std::make_unique<vf::speech::EspeakEngine>(kNaOpstartMs));
    // Each child who plays is remembered in the user's own data folder, and nowhere else.
    schermen.setKinderen(std::make_unique<vf::flow::Kinderen>(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/kinderen")));
    schermen.start();
    QTimer::singleShot(kNaOpstartMs, [] { QThreadPool::globalInstance()->start([] { vf::music::fluidLib(); }); });
    return QApplication::exec();
}
