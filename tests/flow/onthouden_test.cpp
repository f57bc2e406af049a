// A child who comes back finds what she left: the name box offers her name, her settings
// return to the menu's panel, and what she solved is in her album. Through the real screens
// with scripted dialogs, the children's folder in a temporary directory.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "catalogue/catalogus.h"
#include "flow/algemeen.h"
#include "flow/instellingen.h"
#include "flow/kinderen.h"
#include "about/frmGebruik.h"
#include "app/frmIntro.h"
#include "menu/frmMenu.h"
#include "puzzle/frmPuzzel.h"
#include "music/frmMuziek.h"
#include "music/mediaplayer.h"
#include "sessie.h"
#include "sessiedriver.h"
#include "speech/voorlezer.h"

using vf::flow::Instellingen;
using vf::flow::Kinderen;

namespace {
// A session whose children are kept in `map`.
std::unique_ptr<Sessie> sessie(const QString& map, bool deuntjes = false)
{
    // The music test is the one caller that sets `deuntjes`; the other tests take the session as
    // it comes.
    auto s = deuntjes ? std::make_unique<Sessie>(Programmamap::Inhoud{.echteMap = {}, .grootte = QSize(160, 120), .schilderij = {}, .help = false})
                      : std::make_unique<Sessie>();
    // Set before any child is named, because opening her already looks in this folder.
    s->schermen->setKinderen(std::make_unique<Kinderen>(map));
    return s;
}

// Reads her through a Kinderen of its own, as a later start of the program would. For a child who
// was never saved it gives the design values instead of failing, so a test can also use it to show
// that nothing was kept.
vf::flow::Kind gelezen(const QString& map, const QString& naam)
{
    Kinderen kinderen(map);
    return kinderen.open(naam).kind;
}
}  // namespace

// Noor plays a puzzle in `map` at 3 x 3 by clicking and makes one move, then the program
// ends (or is lost) with the puzzle open; what the board was is returned.
struct Verlaten {
    std::vector<int> vakjes;
    // Stays empty when puzzelVerlaten could not get as far as the move. Its callers can tell by
    // the size, which is 1 after a good run.
    std::vector<vf::board::Puzzelbord::Zet> zetten;
};

// With `verloren` false the session simply ends on return, which writes what waits. With true the
// folder is put back to what it held before that end, as if the program had stopped without one.
Verlaten puzzelVerlaten(const QString& map, bool verloren)
{
    auto s = sessie(map);
    SessieDriver driver(*s->schermen, s->dialogs);
    Verlaten verlaten;
    // Each step of the driver answers with an empty text when it went well and with a complaint
    // otherwise. The || stops at the first complaint, since the later steps need the earlier ones:
    // no puzzle opens before she has given her name.
    if (!driver.introTonen().isEmpty() || !driver.introTik(QStringLiteral("Noor")).isEmpty() ||
        !driver.instellen(3, false).isEmpty() || !driver.puzzelOpenen(2).isEmpty() || !driver.sleep(3, 8).isEmpty())
        return verlaten;
    const frmPuzzel& p = *s->schermen->puzzel();
    // Copied now, because `p` belongs to the session and is gone once that ends.
    verlaten = {p.bord().Vakjes(), p.spel().zetten()};
    if (verloren) {
        // Lost with the program: what is on disk is what the last second left.
        const QString pad = s->schermen->kinderen()->bestand(QStringLiteral("Noor"));
        // Its move is written after the short pause that saves while she plays.
        const auto opSchijf = [&pad, zetten = verlaten.zetten.size()] {
            QFile file(pad);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            // A file saved before the move reads well but has no puzzle or fewer moves, so it is
            // the count that tells whether this move is on disk.
            const vf::flow::GelezenKind gelezen = vf::flow::uitJson(file.readAll());
            return gelezen.kind.puzzel && gelezen.kind.puzzel->zetten.size() == zetten;
        };
        if (!QTest::qWaitFor(opSchijf, 60000)) {
            // QVERIFY cannot be used here: on failure it returns without a value, and this
            // function has to return one.
            QTest::qFail("her move was never written", __FILE__, __LINE__);
            return verlaten;
        }
        // Ending the session would save her once more in the ordinary way. So the file is copied
        // first, the session ended, and the copy put back. The remove is needed because
        // QFile::copy does not overwrite an existing file.
        QTemporaryDir kopie;
        QFile::copy(pad, kopie.filePath(QStringLiteral("kopie")));
        s.reset();
        QFile::remove(pad);
        QFile::copy(kopie.filePath(QStringLiteral("kopie")), pad);
    }
    return verlaten;
}

