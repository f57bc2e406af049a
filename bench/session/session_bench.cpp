// A whole session timed step by step, the way the program is put together (the real music
// player included), on an offscreen 1920 x 1080 screen with the build's program folder:
// start-up, the menu and a hover sweep, 10 x 10 puzzles loaded and one solved with drags,
// the information, help and maker screens, the idle menu with music, the
// closing screen. Every figure stands beside the fair baseline (bench/support/eerlijk.h: what
// a competent Qt programmer writes without our tricks), measured in the same run through the
// same event path and the same wait for the frame, and its budget (bench/support/budgets.h).
// What only the real window system shows (the peak with its windows' images, the CPU that
// its events cost) is measured by bench/x11; this run isolates the program's own part.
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
#include <QScreen>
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

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "toolkit/geheugen.h"
#include "catalogue/catalogus.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "music/fluidlib.h"
#include "music/fluidplayer.h"
#include "music/frmMuziek.h"
#include "programmamap.h"
#include "puzzle/frmPuzzel.h"
#include "sessie.h"
#include "sessiedriver.h"
#include "toolkit/pictures.h"
#include "budgets.h"
#include "eerlijk.h"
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

// --- The table -------------------------------------------------------------------------

struct Regel {
    QString wat;
    double onze;
    double basis;  // < 0: no baseline to speak of
    QString eenheid;
    double budget;  // < 0: a figure for reference, with no budget of its own
    QString budgetTekst;
    QString sleutel;
};

void afdrukken(const std::vector<Regel>& regels)
{
    std::printf("%-56s %12s %12s %8s   %-22s\n", "step (offscreen 1920 x 1080)", "ours", "baseline", "ratio", "budget");
    for (const Regel& r : regels) {
        const QString basis = r.basis < 0 ? QStringLiteral("-") : QString::number(r.basis, 'f', 3) + QLatin1Char(' ') + r.eenheid;
        const QString ratio = r.basis <= 0 ? QStringLiteral("-") : QString::number(r.onze / r.basis, 'f', 2) + QLatin1Char('x');
        std::printf("%-56s %12s %12s %8s   %-22s %s\n", qPrintable(r.wat),
                    qPrintable(QString::number(r.onze, 'f', 3) + QLatin1Char(' ') + r.eenheid), qPrintable(basis),
                    qPrintable(ratio), qPrintable(r.budgetTekst), r.budget < 0 ? "" : budget::oordeel(r.onze, r.budget));
    }
    for (const Regel& r : regels) {
        if (r.sleutel.isEmpty())
            continue;
        std::printf("RESULT %s %.6f\n", qPrintable(r.sleutel), r.onze);
        if (r.basis >= 0)
            std::printf("RESULT %s_baseline %.6f\n", qPrintable(r.sleutel), r.basis);
    }
}

