// The start-up sequence, the closing screen and the end of the program, through the real
// screens with scripted dialogs.

#include <QSignalSpy>
#include <QTest>

#include "flow/algemeen.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "music/mediaplayer.h"
#include "sessie.h"

// Each test starts a Sessie of its own and answers the dialogs from a script. Timers are fired by
// hand with tick, so the steps they drive happen at a known moment and no test sits out their
// intervals.
class AppTest : public QObject {
    Q_OBJECT
private slots:
    void nameBoxAsksOnceWithTheExactTexts();
    void nameIsStoredAsAnswered_data();
    void nameIsStoredAsAnswered();
    void furtherTicksWhileTheNameBoxIsOpenStartNothing();
    void menuIsLoadedBehindTheNameBox();
    void startTunePlaysWhenTheMenuShows();
    void closingScreenThanksByNameThenEnds_data();
    void closingScreenThanksByNameThenEnds();
    void longNameWidensTheLabel();
    void nameStandsOnTheLineOfTheThanks_data();
    void nameStandsOnTheLineOfTheThanks();
    void closingWithoutPictureStillEnds();
    void thanksStandBesideThePainting_data();
    void thanksStandBesideThePainting();
};

void AppTest::nameBoxAsksOnceWithTheExactTexts()
{
    Sessie sessie;
    sessie.opstarten();
    // The count is checked first because QCOMPARE leaves the test when it fails, so first() below
    // is not called on an empty list.
    QCOMPARE(sessie.dialogs.inputCount(), 1);
    QCOMPARE(sessie.dialogs.asked.first().prompt,
             QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                            "Gebruik in dit scherm even de knop 'HELP'\r\nvoor iets meer uitleg bij dit programma."));
    QCOMPARE(sessie.dialogs.asked.first().title, QStringLiteral("JE NAAM IS ..."));
    // The start-up screen is gone once the name is known.
    QTRY_VERIFY(sessie.schermen->intro() == nullptr);
}

void AppTest::nameIsStoredAsAnswered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    QTest::newRow("typed") << "Anneke" << "Anneke";
    // Only the empty answer is replaced. Three blanks are stored as three blanks, so the answer is
    // not trimmed before it is judged.
    QTest::newRow("empty or cancelled") << "" << "vriendje";
    QTest::newRow("three blanks") << "   " << "   ";
    // The prompt asks for 15 characters at most, but the 30 typed are kept whole: the limit is a
    // request, not a cut.
    QTest::newRow("thirty characters") << QString(30, QLatin1Char('x')) << QString(30, QLatin1Char('x'));
    QTest::newRow("markup stays text") << "<b>Tom</b>" << "<b>Tom</b>";
}

void AppTest::nameIsStoredAsAnswered()
{
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    Sessie sessie;
    sessie.opstarten(answer);
    QCOMPARE(gNaam, stored);
}

void AppTest::furtherTicksWhileTheNameBoxIsOpenStartNothing()
{
    Sessie sessie;
    frmMenu* firstMenu = nullptr;
    sessie.dialogs.whileInputOpen = [&] {
        // Runs while the input box is open, when the start-up screen still exists and its timer
        // can be fired. A tick that started the sequence again would show as a second question or
        // as another menu than this one.
        firstMenu = sessie.schermen->menu();
        // The start-up timer keeps ticking while the player thinks.
        tick(sessie.schermen->intro()->Timer1);
        tick(sessie.schermen->intro()->Timer1);
    };
    sessie.opstarten();
    QCOMPARE(sessie.dialogs.inputCount(), 1);
    QCOMPARE(sessie.schermen->menu(), firstMenu);
}

void AppTest::menuIsLoadedBehindTheNameBox()
{
    Sessie sessie;
    bool menuReady = false;
    sessie.dialogs.whileInputOpen = [&] {
        frmMenu* menu = sessie.schermen->menu();
        // The outcome goes into menuReady and is checked afterwards, since a QVERIFY in here would
        // leave only the lambda. It starts as false, so the test also fails when the box was not
        // opened at all.
        menuReady = menu && menu->isVisible() && menu->imgKlein[0]->picturePath().endsWith(QStringLiteral(".jpg")) &&
                    menu->looptekst().startsWith(QString(30, QLatin1Char(' ')));
    };
    sessie.opstarten();
    QVERIFY(menuReady);
    QCOMPARE(gSpieken, Algemeen::kOnwaar);
}

