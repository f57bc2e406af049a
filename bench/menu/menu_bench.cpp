// Times the menu as the player meets it: the load with all 19 thumbnails drawn, and the
// pointer sweeping over the grid with the preview following. Each figure stands beside the
// fair baseline (bench/support/eerlijk.h: pictures decoded at their size, each preview decoded
// at its size once and kept in a pixmap cache, update() of the whole window; its cache warmed
// by one sweep before the measured ones, as ours is by then), measured in the same run
// through the same event path. Run offscreen:
//   build/dev/bench/menu/verfvonk_menu_bench

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <ctime>

#include "app/schermen.h"
#include "budgets.h"
#include "eerlijk.h"
#include "scherm.h"
#include "catalogue/catalogus.h"
#include "menu/frmMenu.h"
#include "music/mediaplayer.h"
#include "toolkit/pictures.h"

namespace {

constexpr int kSweeps = 5;

QString bestand(int k)
{
    const auto name = vf::catalogue::Catalogus::schilderijBestandsnaam(k, *vf::catalogue::Catalogus::HoofdSchilderij(k));
    return QStringLiteral(VERFVONK_PROGRAM_DIR "/Beeld/") + QString::fromUtf8(name->data(), qsizetype(name->size()));
}

// Counts the paints a control gets, to show the sweep really repaints the preview.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

double ms(qint64 ns) { return ns / 1e6; }

// The user-interface thread's own CPU time: what the work costs, whatever else the machine
// is doing at the moment.
qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void regel(const char* what, double ours, double base, double budget)
{
    std::printf("%-44s %10.3f ms %10.3f ms %8.2fx   <= %.0f ms %s\n", what, ours, base, ours / base, budget,
                budget::oordeel(ours, budget));
}

}  // namespace

int main(int argc, char* argv[])
{
    // Without a display: an offscreen full-HD screen, so the menu is drawn at that size at once.
    QTemporaryDir dir;
    offscreenScherm(dir);
    QApplication app(argc, argv);
    if (!QFileInfo::exists(bestand(1))) {
        std::printf("No paintings in %s/Beeld: build the program folder with the painting pack first.\n",
                    VERFVONK_PROGRAM_DIR);
        return 1;
    }
    Schermen schermen(vf::Paths{QStringLiteral(VERFVONK_PROGRAM_DIR), QStringLiteral(VERFVONK_PROGRAM_DIR)},
                      [] { return std::make_unique<vf::music::SilentPlayer>(); });
    vf::Pictures::instance().clear();

    // What the start-up screen has already done before its tick: fonts, image plug-ins.
    {
        QLabel warm(QStringLiteral("Verfvonk"));
        warm.setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
        warm.grab();
        QImage(bestand(1)).isNull();
    }

    // The load: from the start-up tick to the menu drawn with every thumbnail.
    QElapsedTimer clock;
    clock.start();
    frmMenu& menu = schermen.toonMenu();
    QApplication::processEvents();
    const QPixmap drawn = menu.grab();
    const qint64 load = clock.nsecsElapsed();

    // The baseline's load: the same pictures at the same places, decoded at their sizes.
    EerlijkMenu::Indeling indeling;
    for (vf::Image* img : menu.imgKlein) {
        indeling.duimpjes << img->geometry();
        indeling.paden << img->picturePath();
    }
    indeling.kader = menu.imgKader->geometry();
    indeling.kaderPad = QStringLiteral(VERFVONK_PROGRAM_DIR "/Beeld/kader.gif");
    indeling.voorbeeld = menu.imgGroot->geometry();
    indeling.achtergrond = menu.backColor();
    EerlijkMenu eerlijk(indeling);
    eerlijk.setGeometry(menu.geometry());
    PaintCounter eerlijkPaints;
    eerlijk.installEventFilter(&eerlijkPaints);
    clock.restart();
    eerlijk.laden();
    eerlijk.show();
    while (eerlijkPaints.count == 0 && clock.elapsed() < 5000)
        QApplication::processEvents();
    const qint64 loadNaive = clock.nsecsElapsed();

    // The hover sweep: every move over a thumbnail shows its painter and repaints the preview.
    QWindow* window = menu.window()->windowHandle();
    int moves = 0;
    // The player needs a moment to reach the grid; background work may finish meanwhile.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const int decodesBefore = vf::Pictures::instance().decodeCount();
    PaintCounter paints;
    menu.imgGroot->installEventFilter(&paints);
    clock.restart();
    qint64 cpu = threadCpuNs();
    for (int sweep = 0; sweep < kSweeps; ++sweep)
        for (vf::Image* img : menu.imgKlein) {
            // Each move reaches another painter, so the preview and both labels change.
            // The move as the window gets it from the window system: routed to the thumbnail
            // under it (leaving the last one), then whatever it invalidated is painted and
            // shown, as the event loop would do next.
            const QPointF at = img->mapTo(&menu, QPoint(10 + sweep, 10 + sweep));
            QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
            QApplication::sendPostedEvents();

            ++moves;
        }
    const double hover = ms(clock.nsecsElapsed()) / moves;
    const double hoverCpu = ms(threadCpuNs() - cpu) / moves;

    // The same moves through the same path over the baseline's window, once unmeasured first:
    // its cache is then as warm as ours.
    QWindow* eerlijkWindow = eerlijk.windowHandle();
    const int decodesBaseline = eerlijk.decodeerTeller();
    for (vf::Image* img : menu.imgKlein) {
        const QPointF at = img->geometry().topLeft() + QPoint(10, 10);
        QMouseEvent move(QEvent::MouseMove, at, eerlijkWindow->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(eerlijkWindow, &move);
        QApplication::sendPostedEvents();
    }
    const int decodesWarm = eerlijk.decodeerTeller();
    clock.restart();
    cpu = threadCpuNs();
    for (int sweep = 0; sweep < kSweeps; ++sweep)
        for (vf::Image* img : menu.imgKlein) {
            const QPointF at = img->geometry().topLeft() + QPoint(10 + sweep, 10 + sweep);
            QMouseEvent move(QEvent::MouseMove, at, eerlijkWindow->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(eerlijkWindow, &move);
            QApplication::sendPostedEvents();
        }
    const double hoverNaive = ms(clock.nsecsElapsed()) / moves;
    const double hoverNaiveCpu = ms(threadCpuNs() - cpu) / moves;

    std::printf("%-44s %13s %13s %9s   %s\n", "on a 1920 x 1080 screen", "ours", "baseline", "ratio", "budget");
    regel("menu load, 19 thumbnails drawn", ms(load), ms(loadNaive), budget::kMenuMs);
    regel("one pointer move, preview repainted", hover, hoverNaive, budget::kZwevenMs);
    regel("  the same in CPU of the UI thread", hoverCpu, hoverNaiveCpu, budget::kZwevenMs);
    std::printf("(%d moves, %d preview paints, %d decodes during the sweep; menu drawn at %dx%d)\n", moves,
                paints.count, vf::Pictures::instance().decodeCount() - decodesBefore, drawn.width(), drawn.height());
    std::printf("(baseline: %d previews decoded while its cache warmed, %d during the sweep)\n",
                decodesWarm - decodesBaseline, eerlijk.decodeerTeller() - decodesWarm);
    return 0;
}
