// The whole program over damaged program folders: the screens built as the program builds
// them (the real music player included), a whole session played through them, and the
// program still working and ending normally, with at most one notice to the player and one
// line on standard error per damaged file.

#include <QRandomGenerator>
#include <QTest>

#include <memory>

#include "logvanger.h"
#include "flow/algemeen.h"
#include "app/frmEinde.h"
#include "app/schermen.h"
#include "help/frmHelp.h"
#include "help/helptekst.h"
#include "music/fluidplayer.h"
#include "music/frmMuziek.h"
#include "programmamap.h"
#include "sessie.h"
#include "sessiedriver.h"
#include "toolkit/pictures.h"
#include "toolkit/translations.h"

namespace {

enum class Schade {
    Geen,
    SchilderijWeg,
    JpegHalf,
    JpegKop,
    KaderLeeg,
    SchilderWeg,
    HelpWeg,
    HelpLeeg,
    Help5000,
    HelpBinair,
    GeenGeluid,
    GeenSoundfont,
    GeenAudio,
};

// The painter whose puzzle the session plays; its painting is the one damaged.
constexpr int kSchilder = 1;
constexpr int kWachtMs = 20000;

QStringList& gelogd = vf::test::logvanger::regels();

QByteArray regels(int n)
{
    QByteArray tekst;
    for (int i = 1; i <= n; ++i)
        tekst += "Regel " + QByteArray::number(i) + "\r\n";
    return tekst;
}

QByteArray binair()
{
    QByteArray bytes(64 * 1024, '\0');
    QRandomGenerator ruis(8);
    for (char& b : bytes)
        b = static_cast<char>(ruis.bounded(256));
    return bytes;
}

}  // namespace

Q_DECLARE_METATYPE(Schade)

class RobuustTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeSession_data();
    void wholeSession();
};

void RobuustTest::initTestCase()
{
    vf::installDutchTranslations(*QCoreApplication::instance());
    vf::test::logvanger::installeer();
}

void RobuustTest::cleanupTestCase() { vf::test::logvanger::herstel(); }

void RobuustTest::wholeSession_data()
{
    QTest::addColumn<Schade>("schade");
    QTest::addColumn<QString>("naam");
    // The file the one notice names ("" none; "*" a notice may come or not).
    QTest::addColumn<QString>("gemeld");
    // Lines the help window holds (-1: any), and whether its close button shows at once.
    QTest::addColumn<int>("helpRegels");
    QTest::addColumn<bool>("knopMeteen");
    // What the one line about the music says ("" no line).
    QTest::addColumn<QString>("muziekRegel");

    const QString schilderij = QFileInfo(Programmamap::hoofdschilderij(kSchilder)).fileName();
    QTest::newRow("heel") << Schade::Geen << "Anneke" << "" << -1 << false << "";
    QTest::newRow("schilderij ontbreekt") << Schade::SchilderijWeg << "Anneke" << schilderij << -1 << false << "";
    QTest::newRow("JPEG half afgekapt") << Schade::JpegHalf << "Anneke" << schilderij << -1 << false << "";
    QTest::newRow("JPEG in de kop afgekapt") << Schade::JpegKop << "Anneke" << schilderij << -1 << false << "";
    QTest::newRow("kader.gif leeg") << Schade::KaderLeeg << "Anneke" << "kader.gif" << -1 << false << "";
    QTest::newRow("schilder.gif ontbreekt") << Schade::SchilderWeg << "Anneke" << "schilder.gif" << -1 << false << "";
    QTest::newRow("Help.txt ontbreekt") << Schade::HelpWeg << "Anneke" << "" << 1 << true << "";
    QTest::newRow("Help.txt leeg") << Schade::HelpLeeg << "Anneke" << "" << 0 << true << "";
    QTest::newRow("Help.txt 5000 regels") << Schade::Help5000 << "Anneke" << "" << vf::help::kMaxRegels << false << "";
    QTest::newRow("Help.txt binair") << Schade::HelpBinair << "Anneke" << "" << 1 << true << "";
    QTest::newRow("geen Geluid") << Schade::GeenGeluid << "Anneke" << "" << -1 << false << "ontbreekt";
    QTest::newRow("geen soundfont") << Schade::GeenSoundfont << "Anneke" << "" << -1 << false << "soundfont";
    QTest::newRow("geen audio-apparaat") << Schade::GeenAudio << "Anneke" << "" << -1 << false << "audio";
    QTest::newRow("naam van 10000 tekens") << Schade::Geen << QString(10000, QLatin1Char('W')) << "" << -1 << false << "";
    QTest::newRow("naam vol opmaak")
        << Schade::Geen << "<b>Anneke</b><img src=\"x.png\"><a href=\"y\">z</a>&amp;<br>\u202E" << "" << -1 << false << "";
}

