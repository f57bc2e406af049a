// The puzzle screen driven as the player drives it: pointer events on the window, which
// the toolkit delivers to the board, the floating piece or the close button as they lie.

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/qtestsupport_gui.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "catalogue/catalogus.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "music/mediaplayer.h"
#include "vraag/frmVraag.h"
#include "puzzle/frmPuzzel.h"
#include "puzzle/gelijkenis.h"
#include "scripted_random.h"
#include "schermgrootten.h"
#include "sessie.h"
#include "toolkit/dialogs.h"
#include "toolkit/focusring.h"
#include "vormen.h"
#include "wachten.h"
#include "toolkit/pictures.h"

using vf::catalogue::Catalogus;

namespace {

constexpr int kSchilder = 1;
// No painting is written for this painter: the missing-file road.
constexpr int kZonderSchilderij = 19;
// Painters 2 to 5 paint the shapes of kVormen, in its order.
constexpr int kEersteVorm = 2;
const QColor kDonkerpaars(64, 0, 64);
const QColor kGrijs(224, 224, 224);
const QColor kGeel(255, 255, 0);

int stukjeVanKleur(QRgb kleur, int n)
{
    const int kolom = std::clamp(static_cast<int>(qRed(kleur) / 255.0 * n), 0, n - 1);
    const int rij = std::clamp(static_cast<int>(qGreen(kleur) / 255.0 * n), 0, n - 1);
    return rij * n + kolom + 1;
}

// Collects what the board repaints.
class VerfTeller : public QObject {
public:
    explicit VerfTeller(QWidget* bord) { bord->installEventFilter(this); }
    QRegion geverfd;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            geverfd += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

qint64 oppervlak(const QRegion& r)
{
    qint64 som = 0;
    for (const QRect& d : r)
        som += static_cast<qint64>(d.width()) * d.height();
    return som;
}

}  // namespace

class PuzzelSchermTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadTakesTheSettings_data();
    void loadTakesTheSettings();
    void boardHasThePaintingsShape_data();
    void boardHasThePaintingsShape();
    void dragAndRelease_data();
    void dragAndRelease();
    void backAtThePressPoint();
    void releasingAnotherButtonEndsTheDrag();
    void ignoredPresses_data();
    void ignoredPresses();
    void clickSelectsAndCancels_data();
    void clickSelectsAndCancels();
    void clickToTheHomeSlot_data();
    void clickToTheHomeSlot();
    void clickMoveAndReleaseDoNothing();
    void peeking_data();
    void peeking();
    void peekWhileDragging();
    void solving_data();
    void solving();
    void solvedByAPeekWhileDragging();
    void theBoardShowsTheFinish();
    void closeAsksFirst_data();
    void closeAsksFirst();
    void closeButtonCoversNoSlot_data();
    void closeButtonCoversNoSlot();
    void enterOnASolvedPuzzle();
    void windowCloseAsksToo();
    void methodAndSizePerPuzzle();
    void touch();
    void touchHeldPeeks_data();
    void touchHeldPeeks();
    void missingPainting();
    void lookAlikePiecesAreInterchangeable();
    void whichPiecesLookAlike_data();
    void whichPiecesLookAlike();
    void scriptedShuffle();
    void drawsOnlyWhatChanges();
    void drawnInPartsAsWhole();
    void resizing();
    void keyboardSolves_data();
    void keyboardSolves();
    void escapePutsBack();
    void cursorOnlyAfterAKey();
    void replayEndsOnThePainting();
    void clickStopsTheReplay();
    void replayButtonStandsBesideThePainting_data();
    void replayButtonStandsBesideThePainting();
    void everyPaintingFromTheInfoScreen();

private:
    frmMenu& menu() { return *sessie_->schermen->menu(); }
    // Pieces per side and method (1 drag, 2 click), as the settings panel sets them.
    void zetInstellingen(int blokjes, int methode)
    {
        vf::flow::Instellingen& instellingen = sessie_->schermen->instellingen();
        instellingen.setAantalBlokjes(blokjes);
        instellingen.setMethode(static_cast<vf::flow::Instellingen::Methode>(methode));
    }
    frmPuzzel* openPuzzel(int n, int methode, int schilder = kSchilder);

    // Window coordinates of a point of slot s, as fractions of its width and height.
    static QPoint punt(frmPuzzel& p, int s, double fx = 0.5, double fy = 0.5);
    static void slepen(frmPuzzel& p, QPoint van, QPoint naar, Qt::KeyboardModifiers loslaten = {});
    static void klik(frmPuzzel& p, QPoint waar, Qt::MouseButton knop = Qt::LeftButton,
                     Qt::KeyboardModifiers toetsen = {});
    // Moves piece s home with the method of the game, by pointer events.
    static void naarHuis(frmPuzzel& p, int s, int methode);
    static QStringList beeldVerschilt(frmPuzzel& p);
    static QString verwachtBijschrift(const frmPuzzel& p);
    // Keyboard play: the cursor walks to slot s with arrow keys only.
    static void cursorNaar(frmPuzzel& p, int s);
    static void toets(frmPuzzel& p, Qt::Key toets, Qt::KeyboardModifiers toetsen = {});
    frmPuzzel* opgelostePuzzel();

    std::unique_ptr<Sessie> sessie_;
};

void PuzzelSchermTest::init()
{
    // Only main paintings, each a gradient; painters kEersteVorm.. in the shapes of kVormen.
    sessie_ = std::make_unique<Sessie>(Programmamap::Inhoud{
        .echteMap = {},
        .schilderij = [](int k, int j) {
            const qsizetype vorm = k - kEersteVorm;
            if (k == kZonderSchilderij || j != Catalogus::HoofdSchilderij(k).value())
                return QImage();
            if (vorm >= 0 && vorm < static_cast<qsizetype>(std::size(kVormen)))
                return verloop(kVormen[vorm].grootte);
            return verloop(QSize(360, 240));
        },
        .help = false,
        .deuntjes = false});
    QVERIFY(sessie_->map.isValid());
    sessie_->dialogs.msgDefault = vf::vbNo;
    sessie_->schermen->toonMenu();
}

void PuzzelSchermTest::cleanup()
{
    sessie_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmPuzzel* PuzzelSchermTest::openPuzzel(int n, int methode, int schilder)
{
    zetInstellingen(n, methode);
    // The player points at the thumbnail, then clicks it.
    vf::Image* duimpje = menu().imgKlein[static_cast<size_t>(schilder - 1)];
    emit duimpje->mouseMoved(Qt::NoButton, {}, QPointF(4, 4));
    emit duimpje->clicked();
    frmPuzzel* p = sessie_->schermen->puzzel();
    if (p && (!QTest::qWaitForWindowExposed(p) || !wachtTotGeverfd({p->pic02})))
        return nullptr;
    return p;
}

QPoint PuzzelSchermTest::punt(frmPuzzel& p, int s, double fx, double fy)
{
    const vf::board::Rechthoek v = p.maten().VakRechthoek(s);
    const int rand = p.pic02->randPixels();
    const QPointF lokaal(rand + (v.x + fx * v.w) * p.pic02->pixelsPerTwipX(),
                         rand + (v.y + fy * v.h) * p.pic02->pixelsPerTwipY());
    return p.pic02->mapTo(&p, lokaal).toPoint();
}

void PuzzelSchermTest::slepen(frmPuzzel& p, QPoint van, QPoint naar, Qt::KeyboardModifiers loslaten)
{
    QWindow* venster = p.window()->windowHandle();
    QTest::mousePress(venster, Qt::LeftButton, {}, van);
    for (int stap = 1; stap <= 4; ++stap)
        QTest::mouseMove(venster, van + (naar - van) * stap / 4);
    QTest::mouseRelease(venster, Qt::LeftButton, loslaten, naar);
}

void PuzzelSchermTest::klik(frmPuzzel& p, QPoint waar, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    QTest::mousePress(p.window()->windowHandle(), knop, toetsen, waar);
    QTest::mouseRelease(p.window()->windowHandle(), knop, toetsen, waar);
}

void PuzzelSchermTest::naarHuis(frmPuzzel& p, int s, int methode)
{
    const auto& vakjes = p.bord().Vakjes();
    const int j = static_cast<int>(std::find(vakjes.begin() + 1, vakjes.end(), s) - vakjes.begin());
    if (j == s)
        return;
    if (methode == 1) {
        slepen(p, punt(p, j), punt(p, s));
    } else {
        klik(p, punt(p, j));
        klik(p, punt(p, s));
    }
}

QStringList PuzzelSchermTest::beeldVerschilt(frmPuzzel& p)
{
    QStringList fouten;
    const int n = p.bord().Blokjes();
    const QImage& beeld = p.pic02->beeld();
    for (int s = 1; s <= n * n; ++s) {
        const int gezien = stukjeVanKleur(beeld.pixel(p.pic02->vakjeInBeeld(s, vf::puzzle::kInzetTwips).center()), n);
        if (gezien != p.bord().vakje(s))
            fouten << QStringLiteral("vakje %1 toont %2, bord zegt %3").arg(s).arg(gezien).arg(p.bord().vakje(s));
    }
    return fouten;
}

QString PuzzelSchermTest::verwachtBijschrift(const frmPuzzel& p)
{
    const int fout = p.bord().AantalFout();
    return QString::fromUtf8(Catalogus::SchilderNaam(gKeuze)->data()) + " - " +
           QString::fromUtf8(Catalogus::SchilderijTitel(gKeuze, p.schilderij())->data()) + " --- " +
           QString::number(p.bord().AantalStukjes() - fout) + " juist - " + QString::number(fout) +
           " fout geplaatst.";
}

// --- Load ----------------------------------------------------------------------------------

void PuzzelSchermTest::loadTakesTheSettings_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("methode");
    QTest::newRow("3 x 3, slepen") << 3 << 1;
    QTest::newRow("5 x 5, klikken") << 5 << 2;
    QTest::newRow("10 x 10, slepen") << 10 << 1;
}

