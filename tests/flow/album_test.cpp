// The children's files: what is written is read back the same, a file that is not a child's
// is put aside and never taken for one, the writer loses nothing when it is killed, and a
// folder that cannot be written costs one notice.

#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "flow/kinderen.h"
#include "logvanger.h"

using vf::flow::Kind;
using vf::flow::Kinderen;

namespace {

Kind kind(const QString& naam, const QDateTime& wanneer = QDateTime::currentDateTimeUtc())
{
    Kind k;
    k.naam = naam;
    k.laatstGespeeld = wanneer;
    return k;
}

void schrijf(const QString& pad, const QByteArray& bytes)
{
    QFile file(pad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class AlbumTest : public QObject {
    Q_OBJECT
private slots:
    void init() { vf::test::logvanger::regels().clear(); }
    void initTestCase() { vf::test::logvanger::installeer(); }
    void cleanupTestCase() { vf::test::logvanger::herstel(); }

    void aChildIsReadBackAsWritten()
    {
        Kind k = kind(QStringLiteral("Zoë 李 محمد"), QDateTime(QDate(2026, 12, 17), QTime(10, 0), QTimeZone::utc()));
        k.instellingen = {10, 2, true, 3, true, false, true, false};
        k.leren.gesteld = 4;
        k.leren.kaarten[QStringLiteral("Vermeer-Het melkmeisje.jpg")] = {3, 3, 2, 0};
        k.leren.kaarten[QStringLiteral("Monet-Impressie, zonsopgang.jpg")] = {1, 1, 0, 1};
        k.opgelost[QStringLiteral("Vermeer-Het melkmeisje.jpg")] = {3, 5};
        k.opgelost[QStringLiteral("Mondriaan-Broadway Boogie Woogie.jpg")] = {10};
        k.puzzel = vf::flow::Puzzelstand{QStringLiteral("Vermeer-Het melkmeisje.jpg"), 3, 2, {2, 1, 8, 7, 6, 5, 4, 3, 9},
                                         {{1, 2}, {3, 8}}};
        const vf::flow::GelezenKind gelezen = vf::flow::uitJson(vf::flow::naarJson(k));
        QCOMPARE(gelezen.fout, QString());
        QVERIFY(gelezen.kind == k);
    }

    void whatIsNotAChildsFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut off") << QByteArray("{\"formaat\":\"verfvonk-kind\",\"versie\":1,\"naam\":\"No");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
        QTest::newRow("another program's") << QByteArray(R"({"formaat":"iets","versie":1,"naam":"Noor"})");
        QTest::newRow("a list") << QByteArray(R"([1,2,3])");
        QTest::newRow("newer version") << QByteArray(R"({"formaat":"verfvonk-kind","versie":2,"naam":"Noor"})");
        QTest::newRow("no version") << QByteArray(R"({"formaat":"verfvonk-kind","naam":"Noor"})");
        QTest::newRow("no name") << QByteArray(R"({"formaat":"verfvonk-kind","versie":1,"naam":"  "})");
    }
    void whatIsNotAChildsFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!vf::flow::uitJson(bytes).fout.isEmpty());
    }

    void settingsOutOfRangeAreTheDesignValues()
    {
        const auto gelezen = vf::flow::uitJson(
            R"({"formaat":"verfvonk-kind","versie":1,"naam":"Noor",)"
            R"("instellingen":{"blokjes":42,"methode":7,"muziek":0,"spieken":"ja"},)"
            R"("album":{"a.jpg":{"opgelost":[1,5,99]},"b.jpg":{"opgelost":[]}},)"
            R"("puzzel":{"schilderij":"a.jpg","blokjes":3,"methode":1,"begin":[1,2,3],"zetten":[]}})");
        QCOMPARE(gelezen.fout, QString());
        QVERIFY(gelezen.kind.instellingen == vf::flow::KindInstellingen{});
        QCOMPARE(gelezen.kind.opgelost.size(), std::size_t{1});
        QVERIFY(!gelezen.kind.puzzel);
        QVERIFY(gelezen.kind.opgelost.at(QStringLiteral("a.jpg")) == std::set<int>{5});
    }

