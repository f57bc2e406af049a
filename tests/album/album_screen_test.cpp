// The album screen through the real flow: reached from the menu's toolbar, it shows what the
// child solved, opens a painting's information screen, and returns to the menu.

#include <QTest>

#include "album/frmAlbum.h"
#include "flow/algemeen.h"
#include "flow/kinderen.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "puzzle/frmPuzzel.h"
#include "sessie.h"
#include "sessiedriver.h"

#include <QTemporaryDir>

using vf::album::AlbumPlaatje;

namespace {
// Up to the menu drawn, as the child sees it.
void starten(Sessie& sessie, const QString& naam)
{
    SessieDriver driver(*sessie.schermen, sessie.dialogs);
    QCOMPARE(driver.introTonen(), QString());
    QCOMPARE(driver.introTik(naam), QString());
}

// Gives the catalogue's file name for painting j of painter k, the key under which solved
// paintings are stored. Both count from 1 and must exist in the catalogue, because the result is
// dereferenced straight away.
QString bestand(int k, int j)
{
    return QString::fromUtf8(vf::catalogue::Catalogus::schilderijBestandsnaam(k, j)->data());
}

// A session of Noor, who solved painting 2 of painter 1 at 3 and 5, and painting 4 of
// painter 19 at 10.
struct AlbumSessie {
    // Members are destroyed in reverse order, so the session goes first and the directory of its
    // store is removed after it. Swapped, the directory would disappear while the session still
    // exists.
    QTemporaryDir dir;
    Sessie sessie;
    AlbumSessie()
    {
        {
            // This store lives only in the inner block: it writes Noor to the directory and is
            // gone before the session opens a store of its own on the same path. What the album
            // shows has therefore come back from disk.
            vf::flow::Kinderen kinderen(dir.path());
            vf::flow::Kind noor;
            noor.naam = QStringLiteral("Noor");
            // The sizes go in as 5, 3 while the tests expect 3, 5, so the order on the screen does
            // not follow the order written here.
            noor.opgelost[bestand(1, 2)] = {5, 3};
            noor.opgelost[bestand(19, 4)] = {10};
            // A painting the catalogue does not have must not count: with it the total would be 3,
            // and the album is expected to say 2.
            noor.opgelost[QStringLiteral("Niet meer in de catalogus.jpg")] = {4};
            kinderen.bewaar(noor, vf::flow::Kinderen::Wanneer::Nu);
        }
        sessie.schermen->setKinderen(std::make_unique<vf::flow::Kinderen>(dir.path()));
        starten(sessie, QStringLiteral("Noor"));
    }
    // Clicks the menu's album button and expects the album at once, without waiting. It returns a
    // reference, so without an album there is nothing to return, and qFatal ends the whole run
    // instead of one test.
    frmAlbum& openen()
    {
        SessieDriver::klik(sessie.schermen->menu()->imgAlbum);
        frmAlbum* album = sessie.schermen->album();
        if (!album)
            qFatal("the album did not open");
        return *album;
    }
};
}  // namespace

class AlbumScreenTest : public QObject {
    Q_OBJECT
private slots:
    void theToolbarOpensItOverTheMenu()
    {
        AlbumSessie s;
        frmMenu* menu = s.sessie.schermen->menu();
        QCOMPARE(menu->imgAlbum->toolTip(), QStringLiteral("MIJN ALBUM"));
        QVERIFY(s.openen().isVisible());
        frmAlbum& album = *s.sessie.schermen->album();
        QVERIFY(!menu->isVisible());
        QCOMPARE(album.windowTitle(), QStringLiteral("VERFVONK - MIJN ALBUM"));
    }