void PuzzelSchermTest::loadTakesTheSettings()
{
    QFETCH(int, n);
    QFETCH(int, methode);
    frmPuzzel* p = openPuzzel(n, methode);
    QVERIFY(p);
    QVERIFY(!menu().isVisible());

    QCOMPARE(p->bord().Blokjes(), n);
    QVERIFY(p->bord().AantalFout() >= n * n - 3);
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    QCOMPARE(p->lblFout->caption(), QString::number(p->bord().AantalFout()));
    QCOMPARE(p->lblJuist->caption(), QString::number(n * n - p->bord().AantalFout()));
    QCOMPARE(p->sluitenKleur(), kGrijs);
    QVERIFY(!p->tmrEinde->isActive());
    QVERIFY(!p->pic03->isVisible());

    // The whole board, border included, lies inside the window.
    QVERIFY(p->rect().contains(p->pic02->geometry()));

    // Drawn at device resolution, built once, every piece where the model has it.
    const QImage& beeld = p->pic02->beeld();
    const qreal dpr = p->pic02->devicePixelRatioF();
    const int rand = p->pic02->randPixels();
    QCOMPARE(beeld.width(), qRound((p->pic02->width() - 2 * rand) * dpr));
    QCOMPARE(p->pic02->opbouwTeller(), 1);
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));

    // The back colour between neighbours is the grid.
    const QRect een = p->pic02->vakjeInBeeld(1, vf::puzzle::kInzetTwips);
    const QRect twee = p->pic02->vakjeInBeeld(2, vf::puzzle::kInzetTwips);
    QVERIFY(twee.left() > een.right() + 1);
    QCOMPARE(QColor(beeld.pixel(een.right() + 1, een.center().y())), kDonkerpaars);
    QCOMPARE(QColor(beeld.pixel(een.center().x(), een.bottom() + 1)), kDonkerpaars);
}

void PuzzelSchermTest::boardHasThePaintingsShape_data()
{
    QTest::addColumn<int>("schilder");
    QTest::addColumn<QSize>("bron");
    QTest::addColumn<int>("n");
    for (int i = 0; i < static_cast<int>(std::size(kVormen)); ++i) {
        QTest::addRow("%s, 10 x 10", kVormen[i].naam) << kEersteVorm + i << kVormen[i].grootte << 10;
        QTest::addRow("%s, 3 x 3", kVormen[i].naam) << kEersteVorm + i << kVormen[i].grootte << 3;
    }
}

void PuzzelSchermTest::boardHasThePaintingsShape()
{
    QFETCH(int, schilder);
    QFETCH(QSize, bron);
    QFETCH(int, n);
    frmPuzzel* p = openPuzzel(n, 1, schilder);
    QVERIFY(p);

    // The drawing area, and so the finished painting, has the painting's proportions.
    const QImage& beeld = p->pic02->beeld();
    QString fout = vormVerschil(QSizeF(beeld.size()), bron);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    QCOMPARE(p->pic02->schilderij().size(), beeld.size());

    // It is the largest such board in the board area, centred in it, or where the close
    // button would lie over it, the largest in the room left of or above the button.
    const QRect vlak = p->fit().map(QRectF(0, 0, 12060, 8370));
    const QRect bord = p->pic02->geometry();
    QVERIFY(vlak.adjusted(-1, -1, 1, 1).contains(bord));
    const QRect knop = p->cmdSluiten->geometry();
    const int ruimte = qRound(p->fit().length(60));
    const bool vult = qAbs(bord.width() - vlak.width()) <= 1 || qAbs(bord.height() - vlak.height()) <= 1;
    if (vult) {
        QVERIFY((bord.center() - vlak.center()).manhattanLength() <= 2);
    } else {
        QVERIFY2(qAbs(knop.left() - ruimte - bord.right()) <= 2 || qAbs(knop.top() - ruimte - bord.bottom()) <= 2,
                 "the board does not take the room beside the close button");
    }

    // Every slot is cut from it: the painting's shape again, the same in each corner.
    for (int s : {1, n, n * n - n + 1, n * n}) {
        fout = vormVerschil(QSizeF(p->pic02->vakjeInBeeld(s, 0).size()), bron);
        QVERIFY2(fout.isEmpty(), qPrintable(QStringLiteral("vakje %1: %2").arg(s).arg(fout)));
    }
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));

    // Dragging works on it as on every board: corner to corner.
    const std::vector<int> voor = p->bord().Vakjes();
    slepen(*p, punt(*p, 1), punt(*p, n * n));
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[static_cast<size_t>(n * n)]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
}

// --- Drag mode -----------------------------------------------------------------------------

void PuzzelSchermTest::dragAndRelease_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("van");
    QTest::addColumn<QPointF>("greep");       // where the piece is taken, as fractions of its slot
    QTest::addColumn<QList<QPointF>>("weg");  // the pointer's stops from there, in slots; the last is the drop
    QTest::addColumn<int>("toetsen");         // held at the drop
    QTest::addColumn<int>("verwacht");        // the slot it lands in; its own: nothing changes
    const QPointF midden(0.5, 0.5);
    QTest::newRow("naar een ander vakje") << 4 << 2 << QPointF(0.3, 0.6) << QList<QPointF>{{1, 2}} << 0 << 11;
    QTest::newRow("met Shift losgelaten") << 3 << 1 << midden << QList<QPointF>{{2, 2}} << int(Qt::ShiftModifier) << 9;
    QTest::newRow("over de buur terug op het eigen vakje")
        << 3 << 5 << midden << QList<QPointF>{{1, 0}, {0.05, 0}} << 0 << 5;
    // The floating piece's centre passes the edge while the pointer stays on the board.
    QTest::newRow("links van het bord") << 3 << 5 << QPointF(0.95, 0.5) << QList<QPointF>{{-1.6, 0}} << 0 << 4;
    QTest::newRow("onder het bord") << 3 << 5 << QPointF(0.5, 0.05) << QList<QPointF>{{0, 1.6}} << 0 << 8;
    QTest::newRow("ver links, buiten het venster") << 3 << 6 << midden << QList<QPointF>{{-12, 0}} << 0 << 4;
    QTest::newRow("ver boven en rechts") << 3 << 7 << midden << QList<QPointF>{{9, -9}} << 0 << 3;
}

void PuzzelSchermTest::dragAndRelease()
{
    QFETCH(int, n);
    QFETCH(int, van);
    QFETCH(QPointF, greep);
    QFETCH(QList<QPointF>, weg);
    QFETCH(int, toetsen);
    QFETCH(int, verwacht);
    frmPuzzel* p = openPuzzel(n, 1);
    QVERIFY(p);
    QWindow* venster = p->window()->windowHandle();
    const std::vector<int> voor = p->bord().Vakjes();
    const QPoint start = punt(*p, van, greep.x(), greep.y());
    const QPointF vakje(punt(*p, 2).x() - punt(*p, 1).x(), punt(*p, n + 1).y() - punt(*p, 1).y());
    // The test library warns of every event past the window's right or bottom edge.
    auto buiten = [&](QPoint q) {
        if (q.x() >= p->width() || q.y() >= p->height())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
    };

    QTest::mousePress(venster, Qt::LeftButton, {}, start);
    QVERIFY(p->slepen());
    QVERIFY(p->pic03->isVisible());
    // Lifted over its own slot; the slot underneath is marked black.
    const QPoint hoek = p->pic03->pos();
    const vf::board::Rechthoek vak = p->maten().VakRechthoek(van);
    const QPoint verwachtHoek = p->pic02->pos() + QPointF(vak.x * p->pic02->pixelsPerTwipX(),
                                                          vak.y * p->pic02->pixelsPerTwipY()).toPoint();
    QVERIFY((hoek - verwachtHoek).manhattanLength() <= 1);
    QCOMPARE(QColor(p->pic02->beeld().pixel(p->pic02->vakjeInBeeld(van, 10).center())), QColor(Qt::black));

    // Each stop in four moves; the piece keeps to the pointer's way from where it was taken.
    QPoint hier = start;
    for (const QPointF& stop : weg) {
        const QPoint doel = start + QPointF(stop.x() * vakje.x(), stop.y() * vakje.y()).toPoint();
        for (int stap = 1; stap <= 4; ++stap) {
            const QPoint q = hier + (doel - hier) * stap / 4;
            buiten(q);
            QTest::mouseMove(venster, q);
            QCOMPARE(p->pic03->pos(), hoek + q - start);
        }
        hier = doel;
    }
    buiten(hier);
    QTest::mouseRelease(venster, Qt::LeftButton, static_cast<Qt::KeyboardModifiers>(toetsen), hier);

    std::vector<int> verwachtBord = voor;
    std::swap(verwachtBord[static_cast<size_t>(van)], verwachtBord[static_cast<size_t>(verwacht)]);
    QCOMPARE(p->bord().Vakjes(), verwachtBord);
    QVERIFY(!p->slepen());
    QVERIFY(!p->pic03->isVisible());
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    // Both slots drawn again, the mark gone.
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::backAtThePressPoint()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const QPoint start = punt(*p, 1);
    QTest::mousePress(p->window()->windowHandle(), Qt::LeftButton, {}, start);
    const QPointF bijOppakken = p->zwevendePositie();
    const QPoint stap = punt(*p, 2) - start;
    QTest::mouseMove(p->window()->windowHandle(), start + stap);
    const QPointF naStap = p->zwevendePositie();
    QVERIFY(naStap.x() > bijOppakken.x() + 100);
    // Back exactly at the press point: the piece stays where the last move put it...
    QTest::mouseMove(p->window()->windowHandle(), start);
    QCOMPARE(p->zwevendePositie(), naStap);
    // ...and so the drop lands by the piece's centre, not by the pointer.
    QTest::mouseRelease(p->window()->windowHandle(), Qt::LeftButton, {}, start);
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[2]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
}

