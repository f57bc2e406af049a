// The FluidSynth player: opening off the user-interface thread, play count, stop, and
// silence with one line of explanation when a tune, the sound font or the device is missing.
// The audio goes to FluidSynth's file driver inside a temporary folder, never to a device.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "music/fluidplayer.h"
#include "music/frmMuziek.h"
#include "music/muziek.h"
#include "geluidsserver.h"
#include "logvanger.h"
#include "proefbestanden.h"

namespace {

constexpr int kWait = 15000;

// Lines the program wrote through its logging category.
QStringList& logged = vf::test::logvanger::regels();

// A standard MIDI file of `notes` notes on a piano, each `ticks` long (6: about 30 ms).
void writeTinyTune(const QString& path, int notes, int ticks = 6) { QVERIFY(schrijfDeuntje(path, notes, ticks)); }

struct Fixture {
    QTemporaryDir dir;
    QString tune = dir.filePath(QStringLiteral("twee.mid"));  // two notes
    vf::music::SynthSettings settings;

    Fixture()
    {
        writeTinyTune(tune, 2);
        settings.audioDriver = QStringLiteral("file");
        settings.audioFile = dir.filePath(QStringLiteral("uit.wav"));
        // A device that comes back is found within a moment, not the program's seconds.
        settings.probeMs = 20;
        logged.clear();
    }

    // Once the synthesiser is open, starts the two-note tune, repeated for longer than any test.
    void playForLong(vf::music::FluidPlayer& player)
    {
        QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), kWait);
        player.setFileName(tune);
        player.setPlayCount(100000);
        player.play();
    }
};

}  // namespace

class FluidPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { vf::test::logvanger::installeer(); }
    void playRequestedWhileOpeningIsKept();
    void playCount_data();
    void playCount();
    void stopAndToggleAgain();
    void newFileEndsTheTuneThatPlays();
    void tunesEndedWhilePlaying();
    void deviceComesBack_data();
    void deviceComesBack();
    void serverGoneMidTuneAndBack();
    void missingTune_data();
    void missingTune();
    void withoutSound_data();
    void withoutSound();
    void startSequenceEndsPlayingTheStartTune();
};

void FluidPlayerTest::playRequestedWhileOpeningIsKept()
{
    Fixture f;
    vf::music::FluidPlayer player(f.settings);
    // Readiness arrives through the event loop only, so nothing has arrived yet.
    QVERIFY(!player.isReady());
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kStopped));
    player.setFileName(f.tune);
    player.setPlayCount(1000);
    player.play();
    QCOMPARE(player.playState(), vf::music::FluidPlayer::kOpening);
    QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), kWait);
    QVERIFY(player.hasSound());
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    QTRY_VERIFY_WITH_TIMEOUT(player.notesStarted() > 0, kWait);
    QVERIFY(logged.isEmpty());
}

void FluidPlayerTest::playCount_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("once") << 1;
    QTest::newRow("three times") << 3;
    QTest::newRow("twenty times") << 20;
}

void FluidPlayerTest::playCount()
{
    QFETCH(int, count);
    Fixture f;
    vf::music::FluidPlayer player(f.settings);
    QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), kWait);
    player.setFileName(f.tune);
    player.setPlayCount(count);
    player.play();
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    // After its plays the tune stops by itself, and the state says so.
    QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(vf::music::MediaPlayer::kStopped), kWait);
    QCOMPARE(player.notesStarted(), 2 * count);
}

void FluidPlayerTest::stopAndToggleAgain()
{
    Fixture f;
    vf::music::FluidPlayer player(f.settings);
    f.playForLong(player);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(player.notesStarted() >= 4, kWait);
    player.stop();
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kStopped));
    const int heard = player.notesStarted();
    // Real time: a stopped tune must stay silent while the notes it had would have come.
    QTest::qWait(200);
    QCOMPARE(player.notesStarted(), heard);
    player.play();
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    QTRY_VERIFY_WITH_TIMEOUT(player.notesStarted() > heard, kWait);
}

void FluidPlayerTest::newFileEndsTheTuneThatPlays()
{
    Fixture f;
    vf::music::FluidPlayer player(f.settings);
    f.playForLong(player);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    const QString other = f.dir.filePath(QStringLiteral("drie.mid"));
    writeTinyTune(other, 3);
    player.setFileName(other);
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kStopped));
    player.play();
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
}

