// The main menu through real mouse events offscreen: the first preview, hovering and
// clicking thumbnails, the title marquee and the settings panel.

#include <QTest>

#include "app/algemeen.h"
#include "catalogue/catalogus.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "sessie.h"
#include "vormen.h"

namespace {
QString u8(std::optional<std::string_view> text) { return QString::fromUtf8(text->data(), qsizetype(text->size())); }

// Moves the pointer over `widget` the way a real pointer does: through its window.
void wijs(QWidget* widget, QPoint at = QPoint(8, 8))
{
    QWidget* window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, at));
}

QString hoofdBestand(int k)
{
    return u8(verfvonk::Catalogus::SchilderijBestandsnaam(k, *verfvonk::Catalogus::HoofdSchilderij(k)));
}
}  // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstPreviewIsPainterTwoWithoutChoosing();
    void gridShowsEveryMainPainting();
    void hoverShowsThePainter_data();
    void hoverShowsThePainter();
    void leavingTheGridKeepsThePreview();
    void thumbnailAndPreviewKeepTheShape_data();
    void thumbnailAndPreviewKeepTheShape();
    void clickOpensThePuzzleAndHidesTheMenu();
    void marqueeRotatesAndComesRound();
    void marqueeRunsWhileHidden();
    void settingsReachTheirHolders();
    void settingsFramesOpenAndClose();
    void helpTwiceOpensTwoWindowsAndKeepsTheMenu();
    void tuneChoiceFrameBlocksItsButton();
    void keyboardMovesOverTheGridAndStarts();
    void everyButtonAndPictureHasAName();

private:
    std::unique_ptr<Sessie> sessie;
    frmMenu* menu = nullptr;
};

void MenuTest::init()
{
    sessie = std::make_unique<Sessie>();
    sessie->opstarten();
    menu = sessie->schermen->menu();
    menu->resize(1920, 1050);
}

void MenuTest::cleanup()
{
    sessie.reset();
    menu = nullptr;
}

void MenuTest::firstPreviewIsPainterTwoWithoutChoosing()
{
    QCOMPARE(gKeuze, qint16(0));
    QCOMPARE(menu->txtKeuze->text(), QStringLiteral("1"));
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(2)));
    QCOMPARE(menu->lblSchilder->text(), u8(verfvonk::Catalogus::SchilderNaam(2)));
    QCOMPARE(menu->lblSchilderij->text(),
             u8(verfvonk::Catalogus::SchilderijTitel(2, *verfvonk::Catalogus::HoofdSchilderij(2))));
    QCOMPARE(menu->imgKader->picturePath(), sessie->beeld(QStringLiteral("kader.gif")));
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("5"));
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("1"));
    QVERIFY(menu->optAantal[2]->isChecked());
    QVERIFY(menu->opt1->isChecked());
    QVERIFY(!menu->chkSpieken->isChecked());
}

void MenuTest::gridShowsEveryMainPainting()
{
    for (int i = 0; i < frmMenu::kAantalDuimpjes; ++i) {
        vf::Image* img = menu->imgKlein[size_t(i)];
        QCOMPARE(img->picturePath(), sessie->beeld(hoofdBestand(i + 1)));
        QCOMPARE(img->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!img->showsPlaceholder());
    }
    // The top row runs on to the right of the block of three columns.
    QVERIFY(menu->imgKlein[15]->x() > menu->imgKlein[2]->x());
    QCOMPARE(menu->imgKlein[15]->y(), menu->imgKlein[0]->y());
}

void MenuTest::hoverShowsThePainter_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("bottom right of the block") << 14;
    QTest::newRow("end of the top row") << 18;
}

