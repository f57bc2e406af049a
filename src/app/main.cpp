#include <QApplication>
#include <QIcon>

#include "app/schermen.h"
#include "music/fluidplayer.h"
#include "toolkit/geheugen.h"
#include "toolkit/translations.h"

int main(int argc, char* argv[])
{
    vf::gebruikGeheugenZuinig();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verfvonk"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icoon.svg")));
    // Only the closing screen ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    vf::installDutchTranslations(app);

    Schermen schermen(vf::Paths::fromProcess(), [] { return std::make_unique<vf::FluidPlayer>(); });
    schermen.start();
    return QApplication::exec();
}
