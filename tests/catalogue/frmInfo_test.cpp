// The painter information screen, driven through real mouse and key events offscreen. The
// program folder is made in a temporary folder with small pictures whose colour tells the
// painting's position, so a grab shows which painting a control really displays.

#include <QScrollBar>
#include <QTextEdit>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "catalogue/catalogus.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "music/mediaplayer.h"
#include "schermgrootten.h"
#include "puzzle/frmPuzzel.h"
#include "toolkit/focusring.h"
#include "sessie.h"
#include "vormen.h"

using vf::catalogue::Catalogus;

namespace {

// Position j of every painter is painted in one colour.
const QColor kKleur[] = {QColor(220, 30, 30), QColor(30, 200, 30), QColor(30, 30, 220), QColor(230, 220, 20)};
// This painter's four paintings have the four shapes of kVormen instead.
constexpr int kVormSchilder = 8;

QString Q(std::optional<std::string_view> v) { return v ? QString::fromUtf8(v->data(), v->size()) : QString(); }

bool Lijkt(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 50 && std::abs(a.green() - b.green()) < 50 && std::abs(a.blue() - b.blue()) < 50;
}

QColor Midden(QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2); }

// A real pointer move onto `w`. Qt drops a move to where the pointer already is (a window
// that opens under a resting pointer gets none), so it comes from the window's corner.
void Wijs(QWidget* w, std::optional<QPoint> punt = {})
{
    QTest::mouseMove(w->window(), QPoint(1, 1));  // (0, 0) would mean the centre
    QTest::mouseMove(w, punt.value_or(w->rect().center()));
}

}  // namespace

class FrmInfoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheMainPainting_data();
    void opensOnTheMainPainting();
    void pointingOrClickingMakesAThumbnailLarge();
    void everyShapeKeepsItsProportions_data();
    void everyShapeKeepsItsProportions();
    void leavingAThumbnailKeepsTheLastOne();
    void biographyScrollsButCannotBeChanged();
    void titleStandsInFrontOfTheNameplate();
    void tallPaintingEndsAboveTheNameplate_data();
    void tallPaintingEndsAboveTheNameplate();
    void biographyShowsOnlyWholeLines_data();
    void biographyShowsOnlyWholeLines();
    void edgesShowOnlyTheBackground_data();
    void edgesShowOnlyTheBackground();
    void closeReturnsToTheSameMenu();
    void keyboardAloneReachesEveryPictureAndLeaves_data();
    void keyboardAloneReachesEveryPictureAndLeaves();
    void keysChooseThePaintingThatIsPuzzled_data();
    void keysChooseThePaintingThatIsPuzzled();
    void secondClickOfADoubleClickOnTheDoorIsNotTheMenus();
    void reopeningStartsOnTheMainPaintingAgain();
    void painterOutsideTheCatalogueLeavesTheDesign();
    void missingPictureShowsAPlaceholder();

private:
    frmInfo& Open(int painter);
    QString Pad(int k, int j) const { return QString::fromStdString(*sessie_->schermen->catalogus().SchilderijBestand(k, j)); }

    std::unique_ptr<Sessie> sessie_;
};

void FrmInfoTest::init()
{
    // Position j of every painter in its colour, painter kVormSchilder in the four shapes.
    sessie_ = std::make_unique<Sessie>(Programmamap::Inhoud{
        .schilderij = [](int k, int j) {
            return k == kVormSchilder ? vormBeeld(kVormen[j - 1].grootte) : vormBeeld(QSize(40, 30), kKleur[j - 1]);
        },
        .versiering = false,
        .help = false,
        .deuntjes = false});
    QVERIFY(sessie_->map.isValid());
}