void RobuustTest::wholeSession()
{
    QFETCH(Schade, schade);
    QFETCH(QString, naam);
    QFETCH(QString, gemeld);
    QFETCH(int, helpRegels);
    QFETCH(bool, knopMeteen);
    QFETCH(QString, muziekRegel);

    Programmamap map(QStringLiteral(VERFVONK_PROGRAM_DIR));
    QVERIFY(map.isValid());
    const QString schilderij = Programmamap::hoofdschilderij(kSchilder);
    QTemporaryDir geluidMap;
    vf::music::SynthSettings synth;
    // The real synthesiser writes to a file: test machines have no sound card.
    synth.audioDriver = QStringLiteral("file");
    synth.audioFile = geluidMap.filePath(QStringLiteral("muziek.wav"));
    switch (schade) {
    case Schade::Geen: break;
    case Schade::SchilderijWeg: QVERIFY(map.verwijderen(schilderij)); break;
    case Schade::JpegHalf: QVERIFY(map.afkappen(schilderij, QFileInfo(map.bestand(schilderij)).size() / 2)); break;
    case Schade::JpegKop: QVERIFY(map.afkappen(schilderij, 200)); break;
    case Schade::KaderLeeg: QVERIFY(map.schrijven(QStringLiteral("Beeld/kader.gif"), {})); break;
    case Schade::SchilderWeg: QVERIFY(map.verwijderen(QStringLiteral("Beeld/schilder.gif"))); break;
    case Schade::HelpWeg: QVERIFY(map.verwijderen(QStringLiteral("Data/Help.txt"))); break;
    case Schade::HelpLeeg: QVERIFY(map.schrijven(QStringLiteral("Data/Help.txt"), {})); break;
    case Schade::Help5000: QVERIFY(map.schrijven(QStringLiteral("Data/Help.txt"), regels(5000))); break;
    case Schade::HelpBinair: QVERIFY(map.schrijven(QStringLiteral("Data/Help.txt"), binair())); break;
    case Schade::GeenGeluid: QVERIFY(map.verwijderen(QStringLiteral("Geluid"))); break;
    case Schade::GeenSoundfont: synth.soundFont = geluidMap.filePath(QStringLiteral("weg.sf2")); break;
    case Schade::GeenAudio: synth.audioDriver = QStringLiteral("geen-apparaat"); break;
    }

    Algemeen::beginwaarden();
    vf::Pictures::instance().clear();
    gelogd.clear();
    ScriptedDialogs dialogs;
    vf::music::FluidPlayer* speler = nullptr;
    {
        // As the program puts itself together, with the program folder as working directory.
        Schermen schermen(vf::Paths{map.pad(), map.pad()}, [&] {
            auto p = std::make_unique<vf::music::FluidPlayer>(synth);
            speler = p.get();
            return p;
        });
        vastSchudden(schermen);
        SessieDriver driver(schermen, dialogs);
        SessieDriver::Script script;
        script.naam = naam;
        script.schilder = kSchilder;
        script.blokjes = 4;

        // Up to the menu, then the music has had its chance to start.
        QString fout = driver.introTonen();
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        fout = driver.introTik(script.naam);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QVERIFY(speler);
        QTRY_VERIFY_WITH_TIMEOUT(speler->isReady(), kWachtMs);
        const bool geluid = schade != Schade::GeenGeluid && schade != Schade::GeenSoundfont && schade != Schade::GeenAudio;
        QCOMPARE(speler->hasSound(), schade != Schade::GeenSoundfont && schade != Schade::GeenAudio);
        if (geluid)
            QTRY_VERIFY_WITH_TIMEOUT(speler->notesStarted() > 0, kWachtMs);
        // Silent or not, the music's toggle keeps its states.
        QCOMPARE(speler->playState() == vf::music::MediaPlayer::kPlaying, schade != Schade::GeenGeluid);

        const std::function<QString()> rest[] = {
            [&] { return driver.zweefOverRooster(); },
            [&] { return driver.instellen(script.blokjes, script.spieken); },
            [&] { return driver.puzzelOpenen(script.schilder); },
            [&] { return driver.oplossen(script.spieken); },
            [&] { return driver.puzzelSluiten(); },
            [&] { return driver.infoSluiten(); },
            [&] { return driver.helpOpenen(); },
            [&] { return driver.helpSluiten(script.helpTikken); },
            [&] { return driver.gebruikOpenen(); },
            [&] { return driver.gebruikSluiten(); },
            [&] { return driver.afsluiten(); },
        };
        for (const auto& stap : rest) {
            fout = stap();
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
        }
        // The notice is queued behind the painting that found the file missing.
        QCoreApplication::processEvents();
        QCOMPARE(driver.verslag().eindes, 1);

        // The help text as far as it could be read.
        if (helpRegels >= 0)
            QCOMPARE(driver.verslag().helpRegels, helpRegels);
        QCOMPARE(driver.verslag().helpKnopMeteen, knopMeteen);

        // The name reaches the closing screen as plain text, inside the window.
        frmEinde* einde = schermen.einde();
        QVERIFY(einde);
        QCOMPARE(einde->lblNaam->textFormat(), Qt::PlainText);
        QVERIFY(einde->lblNaam->geometry().right() < einde->width());
        if (naam.size() < 20)
            QCOMPARE(einde->lblNaam->text(), naam);
    }

    // One notice per run at most, naming the damaged file; one line for it on standard error.
    if (gemeld == QLatin1String("*")) {
        QVERIFY(dialogs.notices.size() <= 1);
    } else if (gemeld.isEmpty()) {
        QVERIFY2(dialogs.notices.isEmpty(), qPrintable(dialogs.notices.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(dialogs.notices.size(), 1);
        QVERIFY2(dialogs.notices.first().contains(gemeld), qPrintable(dialogs.notices.first()));
        QCOMPARE(gelogd.filter(gemeld).size(), 1);
    }
    const QStringList muziek = gelogd.filter(QStringLiteral("muziek"));
    if (muziekRegel.isEmpty()) {
        QVERIFY2(muziek.isEmpty(), qPrintable(muziek.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(muziek.size(), 1);
        QVERIFY2(muziek.first().contains(muziekRegel), qPrintable(muziek.first()));
    }
    vf::Pictures::instance().clear();
}

QTEST_MAIN(RobuustTest)
#include "robuust_test.moc"