// A tune ended at any moment of its playing, even while the player reads its notes, leaves
// nothing behind that the player's clock could still touch.
void FluidPlayerTest::tunesEndedWhilePlaying()
{
    Fixture f;
    const QString busy = f.dir.filePath(QStringLiteral("druk.mid"));
    writeTinyTune(busy, 2000, 1);  // many notes close together: the player is often reading
    auto player = std::make_unique<vf::music::FluidPlayer>(f.settings);
    QTRY_VERIFY_WITH_TIMEOUT(player->isReady(), kWait);
    player->setPlayCount(100000);
    for (int round = 0; round < 1000; ++round) {
        player->setFileName(round % 2 ? busy : f.tune);
        player->play();
        QCOMPARE(player->playState(), int(vf::music::MediaPlayer::kPlaying));
        // Real time, varied: the end lands at every moment of the player's reading.
        QThread::usleep(500 * (round % 9));
        if (round % 3 == 0)
            player->stop();
        QCoreApplication::processEvents();
    }
    player->setFileName(busy);
    player->play();
    const int heard = player->notesStarted();
    QTRY_VERIFY_WITH_TIMEOUT(player->notesStarted() > heard, kWait);
    player.reset();  // ends the tune that plays
    QVERIFY(logged.isEmpty());
}

// A device that is not there when the music is wanted, at start or later, is one line; the
// music stays on, silent, and plays by itself once a device opens again.
void FluidPlayerTest::deviceComesBack_data()
{
    QTest::addColumn<bool>("atStart");
    QTest::newRow("absent at start") << true;
    QTest::newRow("gone since start") << false;
}

void FluidPlayerTest::deviceComesBack()
{
    QFETCH(bool, atStart);
    Fixture f;
    const QString uit = f.dir.filePath(QStringLiteral("uit"));
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("uit")));
    f.settings.audioFile = f.dir.filePath(QStringLiteral("uit/klank.wav"));
    if (atStart)
        QVERIFY(QDir(uit).removeRecursively());
    vf::music::FluidPlayer player(f.settings);
    QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), kWait);
    QCOMPARE(player.hasSound(), !atStart);
    if (!atStart)
        QVERIFY(QDir(uit).removeRecursively());
    player.setFileName(f.tune);
    player.setPlayCount(100000);
    player.play();
    QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 1, kWait);
    QVERIFY2(logged.first().contains(QStringLiteral("geluidsapparaat")), qPrintable(logged.first()));
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    // It looks again, twice, and finds nothing.
    const int gekeken = player.looks();
    QTRY_VERIFY_WITH_TIMEOUT(player.looks() >= gekeken + 2, kWait);
    QCOMPARE(player.notesStarted(), 0);
    QCOMPARE(logged.size(), 1);  // looking again is not said again

    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("uit")));
    QTRY_VERIFY_WITH_TIMEOUT(player.notesStarted() > 0, kWait);
    // The notes may come before the event loop hears that the device opened.
    QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 2, kWait);
    QVERIFY(player.hasSound());
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    QVERIFY2(logged.last().contains(QStringLiteral("weer")), qPrintable(logged.last()));
}

// A sound server that goes away while a tune plays: one line, the tune waits where it was,
// and it goes on by itself when the server is back.
void FluidPlayerTest::serverGoneMidTuneAndBack()
{
    if (!vf::test::Geluidsserver::beschikbaar())
        QSKIP("no pulseaudio to take away");
    Fixture f;
    vf::test::Geluidsserver server(f.dir.filePath(QStringLiteral("server")));
    QVERIFY(server.start());
    f.settings.audioDriver = QStringLiteral("pulseaudio");
    vf::music::FluidPlayer player(f.settings);
    f.playForLong(player);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(player.hasSound());
    QTRY_VERIFY_WITH_TIMEOUT(player.notesStarted() >= 4, kWait);
    QVERIFY2(logged.isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));

    server.stop();
    QTRY_VERIFY2_WITH_TIMEOUT(!logged.isEmpty(), "", kWait);
    QVERIFY2(logged.size() == 1, qPrintable(logged.join(QLatin1Char('\n'))));
    QVERIFY2(logged.first().contains(QStringLiteral("weg")), qPrintable(logged.first()));
    QVERIFY(!player.hasSound());
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    const int heard = player.notesStarted();
    const int gekeken = player.looks();
    QTRY_VERIFY_WITH_TIMEOUT(player.looks() >= gekeken + 2, kWait);
    QCOMPARE(player.notesStarted(), heard);
    QVERIFY2(logged.size() == 1, qPrintable(logged.join(QLatin1Char('\n'))));

    QVERIFY(server.start());
    QTRY_VERIFY_WITH_TIMEOUT(player.notesStarted() > heard, kWait);
    QTRY_COMPARE_WITH_TIMEOUT(logged.size(), 2, kWait);
    QVERIFY(player.hasSound());
    QVERIFY2(logged.last().contains(QStringLiteral("weer")), qPrintable(logged.last()));
}