void FrmInfoTest::cleanup()
{
    sessie_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmInfo& FrmInfoTest::Open(int painter)
{
    // As after a puzzle: the menu is hidden while this screen is shown.
    if (frmMenu* menu = sessie_->schermen->menu())
        menu->Hide();
    gKeuze = static_cast<qint16>(painter);
    frmInfo& info = sessie_->schermen->toonInfo();
    if (!QTest::qWaitForWindowExposed(&info))
        qWarning("information screen not exposed");
    return info;
}

void FrmInfoTest::opensOnTheMainPainting_data()
{
    QTest::addColumn<int>("painter");
    QTest::newRow("Bruegel, main painting last") << 2;
    QTest::newRow("Degas, main painting first") << 4;
    QTest::newRow("Gauguin, accented file names") << 7;
    QTest::newRow("Mondriaan, parentheses and comma") << 10;
    QTest::newRow("Vermeer, the last painter") << 19;
}

void FrmInfoTest::opensOnTheMainPainting()
{
    QFETCH(int, painter);
    const int hoofd = *Catalogus::HoofdSchilderij(painter);
    frmInfo& info = Open(painter);

    QCOMPARE(info.windowTitle(), Q(Catalogus::SchilderKop(painter)));
    QCOMPARE(info.txtKeuze->text(), QString::number(hoofd));
    QCOMPARE(info.imgGroot->picturePath(), Pad(painter, hoofd));
    QCOMPARE(info.lblTitel->caption(), Q(Catalogus::SchilderijTitel(painter, hoofd)));
    QCOMPARE(info.txtInfo->toPlainText(), Q(Catalogus::SchilderBio(painter)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (int j = 1; j <= 4; ++j) {
        QCOMPARE(info.imgKlein[j - 1]->picturePath(), Pad(painter, j));
        QCOMPARE(info.imgKlein[j - 1]->cursor().shape(), Qt::BitmapCursor);
        QVERIFY2(Lijkt(Midden(info.imgKlein[j - 1]), kKleur[j - 1]), "thumbnail shows another painting");
    }
    QVERIFY2(Lijkt(Midden(info.imgGroot), kKleur[hoofd - 1]), "the large picture is not the main painting");
    QVERIFY(!info.imgGroot->showsPlaceholder());
    QVERIFY(sessie_->dialogs.notices.isEmpty());
}

void FrmInfoTest::pointingOrClickingMakesAThumbnailLarge()
{
    const int k = 2;  // main painting at position 4
    frmInfo& info = Open(k);

    struct Stap {
        int index;
        bool klik;
    };
    for (const Stap stap : {Stap{0, false}, Stap{2, true}, Stap{1, false}, Stap{3, true}, Stap{0, true}}) {
        vf::Image* klein = info.imgKlein[stap.index];
        if (stap.klik)
            QTest::mouseClick(klein, Qt::LeftButton, {}, klein->rect().center());
        else
            Wijs(klein);
        const int p = stap.index + 1;
        QCOMPARE(info.txtKeuze->text(), QString::number(p));
        QCOMPARE(info.imgGroot->picturePath(), Pad(k, p));
        QCOMPARE(info.lblTitel->caption(), Q(Catalogus::SchilderijTitel(k, p)));
        QVERIFY2(Lijkt(Midden(info.imgGroot), kKleur[p - 1]), qPrintable(QStringLiteral("position %1").arg(p)));
    }

    // Pointing and then clicking the same thumbnail changes nothing further.
    Wijs(info.imgKlein[1], QPoint(5, 5));
    QTest::mouseClick(info.imgKlein[1], Qt::LeftButton, {}, {6, 6});
    QCOMPARE(info.txtKeuze->text(), QStringLiteral("2"));
    QCOMPARE(info.imgGroot->picturePath(), Pad(k, 2));
}

void FrmInfoTest::everyShapeKeepsItsProportions_data()
{
    QTest::addColumn<int>("positie");
    for (int j = 1; j <= Catalogus::kSchilderijenPerSchilder; ++j)
        QTest::addRow("%s", kVormen[j - 1].naam) << j;
}

void FrmInfoTest::everyShapeKeepsItsProportions()
{
    QFETCH(int, positie);
    const QSize bron = kVormen[positie - 1].grootte;
    frmInfo& info = Open(kVormSchilder);
    vf::Image* klein = info.imgKlein[positie - 1];
    Wijs(klein);
    QCOMPARE(info.imgGroot->picturePath(), Pad(kVormSchilder, positie));
    for (vf::Image* plaats : {klein, info.imgGroot}) {
        const QImage beeld = plaats->grab().toImage();
        const QRect getoond = deelVanKleur(beeld);
        const QString fout = vormVerschil(QSizeF(getoond.size()), bron);
        QVERIFY2(fout.isEmpty(), qPrintable((plaats == klein ? QStringLiteral("duimpje: ") : QStringLiteral("groot: ")) + fout));
        // Whole and centred in its box.
        QVERIFY(qAbs(getoond.left() - (beeld.width() - 1 - getoond.right())) <= 1);
        QVERIFY(qAbs(getoond.top() - (beeld.height() - 1 - getoond.bottom())) <= 1);
    }
}

void FrmInfoTest::leavingAThumbnailKeepsTheLastOne()
{
    frmInfo& info = Open(4);
    Wijs(info.imgKlein[2]);
    for (QWidget* ergens : std::initializer_list<QWidget*>{info.imgGroot, info.txtInfo->viewport(), &info})
        QTest::mouseMove(ergens, QPoint(ergens->width() - 3, ergens->height() - 3));
    QCOMPARE(info.txtKeuze->text(), QStringLiteral("3"));
    QCOMPARE(info.imgGroot->picturePath(), Pad(4, 3));
    QCOMPARE(info.lblTitel->caption(), Q(Catalogus::SchilderijTitel(4, 3)));
}

void FrmInfoTest::biographyScrollsButCannotBeChanged()
{
    frmInfo& info = Open(10);  // one of the longest biographies
    const QString bio = info.txtInfo->toPlainText();
    QVERIFY(info.txtInfo->isReadOnly());
    QCOMPARE(info.txtInfo->verticalScrollBar()->value(), 0);
    QVERIFY2(info.txtInfo->verticalScrollBar()->maximum() > 0, "the box should need its scroll bar");

    info.txtInfo->setFocus();
    QTest::keyClicks(info.txtInfo, QStringLiteral("xyz"));
    QTest::keyClick(info.txtInfo, Qt::Key_Backspace);
    QTest::keyClick(info.txtInfo, Qt::Key_Delete);
    QTest::keyClick(info.txtInfo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(info.txtInfo->toPlainText(), bio);

    QTest::keyClick(info.txtInfo, Qt::Key_End, Qt::ControlModifier);
    QVERIFY2(info.txtInfo->verticalScrollBar()->value() > 0, "the end of the biography is reached by scrolling");
}

void FrmInfoTest::titleStandsInFrontOfTheNameplate()
{
    frmInfo& info = Open(2);
    const auto topAt = [&info](QWidget* w) { return info.childAt(w->geometry().center()); };
    QCOMPARE(topAt(info.lblTitel), static_cast<QWidget*>(info.lblTitel));
    QCOMPARE(topAt(info.imgSluiten), static_cast<QWidget*>(info.imgSluiten));
    // The two buttons beside the nameplate take a click over the whole of their face,
    // though the title's box reaches under them.
    for (vf::Image* knop : {info.imgVoorlezen, info.imgPuzzel})
        for (const QPoint p : {knop->geometry().center(), knop->geometry().topLeft() + QPoint(2, knop->height() / 2)})
            QCOMPARE(info.childAt(p), static_cast<QWidget*>(knop));
}

void FrmInfoTest::tallPaintingEndsAboveTheNameplate_data()
{
    QTest::addColumn<QSize>("venster");
    for (const Schermgrootte& scherm : kSchermgrootten)
        QTest::newRow(scherm.naam) << scherm.venster;
}

void FrmInfoTest::tallPaintingEndsAboveTheNameplate()
{
    QFETCH(QSize, venster);
    frmInfo& info = Open(kVormSchilder);
    info.resize(venster);
    Wijs(info.imgKlein[0]);  // the tall one fills the large box from top to bottom
    QCOMPARE(info.imgGroot->picturePath(), Pad(kVormSchilder, 1));
    const QRectF plaats = info.imgGroot->pictureRect().translated(info.imgGroot->pos());
    QVERIFY2(!info.Image2->geometry().intersects(plaats.toAlignedRect()), "the nameplate lies over the painting");
    // Seen on the screen: all of it, down to its lowest row.
    const QRect gezien = deelVanKleur(info.grab().toImage());
    QVERIFY2(qAbs(gezien.bottom() + 1 - plaats.bottom()) <= 1,
             qPrintable(QStringLiteral("painting ends at %1, seen to %2").arg(plaats.bottom()).arg(gezien.bottom() + 1)));
}

void FrmInfoTest::biographyShowsOnlyWholeLines_data() { tallPaintingEndsAboveTheNameplate_data(); }

void FrmInfoTest::biographyShowsOnlyWholeLines()
{
    QFETCH(QSize, venster);
    frmInfo& info = Open(1);
    info.resize(venster);
    QCoreApplication::processEvents();
    QTextEdit* box = info.txtInfo;
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    // The line at the box's lower edge ends inside it: no half line at the bottom.
    const int onder = box->viewport()->height();
    QTextCursor regel = box->cursorForPosition(QPoint(4, onder - 1));
    const QRect plek = box->cursorRect(regel);
    // The cursor reaches a pixel below its line.
    QVERIFY2(plek.bottom() <= onder || plek.top() >= onder,
             qPrintable(QStringLiteral("a line from %1 to %2 in a box %3 high").arg(plek.top()).arg(plek.bottom()).arg(onder)));
}

void FrmInfoTest::edgesShowOnlyTheBackground_data() { tallPaintingEndsAboveTheNameplate_data(); }

void FrmInfoTest::edgesShowOnlyTheBackground()
{
    QFETCH(QSize, venster);
    frmInfo& info = Open(2);
    info.resize(venster);
    const QImage beeld = info.grab().toImage();
    // Just inside and outside the right and lower edges of the area, away from every control.
    for (const QPointF twips : {QPointF(11990, 8000), QPointF(12005, 8000), QPointF(11900, 8392), QPointF(11990, 8392)}) {
        const QPoint p = info.fit().map(twips).toPoint();
        if (!beeld.rect().contains(p))
            continue;
        QCOMPARE(beeld.pixelColor(p), QColor(224, 224, 224));
    }
}

void FrmInfoTest::closeReturnsToTheSameMenu()
{
    frmMenu& menu = sessie_->schermen->toonMenu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    frmInfo& info = Open(2);
    QVERIFY(!menu.isVisible());
    QPointer<frmInfo> weg(&info);
    QTest::mouseClick(info.imgSluiten, Qt::LeftButton, {}, info.imgSluiten->rect().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(weg.isNull(), "the information screen is unloaded");
    QCOMPARE(sessie_->schermen->menu(), &menu);
    QVERIFY(menu.isVisible());
    QCOMPARE(gKeuze, qint16(2));
}

void FrmInfoTest::keyboardAloneReachesEveryPictureAndLeaves_data()
{
    QTest::addColumn<int>("toets");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space on the door") << int(Qt::Key_Space);
    QTest::newRow("Enter on the door") << int(Qt::Key_Return);
}

void FrmInfoTest::keyboardAloneReachesEveryPictureAndLeaves()
{
    QFETCH(int, toets);
    frmMenu& menu = sessie_->schermen->toonMenu();
    frmInfo& info = Open(4);
    info.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&info));
    QPointer<frmInfo> weg(&info);
    // The keyboard starts on the main painting (Degas: the first), with its ring; Tab goes
    // on through the other thumbnails without choosing them.
    const int hoofd = *Catalogus::HoofdSchilderij(4);
    QCOMPARE(QApplication::focusWidget(), info.imgKlein[size_t(hoofd - 1)]);
    QCOMPARE(vf::Focusring::omringd(), info.imgKlein[size_t(hoofd - 1)]);
    for (int j = hoofd + 1; j <= frmInfo::kAantalKleintjes; ++j) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), info.imgKlein[size_t(j - 1)]);
        QCOMPARE(info.imgGroot->picturePath(), Pad(4, hoofd));
        QCOMPARE(info.lblTitel->text(), Q(Catalogus::SchilderijTitel(4, hoofd)));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), info.imgSluiten);
    QCOMPARE(vf::Focusring::omringd(), info.imgSluiten);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(weg.isNull());
    QVERIFY(menu.isVisible());
}