void PuzzelSchermTest::releasingAnotherButtonEndsTheDrag()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    QWindow* venster = p->window()->windowHandle();
    const std::vector<int> voor = p->bord().Vakjes();
    QTest::mousePress(venster, Qt::LeftButton, {}, punt(*p, 1));
    QTest::mouseMove(venster, punt(*p, 3));
    // The right button alone neither starts nor ends anything.
    klik(*p, punt(*p, 3), Qt::RightButton);
    QVERIFY(p->slepen());
    QCOMPARE(p->bord().Vakjes(), voor);
    // Any other release ends the drag: the middle button drops the piece.
    klik(*p, punt(*p, 3), Qt::MiddleButton);
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[3]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
    QVERIFY(!p->slepen());
    // The left release that follows ends no drag and swaps nothing.
    QTest::mouseMove(venster, punt(*p, 5));
    QTest::mouseRelease(venster, Qt::LeftButton, {}, punt(*p, 5));
    QCOMPARE(p->bord().Vakjes(), verwacht);
}

void PuzzelSchermTest::ignoredPresses_data()
{
    QTest::addColumn<int>("methode");
    QTest::addColumn<int>("knop");
    QTest::addColumn<int>("toetsen");
    for (int methode : {1, 2}) {
        const QByteArray m = methode == 1 ? "slepen: " : "klikken: ";
        QTest::newRow(m + "links met Shift") << methode << int(Qt::LeftButton) << int(Qt::ShiftModifier);
        QTest::newRow(m + "links met Ctrl") << methode << int(Qt::LeftButton) << int(Qt::ControlModifier);
        QTest::newRow(m + "links met Alt") << methode << int(Qt::LeftButton) << int(Qt::AltModifier);
        QTest::newRow(m + "middelste knop") << methode << int(Qt::MiddleButton) << 0;
        QTest::newRow(m + "rechts alleen") << methode << int(Qt::RightButton) << 0;
        QTest::newRow(m + "rechts met Alt") << methode << int(Qt::RightButton) << int(Qt::AltModifier);
        QTest::newRow(m + "rechts met Shift, spieken uit")
            << methode << int(Qt::RightButton) << int(Qt::ShiftModifier);
    }
}

void PuzzelSchermTest::ignoredPresses()
{
    QFETCH(int, methode);
    QFETCH(int, knop);
    QFETCH(int, toetsen);
    frmPuzzel* p = openPuzzel(3, methode);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const QString bijschrift = p->windowTitle();
    QWindow* venster = p->window()->windowHandle();
    const auto k = static_cast<Qt::MouseButton>(knop);
    const auto t = static_cast<Qt::KeyboardModifiers>(toetsen);
    QTest::mousePress(venster, k, t, punt(*p, 2));
    QTest::mouseMove(venster, punt(*p, 4));
    QTest::mouseRelease(venster, k, t, punt(*p, 4));
    QCOMPARE(p->bord().Vakjes(), voor);
    QCOMPARE(p->windowTitle(), bijschrift);
    QVERIFY(!p->slepen());
    QVERIFY(!p->pic03->isVisible());
    QVERIFY(p->bord().EersteKlik());
}

// --- Click mode ----------------------------------------------------------------------------

void PuzzelSchermTest::clickSelectsAndCancels_data()
{
    QTest::addColumn<bool>("opHetStukje");
    QTest::newRow("op het zwevende stukje") << true;
    QTest::newRow("op het onbedekte randje van het vakje") << false;
}

void PuzzelSchermTest::clickSelectsAndCancels()
{
    QFETCH(bool, opHetStukje);
    frmPuzzel* p = openPuzzel(3, 2);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const QString bijschrift = p->windowTitle();
    const int s = 5;

    klik(*p, punt(*p, s));
    QVERIFY(!p->bord().EersteKlik());
    QCOMPARE(p->bord().VanVakje(), s);
    QVERIFY(p->pic03->isVisible());
    QVERIFY(p->pic03->geometry().contains(punt(*p, s)));
    QCOMPARE(p->bord().Vakjes(), voor);

    QPoint waar = punt(*p, s);
    if (!opHetStukje) {
        // The floating piece lies a border's width up and left of its slot.
        waar = p->pic03->geometry().bottomRight() + QPoint(1, 1);
        const QPointF twips = p->pic02->naarTwips(p->pic02->mapFrom(p, QPointF(waar)));
        QCOMPARE(p->maten().VakOpPunt(twips.x(), twips.y()), s);
    }
    klik(*p, waar);
    QVERIFY(p->bord().EersteKlik());
    QVERIFY(!p->pic03->isVisible());
    QCOMPARE(p->bord().Vakjes(), voor);
    QCOMPARE(p->windowTitle(), bijschrift);

    // Nothing stays selected: the next click selects again.
    klik(*p, punt(*p, 1));
    QCOMPARE(p->bord().VanVakje(), 1);
    QVERIFY(!p->bord().EersteKlik());
}

void PuzzelSchermTest::clickToTheHomeSlot_data()
{
    // The fixed 4 x 4 board: 2 1 15 14 / 13 12 11 10 / 16 9 7 6 / 5 4 3 8.
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("stukje");
    QTest::addColumn<int>("minder");  // wrong pieces fewer after the move
    QTest::newRow("elk in het vakje van de ander") << 1 << 2 << 2;
    QTest::newRow("alleen het stukje naar huis") << 9 << 16 << 1;
}