    void itShowsWhatSheSolvedAndHowMany()
    {
        AlbumSessie s;
        frmAlbum& album = s.openen();
        QCOMPARE(album.lblTeller->text(), QStringLiteral("2 van de 76 schilderijen"));
        QCOMPARE(album.lblTitel->text(), QStringLiteral("Het album van Noor"));
        // Every painting is checked, so the unsolved ones must have an empty list. A painting's
        // index is (painter - 1) * 4 + (painting - 1): painter 1's second is at 1, painter 19's
        // fourth at 18 * 4 + 3 = 75.
        for (const AlbumPlaatje* img : album.imgSchilderij) {
            std::vector<int> verwacht;
            if (img->schilder() == 1 && img->schilderij() == 2)
                verwacht = {3, 5};
            else if (img->schilder() == 19 && img->schilderij() == 4)
                verwacht = {10};
            QCOMPARE(img->opgelost(), verwacht);
            QCOMPARE(img->accessibleDescription().startsWith(QStringLiteral("nog niet")), verwacht.empty());
        }
        QCOMPARE(album.imgSchilderij[1]->accessibleDescription(), QStringLiteral("opgelost: 3 x 3, 5 x 5"));
    }

    // The score of the questions lies beside the paintings, never over one, at every size.
    void theQuestionsScoreCoversNoPainting()
    {
        AlbumSessie s;
        frmAlbum& album = s.openen();
        for (const QSize scherm : {QSize(1024, 600), QSize(1920, 1080), QSize(3840, 2160)}) {
            album.window()->resize(scherm);
            // Lets the resize reach the layout before the positions are read; without it the loops
            // could compare places that belong to the former size.
            QCoreApplication::processEvents();
            for (const vf::Label* score : album.lblVraagjes)
                for (const AlbumPlaatje* img : album.imgSchilderij)
                    QVERIFY2(!score->geometry().intersects(img->geometry()),
                             qPrintable(QStringLiteral("%1x%2: the score at %3,%4 covers painting %5.%6")
                                            .arg(scherm.width()).arg(scherm.height())
                                            .arg(score->x()).arg(score->y())
                                            .arg(img->schilder()).arg(img->schilderij())));
        }
    }

