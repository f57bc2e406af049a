// Times the children's files where the child waits for them: the name box reads every child
// who played here (50 children who each solved all 76 paintings at three sizes, the largest
// album there can be), her own file opens when she gives her name, and every move of a
// puzzle asks for a save. Saving is measured in CPU of the interface thread only, beside the
// baseline a competent programmer writes first: the same file written whole with QSaveFile
// on the interface thread. Run anywhere:
//   build/release/bench/flow/verfvonk_album_bench   (or the dev build's)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "budgets.h"
#include "flow/kinderen.h"

namespace {

constexpr int kKinderen = 50;
constexpr int kSchilderijen = 76;
constexpr int kRondes = 15;
constexpr int kZetten = 200;

qint64 draadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double mediaan(std::vector<double> waarden)
{
    std::sort(waarden.begin(), waarden.end());
    return waarden[waarden.size() / 2];
}

vf::flow::Kind volAlbum(int nummer)
{
    vf::flow::Kind kind;
    kind.naam = QStringLiteral("Kind nummer %1").arg(nummer);
    kind.laatstGespeeld = QDateTime::currentDateTimeUtc().addSecs(-nummer * 3600);
    for (int i = 0; i < kSchilderijen; ++i)
        kind.opgelost[QStringLiteral("Schilder %1-Een schilderij met een titel van enige lengte.jpg").arg(i)] = {3, 5, 10};
    // A 10 x 10 puzzle halfway: its first board and a few hundred moves.
    vf::flow::Puzzelstand stand{QStringLiteral("Schilder 1-Een schilderij.jpg"), 10, 1, {}, {}};
    for (int s = 1; s <= 100; ++s)
        stand.begin.push_back(101 - s);
    for (int z = 0; z < kZetten; ++z)
        stand.zetten.emplace_back(z % 100 + 1, (z * 7) % 100 + 1);
    kind.puzzel = stand;
    return kind;
}

void regel(const char* wat, double ons, double basis, double grens)
{
    std::printf("%-52s %10.3f ms %10.3f ms   <= %.2f ms %s\n", wat, ons, basis, grens, budget::oordeel(ons, grens));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    {
        vf::flow::Kinderen kinderen(dir.path());
        for (int i = 0; i < kKinderen; ++i)
            kinderen.bewaar(volAlbum(i), vf::flow::Kinderen::Wanneer::Nu);
    }
    vf::flow::Kinderen kinderen(dir.path());

    // The name box: every child read, the twelve most recent kept.
    std::vector<double> namen;
    for (int r = 0; r < kRondes; ++r) {
        QElapsedTimer klok;
        klok.start();
        const QStringList gelezen = kinderen.bekendeNamen();
        namen.push_back(klok.nsecsElapsed() / 1e6);
        if (gelezen.size() != vf::flow::Kinderen::kHoogstensGetoond)
            return 1;
    }
    // Her own file, when she gives her name.
    std::vector<double> openen;
    for (int r = 0; r < kRondes; ++r) {
        QElapsedTimer klok;
        klok.start();
        const auto geopend = kinderen.open(QStringLiteral("Kind nummer %1").arg(r));
        openen.push_back(klok.nsecsElapsed() / 1e6);
        if (geopend.kind.opgelost.size() != kSchilderijen)
            return 1;
    }

    // Saving after every move, as a puzzle does: the interface thread's CPU per save.
    vf::flow::Kind kind = volAlbum(0);
    qint64 cpu = draadCpuNs();
    for (int z = 0; z < kZetten; ++z) {
        kind.puzzel->zetten.emplace_back(1, 2);
        kinderen.bewaar(kind);
    }
    const double straks = (draadCpuNs() - cpu) / 1e6 / kZetten;
    cpu = draadCpuNs();
    for (int z = 0; z < kZetten; ++z) {
        kind.puzzel->zetten.emplace_back(1, 2);
        kinderen.bewaar(kind, vf::flow::Kinderen::Wanneer::Nu);
    }
    const double nu = (draadCpuNs() - cpu) / 1e6 / kZetten;
    kinderen.wachtTotBewaard();
    // The baseline: the whole file made and written on the interface thread each time.
    const QString pad = dir.filePath(QStringLiteral("basis.json"));
    cpu = draadCpuNs();
    for (int z = 0; z < kZetten; ++z) {
        kind.puzzel->zetten.emplace_back(1, 2);
        QSaveFile file(pad);
        if (!file.open(QIODevice::WriteOnly) || file.write(vf::flow::naarJson(kind)) < 0 || !file.commit())
            return 1;
    }
    const double basis = (draadCpuNs() - cpu) / 1e6 / kZetten;

    std::printf("%d children of %d paintings each, a 10 x 10 puzzle of %d moves halfway\n", kKinderen, kSchilderijen,
                kZetten);
    std::printf("%-52s %13s %13s   %s\n", "", "ours", "baseline", "budget");
    std::printf("%-52s %10.3f ms %13s   (before the name box; wall time, median)\n", "the name box's children read",
                mediaan(namen), "");
    std::printf("%-52s %10.3f ms %13s   (wall time, median)\n", "her own file opened", mediaan(openen), "");
    regel("one save while playing, CPU of the interface thread", straks, basis, budget::kBewarenMs);
    regel("one save at once (solve, close), the same", nu, basis, budget::kBewarenMs);
    return 0;
}
