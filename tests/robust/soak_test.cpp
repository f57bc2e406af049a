// A long afternoon at the program: 300 puzzles opened, solved with peeking moves and
// closed in one process, each followed by its information screen, as a child plays. The
// process may not grow: whatever a puzzle leaves behind would show here 300 times.

#include <QPixmapCache>
#include <QTest>

#include <malloc.h>

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "catalogue/catalogus.h"
#include "music/mediaplayer.h"
#include "programmamap.h"
#include "puzzle/frmPuzzel.h"
#include "sessie.h"
#include "sessiedriver.h"
#include "toolkit/pictures.h"

#if defined(__SANITIZE_ADDRESS__)
#define VERFVONK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERFVONK_ASAN 1
#endif
#endif

namespace {

constexpr int kPuzzels = 300;
// Mostly 3 x 3, so that 300 games stay within a minute or two on a small machine (twice in
// CI: once under the sanitizers); every 25th is 10 x 10, the largest board.
constexpr int kKleinBlokjes = 3;
constexpr int kGrootElke = 25;
constexpr qint64 kGroeiMax = 10 * 1024 * 1024;

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& regel : status.readAll().split('\n'))
        if (regel.startsWith("VmRSS:"))
            return regel.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// What the process holds for good. The picture caches are emptied first: they are bounded
// by design and would otherwise fill up with every new painter; free heap pages go back.
qint64 vasteGeheugen()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vf::Pictures::instance().clear();
    QPixmapCache::clear();
    malloc_trim(0);
    return residentBytes();
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void threeHundredPuzzles();
};

void SoakTest::threeHundredPuzzles()
{
    // A fixed threshold: glibc otherwise raises it after each large free, and pictures
    // freed later land on the heap, where they stay resident after they are gone.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    Programmamap map(QStringLiteral(VERFVONK_PROGRAM_DIR));
    QVERIFY(map.isValid());
    Algemeen::beginwaarden();
    vf::Pictures::instance().clear();
    ScriptedDialogs dialogs;
    Schermen schermen(vf::Paths{map.pad(), map.pad()}, [] { return std::make_unique<vf::music::SilentPlayer>(); });
    vastSchudden(schermen);
    SessieDriver driver(schermen, dialogs);

    QString fout = driver.introTonen();
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    fout = driver.introTik(QStringLiteral("Anneke"));
    QVERIFY2(fout.isEmpty(), qPrintable(fout));

    qint64 naEerste = 0;
    int blokjes = 0;
    for (int i = 0; i < kPuzzels; ++i) {
        const int gewenst = (i + 1) % kGrootElke == 0 ? vf::board::Puzzelbord::kMaxBlokjes : kKleinBlokjes;
        if (gewenst != blokjes) {
            fout = driver.instellen(gewenst, true);
            QVERIFY2(fout.isEmpty(), qPrintable(QStringLiteral("puzzel %1: ").arg(i + 1) + fout));
            blokjes = gewenst;
        }
        const int schilder = 1 + i % vf::catalogue::Catalogus::kAantalSchilders;
        const std::function<QString()> stappen[] = {
            [&] { return driver.puzzelOpenen(schilder); },
            [&] { return driver.oplossen(true); },
            [&] { return driver.puzzelSluiten(); },
            [&] { return driver.infoSluiten(); },
        };
        for (const auto& stap : stappen) {
            fout = stap();
            // Every frame drawn, as on a screen.
            QCoreApplication::processEvents();
            QVERIFY2(fout.isEmpty(), qPrintable(QStringLiteral("puzzel %1: ").arg(i + 1) + fout));
        }
        if (i == 0)
            naEerste = vasteGeheugen();
    }
    const qint64 naLaatste = vasteGeheugen();
    fout = driver.afsluiten();
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    QVERIFY(naEerste > 0);
    QCOMPARE(dialogs.notices.size(), 0);
    qInfo("resident after the first puzzle %.1f MB, after the last %.1f MB", naEerste / 1048576.0,
          naLaatste / 1048576.0);
#ifdef VERFVONK_ASAN
    // The sanitizer keeps freed memory in quarantine, so the process grows by design; its
    // leak check at exit takes the place of this bound.
    return;
#endif
    QVERIFY2(naLaatste - naEerste <= kGroeiMax,
             qPrintable(QStringLiteral("grew %1 MB").arg((naLaatste - naEerste) / 1048576.0, 0, 'f', 1)));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
