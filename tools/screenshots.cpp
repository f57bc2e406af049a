// Build tool: plays the way from the start-up screen to the menu, a puzzle and the painter
// information through the program's own screens, and saves each screen as a PNG of a given
// size for the software centres. The build runs it on a virtual X display.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "app/frmIntro.h"
#include "app/schermen.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "music/mediaplayer.h"
#include "puzzle/frmPuzzel.h"
#include "board/random.h"
#include "toolkit/dialogs.h"

namespace {

// The player: gives a name and is sure about closing the puzzle.
class Speler : public vf::Dialogs {
public:
    int msgBox(QWidget*, const QString&, int, const QString&) override { return vf::vbYes; }
    QString inputBox(QWidget*, const QString&, const QString&) override { return QStringLiteral("Anneke"); }
    void notice(QWidget*, const QString&, const QString&) override {}
};

// Lets the screen settle at the shot's size: laid out, pictures decoded, painted.
void settle(QWidget* scherm, QSize size)
{
    scherm->resize(size);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
    }
}

void pointAt(QWidget* control)
{
    QWidget* venster = control->window();
    QTest::mouseMove(venster->windowHandle(), control->mapTo(venster, control->rect().center()));
}

void click(QWidget* control)
{
    QWidget* venster = control->window();
    const QPoint waar = control->mapTo(venster, control->rect().center());
    QTest::mousePress(venster->windowHandle(), Qt::LeftButton, {}, waar);
    QTest::mouseRelease(venster->windowHandle(), Qt::LeftButton, {}, waar);
}

bool save(QWidget* scherm, QSize size, const QString& file)
{
    settle(scherm, size);
    QImage shot = scherm->grab().toImage();
    if (shot.size() != size)
        shot = shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!shot.convertToFormat(QImage::Format_RGB32).save(file)) {
        std::fprintf(stderr, "screenshots: kan %s niet schrijven\n", qPrintable(file));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "gebruik: screenshots programmamap uitmap breedte hoogte\n");
        return 2;
    }
    const QString programma = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString uit = QString::fromLocal8Bit(argv[2]);
    const QSize size(QString::fromLatin1(argv[3]).toInt(), QString::fromLatin1(argv[4]).toInt());
    QDir().mkpath(uit);

    Speler speler;
    vf::setDialogs(&speler);
    // Screenshots are silent; the music host still keeps its states.
    Schermen schermen(vf::Paths{programma, programma}, [] { return std::make_unique<vf::music::SilentPlayer>(); });
    // The same board in every release's pictures.
    schermen.setWillekeurFactory([] { return std::make_unique<vf::board::StandaardWillekeur>(20261216U); });
    schermen.setEndAction([] {});
    schermen.start();
    // The start-up screen's tick at once, rather than after its three seconds.
    QMetaObject::invokeMethod(schermen.intro()->Timer1, "timeout", Qt::DirectConnection);

    frmMenu* menu = schermen.menu();
    if (!menu)
        return 1;
    constexpr int kVanGogh = 17;
    constexpr int kVermeer = 19;
    settle(menu, size);
    pointAt(menu->imgKlein[kVanGogh - 1]);
    if (!save(menu, size, uit + QStringLiteral("/menu.png")))
        return 1;

    click(menu->imgKlein[kVermeer - 1]);
    frmPuzzel* puzzel = schermen.puzzel();
    if (!puzzel || !save(puzzel, size, uit + QStringLiteral("/puzzel.png")))
        return 1;

    click(puzzel->cmdSluiten);
    frmInfo* info = schermen.info();
    if (!info)
        return 1;
    settle(info, size);
    pointAt(info->imgKlein[1]);
    if (!save(info, size, uit + QStringLiteral("/schilder.png")))
        return 1;
    vf::setDialogs(nullptr);
    return 0;
}