QString tot(double grens, const char* eenheid, int decimalen = 0)
{
    return QStringLiteral("<= %1 %2").arg(grens, 0, 'f', decimalen).arg(QLatin1String(eenheid));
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
                      QStringLiteral("30")});
    opties.process(app);
    const int stil = std::max(1, opties.value(QStringLiteral("idle")).toInt());

    const QString map = QStringLiteral(VERFVONK_PROGRAM_DIR);
    if (!QFileInfo::exists(map + QLatin1Char('/') + Programmamap::hoofdschilderij(kSchilder))) {
        std::printf("No paintings in %s/Beeld: build the program folder with the painting pack first.\n",
                    qPrintable(map));
        return 1;
    }
    vf::music::SynthSettings synth;
    synth.audioDriver = opties.value(QStringLiteral("driver"));
    if (synth.audioDriver == QLatin1String("file"))
        synth.audioFile = tijdelijk.filePath(QStringLiteral("muziek.wav"));
    vf::music::FluidPlayer* speler = nullptr;
    ScriptedDialogs dialogs;
    std::vector<Regel> tabel;

    Schermen schermen(vf::Paths{map, map}, [&] {
        auto p = std::make_unique<vf::music::FluidPlayer>(synth);
        speler = p.get();
        return p;
    });
    SessieDriver driver(schermen, dialogs);

    // --- Start-up: to the start-up screen drawn. --------------------------------------
    if (QString f = driver.introTonen(); !f.isEmpty())
        stop(f);
    const double opstartMs = msSindsProcesStart();
    const double opstartVanafMain = ms(sindsMain);
    const double opstartCpu = procesCpuSeconden();
    tabel.push_back({QStringLiteral("start-up to start-up screen drawn, wall"), opstartMs, -1, QStringLiteral("ms"),
                     budget::kOpstartMs, tot(budget::kOpstartMs, "ms"), QStringLiteral("startup_ms")});
    tabel.push_back({QStringLiteral("start-up to start-up screen drawn, CPU"), opstartCpu, -1, QStringLiteral("s"),
                     budget::kOpstartCpuS, tot(budget::kOpstartCpuS, "s", 2), QStringLiteral("startup_cpu_s")});

    // The program opens FluidSynth while the start-up screen stands (main.cpp), and its tick
    // comes three seconds later: here the tick follows at once, so the library is opened first.
    vf::music::fluidLib();

    // --- The tick: to the menu drawn with all 19 thumbnails. ---------------------------
    QElapsedTimer klok;
    klok.start();
    if (QString f = driver.introTik(QStringLiteral("Anneke")); !f.isEmpty())
        stop(f);
    const double tik = ms(klok);
    frmMenu& menu = *schermen.menu();
    // The baseline's menu: the same pictures at the same places, decoded at their sizes.
    EerlijkMenu::Indeling indeling;
    for (vf::Image* img : menu.imgKlein) {
        indeling.duimpjes << img->geometry();
        indeling.paden << img->picturePath();
    }
    indeling.kader = menu.imgKader->geometry();
    indeling.kaderPad = schermen.paths().beeld(QStringLiteral("kader.gif"));
    indeling.voorbeeld = menu.imgGroot->geometry();
    indeling.achtergrond = menu.backColor();
    naiefBegint();
    auto eerlijkMenu = std::make_unique<EerlijkMenu>(indeling);
    eerlijkMenu->setGeometry(menu.geometry());
    klok.restart();
    {
        Verfwachter wachter({eerlijkMenu.get()});
        eerlijkMenu->laden();
        eerlijkMenu->show();
        wachter.wacht();
    }
    const double menuNaief = ms(klok);
    tabel.push_back({QStringLiteral("tick to menu drawn, 19 thumbnails"), tik, menuNaief, QStringLiteral("ms"),
                     budget::kMenuMs, tot(budget::kMenuMs, "ms"), QStringLiteral("menu_ms")});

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
    // The same moves over the baseline's window, each to its frame, after one unmeasured sweep
    // that warms its pixmap cache as ours is warm by now.
    std::vector<double> zwevenNaief;
    {
        QWindow* eerlijkVenster = eerlijkMenu->windowHandle();
        for (int i = 0; i < frmMenu::kAantalDuimpjes; ++i) {
            Verfwachter wachter({eerlijkMenu.get()});
            QTest::mouseMove(eerlijkVenster, indeling.duimpjes[i].center() + QPoint(i % 3, i % 2));
            wachter.wacht();
        }
        for (int ronde = 0; ronde < kZweefRondes; ++ronde)
            for (int i = 0; i < frmMenu::kAantalDuimpjes; ++i) {
                Verfwachter wachter({eerlijkMenu.get()});
                klok.restart();
                QTest::mouseMove(eerlijkVenster, indeling.duimpjes[i].center() + QPoint(i % 7, i % 5));
                wachter.wacht();
                zwevenNaief.push_back(ms(klok));
            }
    }
    eerlijkMenu.reset();
    naiefKlaar();
    tabel.push_back({QStringLiteral("one hover, preview repainted (median)"), mediaan(zweven), mediaan(zwevenNaief),
                     QStringLiteral("ms"), budget::kZwevenMs, tot(budget::kZwevenMs, "ms"), QStringLiteral("hover_ms")});

    // --- 10 x 10 puzzle loads: click to the board's first frame. ------------------------
    if (QString f = driver.instellen(kBlokjes, false); !f.isEmpty())
        stop(f);
    std::vector<double> laden;
    std::vector<double> ladenNaief;
    // Watching every event costs the program time too: the watchers go before the idle menu.
    auto bordVerfKlok = std::make_unique<Verfklok>("vf::puzzle::Speelbord");
    auto stukVerfKlok = std::make_unique<Verfklok>("vf::puzzle::ZwevendStukje");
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
            // The baseline at the same size: decoded at the board's size, the pieces cut once.
            EerlijkBord eerlijk(map + QLatin1Char('/') + Programmamap::hoofdschilderij(kSchilder), kBlokjes);
            eerlijk.setGeometry(p->geometry());
            Verfwachter wachter({&eerlijk});
            eerlijk.show();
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
                     mediaan(ladenNaief), QStringLiteral("ms"), budget::kPuzzelLadenMs, tot(budget::kPuzzelLadenMs, "ms"),
                     QStringLiteral("puzzle_load_ms")});

    // --- Solving it with drags: each pointer move to its repainted frame. ---------------
    frmPuzzel& p = *driver.puzzel();
    QWindow* venster = p.window()->windowHandle();
    std::vector<double> zetten;
    int bewegingen = 0;
    const double cpuSlepenVoor = cpuVanBuiten();
    for (int zet = 0; zet < p.bord().AantalStukjes() && !p.bord().opgelost(); ++zet) {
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
            // Each move waits for its frame, as the baseline's do.
            // A move that changes no pixel has no frame to wait for: at most 50 ms then.
            const int voor = bordVerf.aantal + stukVerf.aantal;
            klok.restart();
            QTest::mouseMove(venster, a + (b - a) * stap / kStappenPerSleep);
            while (bordVerf.aantal + stukVerf.aantal == voor && klok.elapsed() < 50)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            zetten.push_back(ms(klok));
            ++bewegingen;
        }
        QTest::mouseRelease(venster, Qt::LeftButton, {}, b);
    }
    const double cpu100 = (cpuVanBuiten() - cpuSlepenVoor) * 100.0 / bewegingen;
    if (!p.bord().opgelost())
        stop(QStringLiteral("the drags did not solve the puzzle"));

    // The baseline: the same number of moves in drags of the same length through the same path.
    std::vector<double> zettenNaief;
    double cpu100Naief = 0;
    naiefBegint();
    {
        EerlijkBord eerlijk(map + QLatin1Char('/') + Programmamap::hoofdschilderij(kSchilder), kBlokjes);
        eerlijk.setGeometry(p.geometry());
        eerlijk.show();
        if (!QTest::qWaitForWindowExposed(&eerlijk))
            stop(QStringLiteral("the baseline's board did not show"));
        QWindow* eerlijkVenster = eerlijk.windowHandle();
        const int n = eerlijk.aantalStukjes();
        int gedaan = 0;
        const double cpuVoor = cpuVanBuiten();
        for (int zet = 0; gedaan < bewegingen; ++zet) {
            const QPoint a = eerlijk.midden(zet % n), b = eerlijk.midden((zet * 37 + 11) % n);
            QTest::mousePress(eerlijkVenster, Qt::LeftButton, {}, a);
            for (int stap = 1; stap <= kStappenPerSleep && gedaan < bewegingen; ++stap, ++gedaan) {
                Verfwachter wachter({&eerlijk});
                klok.restart();
                QTest::mouseMove(eerlijkVenster, a + (b - a) * stap / kStappenPerSleep);
                wachter.wacht();
                zettenNaief.push_back(ms(klok));
            }
            QTest::mouseRelease(eerlijkVenster, Qt::LeftButton, {}, b);
        }
        cpu100Naief = (cpuVanBuiten() - cpuVoor) * 100.0 / bewegingen;
    }
    naiefKlaar();
    tabel.push_back({QStringLiteral("one drag move, event to repainted frame (median)"), mediaan(zetten),
                     mediaan(zettenNaief), QStringLiteral("ms"), budget::kSleepZetMs, tot(budget::kSleepZetMs, "ms"),
                     QStringLiteral("drag_ms")});
    tabel.push_back({QStringLiteral("CPU per 100 drag moves (from /proc, all threads)"), cpu100, cpu100Naief,
                     QStringLiteral("s"), budget::kSlepenCpu100S, tot(budget::kSlepenCpu100S, "s", 2),
                     QStringLiteral("drag_cpu100_s")});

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
    if (muziek.MediaPlayer1().playState() == vf::music::MediaPlayer::kPlaying)
        SessieDriver::klik(menu.imgMuziek);
    if (muziek.MediaPlayer1().playState() == vf::music::MediaPlayer::kPlaying)
        stop(QStringLiteral("the music did not stop"));
    wachten(500);
    // The idle menu with the music off is measured where children play (the X11 benchmark):
    // offscreen its cost is not the window system's, and no child meets that figure.
    SessieDriver::klik(menu.imgMuziek);
    wachten(1000);
    const bool speelt = muziek.MediaPlayer1().playState() == vf::music::MediaPlayer::kPlaying;
    double cpu = procesCpuSeconden();
    klok.restart();
    wachten(stil * 1000);
    const double stilAan = 100.0 * (procesCpuSeconden() - cpu) / (ms(klok) / 1000.0);
    tabel.push_back({QStringLiteral("idle menu, music playing, share of one core%1")
                         .arg(speler->hasSound() && speelt ? QString() : QStringLiteral(" (SILENT)")),
                     stilAan, -1, QStringLiteral("%"), budget::kMuziekProcent, tot(budget::kMuziekProcent, "%"),
                     QStringLiteral("music_pct")});

    // --- The end, and the session's peak memory. ----------------------------------------
    if (QString f = driver.afsluiten(); !f.isEmpty())
        stop(f);
    const double piek = std::max(onzePiek, statusMiB("VmHWM:"));
    const int hoogte = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size().height() : 1080;
    tabel.push_back({QStringLiteral("peak resident memory, whole session (VmHWM)"), piek, -1, QStringLiteral("MiB"),
                     budget::piekMiB(hoogte), tot(budget::piekMiB(hoogte), "MiB"), QStringLiteral("peak_mib")});

    afdrukken(tabel);
    std::printf("\nstart-up: %.0f ms of it after main() began; hover sweep: %zu moves, %d decodes; drags: %d moves;\n"
                "music: driver \"%s\", %s; the baselines' parts of this run are kept out of our peak; each idle figure\n"
                "measured over %d real seconds, given per 30 s.\n",
                opstartVanafMain, zweven.size(), zweefDecodes, bewegingen, qPrintable(synth.audioDriver),
                speler->hasSound() ? "sound" : "no sound", stil);
    return 0;
}