void PuzzelSchermTest::clickToTheHomeSlot()
{
    QFETCH(int, s);
    QFETCH(int, stukje);
    QFETCH(int, minder);
    frmPuzzel* p = openPuzzel(4, 2);
    QVERIFY(p);
    QCOMPARE(p->bord().vakje(s), stukje);
    const int foutVoor = p->bord().AantalFout();

    klik(*p, punt(*p, s));
    klik(*p, punt(*p, stukje));
    QCOMPARE(p->bord().vakje(stukje), stukje);
    QCOMPARE(p->bord().AantalFout(), foutVoor - minder);
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    QVERIFY(!p->pic03->isVisible());
    QVERIFY(p->bord().EersteKlik());
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::clickMoveAndReleaseDoNothing()
{
    frmPuzzel* p = openPuzzel(3, 2);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    slepen(*p, punt(*p, 1), punt(*p, 9));
    QCOMPARE(p->bord().Vakjes(), voor);
    // Selected by the press; the piece stayed over its slot.
    QVERIFY(!p->bord().EersteKlik());
    QVERIFY(p->pic03->geometry().contains(punt(*p, 1)));
}

// --- Peeking -------------------------------------------------------------------------------

void PuzzelSchermTest::peeking_data()
{
    QTest::addColumn<int>("toetsen");
    QTest::addColumn<bool>("toegelaten");
    QTest::addColumn<int>("methode");
    for (bool aan : {true, false}) {
        const QByteArray a = aan ? "" : ", spieken uit";
        QTest::newRow("Shift" + a) << int(Qt::ShiftModifier) << aan << 1;
        QTest::newRow("Ctrl" + a) << int(Qt::ControlModifier) << aan << 2;
        QTest::newRow("Shift+Ctrl" + a) << int(Qt::ShiftModifier | Qt::ControlModifier) << aan << 1;
    }
}

void PuzzelSchermTest::peeking()
{
    QFETCH(int, toetsen);
    QFETCH(bool, toegelaten);
    QFETCH(int, methode);
    frmPuzzel* p = openPuzzel(4, methode);
    QVERIFY(p);
    gSpieken = toegelaten ? Algemeen::kWaar : Algemeen::kOnwaar;
    const std::vector<int> voor = p->bord().Vakjes();
    const QString bijschrift = p->windowTitle();
    const int s = 6;
    const int stukje = voor[s];
    QVERIFY(stukje != s);
    const int foutVoor = p->bord().AantalFout();

    klik(*p, punt(*p, s), Qt::RightButton, static_cast<Qt::KeyboardModifiers>(toetsen));
    if (!toegelaten) {
        QCOMPARE(p->bord().Vakjes(), voor);
        QCOMPARE(p->windowTitle(), bijschrift);
        return;
    }
    const bool shift = toetsen & Qt::ShiftModifier;
    const bool ctrl = toetsen & Qt::ControlModifier;
    if (shift)
        QCOMPARE(p->bord().vakje(stukje), stukje);
    if (ctrl)
        QCOMPARE(p->bord().vakje(s), s);
    std::vector<int> gesorteerd(p->bord().Vakjes().begin() + 1, p->bord().Vakjes().end());
    std::sort(gesorteerd.begin(), gesorteerd.end());
    for (int i = 0; i < 16; ++i)
        QCOMPARE(gesorteerd[static_cast<size_t>(i)], i + 1);
    QVERIFY(p->bord().AantalFout() < foutVoor);
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::peekWhileDragging()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    gSpieken = Algemeen::kWaar;
    QWindow* venster = p->window()->windowHandle();
    const int a = 1;
    const int stukje = p->bord().vakje(a);
    QTest::mousePress(venster, Qt::LeftButton, {}, punt(*p, a));
    // The held piece goes home under the player's hand; slot a gets another piece.
    klik(*p, punt(*p, a), Qt::RightButton, Qt::ShiftModifier);
    QCOMPARE(p->bord().vakje(stukje), stukje);
    QVERIFY(p->slepen());
    const int nuInA = p->bord().vakje(a);
    const int inNegen = p->bord().vakje(9);
    QTest::mouseMove(venster, punt(*p, 9));
    QTest::mouseRelease(venster, Qt::LeftButton, {}, punt(*p, 9));
    // The drop moves what lies in the vacated slot now: nothing doubled, nothing lost.
    QVERIFY(!p->bord().opgelost());
    QCOMPARE(p->bord().vakje(9), nuInA);
    QCOMPARE(p->bord().vakje(a), inNegen);
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

// --- Completion ----------------------------------------------------------------------------

void PuzzelSchermTest::solving_data()
{
    QTest::addColumn<int>("methode");
    QTest::newRow("slepen") << 1;
    QTest::newRow("klikken") << 2;
}

void PuzzelSchermTest::solving()
{
    QFETCH(int, methode);
    frmPuzzel* p = openPuzzel(3, methode);
    QVERIFY(p);
    for (int s = 1; s <= 9 && !p->bord().opgelost(); ++s) {
        QVERIFY(p->windowTitle() != frmPuzzel::kProficiat);
        QCOMPARE(p->sluitenKleur(), kGrijs);
        naarHuis(*p, s, methode);
    }
    QVERIFY(p->bord().opgelost());
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
    QCOMPARE(p->sluitenKleur(), kGeel);
    QCOMPARE(p->lblFout->caption(), QStringLiteral("0"));
    QCOMPARE(p->lblJuist->caption(), QStringLiteral("9"));
    QVERIFY(p->tmrEinde->isActive());
    QVERIFY(!p->pic03->isVisible());
    // The whole painting, over the grid and every mark.
    QVERIFY(p->pic02->beeld() == p->pic02->schilderij());

    // Every later press is ignored.
    const std::vector<int> opgelost = p->bord().Vakjes();
    gSpieken = Algemeen::kWaar;
    slepen(*p, punt(*p, 1), punt(*p, 2));
    klik(*p, punt(*p, 4));
    klik(*p, punt(*p, 5));
    klik(*p, punt(*p, 7), Qt::RightButton, Qt::ShiftModifier);
    QCOMPARE(p->bord().Vakjes(), opgelost);
    QVERIFY(!p->pic03->isVisible());
    QVERIFY(p->pic02->beeld() == p->pic02->schilderij());

    // The caption blinks, tick by tick of its timer.
    QVERIFY(p->tmrEinde->isActive());
    tick(p->tmrEinde);
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiatKort);
    tick(p->tmrEinde);
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
}

namespace {
// The board's drawing area as it is on the screen, and its average brightness.
QImage bordOpScherm(vf::puzzle::Speelbord& bord)
{
    const int rand = bord.randPixels();
    return bord.grab(bord.rect().adjusted(rand, rand, -rand, -rand)).toImage().convertToFormat(QImage::Format_RGB32);
}

double helderheid(const QImage& beeld)
{
    double som = 0.0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            som += qGray(beeld.pixel(x, y));
    return som / std::max(1, beeld.width() * beeld.height());
}
}  // namespace

void PuzzelSchermTest::theBoardShowsTheFinish()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    QCOMPARE(p->pic02->gloed(), 0.0);
    for (int s = 1; s <= 9 && !p->bord().opgelost(); ++s)
        naarHuis(*p, s, 1);
    QVERIFY(p->bord().opgelost());
    const double schilderij = helderheid(p->pic02->schilderij());
    // A glow over the whole painting, seen on the board and not only in the caption ...
    QTRY_VERIFY_WITH_TIMEOUT(p->pic02->gloed() > 0.6, vf::puzzle::Speelbord::kGloeiMs);
    const QImage gloeiend = bordOpScherm(*p->pic02);
    QCOMPARE(gloeiend.size(), p->pic02->schilderij().size());
    QVERIFY2(helderheid(gloeiend) > schilderij + 20, qPrintable(QString::number(helderheid(gloeiend) - schilderij)));
    for (const QPoint hoek : {QPoint(2, 2), QPoint(gloeiend.width() - 3, gloeiend.height() - 3)})
        QVERIFY(qGray(gloeiend.pixel(hoek)) > qGray(p->pic02->schilderij().pixel(hoek)));
    // ... that goes, leaving the painting as it is, while the caption goes on blinking.
    QTRY_COMPARE_WITH_TIMEOUT(p->pic02->gloed(), 0.0, 60000);
    QCOMPARE(bordOpScherm(*p->pic02), p->pic02->schilderij());
    QVERIFY(p->tmrEinde->isActive());
}

void PuzzelSchermTest::solvedByAPeekWhileDragging()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    for (int s = 1; s <= 9 && p->bord().AantalFout() > 2; ++s)
        naarHuis(*p, s, 1);
    QCOMPARE(p->bord().AantalFout(), 2);
    int a = 1;
    while (p->bord().vakje(a) == a)
        ++a;
    gSpieken = Algemeen::kWaar;
    QTest::mousePress(p->window()->windowHandle(), Qt::LeftButton, {}, punt(*p, a));
    QTest::mouseMove(p->window()->windowHandle(), punt(*p, a, 0.8, 0.8));
    klik(*p, punt(*p, a, 0.8, 0.8), Qt::RightButton, Qt::ShiftModifier);
    QVERIFY(p->bord().opgelost());
    // The held copy does not stay floating over the finished painting.
    QVERIFY(!p->pic03->isVisible());
    QVERIFY(!p->slepen());
    QTest::mouseRelease(p->window()->windowHandle(), Qt::LeftButton, {}, punt(*p, a, 0.8, 0.8));
    QVERIFY(p->pic02->beeld() == p->pic02->schilderij());
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
}

// --- Closing -------------------------------------------------------------------------------

void PuzzelSchermTest::closeAsksFirst_data()
{
    QTest::addColumn<int>("toets");  // 0: the button by pointer
    QTest::addColumn<int>("antwoord");
    QTest::newRow("knop, Nee") << 0 << vf::vbNo;
    QTest::newRow("knop, Ja") << 0 << vf::vbYes;
    QTest::newRow("Enter, Nee") << int(Qt::Key_Return) << vf::vbNo;
    QTest::newRow("Enter, Ja") << int(Qt::Key_Return) << vf::vbYes;
    QTest::newRow("Escape, Nee") << int(Qt::Key_Escape) << vf::vbNo;
    QTest::newRow("Escape, Ja") << int(Qt::Key_Escape) << vf::vbYes;
}

void PuzzelSchermTest::closeAsksFirst()
{
    QFETCH(int, toets);
    QFETCH(int, antwoord);
    const bool metEnter = toets != 0;
    QPointer<frmPuzzel> p = openPuzzel(5, 1);
    QVERIFY(p);
    slepen(*p, punt(*p, 1), punt(*p, 2));
    const std::vector<int> voor = p->bord().Vakjes();
    const QString bijschrift = p->windowTitle();
    const QString fout = p->lblFout->caption();
    sessie_->dialogs.msgDefault = antwoord;

    if (metEnter) {
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        // Played with the pointer, nothing has the keyboard: Enter presses the default button.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : p.data();
        QTest::keyClick(focus, Qt::Key(toets));
    } else {
        klik(*p, p->cmdSluiten->geometry().center());
    }

    QCOMPARE(sessie_->dialogs.msgCount(), 1);
    const ScriptedDialogs::Box vraag = sessie_->dialogs.messages().first();
    QCOMPARE(vraag.prompt, "De puzzel is nog niet helemaal opgelost !\r\nEr dienen nog " + fout +
                               " stukjes verplaatst te worden.");
    QCOMPARE(vraag.buttons, vf::vbYesNo + vf::vbInformation);
    QCOMPARE(vraag.title, QStringLiteral("BEN JE ZEKER ?"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (antwoord == vf::vbNo) {
        QVERIFY(p);
        QVERIFY(p->isVisible());
        QCOMPARE(p->bord().Vakjes(), voor);
        QCOMPARE(p->windowTitle(), bijschrift);
        QVERIFY(!sessie_->schermen->info());
    } else {
        QVERIFY(!p);
        QVERIFY(!sessie_->schermen->puzzel());
        QVERIFY(sessie_->schermen->info() && sessie_->schermen->info()->isVisible());
        QVERIFY(!menu().isVisible());
    }
}

void PuzzelSchermTest::closeButtonCoversNoSlot_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::addColumn<int>("schilder");
    QTest::addColumn<int>("n");
    for (const Schermgrootte& scherm : kSchermgrootten)
        for (int i = 0; i < static_cast<int>(std::size(kVormen)); ++i)
            for (int n : {3, 5, 10})
                QTest::addRow("%s, %s, %d x %d", scherm.naam, kVormen[i].naam, n, n)
                    << scherm.venster << kEersteVorm + i << n;
}

void PuzzelSchermTest::closeButtonCoversNoSlot()
{
    QFETCH(QSize, venster);
    QFETCH(int, schilder);
    QFETCH(int, n);
    frmPuzzel* p = openPuzzel(n, 1, schilder);
    QVERIFY(p);
    p->window()->resize(venster);
    QTRY_COMPARE(p->size(), venster);
    QVERIFY(wachtTotGeverfd({p->pic02}));

    // The button keeps its text and size, and stays inside the window.
    QPushButton* knop = p->cmdSluiten;
    QCOMPARE(knop->text(), QStringLiteral("Sluiten"));
    QCOMPARE(knop->size(), p->fit().map(QRectF(10560, 7680, 1215, 585)).size());
    QVERIFY(p->rect().contains(knop->geometry()));
    // No slot lies under it, and a press at the corner of the last slot takes that piece.
    for (int s = 1; s <= n * n; ++s) {
        const QRect vak(punt(*p, s, 0, 0), punt(*p, s, 1, 1));
        QVERIFY2(!vak.intersects(knop->geometry()), qPrintable(QStringLiteral("vakje %1").arg(s)));
    }
    const std::vector<int> voor = p->bord().Vakjes();
    slepen(*p, punt(*p, n * n, 0.95, 0.95), punt(*p, 1));
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[static_cast<size_t>(n * n)]);
    QCOMPARE(p->bord().Vakjes(), verwacht);

    // It is still the default button: Enter asks to close.
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : p, Qt::Key_Return);
    QCOMPARE(sessie_->dialogs.msgCount(), 1);
}

