// The puzzle screen's two costs that a player feels, each measured beside the fair baseline
// (bench/support/eerlijk.h: decoded at its size, pieces cut once, update() of the whole
// board) in the same run, through the same event path and the same wait for the frame:
//  - the 10 x 10 load, from the thumbnail's click to the first frame of the board;
//  - one drag move, from the pointer event to the repainted frame, and the CPU of 100, at
//    3 x 3, 5 x 5 and 10 x 10;
//  - the replay of a solve of 300 moves: one frame (the timer's step and the board's
//    repaint), and the whole replay against its 12 seconds.
// Runs on an offscreen 1920 x 1080 screen. Arguments, both optional: a JPEG to use as the
// painting (default: a generated 1600 x 1100 picture full of detail, as large as the
// pack's) and another screen size such as 3840x2160.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "catalogue/catalogus.h"
#include "menu/frmMenu.h"
#include "music/mediaplayer.h"
#include "puzzle/frmPuzzel.h"
#include "toolkit/pictures.h"
#include "budgets.h"
#include "eerlijk.h"
#include "scherm.h"

namespace {

constexpr int kSchilder = 1;
constexpr int kBlokjes = 10;  // the load's and the replay's board
// The drags at the board sizes a child meets: the largest pieces, the default, the most.
constexpr int kMaten[] = {3, 5, 10};
constexpr int kLaadRondes = 15;
constexpr int kZetten = 300;
constexpr int kNaspeelZetten = 300;


double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Counts paint events of a widget, to wait for the frame an event asked for.
class Verfteller : public QObject {
public:
    int aantal = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++aantal;
        return false;
    }
};

// Processes events until the frame asked for is painted (or a little while passed).
// Handles the events of one kind itself, timing each: the handler's own cost and nothing
// else. A timer's tick starts a frame; paints add to the frame they belong to.
class Frametijden : public QObject {
public:
    std::vector<double> frames;

    void nieuwFrame() { frames.push_back(0.0); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const bool tik = event->type() == QEvent::Timer;
        if ((!tik && event->type() != QEvent::Paint) || bezig_)
            return false;
        if (tik)
            nieuwFrame();
        if (frames.empty())
            return false;
        bezig_ = true;
        QElapsedTimer klok;
        klok.start();
        object->event(event);
        frames.back() += static_cast<double>(klok.nsecsElapsed()) / 1e6;
        bezig_ = false;
        return true;
    }

private:
    bool bezig_ = false;
};