void FluidPlayerTest::missingTune_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("reason");
    const QByteArray header = QByteArray::fromHex("4d546864000000060001000100c0");
    const QByteArray garbage = QByteArray::fromHex("8f3c1a00ffee0102039988776655443322110a0b0c0d0e0f").repeated(8);
    const QByteArray endOfTrack = QByteArray::fromHex("00ff2f00");
    const auto track = [](const QByteArray& events) {
        return QByteArray("MTrk") + QByteArray::fromHex(QByteArray::number(events.size(), 16).rightJustified(8, '0')) + events;
    };
    QTest::newRow("no file") << QByteArray() << "ontbreekt";
    QTest::newRow("not a MIDI file") << QByteArray("geen muziek") << "beschadigd";
    QTest::newRow("header, then garbage") << header + garbage << "beschadigd";
    QTest::newRow("a track of garbage") << header + track(garbage) << "beschadigd";
    QTest::newRow("a track cut short") << kleinDeuntje(4, 6).left(30) << "beschadigd";
    QTest::newRow("a track without notes") << header + track(endOfTrack) << "beschadigd";
}

void FluidPlayerTest::missingTune()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    Fixture f;
    const QString path = f.dir.filePath(QStringLiteral("Geluid/cooleys.mid"));
    if (!content.isEmpty()) {
        QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("Geluid")));
        QVERIFY(schrijfBestand(path, content));
    }
    vf::music::FluidPlayer player(f.settings);
    for (bool ready : {false, true}) {
        if (ready)
            QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), kWait);
        player.setFileName(path);
        player.play();
        QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kStopped));
        // Stopped, so the toggle asks to play again; still nothing, and no second line.
        player.play();
        QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kStopped));
    }
    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged.first().contains(path), qPrintable(logged.first()));
    QVERIFY2(logged.first().contains(reason), qPrintable(logged.first()));
}

void FluidPlayerTest::withoutSound_data()
{
    QTest::addColumn<QString>("soundFont");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("reason");
    const QString font = vf::music::SynthSettings{}.soundFont;
    QTest::newRow("no such audio driver") << font << "geen-apparaat" << "audio";
    QTest::newRow("no sound font") << "weg.sf2" << "file" << "soundfont";
    QTest::newRow("sound font unreadable") << "twee.mid" << "file" << "soundfont";
}

// Without a sound font or device the music is silent, one line says why, and the states
// still behave, so the menu's controls go on working.
void FluidPlayerTest::withoutSound()
{
    QFETCH(QString, soundFont);
    QFETCH(QString, driver);
    QFETCH(QString, reason);
    Fixture f;
    f.settings.soundFont = QDir(f.dir.path()).filePath(soundFont);  // an absolute path stays
    f.settings.audioDriver = driver;
    vf::music::FluidPlayer player(f.settings);
    player.setFileName(f.tune);
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(player.isReady(), kWait);
    QVERIFY(!player.hasSound());
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    player.stop();
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kStopped));
    player.play();
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kPlaying));
    player.setFileName(f.dir.filePath(QStringLiteral("weg.mid")));
    player.play();
    QCOMPARE(player.playState(), int(vf::music::MediaPlayer::kStopped));
    QCOMPARE(player.notesStarted(), 0);
    QCOMPARE(logged.size(), 2);  // the sound, then the missing tune
    QVERIFY2(logged.first().contains(reason), qPrintable(logged.first()));
}

// The real player opens its synthesiser while the host loads; the start sequence still ends
// with the start tune playing.
void FluidPlayerTest::startSequenceEndsPlayingTheStartTune()
{
    Fixture f;
    QVERIFY(QDir(f.dir.path()).mkpath(QStringLiteral("cwd/Geluid")));
    QVERIFY(QFile::copy(f.tune, f.dir.filePath(QStringLiteral("cwd/Geluid/cooleys.mid"))));
    auto fluid = std::make_unique<vf::music::FluidPlayer>(f.settings);
    vf::music::FluidPlayer* player = fluid.get();
    frmMuziek host(vf::Paths{f.dir.filePath(QStringLiteral("program")), f.dir.filePath(QStringLiteral("cwd"))},
                   std::move(fluid));
    host.Hide();
    Muziek::MuziekStarten(host);
    Muziek::MuziekAanUit(host);
    Muziek::MuziekAanUit(host);
    QTRY_COMPARE_WITH_TIMEOUT(player->playState(), int(vf::music::MediaPlayer::kPlaying), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(player->notesStarted() > 0, kWait);
    // The toggle stops it and starts it again.
    Muziek::MuziekAanUit(host);
    QCOMPARE(player->playState(), int(vf::music::MediaPlayer::kStopped));
    Muziek::MuziekAanUit(host);
    QCOMPARE(player->playState(), int(vf::music::MediaPlayer::kPlaying));
    QVERIFY(logged.isEmpty());
}

QTEST_MAIN(FluidPlayerTest)
#include "fluidplayer_test.moc"