void PuzzelSchermTest::enterOnASolvedPuzzle()
{
    QPointer<frmPuzzel> p = openPuzzel(3, 1);
    QVERIFY(p);
    gSpieken = Algemeen::kWaar;
    for (int s = 1; s <= 9 && !p->bord().opgelost(); ++s) {
        if (p->bord().vakje(s) != s)
            klik(*p, punt(*p, s), Qt::RightButton, Qt::ControlModifier);
    }
    QVERIFY(p->bord().opgelost());
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : p.data();
    QTest::keyClick(focus, Qt::Key_Enter);
    QCOMPARE(sessie_->dialogs.msgCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
    // A solved painting goes on to its picture question.
    QVERIFY(sessie_->schermen->vraag() && sessie_->schermen->vraag()->isVisible());
}

void PuzzelSchermTest::windowCloseAsksToo()
{
    QPointer<frmPuzzel> p = openPuzzel(3, 1);
    QVERIFY(p);
    sessie_->dialogs.msgDefault = vf::vbNo;
    p->close();
    QTRY_COMPARE(sessie_->dialogs.msgCount(), 1);
    QVERIFY(p && p->isVisible());

    sessie_->dialogs.msgDefault = vf::vbYes;
    p->close();
    QTRY_VERIFY(!p);
    QVERIFY(sessie_->schermen->info() && sessie_->schermen->info()->isVisible());
}

void PuzzelSchermTest::methodAndSizePerPuzzle()
{
    QPointer<frmPuzzel> eerste = openPuzzel(3, 2);
    QVERIFY(eerste);
    slepen(*eerste, punt(*eerste, 1), punt(*eerste, 9));
    QVERIFY(!eerste->bord().EersteKlik());  // clicking: the press selected, nothing moved
    sessie_->dialogs.msgDefault = vf::vbYes;
    eerste->cmdSluiten->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!eerste);
    // Back through the information screen to the same menu.
    sessie_->schermen->info()->Unload();
    sessie_->schermen->toonMenu();

    frmPuzzel* tweede = openPuzzel(4, 1);
    QVERIFY(tweede);
    QCOMPARE(tweede->bord().Blokjes(), 4);
    const std::vector<int> voor = tweede->bord().Vakjes();
    slepen(*tweede, punt(*tweede, 1), punt(*tweede, 16));
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[16]);
    QCOMPARE(tweede->bord().Vakjes(), verwacht);
}

void PuzzelSchermTest::touch()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    QPointingDevice* scherm = QTest::createTouchDevice();
    const std::vector<int> voor = p->bord().Vakjes();
    const QPoint van = punt(*p, 2);
    const QPoint naar = punt(*p, 8);
    QTest::touchEvent(p->window()->windowHandle(), scherm).press(0, van);
    QVERIFY(p->slepen());
    QTest::touchEvent(p->window()->windowHandle(), scherm).move(0, (van + naar) / 2);
    QTest::touchEvent(p->window()->windowHandle(), scherm).move(0, naar);
    QVERIFY(p->pic03->geometry().contains(naar));
    QTest::touchEvent(p->window()->windowHandle(), scherm).release(0, naar);
    std::vector<int> verwacht = voor;
    std::swap(verwacht[2], verwacht[8]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
    QVERIFY(!p->slepen());
}

void PuzzelSchermTest::touchHeldPeeks_data()
{
    QTest::addColumn<int>("methode");
    QTest::addColumn<int>("vingers");
    QTest::addColumn<bool>("toegelaten");
    for (int methode : {1, 2})
        for (int vingers : {1, 2}) {
            QTest::addRow("methode %d, %d vinger(s)", methode, vingers) << methode << vingers << true;
            QTest::addRow("methode %d, %d vinger(s), spieken uit", methode, vingers) << methode << vingers << false;
        }
}

