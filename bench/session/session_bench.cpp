// A whole session timed step by step, the way the program is put together (the real music
// player included), on an offscreen 1920 x 1080 screen with the build's program folder:
// start-up, the menu and a hover sweep, 10 x 10 puzzles loaded and one solved with drags,
// the information, help and maker screens, the idle menu with and without music, the
// closing screen. Every figure stands beside the naive way (reload every picture, decode
// it at full size, redraw everything), measured in the same run, and its budget.
//
//   build/<dir>/bench/session/verfvonk_session_bench [--driver NAME] [--idle SECONDS]
//
// The music is rendered by the synthesiser's "file" driver into a temporary folder unless
// another driver is named: a machine without a sound card still pays for the synthesis.

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app/algemeen.h"
#include "app/schermen.h"
#include "toolkit/geheugen.h"
#include "catalogue/catalogus.h"
#include "catalogue/frmInfo.h"
#include "menu/frmMenu.h"
#include "music/fluidplayer.h"
#include "music/frmMuziek.h"
#include "programmamap.h"
#include "puzzle/frmPuzzel.h"
#include "sessie.h"
#include "sessiedriver.h"
#include "toolkit/pictures.h"
#include "naiefbord.h"
#include "scherm.h"
#include "toolkit/translations.h"

namespace {

constexpr int kSchilder = 1;
constexpr int kBlokjes = 10;
constexpr int kLaadRondes = 5;
constexpr int kZweefRondes = 5;
constexpr int kStappenPerSleep = 8;


// The process's CPU as any other process reads it: every thread, in clock ticks.
double cpuVanBuiten()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray tekst = stat.readAll();
    // Fields after the command name, which may hold spaces, counted from the state (field 3).
    const QList<QByteArray> velden = tekst.mid(tekst.lastIndexOf(')') + 2).split(' ');
    return (velden.value(11).toDouble() + velden.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Milliseconds since the kernel started this process (its start is known to 10 ms).
double msSindsProcesStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray tekst = stat.readAll();
    const QList<QByteArray> velden = tekst.mid(tekst.lastIndexOf(')') + 2).split(' ');
    const double start = velden.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec nu{};
    clock_gettime(CLOCK_BOOTTIME, &nu);
    return (double(nu.tv_sec) + double(nu.tv_nsec) / 1e9 - start) * 1000.0;
}

double statusMiB(const char* veld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& regel : status.readAll().split('\n'))
        if (regel.startsWith(veld))
            return regel.mid(qstrlen(veld)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// The session's own peak: the naive measurements run in this process too, so the peak is
// read before each of them and set back to the current size after (clear_refs 5).
double onzePiek = 0;
void naiefBegint() { onzePiek = std::max(onzePiek, statusMiB("VmHWM:")); }
void naiefKlaar()
{
    QFile herstel(QStringLiteral("/proc/self/clear_refs"));
    if (herstel.open(QIODevice::WriteOnly))
        herstel.write("5");
}

double mediaan(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

double ms(const QElapsedTimer& klok) { return double(klok.nsecsElapsed()) / 1e6; }

// Runs the event loop for a while, as an idle program does.
void wachten(int msec)
{
    QEventLoop lus;
    QTimer::singleShot(msec, &lus, &QEventLoop::quit);
    lus.exec();
}

// Paint events of any widget of a given class, from anywhere in the program.
class Verfklok : public QObject {
public:
    explicit Verfklok(const char* klasse) : klasse_(klasse) { qApp->installEventFilter(this); }
    ~Verfklok() override { qApp->removeEventFilter(this); }
    int aantal = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->inherits(klasse_))
            ++aantal;
        return false;
    }

private:
    const char* klasse_;
};

void totGeverfd(const Verfklok& klok, int voor)
{
    QElapsedTimer t;
    t.start();
    while (klok.aantal == voor && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// --- The naive way ---------------------------------------------------------------------

void naiefTekenen(const QString& pad, const QRect& waar, QPainter& painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(waar, QImage(pad));
}

// The menu redrawn with every picture read again at full size.
void naiefMenu(const frmMenu& menu, const Schermen& schermen, QPainter& painter)
{
    painter.fillRect(menu.rect(), menu.backColor());
    naiefTekenen(schermen.paths().beeld(QStringLiteral("kader.gif")), menu.imgKader->geometry(), painter);
    naiefTekenen(menu.imgGroot->picturePath(), menu.imgGroot->geometry(), painter);
    for (const vf::Image* img : menu.imgKlein)
        naiefTekenen(img->picturePath(), img->geometry(), painter);
}

// --- The table -------------------------------------------------------------------------

struct Regel {
    QString wat;
    double onze;
    double naief;  // < 0: no naive way to speak of
    QString eenheid;
    double budget;  // < 0: a figure for reference, with no budget of its own
    QString budgetTekst;
};

void afdrukken(const std::vector<Regel>& regels)
{
    std::printf("%-52s %12s %12s %8s   %-26s\n", "step (offscreen 1920 x 1080)", "ours", "naive", "ratio", "budget");
    for (const Regel& r : regels) {
        const QString naief = r.naief < 0 ? QStringLiteral("-") : QString::number(r.naief, 'f', 3) + QLatin1Char(' ') + r.eenheid;
        const QString ratio = r.naief < 0 || r.onze <= 0 ? QStringLiteral("-") : QString::number(r.naief / r.onze, 'f', 1) + QLatin1Char('x');
        std::printf("%-52s %12s %12s %8s   %-26s %s\n", qPrintable(r.wat),
                    qPrintable(QString::number(r.onze, 'f', 3) + QLatin1Char(' ') + r.eenheid), qPrintable(naief),
                    qPrintable(ratio), qPrintable(r.budgetTekst),
                    r.budget < 0 ? "" : r.onze <= r.budget ? "ok" : "OVER");
    }
}

void stop(const QString& fout)
{
    std::fprintf(stderr, "session stopped: %s\n", qPrintable(fout));
    std::exit(1);
}

}  // namespace

int main(int argc, char* argv[])
{
    vf::gebruikGeheugenZuinig();
    QElapsedTimer sindsMain;
    sindsMain.start();
    QTemporaryDir tijdelijk;
    offscreenScherm(tijdelijk);

    // As the program itself starts.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Verfvonk"));
    QApplication::setQuitOnLastWindowClosed(false);
    vf::installDutchTranslations(app);

    QCommandLineParser opties;
    opties.addOption({QStringLiteral("driver"), QStringLiteral("audio driver (default: file)"), QStringLiteral("name"),
                      QStringLiteral("file")});
    opties.addOption({QStringLiteral("idle"), QStringLiteral("seconds of each idle measurement"), QStringLiteral("s"),
                      QStringLiteral("5")});
    opties.process(app);
    const int stil = std::max(1, opties.value(QStringLiteral("idle")).toInt());

    const QString map = QStringLiteral(VERFVONK_PROGRAM_DIR);
    if (!QFileInfo::exists(map + QLatin1Char('/') + Programmamap::hoofdschilderij(kSchilder))) {
        std::printf("No paintings in %s/Beeld: build the program folder with the painting pack first.\n",
                    qPrintable(map));
        return 1;
    }
    vf::SynthSettings synth;
    synth.audioDriver = opties.value(QStringLiteral("driver"));
    if (synth.audioDriver == QLatin1String("file"))
        synth.audioFile = tijdelijk.filePath(QStringLiteral("muziek.wav"));
    vf::FluidPlayer* speler = nullptr;
    ScriptedDialogs dialogs;
    std::vector<Regel> tabel;

    Schermen schermen(vf::Paths{map, map}, [&] {
        auto p = std::make_unique<vf::FluidPlayer>(synth);
        speler = p.get();
        return p;
    });
    const double rssVoorBeelden = statusMiB("VmRSS:");
    SessieDriver driver(schermen, dialogs);

    // --- Start-up: to the start-up screen drawn. --------------------------------------
    if (QString f = driver.introTonen(); !f.isEmpty())
        stop(f);
    const double opstartMs = msSindsProcesStart();
    const double opstartVanafMain = ms(sindsMain);
    const double opstartCpu = procesCpuSeconden();
    tabel.push_back({QStringLiteral("start-up to start-up screen drawn, wall"), opstartMs, -1, QStringLiteral("ms"),
                     300, QStringLiteral("<= 300 ms")});
    tabel.push_back({QStringLiteral("start-up to start-up screen drawn, CPU"), opstartCpu, -1, QStringLiteral("s"),
                     0.25, QStringLiteral("<= 0.25 s")});

    // --- The tick: to the menu drawn with all 19 thumbnails. ---------------------------
    QElapsedTimer klok;
    klok.start();
    if (QString f = driver.introTik(QStringLiteral("Anneke")); !f.isEmpty())
        stop(f);
    const double tik = ms(klok);
    frmMenu& menu = *schermen.menu();
    QImage doek(menu.size(), QImage::Format_RGB32);
    double menuNaiefCpu = 0;
    naiefBegint();
    klok.restart();
    {
        const double cpu = procesCpuSeconden();
        QPainter painter(&doek);
        naiefMenu(menu, schermen, painter);
        menuNaiefCpu = procesCpuSeconden() - cpu;
    }
    const double menuNaief = ms(klok);
    naiefKlaar();
    tabel.push_back({QStringLiteral("tick to menu drawn, 19 thumbnails"), tik, menuNaief, QStringLiteral("ms"), 250,
                     QStringLiteral("<= 250 ms")});

    // --- The hover sweep. ---------------------------------------------------------------
    // The player needs a moment to reach the grid; the previews finish decoding meanwhile.
    wachten(1000);
    const int decodesVoor = vf::Pictures::instance().decodeCount();
    std::vector<double> zweven;
    for (int ronde = 0; ronde < kZweefRondes; ++ronde)
        for (int i = 0; i < frmMenu::kAantalDuimpjes; ++i) {
            // Each move goes to another painter than the one before, so the preview changes.
            Verfwachter wachter({menu.imgGroot});
            klok.restart();
            if (QString f = driver.wijs(i); !f.isEmpty())
                stop(f);
            if (!wachter.wacht())
                stop(QStringLiteral("the preview was not repainted"));
            zweven.push_back(ms(klok));
        }
    const int zweefDecodes = vf::Pictures::instance().decodeCount() - decodesVoor;
    std::vector<double> zwevenNaief;
    naiefBegint();
    {
        QPainter painter(&doek);
        for (int i = 0; i < frmMenu::kAantalDuimpjes * 2; ++i) {
            klok.restart();
            naiefTekenen(menu.imgKlein[size_t(i % frmMenu::kAantalDuimpjes)]->picturePath(), menu.imgGroot->geometry(),
                         painter);
            zwevenNaief.push_back(ms(klok));
        }
    }
    naiefKlaar();
    tabel.push_back({QStringLiteral("one hover, preview repainted (median)"), mediaan(zweven), mediaan(zwevenNaief),
                     QStringLiteral("ms"), std::min(2.0, mediaan(zwevenNaief) / 20),
                     QStringLiteral("<= 2 ms and >= 20x")});

    // --- 10 x 10 puzzle loads: click to the board's first frame. ------------------------
    if (QString f = driver.instellen(kBlokjes, false); !f.isEmpty())
        stop(f);
    std::vector<double> laden;
    std::vector<double> ladenNaief;
    // Watching every event costs the program time too: the watchers go before the idle menu.
    auto bordVerfKlok = std::make_unique<Verfklok>("puzzel::Speelbord");
    auto stukVerfKlok = std::make_unique<Verfklok>("puzzel::ZwevendStukje");
    Verfklok& bordVerf = *bordVerfKlok;
    Verfklok& stukVerf = *stukVerfKlok;
    for (int ronde = 0; ronde < kLaadRondes; ++ronde) {
        vf::Pictures::instance().clear();  // a painting not seen before at this size
        const int voor = bordVerf.aantal;
        klok.restart();
        if (QString f = driver.puzzelOpenen(kSchilder); !f.isEmpty())
            stop(f);
        totGeverfd(bordVerf, voor);
        laden.push_back(ms(klok));
        frmPuzzel* p = driver.puzzel();

        naiefBegint();
        klok.restart();
        {
            QWidget venster;
            venster.setGeometry(p->geometry());
            NaiefBord naief(QImageReader(map + QLatin1Char('/') + Programmamap::hoofdschilderij(kSchilder)).read(), *p,
                            &venster);
            naief.setGeometry(p->pic02->geometry());
            naief.allesTekenen(QPoint(-1000, -1000));
            Verfwachter wachter({&naief});
            venster.show();
            wachter.wacht();
            ladenNaief.push_back(ms(klok));
        }
        naiefKlaar();
        if (ronde + 1 < kLaadRondes) {
            // Closing unsolved asks; the scripted answer is yes.
            if (QString f = driver.puzzelSluiten(); !f.isEmpty())
                stop(f);
            if (QString f = driver.infoSluiten(); !f.isEmpty())
                stop(f);
        }
    }
    tabel.push_back({QStringLiteral("10 x 10 puzzle load, click to first frame (median)"), mediaan(laden),
                     mediaan(ladenNaief), QStringLiteral("ms"), 150, QStringLiteral("<= 150 ms")});

    // --- Solving it with drags: each pointer move to its repainted frame. ---------------
    frmPuzzel& p = *driver.puzzel();
    QWindow* venster = p.windowHandle();
    std::vector<double> zetten;
    int bewegingen = 0;
    const double cpuSlepenVoor = cpuVanBuiten();
    for (int zet = 0; zet < p.bord().AantalStukjes() && !p.bord().Opgelost(); ++zet) {
        const auto& vakjes = p.bord().Vakjes();
        int s = 1;
        while (vakjes[size_t(s)] == s)
            ++s;
        const int j = int(std::find(vakjes.begin() + 1, vakjes.end(), s) - vakjes.begin());
        const QPoint a = SessieDriver::vrijPunt(p, j);
        const QPoint b = a + SessieDriver::punt(p, s) - SessieDriver::punt(p, j);
        QTest::mousePress(venster, Qt::LeftButton, {}, a);
        if (!p.slepen())
            stop(QStringLiteral("slot %1 was not picked up").arg(j));
        for (int stap = 1; stap <= kStappenPerSleep; ++stap) {
            const int voor = bordVerf.aantal + stukVerf.aantal;
            klok.restart();
            QTest::mouseMove(venster, a + (b - a) * stap / kStappenPerSleep);
            if (bordVerf.aantal + stukVerf.aantal == voor)
                QCoreApplication::processEvents();
            zetten.push_back(ms(klok));
            ++bewegingen;
        }
        QTest::mouseRelease(venster, Qt::LeftButton, {}, b);
    }
    const double cpu100 = (cpuVanBuiten() - cpuSlepenVoor) * 100.0 / bewegingen;
    if (!p.bord().Opgelost())
        stop(QStringLiteral("the drags did not solve the puzzle"));

    std::vector<double> zettenNaief;
    double cpu100Naief = 0;
    naiefBegint();
    {
        QWidget naiefVenster;
        naiefVenster.setGeometry(p.geometry());
        NaiefBord naief(QImageReader(map + QLatin1Char('/') + Programmamap::hoofdschilderij(kSchilder)).read(), p,
                        &naiefVenster);
        naief.setGeometry(p.pic02->geometry());
        naiefVenster.show();
        if (!QTest::qWaitForWindowExposed(&naiefVenster))
            stop(QStringLiteral("the naive board did not show"));
        const int n = std::min(bewegingen, 200);
        const double cpuVoor = cpuVanBuiten();
        for (int i = 0; i < n; ++i) {
            Verfwachter wachter({&naief});
            klok.restart();
            naief.allesTekenen(QPoint(i * 3 % 900, i * 7 % 500));
            wachter.wacht();
            zettenNaief.push_back(ms(klok));
        }
        cpu100Naief = (cpuVanBuiten() - cpuVoor) * 100.0 / n;
    }
    naiefKlaar();
    tabel.push_back({QStringLiteral("one drag move, event to repainted frame (median)"), mediaan(zetten),
                     mediaan(zettenNaief), QStringLiteral("ms"), 4, QStringLiteral("<= 4 ms")});
    tabel.push_back({QStringLiteral("CPU per 100 drag moves (from /proc, all threads)"), cpu100, cpu100Naief,
                     QStringLiteral("s"), 0.05, QStringLiteral("<= 0.05 s")});

    bordVerfKlok.reset();
    stukVerfKlok.reset();

    // --- The rest of the session. -------------------------------------------------------
    for (auto stap : {&SessieDriver::puzzelSluiten, &SessieDriver::infoSluiten, &SessieDriver::helpOpenen})
        if (QString f = (driver.*stap)(); !f.isEmpty())
            stop(f);
    if (QString f = driver.helpSluiten(40); !f.isEmpty())
        stop(f);
    for (auto stap : {&SessieDriver::gebruikOpenen, &SessieDriver::gebruikSluiten})
        if (QString f = (driver.*stap)(); !f.isEmpty())
            stop(f);

    // --- The idle menu, music off, then on. ---------------------------------------------
    klok.restart();
    while (!(speler && speler->isReady()) && klok.elapsed() < 10000)
        wachten(50);
    if (!speler || !speler->isReady())
        stop(QStringLiteral("the synthesiser did not open"));
    frmMuziek& muziek = schermen.muziek();
    if (muziek.MediaPlayer1().playState() == vf::MediaPlayer::kPlaying)
        SessieDriver::klik(menu.imgMuziek);
    if (muziek.MediaPlayer1().playState() == vf::MediaPlayer::kPlaying)
        stop(QStringLiteral("the music did not stop"));
    wachten(500);
    // Read to the microsecond: the kernel's clock ticks of 10 ms are coarser than the budget
    // of a short measurement.
    double cpu = procesCpuSeconden();
    wachten(stil * 1000);
    const double stilUit = (procesCpuSeconden() - cpu) * 30.0 / stil;
    // The naive menu redraws everything, every picture read again, at each tick of its
    // title (600 ms): 50 times in 30 s.
    tabel.push_back({QStringLiteral("idle menu, music off, CPU per 30 s (%1 s x %2)").arg(stil).arg(30.0 / stil),
                     stilUit, menuNaiefCpu * 50, QStringLiteral("s"), 0.01, QStringLiteral("<= 0.01 s")});
    // What the title's tick leaves to judge: this process woken as often by a timer that
    // does nothing. On a virtual machine waking costs far more than on bare hardware.
    {
        menu.tmrTitel->stop();
        QTimer leeg;
        QObject::connect(&leeg, &QTimer::timeout, [] {});
        leeg.start(menu.tmrTitel->interval());
        cpu = procesCpuSeconden();
        wachten(stil * 1000);
        tabel.push_back({QStringLiteral("  for reference: the same wake-ups, doing nothing"),
                         (procesCpuSeconden() - cpu) * 30.0 / stil, -1, QStringLiteral("s"), -1, QString()});
        menu.tmrTitel->start();
    }

    SessieDriver::klik(menu.imgMuziek);
    wachten(1000);
    const bool speelt = muziek.MediaPlayer1().playState() == vf::MediaPlayer::kPlaying;
    cpu = procesCpuSeconden();
    klok.restart();
    wachten(stil * 1000);
    const double stilAan = 100.0 * (procesCpuSeconden() - cpu) / (ms(klok) / 1000.0);
    tabel.push_back({QStringLiteral("idle menu, music playing, share of one core%1")
                         .arg(speler->hasSound() && speelt ? QString() : QStringLiteral(" (SILENT)")),
                     stilAan, -1, QStringLiteral("%"), 3, QStringLiteral("<= 3 %")});

    // --- The end, and the session's peak memory. ----------------------------------------
    if (QString f = driver.afsluiten(); !f.isEmpty())
        stop(f);
    const double piek = std::max(onzePiek, statusMiB("VmHWM:"));
    // The naive session holds every picture it showed at full size.
    double volleBeelden = 0;
    QStringList getoond{schermen.paths().beeld(QStringLiteral("kader.gif")),
                        schermen.paths().beeld(QStringLiteral("schilder.gif"))};
    for (int k = 1; k <= verfvonk::Catalogus::kAantalSchilders; ++k)
        getoond << map + QLatin1Char('/') + Programmamap::hoofdschilderij(k);
    for (int j = 1; j <= verfvonk::Catalogus::kSchilderijenPerSchilder; ++j)
        getoond << QString::fromStdString(schermen.catalogus().SchilderijBestand(kSchilder, j).value_or(""));
    getoond.removeDuplicates();
    for (const QString& pad : getoond) {
        const QSize s = QImageReader(pad).size();
        volleBeelden += double(s.width()) * s.height() * 4 / 1048576.0;
    }
    tabel.push_back({QStringLiteral("peak resident memory, whole session (VmHWM)"), piek, rssVoorBeelden + volleBeelden,
                     QStringLiteral("MiB"), 100, QStringLiteral("<= 100 MiB")});

    afdrukken(tabel);
    std::printf("\nstart-up: %.0f ms of it after main() began; hover sweep: %zu moves, %d decodes; drags: %d moves;\n"
                "music: driver \"%s\", %s; naive peak memory = resident before any picture + every picture shown\n"
                "held at full size (an estimate; the naive parts of this run are kept out of our peak); idle CPU measured over %d s and scaled to 30 s.\n",
                opstartVanafMain, zweven.size(), zweefDecodes, bewegingen, qPrintable(synth.audioDriver),
                speler->hasSound() ? "sound" : "no sound", stil);
    return 0;
}