    void aPaintingOpensItsPainterOnIt()
    {
        AlbumSessie s;
        frmAlbum& album = s.openen();
        // Painter 7's third painting.
        SessieDriver::klik(album.imgSchilderij[6 * 4 + 2]);
        // The album may go only after further events have run, hence the wait. Index 6 * 4 + 2 =
        // 26 leads back to painter 26 / 4 + 1 = 7, the value gKeuze must hold, and to painting 26
        // % 4 + 1 = 3.
        QTRY_VERIFY(s.sessie.schermen->album() == nullptr);
        QCOMPARE(gKeuze, 7);
        frmInfo* info = s.sessie.schermen->info();
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->txtKeuze->text(), QStringLiteral("3"));
    }

    // The painter's screen that a painting opened has its ring on that painting, and leaving
    // it returns to the album on the same painting; also after a puzzle begun there.
    void aPainterScreenTheAlbumOpenedReturnsToIt_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("puzzel");
        QTest::newRow("Escape") << true << false;
        QTest::newRow("its close button") << false << false;
        QTest::newRow("Escape after a puzzle closed") << true << true;
    }
    void aPainterScreenTheAlbumOpenedReturnsToIt()
    {
        QFETCH(bool, escape);
        QFETCH(bool, puzzel);
        AlbumSessie s;
        frmAlbum& album = s.openen();
        // Painter 7's third painting, not his main one.
        album.toonSchilderij(7, 3);
        QTest::keyClick(album.focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(s.sessie.schermen->album() == nullptr);
        frmInfo* info = s.sessie.schermen->info();
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->focusWidget(), info->imgKlein[2]);
        if (puzzel) {
            SessieDriver::klik(info->imgPuzzel);
            QTRY_VERIFY(s.sessie.schermen->puzzel() && s.sessie.schermen->puzzel()->isVisible());
            // Set before the click, because a question asked while the puzzle closes is answered
            // from here.
            s.sessie.dialogs.msgDefault = vf::vbYes;
            SessieDriver::klik(s.sessie.schermen->puzzel()->cmdSluiten);
            QTRY_VERIFY(s.sessie.schermen->info() && s.sessie.schermen->info()->isVisible() &&
                        !s.sessie.schermen->puzzel());
            info = s.sessie.schermen->info();
            QCOMPARE(info->focusWidget(), info->imgKlein[2]);
        }
        if (escape)
            QTest::keyClick(info->focusWidget(), Qt::Key_Escape);
        else
            SessieDriver::klik(info->imgSluiten);
        QTRY_VERIFY(s.sessie.schermen->album() && s.sessie.schermen->album()->isVisible());
        QVERIFY(!s.sessie.schermen->menu()->isVisible());
        // album() was null in between, so the reference from the start of the test must not be
        // used any more; the album shown now is fetched again.
        frmAlbum& terug = *s.sessie.schermen->album();
        QCOMPARE(terug.focusWidget(), terug.imgSchilderij[6 * 4 + 2]);
        // And from there, as always, to the menu.
        QTest::keyClick(terug.focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(s.sessie.schermen->menu()->isVisible());
    }

    void closingOrEscapeReturnsToTheMenu_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }
    void closingOrEscapeReturnsToTheMenu()
    {
        QFETCH(bool, escape);
        AlbumSessie s;
        frmAlbum& album = s.openen();
        if (escape)
            QTest::keyClick(&album, Qt::Key_Escape);
        else
            SessieDriver::klik(album.cmdSluiten);
        QTRY_VERIFY(s.sessie.schermen->album() == nullptr);
        QVERIFY(s.sessie.schermen->menu()->isVisible());
    }

    void theArrowsMoveOverThePaintingsAsTheyLie_data()
    {
        QTest::addColumn<int>("van");  // index into imgSchilderij
        QTest::addColumn<int>("toets");
        QTest::addColumn<int>("naar");
        // The rows follow from the layout: each painter has a block of two by two paintings, and
        // five blocks lie side by side. From index 1, upper right of painter 1, right leads to
        // index 4, upper left of painter 2. From index 3, lower right, down leads to 5 * 4 + 1 =
        // 21, upper right of painter 6.
        QTest::newRow("right, within a painter") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("right, to the next painter") << 1 << int(Qt::Key_Right) << 4;
        QTest::newRow("down, within a painter") << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("down, to the painter below") << 3 << int(Qt::Key_Down) << 5 * 4 + 1;
        QTest::newRow("left at the edge stays") << 0 << int(Qt::Key_Left) << 0;
        // Painter 15 closes the third row and the fourth holds only painters 16 to 19, so nothing
        // lies under index 14 * 4 + 2 = 58. From painter 19, fourth in the last row, up leads to
        // painter 14's lower left painting, 13 * 4 + 2 = 54.
        QTest::newRow("down into the empty place stays") << 14 * 4 + 2 << int(Qt::Key_Down) << 14 * 4 + 2;
        QTest::newRow("up from the last row") << 18 * 4 << int(Qt::Key_Up) << 13 * 4 + 2;
    }
    void theArrowsMoveOverThePaintingsAsTheyLie()
    {
        QFETCH(int, van);
        QFETCH(int, toets);
        QFETCH(int, naar);
        AlbumSessie s;
        frmAlbum& album = s.openen();
        album.activateWindow();
        album.imgSchilderij[static_cast<size_t>(van)]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(album.imgSchilderij[static_cast<size_t>(van)], static_cast<Qt::Key>(toets));
        QCOMPARE(album.focusWidget(), album.imgSchilderij[static_cast<size_t>(naar)]);
    }

    void aChildWithoutANameHasAnEmptyAlbum()
    {
        // This session gets no store and no name, yet the album must open: the title does without
        // a name, and the count is 0 out of the same total.
        Sessie sessie;
        starten(sessie, QString());
        SessieDriver::klik(sessie.schermen->menu()->imgAlbum);
        frmAlbum* album = sessie.schermen->album();
        QVERIFY(album);
        QCOMPARE(album->lblTeller->text(), QStringLiteral("0 van de 76 schilderijen"));
        QCOMPARE(album->lblTitel->text(), QStringLiteral("Mijn album"));
    }
};

QTEST_MAIN(AlbumScreenTest)
#include "album_screen_test.moc"
