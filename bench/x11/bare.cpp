// The floor the X11 benchmark judges the program against: what a competent Qt programmer
// writes with no tricks of ours (bench/support/eerlijk.h), run on the same X server through
// the same event path.
//
//   verfvonk_x11_bare --title           a window whose title turns by one letter every 600 ms,
//                                       the menu's marquee and nothing else
//   verfvonk_x11_bare --board PAINTING [N]  a maximised N x N drag puzzle of PAINTING (10)
//   verfvonk_x11_bare --floor PAINTING [N]  the least a drag costs: one opaque child of an N x N
//                                           piece's size follows the pointer over a still picture
//   verfvonk_x11_bare --startup              the start-up screen: its window, drawing and texts
//   verfvonk_x11_bare --menu PROGRAMFOLDER   the main menu's pictures at their drawn sizes, decoded
//                                           2 s after the start

#include <QApplication>

#include <algorithm>
#include <memory>

#include "eerlijk.h"
#include "kaal_schermen.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    std::unique_ptr<QWidget> venster;
    const int blokjes = args.size() >= 4 ? std::clamp(args[3].toInt(), 1, 10) : 10;
    if (args.size() >= 3 && args[1] == QLatin1String("--board")) {
        venster = std::make_unique<EerlijkBord>(args[2], blokjes);
        venster->showMaximized();
    } else if (args.size() >= 3 && args[1] == QLatin1String("--floor")) {
        venster = std::make_unique<Vloer>(args[2], blokjes);
        venster->showMaximized();
    } else if (args.size() >= 2 && args[1] == QLatin1String("--startup")) {
        venster = kaleOpstart(QStringLiteral(VERFVONK_TULPWERK_SVG));
    } else if (args.size() >= 3 && args[1] == QLatin1String("--menu")) {
        venster = kaalMenu(args[2]);
    } else {
        venster = std::make_unique<KaalVenster>(600);
        // On Wayland a window draws its own title, at a cost that grows with the window:
        // there it is as large as the menu it stands beside.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            venster->showMaximized();
        else
            venster->show();
    }
    return app.exec();
}