void MenuTest::hoverShowsThePainter()
{
    QFETCH(int, index);
    const int k = index + 1;
    wijs(menu->imgKlein[size_t(index)]);
    QCOMPARE(menu->txtKeuze->text(), QString::number(k));
    QCOMPARE(gKeuze, qint16(k));
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(k)));
    QCOMPARE(menu->lblSchilder->text(), u8(verfvonk::Catalogus::SchilderNaam(k)));
    QCOMPARE(menu->lblSchilderij->text(),
             u8(verfvonk::Catalogus::SchilderijTitel(k, *verfvonk::Catalogus::HoofdSchilderij(k))));
    // The title stays centred where it was designed, whatever its length.
    const double centre = menu->fit().map(QPointF(5520 + 6075 / 2.0, 0)).x();
    QVERIFY(qAbs(menu->lblSchilderij->geometry().center().x() - centre) <= 2);
}

void MenuTest::leavingTheGridKeepsThePreview()
{
    wijs(menu->imgKlein[4]);
    QTest::mouseMove(menu->windowHandle(), QPoint(menu->width() - 5, menu->height() - 5));
    QCOMPARE(gKeuze, qint16(5));
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(5)));
}

void MenuTest::thumbnailAndPreviewKeepTheShape_data()
{
    QTest::addColumn<QSize>("bron");
    QTest::addColumn<QSize>("venster");
    for (const Vorm& vorm : kVormen) {
        QTest::addRow("%s, full HD", vorm.naam) << vorm.grootte << QSize(1920, 1050);
        QTest::addRow("%s, small laptop", vorm.naam) << vorm.grootte << QSize(1024, 570);
    }
}

void MenuTest::thumbnailAndPreviewKeepTheShape()
{
    QFETCH(QSize, bron);
    QFETCH(QSize, venster);
    // A session of its own, whose third painter's painting has the shape from the start.
    const int index = 2;
    sessie.reset();
    sessie = std::make_unique<Sessie>();
    QVERIFY(schrijfVorm(sessie->beeld(hoofdBestand(index + 1)), bron));
    sessie->opstarten();
    menu = sessie->schermen->menu();
    menu->resize(venster);

    vf::Image* duimpje = menu->imgKlein[size_t(index)];
    wijs(duimpje);
    QCOMPARE(menu->imgGroot->picturePath(), sessie->beeld(hoofdBestand(index + 1)));
    for (vf::Image* plaats : {duimpje, menu->imgGroot}) {
        const QImage beeld = plaats->grab().toImage();
        const QRect getoond = deelVanKleur(beeld);
        const QString fout = vormVerschil(QSizeF(getoond.size()), bron);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        // Whole and centred in its box, on the mat.
        QVERIFY(qAbs(getoond.left() - (beeld.width() - 1 - getoond.right())) <= 1);
        QVERIFY(qAbs(getoond.top() - (beeld.height() - 1 - getoond.bottom())) <= 1);
    }
}

void MenuTest::clickOpensThePuzzleAndHidesTheMenu()
{
    wijs(menu->imgKlein[18]);
    QTest::mouseClick(menu->imgKlein[18], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(gKeuze, qint16(19));
    QVERIFY(sessie->schermen->puzzel() != nullptr);
    QVERIFY(!menu->isVisible());
}

void MenuTest::marqueeRotatesAndComesRound()
{
    const QString start = QString(30, QLatin1Char(' ')) + frmMenu::kCaption;
    QCOMPARE(menu->windowTitle(), frmMenu::kCaption);
    QCOMPARE(menu->tmrTitel->interval(), 600);
    QVERIFY(menu->tmrTitel->isActive());
    for (int k = 1; k <= start.size(); ++k) {
        tick(menu->tmrTitel);
        QCOMPARE(menu->windowTitle(), start.mid(k) + start.left(k));
    }
    QCOMPARE(menu->windowTitle(), start);
}

void MenuTest::marqueeRunsWhileHidden()
{
    sessie->schermen->toonGebruik();
    QVERIFY(!menu->isVisible());
    QVERIFY(menu->tmrTitel->isActive());
}

void MenuTest::settingsReachTheirHolders()
{
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    QTest::mouseClick(menu->optAantal[0], Qt::LeftButton);
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("3"));
    QTest::mouseClick(menu->optAantal[7], Qt::LeftButton);
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("10"));
    QVERIFY(!menu->optAantal[0]->isChecked());

    QTest::mouseClick(menu->opt2, Qt::LeftButton);
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("2"));
    QTest::mouseClick(menu->opt1, Qt::LeftButton);
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("1"));

    QTest::mouseClick(menu->chkSpieken, Qt::LeftButton);
    QCOMPARE(gSpieken, Algemeen::kWaar);
    QTest::mouseClick(menu->chkSpieken, Qt::LeftButton);
    QCOMPARE(gSpieken, Algemeen::kOnwaar);

    // Closing the frames keeps every choice.
    QTest::mouseClick(menu->cmdInstellen, Qt::LeftButton);
    QCOMPARE(menu->txtAantalBlokjes->text(), QStringLiteral("10"));
    QCOMPARE(menu->txtMethode->text(), QStringLiteral("1"));
}