    // A file from before the questions has asked nothing and wants them; what a damaged
    // "leren" holds out of range is a card's design value.
    void theQuestionsMembersAreOptionalAndClamped()
    {
        const auto ouder = vf::flow::uitJson(R"({"formaat":"verfvonk-kind","versie":1,"naam":"Noor",)"
                                             R"("instellingen":{"blokjes":4}})");
        QCOMPARE(ouder.fout, QString());
        QVERIFY(ouder.kind.instellingen.vraagjes);
        QVERIFY(ouder.kind.leren == vf::flow::Leren{});
        // Nothing asked, nothing written: the file stays as it was before the questions.
        QVERIFY(!vf::flow::naarJson(ouder.kind).contains("leren"));

        const auto gelezen = vf::flow::uitJson(
            R"({"formaat":"verfvonk-kind","versie":1,"naam":"Noor","instellingen":{"vraagjes":false},)"
            R"("leren":{"gesteld":3,"schilderijen":{"a.jpg":{"doos":9,"gezien":7,"goed":-2,"fout":1},)"
            R"("b.jpg":{"doos":4,"gezien":1,"goed":2}}}})");
        QCOMPARE(gelezen.fout, QString());
        QVERIFY(!gelezen.kind.instellingen.vraagjes);
        QCOMPARE(gelezen.kind.leren.gesteld, 3);
        QVERIFY((gelezen.kind.leren.kaarten.at(QStringLiteral("a.jpg")) == vf::flow::Leerkaart{1, 2, 0, 1}));
        QVERIFY((gelezen.kind.leren.kaarten.at(QStringLiteral("b.jpg")) == vf::flow::Leerkaart{4, 1, 2, 0}));
    }

    void aNameIsTheSameChildWhateverItsCaseAndSpaces()
    {
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        Kind noor = kind(QStringLiteral("Noor"));
        noor.instellingen.blokjes = 8;
        kinderen.bewaar(noor, Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        for (const QString& getypt : {QStringLiteral("noor"), QStringLiteral(" NO OR "), QStringLiteral("Noor\t")}) {
            const Kinderen::Geopend geopend = kinderen.open(getypt);
            QCOMPARE(geopend.kind.naam, QStringLiteral("Noor"));
            QCOMPARE(geopend.kind.instellingen.blokjes, 8);
        }
        const Kinderen::Geopend nieuw = kinderen.open(QStringLiteral("Noortje"));
        QCOMPARE(nieuw.kind.naam, QStringLiteral("Noortje"));
        QCOMPARE(nieuw.kind.instellingen.blokjes, vf::flow::Instellingen::kStandaardBlokjes);
        QVERIFY(nieuw.melding.isEmpty());
    }

    void knownNamesComeMostRecentFirstAndAtMostTwelve()
    {
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        const QDateTime begin(QDate(2026, 1, 1), QTime(8, 0), QTimeZone::utc());
        for (int i = 0; i < 15; ++i)
            kinderen.bewaar(kind(QStringLiteral("Kind %1").arg(i), begin.addDays(i)), Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        schrijf(dir.filePath(QStringLiteral("kapot.json")), "{niet af");
        const QStringList namen = kinderen.bekendeNamen();
        QCOMPARE(namen.size(), Kinderen::kHoogstensGetoond);
        QCOMPARE(namen.front(), QStringLiteral("Kind 14"));
        QCOMPARE(namen.back(), QStringLiteral("Kind 3"));
    }

    void aTypedNameNeverLeavesTheFolder()
    {
        QTemporaryDir dir;
        Kinderen kinderen(dir.path() + QStringLiteral("/kinderen"));
        for (const QString& naam : {QStringLiteral("../../etc/passwd"), QStringLiteral("/tmp/x"), QStringLiteral("a\\b:c*?")}) {
            const QFileInfo file(kinderen.bestand(naam));
            QCOMPARE(file.absolutePath(), dir.path() + QStringLiteral("/kinderen"));
            QVERIFY(file.fileName().endsWith(QLatin1String(".json")));
            kinderen.bewaar(kind(naam), Kinderen::Wanneer::Nu);
        }
        kinderen.wachtTotBewaard();
        QCOMPARE(QDir(dir.path() + QStringLiteral("/kinderen")).entryList(QDir::Files).size(), 3);
        QVERIFY(kinderen.bekendeNamen().contains(QStringLiteral("../../etc/passwd")));
    }

    void anUnreadableFileIsPutAsideAndTheChildStartsFresh_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("damaged") << QByteArray("{\"formaat\":\"verfvonk-kind\",\"vers");
        QTest::newRow("newer version")
            << QByteArray(R"({"formaat":"verfvonk-kind","versie":9,"naam":"Noor","album":{}})");
        QTest::newRow("another child's") << QByteArray(R"({"formaat":"verfvonk-kind","versie":1,"naam":"Sem"})");
    }
    void anUnreadableFileIsPutAsideAndTheChildStartsFresh()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        const QString pad = kinderen.bestand(QStringLiteral("Noor"));
        schrijf(pad, bytes);
        const Kinderen::Geopend geopend = kinderen.open(QStringLiteral("Noor"));
        QVERIFY(geopend.kind.opgelost.empty());
        QVERIFY(geopend.melding.contains(QStringLiteral("opzijgezet")));
        QCOMPARE(vf::test::logvanger::regels().size(), 1);
        QVERIFY(!QFile::exists(pad));
        const QStringList opzij = QDir(dir.path()).entryList({QStringLiteral("*.onleesbaar-*")}, QDir::Files);
        QCOMPARE(opzij.size(), 1);
        QFile bewaard(dir.filePath(opzij.front()));
        QVERIFY(bewaard.open(QIODevice::ReadOnly));
        QCOMPARE(bewaard.readAll(), bytes);
    }