void wachtOpFrame(const std::function<bool()>& geverfd)
{
    QElapsedTimer klok;
    klok.start();
    while (!geverfd() && klok.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void wachtOpFrame(const Verfteller& teller, int voor)
{
    wachtOpFrame([&] { return teller.aantal != voor; });
}

QImage gedetailleerdSchilderij(QSize grootte)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    QRandomGenerator ruis(7);
    for (int y = 0; y < grootte.height(); ++y) {
        auto* lijn = reinterpret_cast<QRgb*>(beeld.scanLine(y));
        for (int x = 0; x < grootte.width(); ++x) {
            const int n = static_cast<int>(ruis.bounded(48));
            lijn[x] = qRgb((x * 255 / grootte.width() + n) % 256, (y * 255 / grootte.height() + n) % 256,
                           ((x ^ y) & 0xFF) / 2 + n);
        }
    }
    return beeld;
}

void regel(const QByteArray& wat, double onze, double basis, const char* eenheid, double budget)
{
    std::printf("%-44s %9.3f %s  baseline %9.3f %s  ratio %6.2fx  budget <= %.3f %s  %s\n", wat.constData(), onze, eenheid, basis,
                eenheid, basis > 0 ? onze / basis : 0.0, budget, eenheid, budget::oordeel(onze, budget));
}

}  // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir map;
    if (!map.isValid())
        return 1;
    // A screen of the size the budgets are written for; a second argument such as 3840x2160
    // tries another screen, the budgets staying those of 1920 x 1080.
    const QStringList maat = QString::fromLocal8Bit(argc > 2 ? argv[2] : "1920x1080").split(QLatin1Char('x'));
    offscreenScherm(map, QSize(maat.value(0).toInt(), maat.value(1).toInt()));
    QApplication app(argc, argv);

    QDir(map.path()).mkpath(QStringLiteral("Beeld"));
    const auto naam = vf::catalogue::Catalogus::schilderijBestandsnaam(
        kSchilder, vf::catalogue::Catalogus::HoofdSchilderij(kSchilder).value());
    const QString pad = map.filePath(QStringLiteral("Beeld/") + QString::fromUtf8(naam->data()));
    if (argc > 1 && QFile::exists(QString::fromLocal8Bit(argv[1]))) {
        QFile::copy(QString::fromLocal8Bit(argv[1]), pad);
    } else {
        gedetailleerdSchilderij(QSize(1600, 1100)).save(pad, "JPG", 90);
    }

    Schermen schermen(vf::Paths{map.path(), map.path()}, [] { return std::make_unique<vf::music::SilentPlayer>(); });
    frmMenu& menu = schermen.toonMenu();
    schermen.instellingen().setAantalBlokjes(kBlokjes);
    schermen.instellingen().setMethode(vf::flow::Instellingen::Methode::Slepen);
    if (!QTest::qWaitForWindowExposed(&menu))
        return 1;

    // --- The 10 x 10 load, ours: from the click to the board's first frame. --------------
    std::vector<double> laden;
    std::vector<double> ladenNaief;
    QSize bordApparaat;
    for (int ronde = 0; ronde < kLaadRondes; ++ronde) {
        vf::Pictures::instance().clear();  // a painting not seen before at this size
        QElapsedTimer klok;
        klok.start();
        emit menu.imgKlein[kSchilder - 1]->mouseMoved(Qt::NoButton, {}, QPointF(3, 3));
        emit menu.imgKlein[kSchilder - 1]->clicked();
        frmPuzzel* p = schermen.puzzel();
        Verfteller teller;
        p->pic02->installEventFilter(&teller);
        wachtOpFrame(teller, 0);
        laden.push_back(klok.nsecsElapsed() / 1e6);
        bordApparaat = p->pic02->beeld().size();

        // The baseline at the same size: decoded at the board's size, the pieces cut once.
        klok.restart();
        {
            EerlijkBord eerlijk(pad, kBlokjes);
            eerlijk.setGeometry(p->geometry());
            Verfteller eerlijkTeller;
            eerlijk.installEventFilter(&eerlijkTeller);
            eerlijk.show();
            wachtOpFrame(eerlijkTeller, 0);
            ladenNaief.push_back(klok.nsecsElapsed() / 1e6);
        }

        p->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menu.Show();
        QCoreApplication::processEvents();
    }

    {
        QElapsedTimer klok;
        std::vector<double> geschaald, vol;
        for (int i = 0; i < 5; ++i) {
            vf::Pictures::instance().clear();
            klok.start();
            vf::Pictures::instance().load(pad, bordApparaat);
            geschaald.push_back(klok.nsecsElapsed() / 1e6);
            klok.start();
            QImageReader(pad).read();
            vol.push_back(klok.nsecsElapsed() / 1e6);
        }
        std::printf("of the load: decode at the board's %d x %d px %.1f ms (a full-size decode alone: %.1f ms)\n",
                    bordApparaat.width(), bordApparaat.height(), mediaan(geschaald), mediaan(vol));
    }

    // --- Drag moves at every board size, ours beside the baseline; 10 x 10 last, which the
    // replay below keeps. -------------------------------------------------------------------
    frmPuzzel* p = nullptr;
    QWindow* venster = nullptr;
    for (const int blokjes : kMaten) {
        if (p) {
            p->Unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            menu.Show();
            QCoreApplication::processEvents();
        }
        menu.txtAantalBlokjes->setText(QString::number(blokjes));
        emit menu.imgKlein[kSchilder - 1]->clicked();
        p = schermen.puzzel();
        if (!QTest::qWaitForWindowExposed(p))
            return 1;
        QCoreApplication::processEvents();
        Verfteller bordTeller;
        Verfteller stukTeller;
        p->pic02->installEventFilter(&bordTeller);
        p->pic03->installEventFilter(&stukTeller);
        venster = p->window()->windowHandle();
        const QPoint start = p->pic02->geometry().topLeft() + QPoint(p->pic02->width() / 20, p->pic02->height() / 20);
        QTest::mousePress(venster, Qt::LeftButton, {}, start);
        auto baan = [&](int i) {
            // Round and round over the board, as a child moves a piece about.
            const double t = i / 40.0;
            return start + QPoint(static_cast<int>(600 + 500 * std::sin(t)), static_cast<int>(400 + 300 * std::cos(t * 1.3)));
        };
        std::vector<double> zetten;
        const double cpuVoor = procesCpuSeconden();
        for (int i = 0; i < kZetten; ++i) {
            QElapsedTimer klok;
            klok.start();
            const int voor = stukTeller.aantal + bordTeller.aantal;
            QTest::mouseMove(venster, baan(i));
            wachtOpFrame([&] { return stukTeller.aantal + bordTeller.aantal != voor; });
            zetten.push_back(klok.nsecsElapsed() / 1e6);
        }
        const double cpu100 = (procesCpuSeconden() - cpuVoor) * 100.0 / kZetten;
        QTest::mouseRelease(venster, Qt::LeftButton, {}, baan(kZetten - 1));
        const int bordVerfbeurten = bordTeller.aantal;
        p->pic02->removeEventFilter(&bordTeller);
        p->pic03->removeEventFilter(&stukTeller);

        // The baseline: the same moves through the same path, each to its frame.
        std::vector<double> zettenNaief;
        double cpu100Naief = 0.0;
        {
            EerlijkBord eerlijk(pad, blokjes);
            eerlijk.setGeometry(p->geometry());
            Verfteller teller;
            eerlijk.installEventFilter(&teller);
            eerlijk.show();
            if (!QTest::qWaitForWindowExposed(&eerlijk))
                return 1;
            QWindow* eerlijkVenster = eerlijk.windowHandle();
            const QPoint verschuiving = p->pic02->pos();
            QTest::mousePress(eerlijkVenster, Qt::LeftButton, {}, start + verschuiving);
            const double cpuNaiefVoor = procesCpuSeconden();
            for (int i = 0; i < kZetten; ++i) {
                QElapsedTimer klok;
                klok.start();
                const int voor = teller.aantal;
                QTest::mouseMove(eerlijkVenster, baan(i) + verschuiving);
                wachtOpFrame(teller, voor);
                zettenNaief.push_back(klok.nsecsElapsed() / 1e6);
            }
            cpu100Naief = (procesCpuSeconden() - cpuNaiefVoor) * 100.0 / kZetten;
            QTest::mouseRelease(eerlijkVenster, Qt::LeftButton, {}, baan(kZetten - 1) + verschuiving);
        }

        if (blokjes == kMaten[0]) {
            std::printf("Verfvonk puzzle screen, screen %d x %d, board %d x %d px\n", p->screen()->size().width(),
                        p->screen()->size().height(), p->pic02->width(), p->pic02->height());
            regel("load 10 x 10, click to first frame (median)", mediaan(laden), mediaan(ladenNaief), "ms",
                  budget::kPuzzelLadenMs);
        }
        const QByteArray bij = QByteArray::number(blokjes) + " x " + QByteArray::number(blokjes);
        regel("drag move " + bij + ", event to frame (median)", mediaan(zetten), mediaan(zettenNaief), "ms",
              budget::kSleepZetMs);
        std::vector<double> gesorteerd = zetten;
        std::sort(gesorteerd.begin(), gesorteerd.end());
        std::vector<double> gesorteerdNaief = zettenNaief;
        std::sort(gesorteerdNaief.begin(), gesorteerdNaief.end());
        regel("drag move " + bij + ", 95th percentile", gesorteerd[gesorteerd.size() * 95 / 100],
              gesorteerdNaief[gesorteerdNaief.size() * 95 / 100], "ms", budget::kSleepZetMs);
        regel("CPU per 100 drag moves " + bij + " (offscreen)", cpu100, cpu100Naief, "s ", budget::kSlepenCpu100S);
        std::printf("board repaints during %d moves at %s: %d (partial, where the piece left or entered)\n", kZetten,
                    bij.constData(), bordVerfbeurten);
    }

    // --- The replay of a 10 x 10 solve of 300 moves. -----------------------------------
    // Swaps that undo the order at random until what is left to do brings the total to 300,
    // then each piece dragged home: one swap per piece that is not.
    p->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    menu.Show();
    QCoreApplication::processEvents();
    emit menu.imgKlein[kSchilder - 1]->clicked();
    p = schermen.puzzel();
    if (!QTest::qWaitForWindowExposed(p))
        return 1;
    venster = p->window()->windowHandle();
    const auto midden = [p](int s) {
        const vf::board::Rechthoek v = p->maten().VakRechthoek(s);
        const int rand = p->pic02->randPixels();
        return p->pic02->mapTo(p, QPointF(rand + (v.x + v.w / 2) * p->pic02->pixelsPerTwipX(),
                                          rand + (v.y + v.h / 2) * p->pic02->pixelsPerTwipY()))
            .toPoint();
    };
    const auto sleep = [&](int van, int naar) {
        QTest::mousePress(venster, Qt::LeftButton, {}, midden(van));
        QTest::mouseMove(venster, (midden(van) + midden(naar)) / 2);
        QTest::mouseMove(venster, midden(naar));
        QTest::mouseRelease(venster, Qt::LeftButton, {}, midden(naar));
    };
    const auto nogTeDoen = [p] {
        // Swaps still needed: pieces minus the cycles of the arrangement.
        const std::vector<int>& v = p->bord().Vakjes();
        std::vector<char> gezien(v.size(), 0);
        int cycli = 0;
        for (size_t s = 1; s < v.size(); ++s) {
            if (gezien[s])
                continue;
            ++cycli;
            for (size_t t = s; !gezien[t]; t = static_cast<size_t>(v[t]))
                gezien[t] = 1;
        }
        return static_cast<int>(v.size()) - 1 - cycli;
    };
    QRandomGenerator toeval(16);
    const int aantal = p->bord().AantalStukjes();
    while (static_cast<int>(p->bord().zetten().size()) + nogTeDoen() < kNaspeelZetten) {
        const int a = static_cast<int>(toeval.bounded(aantal)) + 1;
        const int b = static_cast<int>(toeval.bounded(aantal)) + 1;
        if (a != b)
            sleep(a, b);
    }
    for (int s = 1; s <= aantal; ++s) {
        const auto& v = p->bord().Vakjes();
        const int j = static_cast<int>(std::find(v.begin() + 1, v.end(), s) - v.begin());
        if (j != s)
            sleep(j, s);
    }
    if (!p->bord().opgelost())
        return 1;
    const size_t naspeelZetten = p->bord().zetten().size();

    Frametijden frames;
    p->tmrNaspelen->installEventFilter(&frames);
    p->pic02->installEventFilter(&frames);
    QElapsedTimer naspeelKlok;
    naspeelKlok.start();
    p->cmdBekijken->click();
    while (p->naspelen() && naspeelKlok.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double naspeelS = static_cast<double>(naspeelKlok.nsecsElapsed()) / 1e9;
    p->tmrNaspelen->removeEventFilter(&frames);
    p->pic02->removeEventFilter(&frames);

    // Fair baseline: a board that cut its pieces once and repaints the whole widget each frame.
    Frametijden naieveFrames;
    {
        EerlijkBord eerlijk(pad, p->bord().Blokjes());
        eerlijk.setGeometry(p->pic02->geometry());
        eerlijk.installEventFilter(&naieveFrames);
        eerlijk.show();
        if (!QTest::qWaitForWindowExposed(&eerlijk))
            return 1;
        for (int i = 0; i < 100; ++i) {
            naieveFrames.nieuwFrame();
            eerlijk.repaint();
        }
    }
    std::vector<double> frameTijden = frames.frames;
    std::sort(frameTijden.begin(), frameTijden.end());
    std::vector<double> naieveTijden = naieveFrames.frames;
    std::sort(naieveTijden.begin(), naieveTijden.end());
    const auto boven = std::count_if(frameTijden.begin(), frameTijden.end(),
                                     [](double ms) { return ms > budget::kNaspeelFrameMs; });
    std::printf("replay of %zu moves: %zu frames, %td over %.0f ms, slowest %.3f ms\n", naspeelZetten,
                frameTijden.size(), boven, budget::kNaspeelFrameMs, frameTijden.empty() ? 0.0 : frameTijden.back());
    if (std::getenv("VERFVONK_FRAMES"))
        for (size_t i = 0; i < frames.frames.size(); ++i)
            std::printf("frame %zu %.3f\n", i, frames.frames[i]);
    regel("replay frame, step and repaint (median)", mediaan(frameTijden), mediaan(naieveTijden), "ms",
          budget::kNaspeelFrameMs);
    regel("replay frame, 95th percentile", frameTijden[frameTijden.size() * 95 / 100],
          naieveTijden[naieveTijden.size() * 95 / 100], "ms", budget::kNaspeelFrameMs);
    // A length, not a speed: there is no naive way beside it, only the limit.
    const double grens = frmPuzzel::kNaspeelMs / 1000.0;
    std::printf("%-44s %9.3f s   budget %.3f s   %s\n", "whole replay, click to last frame", naspeelS, grens,
                naspeelS <= grens ? "OK" : "OVER");
    p->Unload();
    return 0;
}
