#include <QApplication>
#include <QIcon>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/schermen.h"
#include "speech/espeakengine.h"
#include "app/versie.h"
#include "music/fluidlib.h"
#include "music/fluidplayer.h"
#include "toolkit/geheugen.h"
#include "toolkit/translations.h"

int main(int argc, char* argv[])
{
    // Answered before any window system is asked for, so it works without a display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("verfvonk %s\n", vf::app::kVersie);
        return 0;
    }

    vf::gebruikGeheugenZuinig();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verfvonk"));
    QApplication::setApplicationVersion(QLatin1String(vf::app::kVersie));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icoon.svg")));
    // Only the closing screen ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    vf::installDutchTranslations(app);

    Schermen schermen(vf::Paths::fromProcess(), [] { return std::make_unique<vf::music::FluidPlayer>(); });
    schermen.setSpeechEngine(std::make_unique<vf::speech::EspeakEngine>());
    schermen.start();
    // FluidSynth is opened while the start-up screen stands, once that has been drawn, so
    // that neither the screen nor the menu after it waits for the library.
    QTimer::singleShot(1000, [] { QThreadPool::globalInstance()->start([] { vf::music::fluidLib(); }); });
    return QApplication::exec();
}