void FrmInfoTest::keysChooseThePaintingThatIsPuzzled_data()
{
    // Keys pressed from the start (the keyboard on the main painting, position 4 for
    // Bruegel), and the painting the puzzle button then puzzles.
    QTest::addColumn<QList<int>>("toetsen");
    QTest::addColumn<int>("gepuzzeld");
    const int tab = Qt::Key_Tab;
    const int terug = Qt::Key_Backtab;
    const int op = Qt::Key_Up;
    const int neer = Qt::Key_Down;
    QTest::newRow("nothing chosen: the main painting") << QList<int>{tab, tab} << 4;
    QTest::newRow("Enter on 2, Tab past 3 and 4") << QList<int>{op, op, Qt::Key_Return, tab, tab, tab, tab} << 2;
    QTest::newRow("Space on 3") << QList<int>{op, Qt::Key_Space, tab, tab, tab} << 3;
    QTest::newRow("Down from 1 to 2, Enter") << QList<int>{terug, terug, terug, neer, Qt::Key_Enter, tab, tab, tab, tab} << 2;
    QTest::newRow("Shift+Tab back over 1 after choosing 1") << QList<int>{op, op, op, Qt::Key_Return, neer, neer, tab, tab, tab} << 1;
}

void FrmInfoTest::keysChooseThePaintingThatIsPuzzled()
{
    QFETCH(QList<int>, toetsen);
    QFETCH(int, gepuzzeld);
    const int k = 2;
    frmInfo& info = Open(k);
    info.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&info));
    int gekozen = *Catalogus::HoofdSchilderij(k);
    for (const int toets : toetsen) {
        QWidget* op = QApplication::focusWidget();
        if (toets == Qt::Key_Backtab)
            QTest::keyClick(op, Qt::Key_Tab, Qt::ShiftModifier);
        else
            QTest::keyClick(op, Qt::Key(toets));
        const auto it = std::find(info.imgKlein.begin(), info.imgKlein.end(), op);
        if (it != info.imgKlein.end() && (toets == Qt::Key_Return || toets == Qt::Key_Enter || toets == Qt::Key_Space))
            gekozen = int(it - info.imgKlein.begin()) + 1;
        // Only a chosen painting shows large, whatever the keyboard passes.
        QCOMPARE(info.imgGroot->picturePath(), Pad(k, gekozen));
        QCOMPARE(info.txtKeuze->text(), QString::number(gekozen));
        QCOMPARE(vf::Focusring::omringd(), QApplication::focusWidget());
    }
    QCOMPARE(QApplication::focusWidget(), info.imgPuzzel);
    QTest::keyClick(info.imgPuzzel, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sessie_->schermen->puzzel());
    QCOMPARE(sessie_->schermen->puzzel()->schilderij(), gepuzzeld);
}