void AppTest::startTunePlaysWhenTheMenuShows()
{
    Sessie sessie;
    QVERIFY(QDir().mkpath(sessie.werkmap() + QStringLiteral("/Geluid")));
    QVERIFY(schrijfDeuntje(sessie.werkmap() + QStringLiteral("/Geluid/cooleys.mid")));
    sessie.opstarten();
    // static_cast does not check anything: this holds as long as the session plays through a
    // SilentPlayer, whose playState and fileName are read here.
    auto& player = static_cast<vf::music::SilentPlayer&>(sessie.schermen->muziekIfLoaded()->MediaPlayer1());
    QCOMPARE(player.playState(), vf::music::MediaPlayer::kPlaying);
    QVERIFY(player.fileName().endsWith(QStringLiteral("/Geluid/cooleys.mid")));
}

void AppTest::closingScreenThanksByNameThenEnds_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a name") << "Anneke" << "Anneke";
    QTest::newRow("no name") << "" << "vriendje";
    QTest::newRow("blanks") << "   " << "   ";
}

void AppTest::closingScreenThanksByNameThenEnds()
{
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    Sessie sessie;
    sessie.opstarten(answer);
    frmMenu* menu = sessie.schermen->menu();
    // The spy has to exist before the click, which must already unload the menu: the count below
    // is read without waiting. From then on only the spy is asked, not the menu itself.
    QSignalSpy menuGone(menu, &vf::Form::unloaded);
    QTest::mouseClick(menu->imgSluiten, Qt::LeftButton);

    frmEinde* einde = sessie.schermen->einde();
    QVERIFY(einde && einde->isVisible());
    QCOMPARE(menuGone.count(), 1);
    QCOMPARE(einde->Label2->text(), QStringLiteral("Bedankt,"));
    QCOMPARE(einde->lblNaam->text(), shown);
    QCOMPARE(einde->Label1->text().split(QLatin1Char('\n')),
             QStringList({QStringLiteral("Vond je het de moeite waard ?"), QStringLiteral("Fijn zo !"),
                          QStringLiteral("Bedankt voor je moeite en ..."), QStringLiteral("tot een volgende keer !")}));
    QVERIFY(einde->lblNaam->x() > einde->Label2->x() + einde->Label2->width() / 2);

    // The interval is checked as a number and the timer then fired by hand, so the test does not
    // take 3.5 seconds. The program must end on that tick and not before: ended goes from 0 to 1.
    QCOMPARE(einde->Timer1->interval(), 3500);
    QVERIFY(einde->Timer1->isActive());
    QCOMPARE(sessie.ended, 0);
    tick(einde->Timer1);
    QCOMPARE(sessie.ended, 1);
    // The music ends with the program.
    QCOMPARE(sessie.schermen->muziekIfLoaded()->MediaPlayer1().playState(), vf::music::MediaPlayer::kStopped);
}

void AppTest::longNameWidensTheLabel()
{
    Sessie sessie;
    const QString naam(30, QLatin1Char('W'));
    sessie.opstarten(naam);
    sessie.schermen->toonEinde();
    frmEinde* einde = sessie.schermen->einde();
    einde->resize(1920, 1050);
    // A name that fits is shown whole and the label grows with it; it never leaves the window.
    QCOMPARE(einde->lblNaam->text(), naam);
    QVERIFY(einde->lblNaam->width() > einde->fit().length(1590));
    QVERIFY(einde->lblNaam->geometry().right() <= einde->width());

    einde->resize(1024, 570);
    // The same screen made smaller: the label has to be laid out anew, or it could keep its width
    // from 1920 and stick out at 1024.
    QVERIFY(einde->lblNaam->geometry().right() <= einde->width());
    // Every line of the thanks shows whole.
    QVERIFY(einde->Label1->height() >= einde->Label1->heightForWidth(einde->Label1->width()));
}

