// How long after the solving swap her file holds the solved painting, while the puzzle's
// moves are being saved as she plays (a swap every 150 to 400 ms, the writer saving them once
// a second), for a child whose file is 18 KB (120 questions, 40 paintings). The baseline is
// what a competent programmer writes first: the same file written whole with QSaveFile on the
// interface thread at the solve, which holds the interface thread for as long. Run where the
// children's files are (the folder given, or the system's temporary folder):
//   build/release/bench/flow/verfvonk_oplossen_bench [folder]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "flow/kinderen.h"

namespace {

constexpr int kRondes = 25;

vf::flow::Kind kind()
{
    vf::flow::Kind k;
    k.naam = QStringLiteral("Noor");
    k.laatstGespeeld = QDateTime::currentDateTimeUtc();
    k.leren.gesteld = 120;
    for (int i = 0; i < 40; ++i) {
        const QString schilderij = QStringLiteral("Schilder %1-Een schilderij met een lange titel.jpg").arg(i);
        k.opgelost[schilderij] = {3, 5};
        k.leren.kaarten[schilderij] = {2, i, 3, 1};
    }
    return k;
}

void wacht(int ms)
{
    QEventLoop lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
}

bool houdt(const QString& pad, const QByteArray& schilderij)
{
    QFile file(pad);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(schilderij);
}

void regel(const char* wat, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s median %7.2f ms   max %7.2f ms   (%zu solves)\n", wat, ms[ms.size() / 2], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/oplossen-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/oplossen-XXXXXX"));
    if (!dir.isValid())
        return 1;
    QRandomGenerator willekeur(20261218);
    vf::flow::Kinderen kinderen(dir.path());
    const QString pad = kinderen.bestand(QStringLiteral("Noor"));
    vf::flow::Kind noor = kind();

    std::vector<double> ons;
    for (int ronde = 0; ronde < kRondes; ++ronde) {
        noor.puzzel = vf::flow::Puzzelstand{QStringLiteral("Vermeer-Het melkmeisje.jpg"), 5, 1, {}, {}};
        for (int s = 1; s <= 25; ++s)
            noor.puzzel->begin.push_back(26 - s);
        // She plays for two to four seconds before the last swap.
        const int zetten = static_cast<int>(willekeur.bounded(8, 16));
        for (int z = 0; z < zetten; ++z) {
            noor.puzzel->zetten.emplace_back(z % 25 + 1, (z * 7) % 25 + 1);
            kinderen.bewaar(noor);
            wacht(static_cast<int>(willekeur.bounded(150, 400)));
        }
        // The solving swap, as the screens report it.
        const QByteArray schilderij = QStringLiteral("Opgelost %1.jpg").arg(ronde).toUtf8();
        QElapsedTimer klok;
        klok.start();
        noor.opgelost[QString::fromUtf8(schilderij)] = {5};
        noor.puzzel.reset();
        kinderen.bewaar(noor, vf::flow::Kinderen::Wanneer::Nu);
        while (!houdt(pad, schilderij))
            QThread::usleep(200);
        ons.push_back(klok.nsecsElapsed() / 1e6);
        kinderen.wachtTotBewaard();
    }

    // The baseline: written at the solve on the interface thread.
    const QString basisPad = dir.filePath(QStringLiteral("basis.json"));
    std::vector<double> basis;
    for (int ronde = 0; ronde < kRondes; ++ronde) {
        noor.opgelost[QStringLiteral("Basis %1.jpg").arg(ronde)] = {5};
        QElapsedTimer klok;
        klok.start();
        QSaveFile file(basisPad);
        if (!file.open(QIODevice::WriteOnly) || file.write(vf::flow::naarJson(noor)) < 0 || !file.commit())
            return 1;
        basis.push_back(klok.nsecsElapsed() / 1e6);
    }

    std::printf("solving swap to her file holding the solve, in %s (%lld bytes)\n", qPrintable(dir.path()),
                static_cast<long long>(vf::flow::naarJson(noor).size()));
    regel("ours (writer thread, moves saved meanwhile)", ons);
    regel("baseline (written on the interface thread)", basis);
    return 0;
}