void FrmInfoTest::secondClickOfADoubleClickOnTheDoorIsNotTheMenus()
{
    frmMenu& menu = sessie_->schermen->toonMenu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    frmInfo& info = Open(2);
    // The door's left part lies over the menu's button for the maker information.
    const QPoint plek = info.fit().map(QPointF(800, 7800)).toPoint();
    const QPoint opMenu = menu.mapFromGlobal(info.mapToGlobal(plek));
    QVERIFY(info.imgSluiten->geometry().contains(plek));
    QVERIFY(menu.imgInfo->geometry().contains(opMenu));
    // Clicks as the window system times them: a double-click is two clicks close in time.
    ulong tijd = 100000;
    auto klik = [&tijd](QWindow* venster, QPoint waar) {
        for (QEvent::Type soort : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons knoppen = soort == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent muis(soort, waar, venster->mapToGlobal(QPointF(waar)), Qt::LeftButton, knoppen, {});
            muis.setTimestamp(tijd += 60);
            QCoreApplication::sendEvent(venster, &muis);
        }
    };
    klik(info.window()->windowHandle(), plek);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu.isVisible());
    // The second click of the double-click comes at once, on the menu now under the pointer.
    klik(menu.window()->windowHandle(), opMenu);
    QCOMPARE(sessie_->schermen->gebruik(), nullptr);
    // A click of its own, later, is the menu's.
    tijd += 2000;
    klik(menu.window()->windowHandle(), opMenu);
    QVERIFY(sessie_->schermen->gebruik() != nullptr);
}