void AppTest::nameStandsOnTheLineOfTheThanks_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QSize>("venster");
    QTest::newRow("short name") << "Anneke" << QSize(1920, 1050);
    QTest::newRow("short name, 4K") << "Anneke" << QSize(3840, 2130);
    // Sixty wide letters do not fit at 1024, so the name gets a smaller font than the thanks
    // beside it. With two font sizes, equal tops no longer mean equal baselines, which is the case
    // this row adds.
    QTest::newRow("name made smaller") << QString(60, QLatin1Char('W')) << QSize(1024, 570);
}

void AppTest::nameStandsOnTheLineOfTheThanks()
{
    QFETCH(QString, naam);
    QFETCH(QSize, venster);
    Sessie sessie;
    sessie.opstarten(naam);
    sessie.schermen->toonEinde();
    frmEinde* einde = sessie.schermen->einde();
    einde->resize(venster);
    // Where each label draws its first line's baseline.
    auto basislijn = [](const QLabel* label) {
        const QFontMetrics fm(label->font());
        const QRect tekst = label->contentsRect();
        // A vertically centred text starts half the spare height down; any other is taken to start
        // at the top. With a contents height of 100, a font height of 40 and an ascent of 32, the
        // centred text starts at 30 and its baseline lies at 62.
        const int boven = label->alignment() & Qt::AlignVCenter ? tekst.top() + (tekst.height() - fm.height()) / 2
                                                                : tekst.top();
        return label->y() + boven + fm.ascent();
    };
    // One pixel of difference is allowed, as the halving above rounds to whole pixels.
    QVERIFY(qAbs(basislijn(einde->lblNaam) - basislijn(einde->Label2)) <= 1);
}

void AppTest::closingWithoutPictureStillEnds()
{
    Sessie sessie;
    // Removed before the start-up, so the closing screen cannot have read the picture earlier.
    QFile::remove(sessie.beeld(QStringLiteral("schilder.gif")));
    sessie.opstarten();
    sessie.schermen->toonEinde();
    frmEinde* einde = sessie.schermen->einde();
    QVERIFY(einde->imgEinde->showsPlaceholder());
    // One notice names the file; the program goes on and ends as usual.
    QTRY_COMPARE(sessie.dialogs.notices.size(), 1);
    QVERIFY(sessie.dialogs.notices.first().contains(QStringLiteral("schilder.gif")));
    tick(einde->Timer1);
    QCOMPARE(sessie.ended, 1);
}

void AppTest::thanksStandBesideThePainting_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::newRow("1920 x 1080") << QSize(1920, 1050);
    QTest::newRow("small screen") << QSize(1024, 570);
    QTest::newRow("4K") << QSize(3840, 2130);
}

void AppTest::thanksStandBesideThePainting()
{
    // A painting wider than its box fills the box's width: the thanks must not start on it.
    QFETCH(QSize, venster);
    Sessie sessie;
    sessie.opstarten(QStringLiteral("Sam"));
    sessie.schermen->toonEinde();
    frmEinde* einde = sessie.schermen->einde();
    einde->resize(venster);
    // pictureRect is measured inside imgEinde, while the labels' x() counts from the parent, so
    // the box's position is added first: a picture from 10 to 410 in a box at 50 ends at 460.
    const QRectF schilderij = einde->imgEinde->pictureRect().translated(einde->imgEinde->pos());
    // An empty rectangle could pass the comparison below without proving anything, so a picture
    // must really be there.
    QVERIFY(schilderij.width() > 0);
    for (const QLabel* tekst : {static_cast<QLabel*>(einde->Label2), static_cast<QLabel*>(einde->Label1)})
        QVERIFY2(schilderij.right() <= tekst->x(), qPrintable(QStringLiteral("painting ends at %1, text starts at %2")
                                                                  .arg(schilderij.right())
                                                                  .arg(tekst->x())));
}

QTEST_MAIN(AppTest)
#include "app_test.moc"