void PuzzelSchermTest::touchHeldPeeks()
{
    QFETCH(int, methode);
    QFETCH(int, vingers);
    QFETCH(bool, toegelaten);
    frmPuzzel* p = openPuzzel(4, methode);
    QVERIFY(p);
    gSpieken = toegelaten ? Algemeen::kWaar : Algemeen::kOnwaar;
    QPointingDevice* scherm = QTest::createTouchDevice();
    QWindow* venster = p->window()->windowHandle();
    const std::vector<int> voor = p->bord().Vakjes();
    const int s = 6;
    const int stukje = voor[s];
    QVERIFY(stukje != s);
    // Held still: after the hold a finger peeks as Shift + right-click (the piece goes
    // home), two fingers as Ctrl + right-click (the slot gets its own piece).
    const QPoint hier = punt(*p, s);
    QSignalSpy rechts(p->pic02, &vf::puzzle::Speelbord::MouseDown);
    QTest::touchEvent(venster, scherm).press(0, hier);
    if (vingers == 2)
        QTest::touchEvent(venster, scherm).stationary(0).press(1, hier + QPoint(20, 0));
    if (toegelaten) {
        if (vingers == 1)
            QTRY_COMPARE(p->bord().vakje(stukje), stukje);
        else
            QTRY_COMPARE(p->bord().vakje(s), s);
        QVERIFY(!p->slepen());
    } else {
        // The hold asks for its peek, which is refused: nothing changes.
        QTRY_VERIFY(std::any_of(rechts.begin(), rechts.end(), [](const QList<QVariant>& a) {
            return a.at(0).toInt() == vf::puzzle::kRechts;
        }));
    }
    if (vingers == 2)
        QTest::touchEvent(venster, scherm).release(0, hier).release(1, hier + QPoint(20, 0));
    else
        QTest::touchEvent(venster, scherm).release(0, hier);
    if (!toegelaten) {
        QCOMPARE(p->bord().Vakjes(), voor);
        QVERIFY(!p->slepen());
    }
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::lookAlikePiecesAreInterchangeable()
{
    // A composition of flat planes, one per piece of a 3 x 3 puzzle: two red, three white,
    // two blue. Rebuilt by eye, with the look-alikes each in the other's slot, it is whole.
    const std::array<QRgb, 9> vlakken = {qRgb(220, 20, 20),   qRgb(220, 20, 20),   qRgb(245, 245, 240),
                                         qRgb(245, 245, 240), qRgb(245, 245, 240), qRgb(20, 40, 200),
                                         qRgb(20, 40, 200),   qRgb(250, 210, 0),   qRgb(10, 10, 10)};
    constexpr int kVlakken = 10;  // this painter's painting is replaced by the planes
    QImage compositie(360, 240, QImage::Format_RGB32);
    QPainter verf(&compositie);
    for (int i = 0; i < 9; ++i)
        verf.fillRect(QRect((i % 3) * 120, (i / 3) * 80, 120, 80), QColor(vlakken[size_t(i)]));
    verf.end();
    QVERIFY(schrijfSchilderij(sessie_->map.bestand(Programmamap::hoofdschilderij(kVlakken)), compositie, 90));
    vf::Pictures::instance().clear();

    // A fixed shuffle lays red piece 2 in red slot 1.
    zetInstellingen(3, 2);
    gKeuze = kVlakken;
    QPointer<frmPuzzel> p = new frmPuzzel(sessie_->schermen->omgeving(), std::make_unique<vf::test::VasteWillekeur>(0.0));
    p->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QVERIFY(wachtTotGeverfd({p->pic02}));
    QCOMPARE(p->bord().vakje(1), 2);
    const auto lijkt = [&](int stukje, int vakje) { return vlakken[size_t(stukje - 1)] == vlakken[size_t(vakje - 1)]; };
    int fout = 0;
    for (int s = 1; s <= 9; ++s)
        fout += lijkt(p->bord().vakje(s), s) ? 0 : 1;
    QCOMPARE(p->lblFout->caption(), QString::number(fout));
    // Each slot takes the last piece that looks like its own, its own piece only when no other will do.
    for (int s = 1; s <= 9 && p->sluitenKleur() != kGeel; ++s) {
        if (lijkt(p->bord().vakje(s), s))
            continue;
        int van = 0;
        for (int j = 9; j > s && !van; --j)
            if (lijkt(p->bord().vakje(j), s) && !lijkt(p->bord().vakje(j), j))
                van = j;
        QVERIFY2(van, qPrintable(QStringLiteral("no piece for slot %1").arg(s)));
        klik(*p, punt(*p, van));
        klik(*p, punt(*p, s));
    }
    QCOMPARE(p->sluitenKleur(), kGeel);
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
}

void PuzzelSchermTest::whichPiecesLookAlike_data()
{
    QTest::addColumn<QImage>("beeld");
    QTest::addColumn<std::vector<int>>("groepen");
    auto vlakken = [](std::initializer_list<QRgb> kleuren, bool jpeg) {
        QImage beeld(300, 300, QImage::Format_RGB32);
        QPainter verf(&beeld);
        int i = 0;
        for (QRgb kleur : kleuren) {
            verf.fillRect(QRect((i % 3) * 100, (i / 3) * 100, 100, 100), QColor(kleur));
            ++i;
        }
        verf.end();
        if (!jpeg)
            return beeld;
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        beeld.save(&buffer, "JPG", 75);  // a coarse JPEG: its noise must not split a group
        return QImage::fromData(data, "JPG");
    };
    const QRgb r = qRgb(200, 30, 30), w = qRgb(240, 240, 235), b = qRgb(30, 30, 200);
    QTest::newRow("flat planes") << vlakken({r, r, w, w, w, b, b, r, w}, false)
                                 << std::vector<int>{0, 1, 1, 3, 3, 3, 6, 6, 1, 3};
    QTest::newRow("flat planes, JPEG") << vlakken({r, r, w, w, w, b, b, r, w}, true)
                                       << std::vector<int>{0, 1, 1, 3, 3, 3, 6, 6, 1, 3};
    QImage lijn = vlakken({w, w, w, w, w, w, w, w, w}, false);
    QPainter(&lijn).fillRect(QRect(150, 0, 3, 100), Qt::black);  // one thin line through piece 2
    QTest::newRow("a thin line tells a piece apart") << lijn << std::vector<int>{0, 1, 2, 1, 1, 1, 1, 1, 1, 1};
    // Each plane a little lighter than the one before: neighbours look alike, but a group
    // does not run from the darkest to the lightest.
    QImage trappen(300, 300, QImage::Format_RGB32);
    for (int i = 0; i < 9; ++i) {
        const int grijs = 100 + 9 * i;
        QPainter(&trappen).fillRect(QRect((i % 3) * 100, (i / 3) * 100, 100, 100), QColor(grijs, grijs, grijs));
    }
    QTest::newRow("planes a step lighter each") << trappen << std::vector<int>{0, 1, 1, 3, 3, 5, 5, 7, 7, 9};
    QTest::newRow("a gradient has no two alike") << verloop(QSize(300, 300))
                                                 << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("no picture") << QImage() << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void PuzzelSchermTest::whichPiecesLookAlike()
{
    QFETCH(QImage, beeld);
    QFETCH(std::vector<int>, groepen);
    QCOMPARE(vf::puzzle::lijkendeStukjes(beeld, 3, QSizeF(100, 100)), groepen);
}

void PuzzelSchermTest::missingPainting()
{
    frmPuzzel* p = openPuzzel(3, 1, kZonderSchilderij);
    QVERIFY(p);
    // A placeholder of the board's size stands in; the game goes on.
    QCOMPARE(p->pic02->schilderij().size(), p->pic02->beeld().size());
    QVERIFY(QColor(p->pic02->beeld().pixel(p->pic02->vakjeInBeeld(5, 10).center())) != kDonkerpaars);
    const std::vector<int> voor = p->bord().Vakjes();
    slepen(*p, punt(*p, 1), punt(*p, 2));
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[2]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
}

void PuzzelSchermTest::scriptedShuffle()
{
    // The first allowed candidate each time (slot 1 takes piece 2, ...), the last three
    // slots whatever remains: a known, fixed game.
    sessie_->schermen->instellingen().setAantalBlokjes(3);
    gKeuze = kSchilder;
    auto* p = new frmPuzzel(sessie_->schermen->omgeving(), std::make_unique<vf::test::VasteWillekeur>(0.0));
    p->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QVERIFY(wachtTotGeverfd({p->pic02}));
    std::vector<int> gesorteerd(p->bord().Vakjes().begin() + 1, p->bord().Vakjes().end());
    std::sort(gesorteerd.begin(), gesorteerd.end());
    QCOMPARE(gesorteerd, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int s = 1; s <= 6; ++s)
        QVERIFY(p->bord().vakje(s) != s);
    // That is this board, every time.
    QCOMPARE(p->bord().Vakjes(), (std::vector<int>{0, 2, 1, 8, 7, 6, 5, 4, 3, 9}));
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
    p->Unload();
}

// --- Drawing cost --------------------------------------------------------------------------

void PuzzelSchermTest::drawsOnlyWhatChanges()
{
    frmPuzzel* p = openPuzzel(5, 1);
    QVERIFY(p);
    VerfTeller teller(p->pic02);
    QWindow* venster = p->window()->windowHandle();
    const qint64 bord = static_cast<qint64>(p->pic02->width()) * p->pic02->height();
    auto vakjeOpBord = [&](int s) {
        const vf::board::Rechthoek v = p->maten().VakRechthoek(s);
        const int rand = p->pic02->randPixels();
        return QRectF(rand + v.x * p->pic02->pixelsPerTwipX(), rand + v.y * p->pic02->pixelsPerTwipY(),
                      v.w * p->pic02->pixelsPerTwipX(), v.h * p->pic02->pixelsPerTwipY())
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    };
    auto zwevendOpBord = [&] { return p->pic03->geometry().translated(-p->pic02->pos()); };

    // Whatever was still to be drawn is drawn before counting starts.
    QVERIFY(wachtTotGeverfd({p->pic02}));
    teller.geverfd = {};
    const QPoint van = punt(*p, 7);
    Verfwachter oppakken({p->pic02});
    QTest::mousePress(venster, Qt::LeftButton, {}, van);
    QVERIFY(oppakken.wacht());
    QVERIFY(QRegion(vakjeOpBord(7)).united(zwevendOpBord()).contains(teller.geverfd.boundingRect()));

    // A move repaints what the floating piece leaves and what it enters, nothing else.
    for (int stap = 1; stap <= 3; ++stap) {
        const QRect oud = zwevendOpBord();
        teller.geverfd = {};
        Verfwachter beweging({p->pic02});
        QTest::mouseMove(venster, van + QPoint(25 * stap, 9 * stap));
        QVERIFY(beweging.wacht());
        const QRegion toegestaan = QRegion(oud).united(zwevendOpBord());
        QVERIFY2((teller.geverfd - toegestaan).isEmpty(), "een beweging verft buiten het zwevende stukje");
        QVERIFY(oppervlak(teller.geverfd) < bord / 10);
    }

    // A drop repaints its two slots and where the floating piece was.
    const QPoint naar = punt(*p, 19);
    Verfwachter beweging({p->pic02});
    QTest::mouseMove(venster, naar);
    QVERIFY(beweging.wacht());
    const QRect laatste = zwevendOpBord();
    teller.geverfd = {};
    Verfwachter neerleggen({p->pic02});
    QTest::mouseRelease(venster, Qt::LeftButton, {}, naar);
    QVERIFY(neerleggen.wacht());
    const int doel = p->bord().NaarVakje();
    const QRegion toegestaan = QRegion(vakjeOpBord(7)).united(vakjeOpBord(doel)).united(laatste);
    QVERIFY2((teller.geverfd - toegestaan).isEmpty(), "een drop verft meer dan zijn twee vakjes");
    QVERIFY(!teller.geverfd.isEmpty());
}

// What a moving piece uncovers is drawn rectangle by rectangle: together they must show what
// the board drawn whole shows there, and nothing outside them.
void PuzzelSchermTest::drawnInPartsAsWhole()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    QWindow* venster = p->window()->windowHandle();
    const QPoint van = punt(*p, 5);
    QTest::mousePress(venster, Qt::LeftButton, {}, van);
    QTest::mouseMove(venster, van + QPoint(9, 7));
    QVERIFY(wachtTotGeverfd({p->pic02}));
    vf::puzzle::Speelbord& bord = *p->pic02;
    const qreal dpr = bord.devicePixelRatioF();
    auto afbeelding = [&](const QRegion& deel) {
        QImage beeld(bord.size() * dpr, QImage::Format_RGB32);
        beeld.setDevicePixelRatio(dpr);
        beeld.fill(Qt::green);
        // Rendered where it lies on the board: render() puts the region's corner at the offset.
        bord.render(&beeld, deel.boundingRect().topLeft(), deel, QWidget::RenderFlags());
        return beeld;
    };
    const QImage heel = afbeelding(QRegion(bord.rect()));
    // The L a piece leaves behind when it moves down and right, over the border and the
    // vacated slot, and two rectangles far apart.
    const QRect stuk = p->pic03->geometry().translated(-bord.pos());
    const QRegion l = QRegion(stuk.left() - 9, stuk.top() - 7, stuk.width(), 7) +
                      QRegion(stuk.left() - 9, stuk.top(), 9, stuk.height() - 7);
    const QRegion verspreid = QRegion(2, 2, 40, 30) + QRegion(bord.width() - 60, bord.height() / 2, 50, 20);
    for (const QRegion& deel : {l, verspreid}) {
        const QImage delen = afbeelding(deel);
        for (int y = 0; y < heel.height(); ++y)
            for (int x = 0; x < heel.width(); ++x) {
                const bool binnen = deel.contains(QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr)));
                const QRgb verwacht = binnen ? heel.pixel(x, y) : QColor(Qt::green).rgb();
                if (delen.pixel(x, y) != verwacht)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 (%3 het deel): %4, verwacht %5, heel %6")
                                         .arg(x)
                                         .arg(y)
                                         .arg(binnen ? "in" : "buiten")
                                         .arg(delen.pixel(x, y), 0, 16)
                                         .arg(verwacht, 0, 16)
                                         .arg(heel.pixel(x, y), 0, 16)));
            }
    }
    QTest::mouseRelease(venster, Qt::LeftButton, {}, van + QPoint(9, 7));
}