    void aSaveWhilePlayingWaitsAMomentAndTheLastOneWins()
    {
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        Kind noor = kind(QStringLiteral("Noor"));
        for (int n = 3; n <= 10; ++n) {
            noor.instellingen.blokjes = n;
            kinderen.bewaar(noor);
        }
        QVERIFY(!QFile::exists(kinderen.bestand(QStringLiteral("Noor"))));
        // Opened meanwhile, she is what waits to be written.
        QCOMPARE(kinderen.open(QStringLiteral("noor")).kind.instellingen.blokjes, 10);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kinderen.bestand(QStringLiteral("Noor"))), 5000);
        Kinderen opnieuw(dir.path());
        QCOMPARE(opnieuw.open(QStringLiteral("Noor")).kind.instellingen.blokjes, 10);
    }

    void theEndWritesWhatWaits()
    {
        QTemporaryDir dir;
        {
            Kinderen kinderen(dir.path());
            Kind sem = kind(QStringLiteral("Sem"));
            sem.opgelost[QStringLiteral("x.jpg")] = {4};
            kinderen.bewaar(sem);
        }
        Kinderen kinderen(dir.path());
        QVERIFY(kinderen.open(QStringLiteral("Sem")).kind.opgelost.contains(QStringLiteral("x.jpg")));
    }

    void aFolderThatCannotBeWrittenIsOneNotice_data()
    {
        QTest::addColumn<bool>("alleenLezen");
        QTest::newRow("read-only folder") << true;
        // As root no folder is read-only; a file where the folder should be fails for anyone.
        QTest::newRow("a file in the way") << false;
    }
    void aFolderThatCannotBeWrittenIsOneNotice()
    {
        QFETCH(bool, alleenLezen);
        if (alleenLezen && geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QTemporaryDir dir;
        if (alleenLezen)
            QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        else
            schrijf(dir.filePath(QStringLiteral("kinderen")), "ik sta in de weg");
        Kinderen kinderen(dir.filePath(QStringLiteral("kinderen")));
        QSignalSpy gemeld(&kinderen, &Kinderen::nietBewaard);
        for (int i = 0; i < 5; ++i)
            kinderen.bewaar(kind(QStringLiteral("Noor")), Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        QTRY_COMPARE(gemeld.size(), 1);
        QTest::qWait(50);
        QCOMPARE(gemeld.size(), 1);
        QCOMPARE(vf::test::logvanger::regels().size(), 1);
        // She plays on as herself.
        QCOMPARE(kinderen.open(QStringLiteral("Noor")).kind.naam, QStringLiteral("Noor"));
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void forgettingAChildDeletesHerFile()
    {
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        kinderen.bewaar(kind(QStringLiteral("Noor")), Kinderen::Wanneer::Nu);
        kinderen.bewaar(kind(QStringLiteral("Sem")), Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        QVERIFY(kinderen.vergeet(QStringLiteral("NOOR")));
        QCOMPARE(kinderen.bekendeNamen(), QStringList{QStringLiteral("Sem")});
        QVERIFY(!kinderen.vergeet(QStringLiteral("Noor")));
    }

    // Killed at any moment, the writer leaves the old file or the new one: never a broken
    // one, and never one older than the last save it finished.
    void aWriterKilledAtAnyMomentLeavesAWholeFile()
    {
        QTemporaryDir dir;
        QRandomGenerator willekeur(20261217);
        int gelezen = 0;
        for (int keer = 0; keer < 150; ++keer) {
            QProcess schrijver;
            schrijver.start(QStringLiteral(VERFVONK_ALBUM_SCHRIJVER), {dir.path()});
            QVERIFY(schrijver.waitForStarted());
            QTest::qWait(static_cast<int>(willekeur.bounded(5, 60)));
            // The last round it reported finished before the kill.
            const QByteArrayList gemeld = schrijver.readAllStandardOutput().trimmed().split('\n');
            ::kill(static_cast<pid_t>(schrijver.processId()), SIGKILL);
            QVERIFY(schrijver.waitForFinished());
            const int klaar = gemeld.back().toInt();

            const QStringList bestanden = QDir(dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files);
            QVERIFY(bestanden.size() <= 1);
            if (bestanden.isEmpty()) {
                QCOMPARE(klaar, 0);
                continue;
            }
            QFile file(dir.filePath(bestanden.front()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const vf::flow::GelezenKind kind = vf::flow::uitJson(file.readAll());
            QVERIFY2(kind.fout.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(keer).arg(kind.fout)));
            // Every run starts again at round 1 over the same file.
            QVERIFY(static_cast<int>(kind.kind.opgelost.size()) >= klaar);
            ++gelezen;
            QFile::remove(file.fileName());
        }
        QVERIFY(gelezen > 100);
    }
};

QTEST_GUILESS_MAIN(AlbumTest)
#include "album_test.moc"