// Each test builds a session on a temporary folder, and many of them end it with a block and start
// a second one on the same folder, as a child does who comes back another day. Answers to dialogs
// are put in `dialogs` before the step that asks; what was asked is looked up there afterwards.
// gNaam and gKeuze are globals that the screens share.
class OnthoudenTest : public QObject {
    Q_OBJECT
private slots:
    void aPuzzleLeftOpenIsOfferedAndOpensAsItWas_data()
    {
        QTest::addColumn<bool>("verloren");
        QTest::newRow("the program ended") << false;
        QTest::newRow("the program was lost") << true;
    }
    void aPuzzleLeftOpenIsOfferedAndOpensAsItWas()
    {
        QFETCH(bool, verloren);
        QTemporaryDir dir;
        const Verlaten verlaten = puzzelVerlaten(dir.path(), verloren);
        // Checks that the first session really left a puzzle with one move; without it the
        // comparisons below would have nothing to compare.
        QCOMPARE(verlaten.zetten.size(), std::size_t{1});

        auto s = sessie(dir.path());
        // Since then her setting changed: the puzzle keeps its own.
        s->dialogs.msgAnswers << vf::vbYes;
        s->opstarten(QStringLiteral("Noor"));
        // The offer does not come during opstarten but from the event loop, so the test waits
        // until the puzzle is there.
        QTRY_VERIFY(s->schermen->puzzel() != nullptr);
        QCOMPARE(s->dialogs.msgCount(), 1);
        QVERIFY(s->dialogs.messages().front().prompt.startsWith(QStringLiteral("Verder puzzelen?")));
        const frmPuzzel& p = *s->schermen->puzzel();
        QCOMPARE(gKeuze, 2);
        QCOMPARE(p.bord().Blokjes(), 3);
        QCOMPARE(p.bord().Vakjes(), verlaten.vakjes);
        QCOMPARE(p.spel().zetten(), verlaten.zetten);
        // The number of wrong squares on the screen must agree with the board that was put back,
        // not only the board itself.
        QCOMPARE(p.lblFout->caption(), QString::number(p.bord().AantalFout()));
    }