void PuzzelSchermTest::resizing()
{
    frmPuzzel* p = openPuzzel(4, 1);
    QVERIFY(p);
    slepen(*p, punt(*p, 1), punt(*p, 6));
    const QSize oud = p->pic02->beeld().size();
    p->setWindowState(Qt::WindowNoState);
    p->resize(p->width() * 2 / 3, p->height() * 2 / 3);
    QTRY_VERIFY(p->pic02->beeld().size() != oud);
    QVERIFY(wachtTotGeverfd({p->pic02}));
    QVERIFY(p->rect().contains(p->pic02->geometry()));
    QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));

    // A piece held while the window changes size stays over its slot and still drops.
    const std::vector<int> voor = p->bord().Vakjes();
    QTest::mousePress(p->window()->windowHandle(), Qt::LeftButton, {}, punt(*p, 3));
    p->resize(p->width() + 60, p->height() + 40);
    QTRY_VERIFY(p->pic03->geometry().contains(punt(*p, 3)));
    QTest::mouseMove(p->window()->windowHandle(), punt(*p, 4));
    QTest::mouseRelease(p->window()->windowHandle(), Qt::LeftButton, {}, punt(*p, 4));
    std::vector<int> verwacht = voor;
    std::swap(verwacht[3], verwacht[4]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
    fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

// --- Keyboard play -------------------------------------------------------------------------

void PuzzelSchermTest::toets(frmPuzzel& p, Qt::Key toets, Qt::KeyboardModifiers toetsen)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && (focus == &p || p.isAncestorOf(focus)) ? focus : &p, toets, toetsen);
}

void PuzzelSchermTest::cursorNaar(frmPuzzel& p, int s)
{
    const int n = p.bord().Blokjes();
    // Home first, so the walk also passes the row's start.
    toets(p, Qt::Key_Home);
    while ((p.cursor() - 1) / n < (s - 1) / n)
        toets(p, Qt::Key_Down);
    while ((p.cursor() - 1) / n > (s - 1) / n)
        toets(p, Qt::Key_Up);
    if ((s - 1) % n == n - 1) {
        toets(p, Qt::Key_End);
        return;
    }
    while (p.cursor() < s)
        toets(p, Qt::Key_Right);
}

void PuzzelSchermTest::keyboardSolves_data()
{
    QTest::addColumn<int>("methode");
    QTest::addColumn<bool>("spieken");
    QTest::newRow("slepen") << 1 << false;
    QTest::newRow("klikken") << 2 << false;
    QTest::newRow("slepen, spieken") << 1 << true;
    QTest::newRow("klikken, spieken") << 2 << true;
}