void FrmInfoTest::reopeningStartsOnTheMainPaintingAgain()
{
    frmInfo* info = &Open(2);
    Wijs(info->imgKlein[0]);
    QCOMPARE(info->txtKeuze->text(), QStringLiteral("1"));
    QTest::mouseClick(info->imgSluiten, Qt::LeftButton, {}, info->imgSluiten->rect().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The same painter again, then another one: each visit starts on its main painting.
    for (const int k : {2, 4}) {
        info = &Open(k);
        const int hoofd = *Catalogus::HoofdSchilderij(k);
        QCOMPARE(info->txtKeuze->text(), QString::number(hoofd));
        QCOMPARE(info->imgGroot->picturePath(), Pad(k, hoofd));
        QCOMPARE(info->lblTitel->caption(), Q(Catalogus::SchilderijTitel(k, hoofd)));
        QCOMPARE(info->windowTitle(), Q(Catalogus::SchilderKop(k)));
        QTest::mouseClick(info->imgSluiten, Qt::LeftButton, {}, info->imgSluiten->rect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void FrmInfoTest::painterOutsideTheCatalogueLeavesTheDesign()
{
    for (const int k : {0, 20}) {
        frmInfo& info = Open(k);
        QCOMPARE(info.windowTitle(), QStringLiteral("XXX"));
        QCOMPARE(info.txtKeuze->text(), QStringLiteral("1"));
        QVERIFY(!info.imgGroot->hasPicture());
        for (vf::Image* klein : info.imgKlein)
            QVERIFY(!klein->hasPicture());
        QVERIFY(info.txtInfo->toPlainText().isEmpty());
        QVERIFY(info.lblTitel->caption().isEmpty());

        Wijs(info.imgKlein[1]);
        QCOMPARE(info.txtKeuze->text(), QStringLiteral("2"));
        QVERIFY(!info.imgGroot->hasPicture());
        QVERIFY(info.lblTitel->caption().isEmpty());

        QTest::mouseClick(info.imgSluiten, Qt::LeftButton, {}, info.imgSluiten->rect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void FrmInfoTest::missingPictureShowsAPlaceholder()
{
    // The screen goes on; the thumbnail and, when pointed at, the large picture name the
    // painting instead, and the player is told once.
    const int k = 15;
    const QString pad = Pad(k, 2);
    const QString bewaard = pad + QStringLiteral(".bewaard");
    QVERIFY(QFile::rename(pad, bewaard));
    const auto terug = qScopeGuard([&] { QFile::rename(bewaard, pad); });

    frmInfo& info = Open(k);
    QVERIFY(info.imgKlein[1]->showsPlaceholder());
    QVERIFY(!info.imgKlein[0]->showsPlaceholder());
    Wijs(info.imgKlein[1]);
    QVERIFY(info.imgGroot->showsPlaceholder());
    QCOMPARE(info.lblTitel->caption(), Q(Catalogus::SchilderijTitel(k, 2)));
    Wijs(info.imgKlein[0]);
    QVERIFY(!info.imgGroot->showsPlaceholder());

    QTRY_COMPARE(sessie_->dialogs.notices.size(), 1);
    QVERIFY(sessie_->dialogs.notices.first().contains(QStringLiteral("Rubens-Oude vrouw en jongen met kaarsen.jpg")));
}

QTEST_MAIN(FrmInfoTest)
#include "frmInfo_test.moc"