    void aPuzzleSheDeclinesOrEndsIsNotOfferedAgain_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("declined") << "nee";
        QTest::newRow("closed unfinished") << "sluiten";
        QTest::newRow("solved") << "oplossen";
    }
    void aPuzzleSheDeclinesOrEndsIsNotOfferedAgain()
    {
        QFETCH(QString, hoe);
        QTemporaryDir dir;
        puzzelVerlaten(dir.path(), false);
        {
            auto s = sessie(dir.path());
            SessieDriver driver(*s->schermen, s->dialogs);
            // The first answer is for the offer. The second lies ready for a question that may
            // follow when the puzzle is ended.
            s->dialogs.msgAnswers << (hoe == QStringLiteral("nee") ? vf::vbNo : vf::vbYes) << vf::vbYes;
            s->opstarten(QStringLiteral("Noor"));
            QTRY_COMPARE(s->dialogs.msgCount(), 1);
            if (hoe != QStringLiteral("nee"))
                QTRY_VERIFY(s->schermen->puzzel() && s->schermen->puzzel()->isVisible());
            if (hoe == QStringLiteral("sluiten"))
                QCOMPARE(driver.puzzelSluiten(), QString());
            else if (hoe == QStringLiteral("oplossen"))
                QCOMPARE(driver.oplossen(false), QString());
            s->schermen->kinderen()->wachtTotBewaard();
            // Looked at while the session is still open: the puzzle must be gone from her file as
            // soon as she declines or ends it, not only when the program closes.
            QVERIFY(!gelezen(dir.path(), QStringLiteral("Noor")).puzzel);
        }
        // A new session on the same folder, with no answers ready: any question here counts as an
        // offer that should not have come.
        auto s = sessie(dir.path());
        s->opstarten(QStringLiteral("Noor"));
        // The offer would come as soon as the menu stands alone.
        QCoreApplication::processEvents();
        QCOMPARE(s->dialogs.msgCount(), 0);
        QVERIFY(!s->schermen->puzzel());
    }

    void herSettingsComeBackToThePanel()
    {
        QTemporaryDir dir;
        {
            auto eerste = sessie(dir.path());
            SessieDriver driver(*eerste->schermen, eerste->dialogs);
            QCOMPARE(driver.introTonen(), QString());
            QCOMPARE(driver.introTik(QStringLiteral("Noor")), QString());
            QVERIFY(eerste->dialogs.namesOffered.isEmpty());
            frmMenu& menu = *eerste->schermen->menu();
            SessieDriver::klik(menu.imgInstellen);
            // optAantal[5] is the button for 8 squares, so an index is 3 less than the number it
            // stands for. The list names its type because the buttons are of different classes and
            // share only QAbstractButton.
            for (QAbstractButton* knop : std::initializer_list<QAbstractButton*>{
                     menu.optAantal[5], menu.opt2, menu.chkSpieken, menu.optLangzaam, menu.optVraagjesUit})
                SessieDriver::klik(knop);
            SessieDriver::klik(menu.cmdInstellen);
        }
        auto tweede = sessie(dir.path());
        // Typed in small letters with a space in front, she is still the same child, and the name
        // box offers the spelling she first used.
        tweede->opstarten(QStringLiteral(" noor"));
        QCOMPARE(tweede->dialogs.namesOffered, QStringList{QStringLiteral("Noor")});
        const Instellingen& nu = tweede->schermen->instellingen();
        QCOMPARE(nu.aantalBlokjes(), 8);
        QCOMPARE(nu.methode(), Instellingen::Methode::Klikken);
        QVERIFY(nu.spieken());
        QVERIFY(nu.langzaam());
        // The settings alone are not enough: the reader has to be told as well, or the panel would
        // say slow while the voice is not.
        QVERIFY(tweede->schermen->voorlezer().langzaam());
        frmMenu& menu = *tweede->schermen->menu();
        // From here on the panel itself is checked, because it has buttons and text boxes of its
        // own that must follow the settings.
        QVERIFY(menu.optAantal[5]->isChecked());
        QVERIFY(menu.opt2->isChecked());
        QVERIFY(menu.chkSpieken->isChecked());
        QVERIFY(menu.optLangzaam->isChecked());
        QVERIFY(!nu.vraagjes());
        QVERIFY(menu.optVraagjesUit->isChecked());
        QCOMPARE(menu.txtAantalBlokjes->text(), QStringLiteral("8"));
        QCOMPARE(menu.txtMethode->text(), QStringLiteral("2"));
    }

    void herMusicComesBackAsSheLeftIt_data()
    {
        QTest::addColumn<bool>("gekozen");
        QTest::addColumn<bool>("aan");
        QTest::addColumn<QString>("deuntje");
        QTest::addColumn<int>("staat");
        const int speelt = vf::music::MediaPlayer::kPlaying;
        const int stil = vf::music::MediaPlayer::kStopped;
        // Two questions in four rows: whether she chose a tune decides which one is loaded, and
        // whether the music was on decides whether it plays. With the music off the tune is still
        // loaded, only stopped.
        QTest::newRow("never chose, on: the start tune") << false << true << "cooleys.mid" << speelt;
        QTest::newRow("her tune, on") << true << true << "furelise2.mid" << speelt;
        QTest::newRow("her tune, off") << true << false << "furelise2.mid" << stil;
        QTest::newRow("never chose, off") << false << false << "cooleys.mid" << stil;
    }
    void herMusicComesBackAsSheLeftIt()
    {
        QFETCH(bool, gekozen);
        QFETCH(bool, aan);
        QFETCH(QString, deuntje);
        QFETCH(int, staat);
        QTemporaryDir dir;
        {
            Kinderen kinderen(dir.path());
            vf::flow::Kind noor;
            noor.naam = QStringLiteral("Noor");
            noor.instellingen.muziekGekozen = gekozen;
            // The same number in every row. It leads to furelise2.mid when muziekGekozen is true
            // and is passed over when it is false.
            noor.instellingen.muziek = 4;
            noor.instellingen.muziekAan = aan;
            kinderen.bewaar(noor, Kinderen::Wanneer::Nu);
        }
        auto s = sessie(dir.path(), true);
        s->opstarten(QStringLiteral("Noor"));
        // The cast is not checked at run time and holds only because the player in this test
        // session is a SilentPlayer. It remembers its file and state without making a sound.
        auto& speler = static_cast<vf::music::SilentPlayer&>(s->schermen->muziek().MediaPlayer1());
        QCOMPARE(QFileInfo(speler.fileName()).fileName(), deuntje);
        QCOMPARE(speler.playState(), staat);
    }

    // A parent forgets a child on the maker screen: her file goes, the others stay, and
    // while she plays on nothing more of her is kept.
    void aParentForgetsAChild_data()
    {
        QTest::addColumn<QString>("gekozen");
        QTest::addColumn<int>("bevestigd");
        QTest::addColumn<QStringList>("over");
        QTest::newRow("the child playing, confirmed") << "Noor" << int(vf::vbYes) << QStringList{QStringLiteral("Sem")};
        QTest::newRow("another child, confirmed") << "Sem" << int(vf::vbYes) << QStringList{QStringLiteral("Noor")};
        QTest::newRow("not confirmed") << "Sem" << int(vf::vbNo)
                                       << QStringList{QStringLiteral("Noor"), QStringLiteral("Sem")};
        // Nothing chosen from the list means that no question follows, so the yes that lies ready
        // goes unused and both children stay.
        QTest::newRow("none chosen") << "" << int(vf::vbYes)
                                     << QStringList{QStringLiteral("Noor"), QStringLiteral("Sem")};
    }
    void aParentForgetsAChild()
    {
        QFETCH(QString, gekozen);
        QFETCH(int, bevestigd);
        QFETCH(QStringList, over);
        QTemporaryDir dir;
        {
            Kinderen kinderen(dir.path());
            vf::flow::Kind sem;
            sem.naam = QStringLiteral("Sem");
            // Yesterday, so that Noor, who plays today, stands before Sem in the lists that are
            // compared below.
            sem.laatstGespeeld = QDateTime::currentDateTimeUtc().addDays(-1);
            kinderen.bewaar(sem, Kinderen::Wanneer::Nu);
            kinderen.wachtTotBewaard();
            // An old file of hers that could not be read lies beside it.
            QVERIFY(QFile::copy(kinderen.bestand(QStringLiteral("Sem")),
                                kinderen.bestand(QStringLiteral("Sem")) + QStringLiteral(".onleesbaar-20261201-100000")));
        }
        auto s = sessie(dir.path());
        SessieDriver driver(*s->schermen, s->dialogs);
        QCOMPARE(driver.introTonen(), QString());
        QCOMPARE(driver.introTik(QStringLiteral("Noor")), QString());
        QCOMPARE(driver.gebruikOpenen(), QString());
        frmGebruik& gebruik = *s->schermen->gebruik();
        QVERIFY(gebruik.cmdVergeten->isVisible());
        // Both answers have to be in place before the click, because the list and the question
        // come up while it is handled.
        s->dialogs.listAnswer = gekozen;
        s->dialogs.msgAnswers << bevestigd;
        SessieDriver::klik(gebruik.cmdVergeten);
        QCOMPARE(s->dialogs.listOffered, (QStringList{QStringLiteral("Noor"), QStringLiteral("Sem")}));
        // Noor plays on; if she was forgotten, a later change of hers is not written again.
        s->schermen->instellingen().setAantalBlokjes(7);
        // Gives the change just made time to reach the disk. If Noor was forgotten and that change
        // were still saved, her name would turn up again in the next check.
        s->schermen->kinderen()->wachtTotBewaard();
        QCOMPARE(s->schermen->kinderen()->bekendeNamen(), over);
        // The file that was put aside goes together with Sem: it is there in the rows where Sem
        // stays and gone where Sem is forgotten.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.onleesbaar-*")}, QDir::Files).size(),
                 over.contains(QStringLiteral("Sem")) ? 1 : 0);
        // Enter on the question keeps everyone.
        if (!gekozen.isEmpty())
            QVERIFY(s->dialogs.messages().front().buttons & vf::vbDefaultButton2);
    }

    void withoutMemoryTheMakerScreenHasNoForgetButton()
    {
        // No setKinderen here, so this session has no folder to forget anyone from.
        Sessie s;
        SessieDriver driver(*s.schermen, s.dialogs);
        QCOMPARE(driver.introTonen(), QString());
        QCOMPARE(driver.introTik(QStringLiteral("Noor")), QString());
        QCOMPARE(driver.gebruikOpenen(), QString());
        QVERIFY(!s.schermen->gebruik()->cmdVergeten->isVisible());
    }

    void anotherChildStartsFromTheDesignValues()
    {
        QTemporaryDir dir;
        {
            auto eerste = sessie(dir.path());
            eerste->opstarten(QStringLiteral("Noor"));
            // The block ends right after this, and the end of the session writes Noor's 9 to the
            // folder that Sem's session then uses.
            eerste->schermen->instellingen().setAantalBlokjes(9);
        }
        auto tweede = sessie(dir.path());
        tweede->opstarten(QStringLiteral("Sem"));
        QCOMPARE(tweede->schermen->instellingen().aantalBlokjes(), Instellingen::kStandaardBlokjes);
        // Index 2 is the button for 5 squares, the design value, as index 5 is the one for 8.
        QVERIFY(tweede->schermen->menu()->optAantal[2]->isChecked());
    }

    void aSolvedPaintingIsInHerAlbumAtOnce()
    {
        QTemporaryDir dir;
        auto s = sessie(dir.path());
        SessieDriver driver(*s->schermen, s->dialogs);
        QCOMPARE(driver.introTonen(), QString());
        QCOMPARE(driver.introTik(QStringLiteral("Noor")), QString());
        QCOMPARE(driver.instellen(3, false), QString());
        QCOMPARE(driver.puzzelOpenen(1), QString());
        QCOMPARE(driver.oplossen(false), QString());
        // Written at once, not when the program ends.
        s->schermen->kinderen()->wachtTotBewaard();
        // The album is kept by file name, so the test looks up the main painting of choice 1 in
        // the catalogue and turns it into the name it should find there.
        const auto hoofd = vf::catalogue::Catalogus::HoofdSchilderij(1).value();
        const QString bestand = QString::fromUtf8(vf::catalogue::Catalogus::schilderijBestandsnaam(1, hoofd)->data());
        const vf::flow::Kind noor = gelezen(dir.path(), QStringLiteral("Noor"));
        QVERIFY(noor.opgelost.contains(bestand));
        // Solved once, at 3 by 3, so the set of sizes holds just the 3.
        QVERIFY(noor.opgelost.at(bestand) == std::set<int>{3});
    }

    void aFriendWithoutANameIsNotRemembered_data()
    {
        QTest::addColumn<QString>("naam");
        // A cancelled box gives a null text and the other row one with nothing but spaces; neither
        // counts as a name.
        QTest::newRow("cancelled") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void aFriendWithoutANameIsNotRemembered()
    {
        QFETCH(QString, naam);
        QTemporaryDir dir;
        {
            // The folder is one level deeper and does not exist yet. Any save would have to make
            // it, so its absence at the end shows that nothing was written, not even after the
            // change to 9 squares.
            auto s = sessie(dir.path() + QStringLiteral("/kinderen"));
            s->opstarten(naam);
            s->schermen->instellingen().setAantalBlokjes(9);
        }
        QVERIFY(!QDir(dir.path() + QStringLiteral("/kinderen")).exists());
    }

    // A double-click started a second copy while Noor plays in the first (a real process):
    // the second says so, and she plays there under another name or as a friend.
    void aSecondCopyOffersAnotherNameOrAFriend_data()
    {
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<QString>("gespeeld");
        QTest::newRow("another name") << vf::vbYes << QStringLiteral("Sem");
        QTest::newRow("a friend") << vf::vbNo << frmIntro::kVriendje;
    }
    void aSecondCopyOffersAnotherNameOrAFriend()
    {
        QFETCH(int, antwoord);
        QFETCH(QString, gespeeld);
        QTemporaryDir dir;
        QProcess eerste;
        eerste.start(QStringLiteral(VERFVONK_ALBUM_SCHRIJVER), {dir.path()});
        // The writer prints a number after each finished save, so the first output means that her
        // file exists and that she is taken.
        QVERIFY(eerste.waitForStarted() && eerste.waitForReadyRead());
        {
            auto s = sessie(dir.path());
            s->dialogs.msgAnswers << antwoord;
            // The second name is asked for only after a yes. In the row with the friend "Sem"
            // stays unused.
            s->dialogs.inputAnswers << QStringLiteral("Noor") << QStringLiteral("Sem");
            s->schermen->start();
            // Fires the intro's timer by hand instead of waiting for it; the asking for a name and
            // the question about the other copy come out of this.
            tick(s->schermen->intro()->Timer1);
            QCOMPARE(gNaam, gespeeld);
            QCOMPARE(s->dialogs.msgCount(), 1);
            QCOMPARE(s->dialogs.messages().front().prompt, frmIntro::alBezig(QStringLiteral("Noor")));
            s->schermen->instellingen().setAantalBlokjes(9);
        }
        ::kill(static_cast<pid_t>(eerste.processId()), SIGKILL);
        QVERIFY(eerste.waitForFinished());
        // Her album is the first copy's alone.
        const vf::flow::Kind noor = gelezen(dir.path(), QStringLiteral("Noor"));
        // The writer adds paintings and leaves the settings alone. So an album that is not empty,
        // with the design number of squares, shows that the 9 set in the second copy did not end
        // up in her file.
        QVERIFY(!noor.opgelost.empty());
        QCOMPARE(noor.instellingen.blokjes, Instellingen::kStandaardBlokjes);
        QCOMPARE(gelezen(dir.path(), QStringLiteral("Sem")).instellingen.blokjes, gespeeld == QStringLiteral("Sem") ? 9 : Instellingen::kStandaardBlokjes);
    }

    void anUnreadableAlbumIsOneNoticeAndAFreshStart()
    {
        QTemporaryDir dir;
        {
            Kinderen kinderen(dir.path());
            QFile file(kinderen.bestand(QStringLiteral("Noor")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Broken off in the middle of a key, as a file would be that was not written to its
            // end.
            file.write("{\"formaat\":\"verfvonk-kind\",\"ver");
        }
        auto s = sessie(dir.path());
        s->opstarten(QStringLiteral("Noor"));
        // One notice for the parent or child, with her name in it, and after that the session goes
        // on with the design values.
        QCOMPARE(s->dialogs.notices.size(), 1);
        QVERIFY(s->dialogs.notices.front().contains(QStringLiteral("Noor")));
        QCOMPARE(s->schermen->instellingen().aantalBlokjes(), Instellingen::kStandaardBlokjes);
        s->schermen->kinderen()->wachtTotBewaard();
        // Her new album replaces the broken one, which lies beside it.
        QCOMPARE(gelezen(dir.path(), QStringLiteral("Noor")).naam, QStringLiteral("Noor"));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.onleesbaar-*")}, QDir::Files).size(), 1);
    }
};

// The screens are real widgets, so this test needs the full application object, where a test of
// files alone can do without.
QTEST_MAIN(OnthoudenTest)
#include "onthouden_test.moc"
