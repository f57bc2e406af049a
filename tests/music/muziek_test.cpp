// The music procedures and the hidden host, driven against a scripted player.

#include <QTemporaryDir>
#include <QtTest>

#include "music/frmMuziek.h"
#include "music/muziek.h"
#include "scripted_player.h"

namespace {
constexpr int kNeither = 1;  // opening a file, or paused: neither playing nor stopped

// A host whose player the test can see; the host stays unloaded until the test loads it.
struct Host {
    QTemporaryDir dir;
    ScriptedPlayer* player = nullptr;
    frmMuziek* form = nullptr;

    Host()
    {
        auto scripted = std::make_unique<ScriptedPlayer>();
        player = scripted.get();
        form = new frmMuziek(vf::Paths{dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("cwd"))},
                             std::move(scripted));
        player->calls.clear();
    }
    ~Host() { delete form; }
};
}  // namespace

class MuziekTest : public QObject {
    Q_OBJECT
private slots:
    void toggle_data();
    void toggle();
    void chosenTune_data();
    void chosenTune();
    void confirmChoice_data();
    void confirmChoice();
    void tuneTable();
    void startSequence_data();
    void startSequence();
    void unloadStopsOnlyWhatPlays_data();
    void unloadStopsOnlyWhatPlays();
};

void MuziekTest::toggle_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("after");
    QTest::newRow("playing stops") << int(vf::music::MediaPlayer::kPlaying) << QStringList{"stop"} << int(vf::music::MediaPlayer::kStopped);
    QTest::newRow("stopped plays") << int(vf::music::MediaPlayer::kStopped) << QStringList{"play"} << int(vf::music::MediaPlayer::kPlaying);
    QTest::newRow("opening: nothing") << kNeither << QStringList{} << kNeither;
    QTest::newRow("paused: nothing") << 3 << QStringList{} << 3;
}

void MuziekTest::toggle()
{
    QFETCH(int, state);
    QFETCH(QStringList, calls);
    QFETCH(int, after);
    Host host;
    host.player->state = state;
    Muziek::MuziekAanUit(*host.form);
    QCOMPARE(host.player->calls, calls);
    QCOMPARE(host.player->playState(), after);
}

void MuziekTest::chosenTune_data()
{
    QTest::addColumn<QString>("txtMuziek");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("design value: tune 7") << "7" << QStringList{"stop", "file pipeswed.mid", "count 20", "play"};
    QTest::newRow("first option: tune 5") << "5" << QStringList{"stop", "file duits.mid", "count 20", "play"};
    QTest::newRow("tune 1") << "1" << QStringList{"stop", "file wilucome.mid", "count 20", "play"};
    // Outside 1..8 the file stays what it was, and the current tune plays again.
    QTest::newRow("0 keeps the file") << "0" << QStringList{"stop", "count 20", "play"};
    QTest::newRow("9 keeps the file") << "9" << QStringList{"stop", "count 20", "play"};
    QTest::newRow("text keeps the file") << "zeven" << QStringList{"stop", "count 20", "play"};
}

void MuziekTest::chosenTune()
{
    QFETCH(QString, txtMuziek);
    QFETCH(QStringList, calls);
    Host host;
    host.form->txtMuziek->setText(txtMuziek);
    Muziek::GekozenMuziek(*host.form);
    QCOMPARE(host.player->calls, calls);
}

// What "O.K." asks of the music: the toggle, then the chosen tune. The chosen tune ends up
// playing whatever the music did before.
void MuziekTest::confirmChoice_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("was playing") << int(vf::music::MediaPlayer::kPlaying)
                                 << QStringList{"stop", "stop", "file duits.mid", "count 20", "play"};
    QTest::newRow("was off") << int(vf::music::MediaPlayer::kStopped)
                             << QStringList{"play", "stop", "file duits.mid", "count 20", "play"};
    QTest::newRow("was opening") << kNeither << QStringList{"stop", "file duits.mid", "count 20", "play"};
}

void MuziekTest::confirmChoice()
{
    QFETCH(int, state);
    QFETCH(QStringList, calls);
    Host host;
    host.player->state = state;
    host.form->txtMuziek->setText(QStringLiteral("5"));
    Muziek::MuziekAanUit(*host.form);
    Muziek::GekozenMuziek(*host.form);
    QCOMPARE(host.player->calls, calls);
    QCOMPARE(host.player->playState(), int(vf::music::MediaPlayer::kPlaying));
    QVERIFY(host.player->file.endsWith(QStringLiteral("/Geluid/duits.mid")));
}

void MuziekTest::tuneTable()
{
    Host host;
    QCOMPARE(host.form->txtMuziek->text(), QStringLiteral("7"));
    QVERIFY(!host.form->txtMuziek->isVisible());
    const QStringList names{"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                            "duits.mid", "regendansje.mid", "pipeswed.mid", "cooleys.mid"};
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(host.form->tunePath(n), host.dir.filePath(QStringLiteral("cwd/Geluid/") + names[n - 1]));
    QVERIFY(host.form->tunePath(0).isEmpty());
    QVERIFY(host.form->tunePath(9).isEmpty());

    // The host sets the play count once, when it is made.
    auto scripted = std::make_unique<ScriptedPlayer>();
    ScriptedPlayer* player = scripted.get();
    frmMuziek fresh(vf::Paths{}, std::move(scripted));
    QCOMPARE(player->calls, QStringList{"count 20"});
}

// Loading the host and the start-up step each run: start, toggle, toggle. Whatever the
// player reports while it opens the file, the start tune is what plays in the end.
void MuziekTest::startSequence_data()
{
    QTest::addColumn<int>("afterPlay");
    QTest::addColumn<QStringList>("calls");
    const QStringList playsAtOnce{"file cooleys.mid", "play", "stop", "play"};
    const QStringList opens{"file cooleys.mid", "play"};
    QTest::newRow("plays at once") << int(vf::music::MediaPlayer::kPlaying) << playsAtOnce + playsAtOnce;
    QTest::newRow("opens first") << kNeither << opens + opens;
}

void MuziekTest::startSequence()
{
    QFETCH(int, afterPlay);
    QFETCH(QStringList, calls);
    Host host;
    host.player->afterPlay = afterPlay;
    host.form->Hide();  // loads the host without showing it
    QVERIFY(!host.form->isVisible());
    Muziek::MuziekStarten(*host.form);
    Muziek::MuziekAanUit(*host.form);
    Muziek::MuziekAanUit(*host.form);
    QCOMPARE(host.player->calls, calls);
    QCOMPARE(host.player->playState(), afterPlay);
    QVERIFY(host.player->file.endsWith(QStringLiteral("/Geluid/cooleys.mid")));
}

void MuziekTest::unloadStopsOnlyWhatPlays_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("playing") << int(vf::music::MediaPlayer::kPlaying) << QStringList{"stop"};
    QTest::newRow("stopped") << int(vf::music::MediaPlayer::kStopped) << QStringList{};
    QTest::newRow("opening") << kNeither << QStringList{};
}

void MuziekTest::unloadStopsOnlyWhatPlays()
{
    QFETCH(int, state);
    QFETCH(QStringList, calls);
    auto scripted = std::make_unique<ScriptedPlayer>();
    ScriptedPlayer* player = scripted.get();
    QPointer<frmMuziek> form = new frmMuziek(vf::Paths{}, std::move(scripted));
    form->Hide();
    player->state = state;
    player->calls.clear();
    form->Unload();  // the form goes later; the player with it
    QCOMPARE(player->calls, calls);
    delete form;
}

QTEST_MAIN(MuziekTest)
#include "muziek_test.moc"
