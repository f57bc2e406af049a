// The children's files: what is written is read back the same, a file that is not a child's
// is put aside and never taken for one, the writer loses nothing when it is killed, and a
// folder that cannot be written costs one notice.

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "flow/kinderen.h"
#include "logvanger.h"

using vf::flow::Kind;
using vf::flow::Kinderen;

namespace {

// A child with a name and a time, the rest as a new Kind has it. The default time is worked out
// anew at each call, so a test that compares or sorts by time passes a fixed one.
Kind kind(const QString& naam, const QDateTime& wanneer = QDateTime::currentDateTimeUtc())
{
    Kind k;
    k.naam = naam;
    k.laatstGespeeld = wanneer;
    return k;
}

// Replaces whatever stood at `pad`; the file is closed when `file` goes out of scope. A failing
// QVERIFY returns from this helper alone: the test is marked as failed, but the slot that called
// it goes on.
void schrijf(const QString& pad, const QByteArray& bytes)
{
    QFile file(pad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A child who answered 120 questions and solved every painting: a file of about 35 KB.
Kind grootAlbum(const QString& naam)
{
    // A fixed moment instead of now, so that the album, and the comparison after it is read back,
    // do not depend on the clock.
    Kind k = kind(naam, QDateTime(QDate(2026, 12, 17), QTime(10, 0), QTimeZone::utc()));
    k.leren.gesteld = 120;
    for (int i = 0; i < 76; ++i) {
        const QString schilderij = QStringLiteral("Schilder %1-Een schilderij met een lange titel.jpg").arg(i);
        k.opgelost[schilderij] = {3, 5, 10};
        // The four numbers are doos, gezien, goed and fout. Here gezien runs from 0 to 75 and so
        // stays under gesteld, which is 120.
        k.leren.kaarten[schilderij] = {2, i, 3, 1};
    }
    return k;
}

// Gives an empty array for a file that cannot be opened as well as for an empty one. A test that
// wants to prove a file unchanged must therefore check first that there was something in it.
QByteArray inhoud(const QString& pad)
{
    QFile file(pad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes at most `stuk` bytes a write, and after `tot` bytes nothing more, without an error:
// a disk that fills up while the file is written.
class KorteSchrijver final : public QSaveFile {
public:
    KorteSchrijver(const QString& pad, qint64 stuk, qint64 tot) : QSaveFile(pad), stuk_(stuk), tot_(tot) {}

protected:
    // QIODevice::write hands its bytes to this method, so overriding it is enough to limit
    // whatever code writes through the QSaveFile. The caller learns of the limit from the returned
    // count alone.
    qint64 writeData(const char* data, qint64 len) override
    {
        // The smallest of what is offered, what one write may take and what is left. With `stuk`
        // 1048576 and `tot` 4096, a first write of 35000 bytes takes 4096 and the next finds 0
        // left. With `stuk` 1000, the same write takes 1000 and the caller has to offer the other
        // 34000 again.
        const qint64 n = std::min({len, stuk_, tot_ - geschreven_});
        if (n <= 0)
            return 0;
        const qint64 gedaan = QSaveFile::writeData(data, n);
        // A real failure returns -1. Counted as it is, that would lower `geschreven_` and give
        // back a byte of room, so it counts as 0 here while the caller still gets the -1.
        geschreven_ += std::max<qint64>(0, gedaan);
        return gedaan;
    }

private:
    qint64 stuk_;
    qint64 tot_;
    qint64 geschreven_ = 0;
};

// A small file system of its own, seen by this test process only and gone with it.
class KleineSchijf {
public:
    // Mounts a tmpfs of `kilobytes` KiB over the existing folder `pad`. It does not fail when it
    // cannot: it leaves `reden_` set and `gemount_` false, and the test asks reden() before it
    // goes on.
    explicit KleineSchijf(const QString& pad, int kilobytes) : pad_(pad)
    {
        if (geteuid() != 0) {
            reden_ = "mounting a small file system needs root";
            return;
        }
        // The order matters. The unshare gives this process its own list of mounts, and making "/"
        // private, with all below it, stops new mounts from spreading back to the system's. Only
        // then may the tmpfs be mounted. Linux does this for the calling thread, and threads
        // started later inherit it, so whatever starts a thread that uses the disk must be made
        // after this object.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            reden_ = "no mount namespace of its own here";
            return;
        }
        const QByteArray opties = "size=" + QByteArray::number(kilobytes) + "k";
        if (mount("tmpfs", QFile::encodeName(pad).constData(), "tmpfs", 0, opties.constData()) != 0) {
            reden_ = "tmpfs cannot be mounted here";
            return;
        }
        gemount_ = true;
    }
    // The lazy unmount takes the disk out of the folder tree even if a file on it is still open.
    // Without a mount nothing is undone, since the folder is then an ordinary one.
    ~KleineSchijf()
    {
        if (gemount_)
            umount2(QFile::encodeName(pad_).constData(), MNT_DETACH);
    }
    // Null means that the disk is there; otherwise this is the text for QSKIP.
    const char* reden() const { return gemount_ ? nullptr : reden_; }

    // Fills the disk but for `vrij` bytes.
    bool vul(qint64 vrij)
    {
        // Unbuffered, so that each write reaches the disk at once and a full disk shows in that
        // write's return value. With a buffer the loop would count bytes that were not stored yet.
        QFile vulsel(pad_ + QStringLiteral("/vulsel"));
        if (!vulsel.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray blok(4096, 'x');
        qint64 geschreven = 0;
        // Stops at the first block that does not go in whole. A part of a block that did fit is
        // not counted, and the resize below cuts it off again.
        while (vulsel.write(blok) == blok.size())
            geschreven += blok.size();
        vulsel.close();
        // Shortening the filler is what makes the room. If 30 blocks went in, 122880 bytes, and
        // `vrij` is 4096, the filler is cut to 118784. When `vrij` is more than was written, the
        // size becomes 0 instead of negative.
        return QFile::resize(vulsel.fileName(), std::max<qint64>(0, geschreven - vrij));
    }
    void leeg() { QFile::remove(pad_ + QStringLiteral("/vulsel")); }

private:
    QString pad_;
    const char* reden_ = nullptr;
    bool gemount_ = false;
};

}  // namespace

// Qt Test runs the private slots in the order they stand here, and a slot with a _data partner
// once for each row. A failing QVERIFY or QCOMPARE leaves the slot at once, so folders, disks and
// processes are local objects whose destructors tidy up. Most tests save through one Kinderen and
// then look at the folder itself or through a second Kinderen, so that the answer comes from what
// was written.
class AlbumTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. The tests that expect exactly one logged line
    // count on this: a line left by the row before would make it two.
    void init() { vf::test::logvanger::regels().clear(); }
    void initTestCase() { vf::test::logvanger::installeer(); }
    void cleanupTestCase() { vf::test::logvanger::herstel(); }

    void aChildIsReadBackAsWritten()
    {
        // Letters with a diaeresis, Chinese and Arabic letters and spaces, to show that the name
        // survives the JSON as it is.
        Kind k = kind(QStringLiteral("Zoë 李 محمد"), QDateTime(QDate(2026, 12, 17), QTime(10, 0), QTimeZone::utc()));
        k.instellingen = {10, 2, true, 3, true, false, true, false};
        k.leren.gesteld = 4;
        k.leren.kaarten[QStringLiteral("Vermeer-Het melkmeisje.jpg")] = {3, 3, 2, 0};
        k.leren.kaarten[QStringLiteral("Monet-Impressie, zonsopgang.jpg")] = {1, 1, 0, 1};
        k.opgelost[QStringLiteral("Vermeer-Het melkmeisje.jpg")] = {3, 5};
        k.opgelost[QStringLiteral("Mondriaan-Broadway Boogie Woogie.jpg")] = {10};
        // A puzzle of 3 by 3 with method 2: nine numbers for the board as it began, followed by
        // two moves. The number of squares must fit the 3, or the puzzle is dropped on reading, as
        // settingsOutOfRangeAreTheDesignValues shows.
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
        // The length is given because the last two of the ten bytes are NULs: taken as a C string,
        // the array would end before them.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
        QTest::newRow("another program's") << QByteArray(R"({"formaat":"iets","versie":1,"naam":"Noor"})");
        QTest::newRow("a list") << QByteArray(R"([1,2,3])");
        // Version 1 is the one that is read, so a whole file that says 2 is refused too.
        QTest::newRow("newer version") << QByteArray(R"({"formaat":"verfvonk-kind","versie":2,"naam":"Noor"})");
        QTest::newRow("no version") << QByteArray(R"({"formaat":"verfvonk-kind","naam":"Noor"})");
        QTest::newRow("no name") << QByteArray(R"({"formaat":"verfvonk-kind","versie":1,"naam":"  "})");
    }
    void whatIsNotAChildsFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!vf::flow::uitJson(bytes).fout.isEmpty());
    }

    // Bad values do not spoil the file: each is replaced or dropped by itself, and `fout` stays
    // empty. 42 squares, method 7, tune 0 and a text where a yes or no belongs all become the
    // value of a fresh KindInstellingen.
    void settingsOutOfRangeAreTheDesignValues()
    {
        const auto gelezen = vf::flow::uitJson(
            R"({"formaat":"verfvonk-kind","versie":1,"naam":"Noor",)"
            R"("instellingen":{"blokjes":42,"methode":7,"muziek":0,"spieken":"ja"},)"
            R"("album":{"a.jpg":{"opgelost":[1,5,99]},"b.jpg":{"opgelost":[]}},)"
            R"("puzzel":{"schilderij":"a.jpg","blokjes":3,"methode":1,"begin":[1,2,3],"zetten":[]}})");
        QCOMPARE(gelezen.fout, QString());
        QVERIFY(gelezen.kind.instellingen == vf::flow::KindInstellingen{});
        // Of [1,5,99] only 5 is a possible size, and b.jpg, with no size at all, gets no place in
        // the album. The puzzle goes as a whole, because its board has 3 numbers where 3 by 3
        // needs 9.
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
        // In a.jpg doos 9 becomes 1, gezien 7 becomes 2 where gesteld is 3, and goed -2 becomes 0;
        // fout 1 is kept. In b.jpg the missing fout reads as 0. The extra parentheses keep the
        // commas between the braces from splitting the macro's argument.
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
        // Capitals, spaces inside or around the name and a tab make no difference to who she is.
        // She keeps the spelling she was saved with, so `naam` is "Noor" each time and not what
        // was typed.
        for (const QString& getypt : {QStringLiteral("noor"), QStringLiteral(" NO OR "), QStringLiteral("Noor\t")}) {
            const Kinderen::Geopend geopend = kinderen.open(getypt);
            QCOMPARE(geopend.kind.naam, QStringLiteral("Noor"));
            QCOMPARE(geopend.kind.instellingen.blokjes, 8);
        }
        // A name that merely begins like hers is another child, who starts with the design values.
        // Being new is no reason for a notice.
        const Kinderen::Geopend nieuw = kinderen.open(QStringLiteral("Noortje"));
        QCOMPARE(nieuw.kind.naam, QStringLiteral("Noortje"));
        QCOMPARE(nieuw.kind.instellingen.blokjes, vf::flow::Instellingen::kStandaardBlokjes);
        QVERIFY(nieuw.melding.isEmpty());
    }

    // "Zoë" typed with one character or as e and a combining diaeresis is one child; a file
    // written before names were normalised, under its name's old hash, is still hers.
    void whatLooksTheSameIsTheSameChild_data()
    {
        // One code point, U+00EB, against the letter e followed by U+0308. They look alike but
        // differ in their UTF-8 bytes, so their hashes differ unless the name is normalised first.
        const QString samen = QStringLiteral("Zo\u00eb");
        const QString los = QStringLiteral("Zoe\u0308");
        QTest::addColumn<QString>("bewaard");
        QTest::addColumn<bool>("oudeNaam");
        QTest::addColumn<QString>("getypt");
        QTest::newRow("composed, typed decomposed") << samen << false << los;
        QTest::newRow("decomposed, typed composed") << los << false << samen;
        QTest::newRow("old file, decomposed, typed composed") << los << true << samen;
        QTest::newRow("old file, decomposed, typed decomposed") << los << true << los;
    }
    void whatLooksTheSameIsTheSameChild()
    {
        QFETCH(QString, bewaard);
        QFETCH(bool, oudeNaam);
        QFETCH(QString, getypt);
        QTemporaryDir dir;
        Kind zoe = kind(bewaard, QDateTime(QDate(2026, 12, 17), QTime(10, 0), QTimeZone::utc()));
        zoe.instellingen.blokjes = 8;
        if (oudeNaam) {
            // Named as before: a hash of the name case-folded, without spaces, as typed.
            QString sleutel = bewaard.toCaseFolded();
            sleutel.removeIf([](QChar c) { return c.isSpace(); });
            const QByteArray hash = QCryptographicHash::hash(sleutel.toUtf8(), QCryptographicHash::Sha256);
            // The old file name is the first 24 hexadecimal digits of the hash, 12 of its 32
            // bytes. For the decomposed name this is not the file name that the composed one would
            // give, so she can only be found here if the old name is looked for too.
            schrijf(dir.filePath(QString::fromLatin1(hash.toHex().left(24)) + QStringLiteral(".json")),
                    vf::flow::naarJson(zoe));
        } else {
            // A Kinderen of its own in this block: its end writes what still waits, so the one
            // made below starts from the folder alone.
            Kinderen kinderen(dir.path());
            kinderen.bewaar(zoe, Kinderen::Wanneer::Nu);
        }
        QCOMPARE(vf::flow::naamSleutel(bewaard), vf::flow::naamSleutel(getypt));
        Kinderen kinderen(dir.path());
        QCOMPARE(kinderen.bestand(bewaard), kinderen.bestand(getypt));
        const Kinderen::Geopend geopend = kinderen.open(getypt);
        QVERIFY(geopend.melding.isEmpty());
        QCOMPARE(geopend.kind.instellingen.blokjes, 8);
        QCOMPARE(kinderen.bekendeNamen().size(), 1);
        // Saving her again after opening must not leave an old file beside a new one. One *.json
        // file may remain, and forgetting her must then leave no name at all.
        kinderen.bewaar(geopend.kind, Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 1);
        QVERIFY(kinderen.vergeet(getypt));
        QVERIFY(kinderen.bekendeNamen().isEmpty());
    }

    void knownNamesComeMostRecentFirstAndAtMostTwelve()
    {
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        const QDateTime begin(QDate(2026, 1, 1), QTime(8, 0), QTimeZone::utc());
        // Fifteen children, each a day later than the one before. With twelve shown, Kind 14 comes
        // first and Kind 3 last; 0, 1 and 2 fall off.
        for (int i = 0; i < 15; ++i)
            kinderen.bewaar(kind(QStringLiteral("Kind %1").arg(i), begin.addDays(i)), Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        // A damaged file among the others must neither take one of the twelve places nor stop the
        // list.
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
        // Slashes, dots and characters that some file systems refuse. The folder itself does not
        // exist yet either: the first save has to make it. Three files at the end also show that
        // no two of these names share one.
        for (const QString& naam : {QStringLiteral("../../etc/passwd"), QStringLiteral("/tmp/x"), QStringLiteral("a\\b:c*?")}) {
            const QFileInfo file(kinderen.bestand(naam));
            QCOMPARE(file.absolutePath(), dir.path() + QStringLiteral("/kinderen"));
            QVERIFY(file.fileName().endsWith(QLatin1String(".json")));
            kinderen.bewaar(kind(naam), Kinderen::Wanneer::Nu);
        }
        kinderen.wachtTotBewaard();
        QCOMPARE(QDir(dir.path() + QStringLiteral("/kinderen")).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 3);
        // The list shows the name as it was typed, so it has to come from inside the file: the
        // file name does not hold it.
        QVERIFY(kinderen.bekendeNamen().contains(QStringLiteral("../../etc/passwd")));
    }

    void anUnreadableFileIsPutAsideAndTheChildStartsFresh_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("woorden");
        QTest::newRow("damaged") << QByteArray("{\"formaat\":\"verfvonk-kind\",\"vers") << "kon niet gelezen worden";
        // Whole, only newer: she must not think her album is broken.
        QTest::newRow("newer version")
            << QByteArray(R"({"formaat":"verfvonk-kind","versie":9,"naam":"Noor","album":{}})")
            << "nieuwere versie van Verfvonk";
        // A whole and valid file, but it lies where Noor's belongs and says Sem. Opening it as
        // hers would give her another child's album.
        QTest::newRow("another child's") << QByteArray(R"({"formaat":"verfvonk-kind","versie":1,"naam":"Sem"})")
                                         << "kon niet gelezen worden";
    }
    void anUnreadableFileIsPutAsideAndTheChildStartsFresh()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, woorden);
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        const QString pad = kinderen.bestand(QStringLiteral("Noor"));
        schrijf(pad, bytes);
        const Kinderen::Geopend geopend = kinderen.open(QStringLiteral("Noor"));
        QVERIFY(geopend.kind.opgelost.empty());
        QVERIFY2(geopend.melding.contains(woorden), qPrintable(geopend.melding));
        QCOMPARE(vf::test::logvanger::regels().size(), 1);
        QVERIFY(!QFile::exists(pad));
        // Put aside means renamed: the original path is free for her new album, and the bytes are
        // compared below to show that nothing of the old file was changed.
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
        // Eight saves in a row without Wanneer::Nu. The file must not exist straight after them,
        // and when it comes it holds the last value, 10.
        for (int n = 3; n <= 10; ++n) {
            noor.instellingen.blokjes = n;
            kinderen.bewaar(noor);
        }
        QVERIFY(!QFile::exists(kinderen.bestand(QStringLiteral("Noor"))));
        // Opened meanwhile, she is what waits to be written.
        QCOMPARE(kinderen.open(QStringLiteral("noor")).kind.instellingen.blokjes, 10);
        // Runs the event loop until the file appears. The minute is an upper limit for a slow
        // machine, not a wait that is always sat out.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(kinderen.bestand(QStringLiteral("Noor"))), 60000);
        // A second Kinderen on the same folder, so that the 10 is read from the file and not from
        // what the first one still holds.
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
            // Saved without Wanneer::Nu and with no waiting, so the save is still pending when the
            // block ends. The destructor of `kinderen` has to write it.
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
        // In both rows this folder cannot be made: its parent is read-only, or a plain file
        // already has its name.
        Kinderen kinderen(dir.filePath(QStringLiteral("kinderen")));
        QSignalSpy gemeld(&kinderen, &Kinderen::nietBewaard);
        for (int i = 0; i < 5; ++i)
            kinderen.bewaar(kind(QStringLiteral("Noor")), Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        // The writer works in order: every failed write has posted its word by now.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(gemeld.size(), 1);
        QCOMPARE(vf::test::logvanger::regels().size(), 1);
        // She plays on as herself.
        QCOMPARE(kinderen.open(QStringLiteral("Noor")).kind.naam, QStringLiteral("Noor"));
        // Gives back the right to write, which QTemporaryDir needs to delete what is in the
        // folder.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // With a few kilobytes free, a save that does not fit leaves her old file whole, says so
    // once however often it is tried, and the first save after room was made succeeds.
    void aNearlyFullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<qint64>("vrij");
        QTest::newRow("4 KiB free") << qint64(4096);
        QTest::newRow("16 KiB free") << qint64(16384);
    }
    void aNearlyFullDiskKeepsTheOldFile()
    {
        QFETCH(qint64, vrij);
        QTemporaryDir dir;
        const QString schijf = dir.filePath(QStringLiteral("schijf"));
        QVERIFY(QDir().mkpath(schijf));
        // The order of these locals counts. Kinderen is made after the disk and so goes before it,
        // and the disk is unmounted before `dir` removes the folder it was mounted on.
        KleineSchijf klein(schijf, 128);
        if (klein.reden())
            QSKIP(klein.reden());
        Kinderen kinderen(schijf + QStringLiteral("/kinderen"));
        QSignalSpy gemeld(&kinderen, &Kinderen::nietBewaard);
        Kind noor = kind(QStringLiteral("Noor"));
        noor.opgelost[QStringLiteral("Botticelli-De geboorte van Venus.jpg")] = {5};
        kinderen.bewaar(noor, Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        const QString pad = kinderen.bestand(QStringLiteral("Noor"));
        const QByteArray oud = inhoud(pad);
        QVERIFY(!oud.isEmpty());

        QVERIFY(klein.vul(vrij));
        Kind groot = grootAlbum(QStringLiteral("Noor"));
        // Guards the test itself: if the big album would fit in the free room, the saves below
        // would succeed and prove nothing. With 16384 bytes free it must be larger than 17408.
        QVERIFY(vf::flow::naarJson(groot).size() > vrij + 1024);
        for (int i = 0; i < 4; ++i) {
            // Changes the album each round, so that each of the four tries has something new to
            // write. It ends at 124, which is what must be read back once there is room.
            groot.leren.gesteld += 1;
            kinderen.bewaar(groot, Kinderen::Wanneer::Nu);
            kinderen.wachtTotBewaard();
        }
        // The sizes are compared first, so that a cut-off file gives a short message with two
        // numbers instead of two long texts.
        QCOMPARE(inhoud(pad).size(), oud.size());
        QCOMPARE(inhoud(pad), oud);
        // The signal may still be on its way through the event loop, so this waits for it instead
        // of looking once.
        QTRY_COMPARE(gemeld.size(), 1);
        QVERIFY(gemeld.front().front().toString().contains(QStringLiteral("de schijf is vol")));
        QCOMPARE(vf::test::logvanger::regels().size(), 1);
        // Nothing half-written is left behind to eat the little room there is.
        QCOMPARE(QDir(schijf + QStringLiteral("/kinderen")).entryList({QStringLiteral("*.json*")}, QDir::Files | QDir::Hidden).size(), 1);

        klein.leeg();
        kinderen.bewaar(groot, Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        const vf::flow::GelezenKind gelezen = vf::flow::uitJson(inhoud(pad));
        QCOMPARE(gelezen.fout, QString());
        QVERIFY(gelezen.kind == groot);
        QCOMPARE(gemeld.size(), 1);
    }

    void aShortWriteNeverReplacesTheOldFile_data()
    {
        QTest::addColumn<qint64>("stuk");
        QTest::addColumn<qint64>("tot");
        QTest::addColumn<bool>("heel");
        QTest::newRow("cut after 4096 bytes") << qint64(1 << 20) << qint64(4096) << false;
        // The size of the album is not known here, so -1 stands for one byte less than all of it;
        // the test works that out when it makes the writer.
        QTest::newRow("cut one byte short") << qint64(1 << 20) << qint64(-1) << false;
        QTest::newRow("nothing taken") << qint64(1 << 20) << qint64(0) << false;
        // Short writes that go on are no failure: the rest follows.
        QTest::newRow("1000 bytes a write") << qint64(1000) << qint64(1 << 20) << true;
    }
    void aShortWriteNeverReplacesTheOldFile()
    {
        QFETCH(qint64, stuk);
        QFETCH(qint64, tot);
        QFETCH(bool, heel);
        QTemporaryDir dir;
        const QString pad = dir.filePath(QStringLiteral("noor.json"));
        schrijf(pad, "het oude album");
        const QByteArray nieuw = vf::flow::naarJson(grootAlbum(QStringLiteral("Noor")));
        KorteSchrijver file(pad, stuk, tot < 0 ? nieuw.size() - 1 : tot);
        // schrijfHeel opens the file, writes and commits by itself: the test does none of these,
        // yet finds the new album in place while `file` still exists. It must go on after a short
        // write, about 35 times at 1000 bytes a write, and give up when a write takes 0 bytes.
        const vf::flow::Bewaarpoging poging = vf::flow::schrijfHeel(file, nieuw);
        QCOMPARE(poging.fout == vf::flow::Bewaarfout::Geen, heel);
        QCOMPARE(inhoud(pad), heel ? nieuw : QByteArray("het oude album"));
        // Looks at hidden files too, because QSaveFile writes into a temporary file in the same
        // folder. After a failure that one must be gone already.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void forgettingAChildDeletesHerFile()
    {
        QTemporaryDir dir;
        Kinderen kinderen(dir.path());
        kinderen.bewaar(kind(QStringLiteral("Noor")), Kinderen::Wanneer::Nu);
        kinderen.bewaar(kind(QStringLiteral("Sem")), Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        // Forgetting finds her by the same rules as opening, so capitals do not matter. The second
        // time there is nothing left to forget, and the answer is false.
        QVERIFY(kinderen.vergeet(QStringLiteral("NOOR")));
        QCOMPARE(kinderen.bekendeNamen(), QStringList{QStringLiteral("Sem")});
        QVERIFY(!kinderen.vergeet(QStringLiteral("Noor")));
    }

    // A second copy of the program started for the same child leaves her to the first: what
    // she does in the first copy is all kept, and nothing the second did overwrites it.
    void aSecondCopyLeavesHerToTheFirst()
    {
        QTemporaryDir dir;
        QProcess eerste;
        eerste.start(QStringLiteral(VERFVONK_ALBUM_SCHRIJVER), {dir.path()});
        QVERIFY(eerste.waitForStarted());
        QByteArray gemeld;
        // Collects until twenty rounds are reported, so the first copy surely holds her. If it
        // falls silent the loop ends too, and the check on `klaar` further down fails.
        while (gemeld.count('\n') < 20 && eerste.waitForReadyRead())
            gemeld += eerste.readAllStandardOutput();
        QProcess tweede;
        // Three saves at most: a second copy that wrongly went on playing would stop by itself
        // instead of running until the wait is over.
        tweede.start(QStringLiteral(VERFVONK_ALBUM_SCHRIJVER), {dir.path(), QStringLiteral("3")});
        QVERIFY(tweede.waitForFinished());
        const QByteArray tweedeGemeld = tweede.readAllStandardOutput();
        // This process is a third copy, and cannot forget her meanwhile either.
        Kinderen hier(dir.path());
        const Kinderen::Geopend bezet = hier.open(QStringLiteral("Noor"));
        // The answers are only kept here. They are checked after the first copy has been killed
        // and she has been opened again.
        const bool vergeten = hier.vergeet(QStringLiteral("Noor"));

        gemeld += eerste.readAllStandardOutput();
        ::kill(static_cast<pid_t>(eerste.processId()), SIGKILL);
        QVERIFY(eerste.waitForFinished());
        gemeld += eerste.readAllStandardOutput();
        const int klaar = gemeld.trimmed().split('\n').back().toInt();
        QVERIFY(klaar >= 20);
        // Once the first copy is gone, she is herself again, with all that it saved.
        const Kinderen::Geopend vrij = hier.open(QStringLiteral("Noor"));
        // Each round adds one painting, so there are at least as many as rounds reported. There
        // may be more: a save can be finished before its number is printed.
        QVERIFY2(static_cast<int>(vrij.kind.opgelost.size()) >= klaar,
                 qPrintable(QStringLiteral("%1 paintings kept of %2").arg(vrij.kind.opgelost.size()).arg(klaar)));
        QCOMPARE(tweede.exitCode(), 3);
        QCOMPARE(tweedeGemeld.trimmed(), QByteArray("elders"));
        QVERIFY(bezet.elders);
        QVERIFY(!vergeten);
        QVERIFY(!vrij.elders);
    }

    // Killed at any moment, the writer leaves the old file or the new one: never a broken
    // one, and never one older than the last save it finished. Each kill comes at a round
    // drawn between its first and its 150th, counted from what it says it wrote, so the
    // moment falls among its saves however slowly it starts.
    void aWriterKilledAtAnyMomentLeavesAWholeFile()
    {
        QTemporaryDir dir;
        // A fixed seed draws the same 60 rounds in every run; bounded(1, 151) gives 1 up to and
        // including 150.
        QRandomGenerator willekeur(20261217);
        for (int keer = 0; keer < 60; ++keer) {
            QProcess schrijver;
            schrijver.start(QStringLiteral(VERFVONK_ALBUM_SCHRIJVER), {dir.path()});
            QVERIFY(schrijver.waitForStarted());
            const int ronde = static_cast<int>(willekeur.bounded(1, 151));
            // The last round it reported finished before the kill.
            int klaar = 0;
            // The inner loop takes every line that is already there, so `klaar` can pass `ronde`.
            // The wait has no time limit and fails only when the process is gone, so a slow start
            // is no failure.
            while (klaar < ronde) {
                if (!schrijver.canReadLine())
                    QVERIFY2(schrijver.waitForReadyRead(-1), "the writer stopped by itself");
                while (schrijver.canReadLine())
                    klaar = schrijver.readLine().trimmed().toInt();
            }
            ::kill(static_cast<pid_t>(schrijver.processId()), SIGKILL);
            QVERIFY(schrijver.waitForFinished());

            const QStringList bestanden = QDir(dir.path()).entryList({QStringLiteral("*.json")}, QDir::Files);
            QCOMPARE(bestanden.size(), 1);
            QFile file(dir.filePath(bestanden.front()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Read straight from the file and not through Kinderen, which would put a broken file
            // aside and answer with a fresh child.
            const vf::flow::GelezenKind kind = vf::flow::uitJson(file.readAll());
            QVERIFY2(kind.fout.isEmpty(), qPrintable(QStringLiteral("after %1: %2").arg(keer).arg(kind.fout)));
            // Every run starts again at round 1 over the same file.
            QVERIFY(static_cast<int>(kind.kind.opgelost.size()) >= klaar);
            // Without this the next writer would open the same album with the paintings of the
            // runs before. With 140 left over and `klaar` at 12, a lost save would go unseen.
            QFile::remove(file.fileName());
        }
    }
};

// Makes a QCoreApplication and no screen. The class is defined in this source file, so its moc
// output has to be included below.
QTEST_GUILESS_MAIN(AlbumTest)
#include "album_test.moc"