void MenuTest::settingsFramesOpenAndClose()
{
    const std::array<vf::Frame*, 3> frames{menu->fraInstellen1, menu->fraInstellen2, menu->fraInstellen3};
    for (auto* fra : frames)
        QVERIFY(!fra->isVisible());
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    QTest::mouseClick(menu->imgInstellen, Qt::LeftButton);
    for (auto* fra : frames)
        QVERIFY(fra->isVisible());
    // The frames cover the middle column of the block; the outer thumbnails can still be reached.
    QVERIFY(menu->fraInstellen1->geometry().contains(menu->imgKlein[4]->geometry().center()));
    QVERIFY(!menu->fraInstellen1->geometry().contains(menu->imgKlein[3]->geometry().topLeft() + QPoint(5, 5)));
    QTest::mouseClick(menu->cmdInstellen, Qt::LeftButton);
    for (auto* fra : frames)
        QVERIFY(!fra->isVisible());
}

void MenuTest::helpTwiceOpensTwoWindowsAndKeepsTheMenu()
{
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    QTest::mouseClick(menu->imgHelp, Qt::LeftButton);
    int helpWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("frmHelp"))
            ++helpWindows;
    QCOMPARE(helpWindows, 2);
    QVERIFY(menu->isVisible());
}

void MenuTest::tuneChoiceFrameBlocksItsButton()
{
    QTest::mouseClick(menu->imgMuziek2, Qt::LeftButton);
    QVERIFY(menu->fraMuziek->isVisible());
    QVERIFY(!menu->imgMuziek2->isEnabled());
    QTest::mouseClick(menu->optMuziek[0], Qt::LeftButton);
    QCOMPARE(sessie->schermen->muziek().txtMuziek->text(), QStringLiteral("5"));
    QTest::mouseClick(menu->cmdMuziekKeuze, Qt::LeftButton);
    QVERIFY(!menu->fraMuziek->isVisible());
    QVERIFY(menu->imgMuziek2->isEnabled());
}

void MenuTest::keyboardMovesOverTheGridAndStarts()
{
    menu->activateWindow();
    QTest::keyClick(menu, Qt::Key_Right);  // nothing focused yet: the first thumbnail
    QCOMPARE(gKeuze, qint16(1));
    QTest::keyClick(menu, Qt::Key_Right);
    QCOMPARE(gKeuze, qint16(2));
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(gKeuze, qint16(5));
    QTest::keyClick(menu, Qt::Key_Left);
    QTest::keyClick(menu, Qt::Key_Left);  // already at the left edge: stays
    QCOMPARE(gKeuze, qint16(4));
    QCOMPARE(menu->lblSchilder->text(), u8(verfvonk::Catalogus::SchilderNaam(4)));
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(sessie->schermen->puzzel() != nullptr);
    QCOMPARE(gKeuze, qint16(4));
}

void MenuTest::everyButtonAndPictureHasAName()
{
    for (vf::Image* img : menu->imgKlein)
        QVERIFY(img->accessibleName().contains(QStringLiteral(": ")));
    for (vf::Image* img : {menu->imgInfo, menu->imgMuziek, menu->imgMuziek2, menu->imgHelp, menu->imgInstellen,
                           menu->imgSluiten})
        QCOMPARE(img->accessibleName(), img->toolTip());
    QVERIFY(!menu->imgGroot->accessibleName().isEmpty());
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