// A whole 3 x 3 game by keyboard alone: every piece is fetched with the cursor, or peeked
// home with the three P keys, and the game ends as a pointer game does.
void PuzzelSchermTest::keyboardSolves()
{
    QFETCH(int, methode);
    QFETCH(bool, spieken);
    QPointer<frmPuzzel> p = openPuzzel(3, methode);
    QVERIFY(p);
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    gSpieken = spieken ? Algemeen::kWaar : Algemeen::kOnwaar;

    // P without peeking allowed moves nothing.
    if (!spieken) {
        const std::vector<int> voor = p->bord().Vakjes();
        toets(*p, Qt::Key_P);
        QCOMPARE(p->bord().Vakjes(), voor);
    }
    const Qt::KeyboardModifiers spiekToetsen[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
    int spiek = 0;
    for (int s = 1; s <= 9 && !p->bord().opgelost(); ++s) {
        if (p->bord().vakje(s) == s)
            continue;
        const auto& vakjes = p->bord().Vakjes();
        const int j = static_cast<int>(std::find(vakjes.begin() + 1, vakjes.end(), s) - vakjes.begin());
        if (spieken) {
            // P sends the piece under the cursor home, Ctrl+P fetches the slot's own piece,
            // Shift+P does both.
            const Qt::KeyboardModifiers met = spiekToetsen[spiek++ % 3];
            cursorNaar(*p, met == Qt::ControlModifier ? s : j);
            toets(*p, Qt::Key_P, met);
            QVERIFY2(p->bord().vakje(s) == s, qPrintable(QStringLiteral("vakje %1").arg(s)));
            continue;
        }
        cursorNaar(*p, j);
        toets(*p, Qt::Key_Space);
        QVERIFY(p->pic03->isVisible());
        cursorNaar(*p, s);
        if (methode == 1)  // the piece in hand goes with the cursor
            QVERIFY(p->pic03->geometry().contains(punt(*p, s)));
        toets(*p, s % 2 ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(p->bord().vakje(s), s);
        QVERIFY(!p->pic03->isVisible());
        if (!p->bord().opgelost())
            QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    }
    QVERIFY(p->bord().opgelost());
    QCOMPARE(p->lblFout->caption(), QStringLiteral("0"));
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
    QCOMPARE(p->sluitenKleur(), kGeel);
    QCOMPARE(sessie_->dialogs.msgCount(), 0);
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
    // Tab reaches the close button; on a finished painting Enter closes without a question.
    for (int i = 0; i < 3 && QApplication::focusWidget() != p->cmdSluiten; ++i)
        toets(*p, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p->cmdSluiten);
    toets(*p, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
    QCOMPARE(sessie_->dialogs.msgCount(), 0);
    QVERIFY(sessie_->schermen->vraag() && sessie_->schermen->vraag()->isVisible());
}

void PuzzelSchermTest::escapePutsBack()
{
    QPointer<frmPuzzel> p = openPuzzel(3, 1);
    QVERIFY(p);
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    const std::vector<int> voor = p->bord().Vakjes();
    cursorNaar(*p, 5);
    toets(*p, Qt::Key_Enter);
    QVERIFY(p->pic03->isVisible());
    // Carried by the keyboard, the piece wears the board cursor's bands, as wide as there.
    {
        const QImage stukje = p->pic03->grab().toImage();
        const int band = std::max(p->pic02->randPixels(), vf::focusBand(p->pic03) + 1);
        const int y = stukje.height() / 2;  // device pixels
        const qreal dpr = stukje.devicePixelRatio();
        for (int x = 0; x < band; ++x)
            QCOMPARE(stukje.pixelColor(qRound(x * dpr), y), vf::kRingDonker);
        QCOMPARE(stukje.pixelColor(qRound((band + band / 2) * dpr), y), vf::kRingLicht);
    }
    toets(*p, Qt::Key_Right);
    toets(*p, Qt::Key_Down);
    QVERIFY(p->pic03->geometry().contains(punt(*p, 9)));
    toets(*p, Qt::Key_Escape);
    QVERIFY(!p->pic03->isVisible());
    QCOMPARE(p->bord().Vakjes(), voor);
    QVERIFY(p->bord().zetten().empty());
    QCOMPARE(sessie_->dialogs.msgCount(), 0);
    QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
    // The slot is whole again: a second pick-up and drop elsewhere swaps as usual.
    toets(*p, Qt::Key_Space);
    toets(*p, Qt::Key_Left);
    toets(*p, Qt::Key_Space);
    std::vector<int> verwacht = voor;
    std::swap(verwacht[9], verwacht[8]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
    fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
    // With nothing in hand, Escape asks to close as before.
    sessie_->dialogs.msgDefault = vf::vbNo;
    toets(*p, Qt::Key_Escape);
    QCOMPARE(sessie_->dialogs.msgCount(), 1);
    QVERIFY(p && p->isVisible());
}

void PuzzelSchermTest::cursorOnlyAfterAKey()
{
    frmPuzzel* p = openPuzzel(3, 2);
    QVERIFY(p);
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    const QImage zonder = p->pic02->grab().toImage();
    // A pointer game never shows the frame.
    klik(*p, punt(*p, 4));
    klik(*p, punt(*p, 4));
    QVERIFY(!p->cursorZichtbaar());
    QCOMPARE(p->pic02->grab().toImage(), zonder);

    // The first key shows it, where the pointer was last, and a screen reader hears the slot.
    toets(*p, Qt::Key_Right);
    QVERIFY(p->cursorZichtbaar());
    QCOMPARE(p->cursor(), 5);
    const QImage met = p->pic02->grab().toImage();
    // The frame's bright band lies just inside the slot's left edge.
    const QPoint rand = p->pic02->mapFrom(p, punt(*p, 5, 0.0, 0.5)) * met.devicePixelRatio();
    bool geel = false;
    for (int dx = 0; dx <= 3 * p->pic02->randPixels() * met.devicePixelRatio(); ++dx)
        geel = geel || met.pixelColor(rand + QPoint(dx, 0)) == QColor(255, 214, 0);
    QVERIFY(geel);
    QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(p->pic02);
    QVERIFY(toegang);
    // On the fixed board slot 5 holds piece 6, slot 3 piece 8.
    QCOMPARE(toegang->text(QAccessible::Description), QStringLiteral("rij 2, kolom 2, fout"));
    toets(*p, Qt::Key_End);
    toets(*p, Qt::Key_Up);
    QCOMPARE(p->cursor(), 3);
    QCOMPARE(toegang->text(QAccessible::Description), QStringLiteral("rij 1, kolom 3, fout"));
    // Arrows stop at the board's edges.
    toets(*p, Qt::Key_Up);
    toets(*p, Qt::Key_Right);
    QCOMPARE(p->cursor(), 3);

    // From the close button an arrow brings the keyboard back to the board.
    for (int i = 0; i < 3 && QApplication::focusWidget() != p->cmdSluiten; ++i)
        toets(*p, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p->cmdSluiten);
    toets(*p, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), p->pic02);
    QVERIFY(p->cursorZichtbaar());
    toets(*p, Qt::Key_Left);
    QCOMPARE(p->cursor(), 2);

    // The pointer hides it again.
    klik(*p, punt(*p, 7));
    QVERIFY(!p->cursorZichtbaar());
}

// --- Watching the solve again --------------------------------------------------------------

frmPuzzel* PuzzelSchermTest::opgelostePuzzel()
{
    frmPuzzel* p = openPuzzel(3, 1);
    if (!p)
        return nullptr;
    for (int s = 1; s <= 9; ++s)
        naarHuis(*p, s, 1);
    return p;
}

void PuzzelSchermTest::replayEndsOnThePainting()
{
    frmPuzzel* p = opgelostePuzzel();
    QVERIFY(p);
    QVERIFY(p->bord().opgelost());
    QVERIFY(p->cmdBekijken->isVisible());
    QCOMPARE(p->cmdBekijken->text().simplified(), QStringLiteral("Nog eens bekijken"));
    const std::vector<int> begin = p->bord().beginligging();
    const size_t zetten = p->bord().zetten().size();
    QVERIFY(zetten > 0);

    klik(*p, p->cmdBekijken->geometry().center());
    QVERIFY(p->naspelen());
    QVERIFY(!p->cmdBekijken->isVisible());
    // It starts from the shuffled board.
    const QImage& beeld = p->pic02->beeld();
    for (int s = 1; s <= 9; ++s)
        QCOMPARE(stukjeVanKleur(beeld.pixel(p->pic02->vakjeInBeeld(s, vf::puzzle::kInzetTwips).center()), 3),
                 begin[static_cast<size_t>(s)]);
    // Each swap in turn; it lasts as long as its moves take, at most the limit.
    QElapsedTimer klok;
    klok.start();
    QTRY_VERIFY_WITH_TIMEOUT(!p->naspelen(), 60000);
    const double verwacht = frmPuzzel::msPerZet(zetten) * static_cast<double>(zetten);
    QVERIFY2(klok.elapsed() >= verwacht - 100, qPrintable(QString::number(klok.elapsed())));
    QCOMPARE(p->pic02->beeld(), p->pic02->schilderij());
    QVERIFY(p->cmdBekijken->isVisible());
    QCOMPARE(p->windowTitle().left(9), frmPuzzel::kProficiat.left(9));
    // The limit holds whatever the number of moves.
    QVERIFY(frmPuzzel::msPerZet(300) * 300 <= frmPuzzel::kNaspeelMs);
    QVERIFY(frmPuzzel::msPerZet(100000) * 100000 <= frmPuzzel::kNaspeelMs);
}

void PuzzelSchermTest::clickStopsTheReplay()
{
    QPointer<frmPuzzel> p = opgelostePuzzel();
    QVERIFY(p);
    klik(*p, p->cmdBekijken->geometry().center());
    QVERIFY(p->naspelen());
    // Under way: the first move has set off from the shuffled board.
    const QImage begin = p->pic02->beeld();
    QTRY_VERIFY(p->pic02->beeld() != begin);
    QVERIFY(p->pic02->beeld() != p->pic02->schilderij());
    // A new window size rebuilds the board's image: it goes on showing the replay, not the
    // solved board of the model.
    const QSize oud = p->pic02->beeld().size();
    p->setWindowState(Qt::WindowNoState);
    p->resize(p->width() * 3 / 4, p->height() * 3 / 4);
    QTRY_VERIFY(p->pic02->beeld().size() != oud);
    QVERIFY(p->naspelen());
    int nietThuis = 0;
    for (int s = 1; s <= 9; ++s)
        nietThuis += stukjeVanKleur(p->pic02->beeld().pixel(p->pic02->vakjeInBeeld(s, vf::puzzle::kInzetTwips).center()), 3) != s;
    QVERIFY2(nietThuis >= 3, qPrintable(QString::number(nietThuis)));
    // A click anywhere, even on the close button, only stops it.
    klik(*p, p->cmdSluiten->geometry().center());
    QVERIFY(!p->naspelen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(p);
    QCOMPARE(p->pic02->beeld(), p->pic02->schilderij());
    QVERIFY(p->cmdBekijken->isVisible());
    // A key stops it as well.
    klik(*p, p->cmdBekijken->geometry().center());
    QVERIFY(p->naspelen());
    toets(*p, Qt::Key_Escape);
    QVERIFY(!p->naspelen());
    QVERIFY(p);
}

void PuzzelSchermTest::replayButtonStandsBesideThePainting_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::addColumn<int>("schilder");
    for (const Schermgrootte& scherm : kSchermgrootten)
        for (int i = 0; i < static_cast<int>(std::size(kVormen)); ++i)
            QTest::addRow("%s, %s", scherm.naam, kVormen[i].naam) << scherm.venster << kEersteVorm + i;
}

void PuzzelSchermTest::replayButtonStandsBesideThePainting()
{
    QFETCH(QSize, venster);
    QFETCH(int, schilder);
    frmPuzzel* p = openPuzzel(3, 1, schilder);
    QVERIFY(p);
    // The window, so that the pointer reaches every part of the larger page.
    p->window()->resize(venster);
    QTRY_COMPARE(p->size(), venster);
    for (int s = 1; s <= 9; ++s)
        naarHuis(*p, s, 1);
    QVERIFY(p->bord().opgelost());
    QPushButton* knop = p->cmdBekijken;
    QVERIFY(knop->isVisible());
    const QRect plaats = knop->geometry();
    QVERIFY2(!plaats.intersects(p->pic02->geometry()), "the button lies over the painting");
    QVERIFY2(!plaats.intersects(p->cmdSluiten->geometry()), "the button lies over the close button");
    QVERIFY(p->rect().contains(plaats));
    QVERIFY2(knop->sizeHint().width() <= plaats.width() && knop->sizeHint().height() <= plaats.height(),
             "the button's text is cut");
    // Around the board the window shows the grey of every other screen.
    const QImage beeld = p->grab().toImage();
    QCOMPARE(p->backColor(), kGrijs);
    for (const QPoint hoek : {QPoint(1, 1), QPoint(beeld.width() - 2, 1)})
        if (!p->pic02->geometry().contains(hoek))
            QCOMPARE(beeld.pixelColor(hoek), kGrijs);
}

// --- Any painting from the information screen ------------------------------------------------

void PuzzelSchermTest::everyPaintingFromTheInfoScreen()
{
    zetInstellingen(4, 2);
    menu().Hide();
    gKeuze = kSchilder;
    frmInfo& info = sessie_->schermen->toonInfo();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QCOMPARE(info.imgPuzzel->toolTip(), QStringLiteral("Puzzel dit schilderij"));
    QVERIFY(info.imgPuzzel->isVisible());
    emit info.imgKlein[2]->clicked();
    emit info.imgPuzzel->clicked();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<frmPuzzel> p = sessie_->schermen->puzzel();
    QVERIFY(p);
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QVERIFY(!sessie_->schermen->info());
    QVERIFY(!menu().isVisible());
    QCOMPARE(p->schilderij(), 3);
    QCOMPARE(p->maten().blokjes, 4);
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    QVERIFY(p->windowTitle().contains(QString::fromUtf8(Catalogus::SchilderijTitel(kSchilder, 3)->data())));

    sessie_->dialogs.msgDefault = vf::vbYes;
    klik(*p, p->cmdSluiten->geometry().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
    frmInfo* terug = sessie_->schermen->info();
    QVERIFY(terug && terug->isVisible());
    QCOMPARE(terug->txtKeuze->text(), QStringLiteral("3"));
    QCOMPARE(terug->imgGroot->picturePath(), terug->imgKlein[2]->picturePath());
    QCOMPARE(terug->lblTitel->text(), QString::fromUtf8(Catalogus::SchilderijTitel(kSchilder, 3)->data()));
    QVERIFY(!menu().isVisible());

    // The menu's own road is unchanged: its puzzle is of the main painting.
    emit terug->imgSluiten->clicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(menu().isVisible());
    frmPuzzel* hoofd = openPuzzel(3, 1);
    QVERIFY(hoofd);
    QCOMPARE(hoofd->schilderij(), Catalogus::HoofdSchilderij(kSchilder).value());
}

QTEST_MAIN(PuzzelSchermTest)
#include "frmpuzzel_test.moc"
