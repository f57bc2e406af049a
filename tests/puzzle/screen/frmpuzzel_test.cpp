// The puzzle screen driven as the player drives it: pointer events on the window, which
// the toolkit delivers to the board, the floating piece or the close button as they lie.

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QPointer>
#include <QTemporaryDir>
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
#include "puzzle/frmPuzzel.h"
#include "puzzle/gelijkenis.h"
#include "scripted_random.h"
#include "toolkit/dialogs.h"
#include "vormen.h"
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

class GescripteDialogen final : public vf::Dialogs {
public:
    struct Vraag {
        QString tekst;
        int knoppen;
        QString titel;
    };

    int msgBox(QWidget*, const QString& prompt, int buttons, const QString& title) override
    {
        vragen.push_back({prompt, buttons, title});
        return antwoord;
    }
    QString inputBox(QWidget*, const QString&, const QString&) override { return {}; }
    void notice(QWidget*, const QString&, const QString&) override { ++meldingen; }

    std::vector<Vraag> vragen;
    int antwoord = vf::vbNo;
    int meldingen = 0;
};

// A painting whose colour tells where a pixel lies in it: red grows to the right, green
// downwards. Any piece can then be recognised on the board by the colour at its centre.
QImage verloop(QSize grootte)
{
    QImage beeld(grootte, QImage::Format_RGB32);
    for (int y = 0; y < grootte.height(); ++y) {
        for (int x = 0; x < grootte.width(); ++x) {
            beeld.setPixel(x, y, qRgb(static_cast<int>(255.0 * (x + 0.5) / grootte.width()),
                                      static_cast<int>(255.0 * (y + 0.5) / grootte.height()), 128));
        }
    }
    return beeld;
}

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

void bijwerken()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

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
    void initTestCase();
    void init();
    void cleanup();

    void laadtInstellingen_data();
    void laadtInstellingen();
    void bordHeeftDeVormVanHetSchilderij_data();
    void bordHeeftDeVormVanHetSchilderij();
    void slepenWisselt();
    void terugOpEigenVakje();
    void naastHetBordLoslaten_data();
    void naastHetBordLoslaten();
    void terugOpHetAanvangspunt();
    void loslatenMetShift();
    void andereKnopLoslatenBeeindigtSlepen();
    void genegeerdeDrukken_data();
    void genegeerdeDrukken();
    void klikSelecteertEnAnnuleert_data();
    void klikSelecteertEnAnnuleert();
    void klikNaarThuisvak();
    void klikBewegenEnLoslatenDoetNiets();
    void spieken_data();
    void spieken();
    void spiekenTijdensSlepen();
    void oplossen_data();
    void oplossen();
    void oplossenDoorSpiekenTijdensSlepen();
    void sluitVraag_data();
    void sluitVraag();
    void enterOpOpgelostePuzzel();
    void vensterSluitenVraagtOok();
    void methodeEnAantalPerPuzzel();
    void aanraken();
    void ontbrekendSchilderij();
    void gelijkeStukjesZijnInwisselbaar();
    void welkeStukjesGelijkZijn_data();
    void welkeStukjesGelijkZijn();
    void gescriptSchudden();
    void tekentAlleenWatVerandert();
    void formaatWijzigen();
    void toetsenbordLostOp_data();
    void toetsenbordLostOp();
    void escapeLegtTerug();
    void cursorAlleenNaEenToets();
    void naspelenEindigtOpHetSchilderij();
    void klikStoptNaspelen();
    void elkSchilderijVanHetInfoscherm();

private:
    frmMenu& menu() { return *schermen_->menu(); }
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

    QTemporaryDir map_;
    GescripteDialogen dialogen_;
    std::unique_ptr<Schermen> schermen_;
};

void PuzzelSchermTest::initTestCase()
{
    QVERIFY(map_.isValid());
    QVERIFY(QDir(map_.path()).mkpath(QStringLiteral("Beeld")));
    const QImage schilderij = verloop(QSize(360, 240));
    for (int k = 1; k <= Catalogus::kAantalSchilders; ++k) {
        if (k == kZonderSchilderij)
            continue;
        const auto naam = Catalogus::SchilderijBestandsnaam(k, Catalogus::HoofdSchilderij(k).value());
        const QString pad =
            map_.filePath(QStringLiteral("Beeld/") + QString::fromUtf8(naam->data(), static_cast<qsizetype>(naam->size())));
        const qsizetype vorm = k - kEersteVorm;
        const bool eenVorm = vorm >= 0 && vorm < static_cast<qsizetype>(std::size(kVormen));
        QVERIFY((eenVorm ? verloop(kVormen[vorm].grootte) : schilderij).save(pad, "JPG", 95));
    }
}

void PuzzelSchermTest::init()
{
    Algemeen::beginwaarden();
    dialogen_ = GescripteDialogen();
    vf::setDialogs(&dialogen_);
    schermen_ = std::make_unique<Schermen>(vf::Paths{map_.path(), map_.path()},
                                           [] { return std::make_unique<vf::music::SilentPlayer>(); });
    schermen_->setEndAction([] {});
    schermen_->toonMenu();
}

void PuzzelSchermTest::cleanup()
{
    schermen_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vf::setDialogs(nullptr);
}

frmPuzzel* PuzzelSchermTest::openPuzzel(int n, int methode, int schilder)
{
    menu().txtAantalBlokjes->setText(QString::number(n));
    menu().txtMethode->setText(QString::number(methode));
    // The player points at the thumbnail, then clicks it.
    vf::Image* duimpje = menu().imgKlein[static_cast<size_t>(schilder - 1)];
    emit duimpje->mouseMoved(Qt::NoButton, {}, QPointF(4, 4));
    emit duimpje->clicked();
    frmPuzzel* p = schermen_->puzzel();
    if (p && !QTest::qWaitForWindowExposed(p))
        return nullptr;
    bijwerken();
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
    QWindow* venster = p.windowHandle();
    QTest::mousePress(venster, Qt::LeftButton, {}, van);
    for (int stap = 1; stap <= 4; ++stap)
        QTest::mouseMove(venster, van + (naar - van) * stap / 4);
    QTest::mouseRelease(venster, Qt::LeftButton, loslaten, naar);
}

void PuzzelSchermTest::klik(frmPuzzel& p, QPoint waar, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    QTest::mousePress(p.windowHandle(), knop, toetsen, waar);
    QTest::mouseRelease(p.windowHandle(), knop, toetsen, waar);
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
        if (gezien != p.bord().Vakje(s))
            fouten << QStringLiteral("vakje %1 toont %2, bord zegt %3").arg(s).arg(gezien).arg(p.bord().Vakje(s));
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

void PuzzelSchermTest::laadtInstellingen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("methode");
    QTest::newRow("3 x 3, slepen") << 3 << 1;
    QTest::newRow("5 x 5, klikken") << 5 << 2;
    QTest::newRow("10 x 10, slepen") << 10 << 1;
}

void PuzzelSchermTest::laadtInstellingen()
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
    QVERIFY(p->cmdSluiten->geometry().intersects(p->pic02->geometry()));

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

void PuzzelSchermTest::bordHeeftDeVormVanHetSchilderij_data()
{
    QTest::addColumn<int>("schilder");
    QTest::addColumn<QSize>("bron");
    QTest::addColumn<int>("n");
    for (int i = 0; i < static_cast<int>(std::size(kVormen)); ++i) {
        QTest::addRow("%s, 10 x 10", kVormen[i].naam) << kEersteVorm + i << kVormen[i].grootte << 10;
        QTest::addRow("%s, 3 x 3", kVormen[i].naam) << kEersteVorm + i << kVormen[i].grootte << 3;
    }
}

void PuzzelSchermTest::bordHeeftDeVormVanHetSchilderij()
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

    // It is the largest such board in the board area, centred in it.
    const QRect vlak = p->fit().map(QRectF(0, 0, 12060, 8370));
    const QRect bord = p->pic02->geometry();
    QVERIFY(vlak.adjusted(-1, -1, 1, 1).contains(bord));
    QVERIFY(qAbs(bord.width() - vlak.width()) <= 1 || qAbs(bord.height() - vlak.height()) <= 1);
    QVERIFY((bord.center() - vlak.center()).manhattanLength() <= 2);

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

void PuzzelSchermTest::slepenWisselt()
{
    frmPuzzel* p = openPuzzel(4, 1);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const int a = 2;
    const int b = 11;
    const QPoint van = punt(*p, a, 0.3, 0.6);
    const QPoint naar = van + (punt(*p, b) - punt(*p, a));

    QTest::mousePress(p->windowHandle(), Qt::LeftButton, {}, van);
    QVERIFY(p->slepen());
    QVERIFY(p->pic03->isVisible());
    // Lifted over its own slot; the slot underneath is marked black.
    const QPoint hoek = p->pic03->pos();
    const vf::board::Rechthoek vak = p->maten().VakRechthoek(a);
    const QPoint verwachtHoek = p->pic02->pos() + QPointF(vak.x * p->pic02->pixelsPerTwipX(),
                                                          vak.y * p->pic02->pixelsPerTwipY()).toPoint();
    QVERIFY((hoek - verwachtHoek).manhattanLength() <= 1);
    QCOMPARE(QColor(p->pic02->beeld().pixel(p->pic02->vakjeInBeeld(a, 10).center())), QColor(Qt::black));

    QTest::mouseMove(p->windowHandle(), van + QPoint(37, 23));
    QCOMPARE(p->pic03->pos(), hoek + QPoint(37, 23));
    QTest::mouseMove(p->windowHandle(), naar);
    QTest::mouseRelease(p->windowHandle(), Qt::LeftButton, {}, naar);

    std::vector<int> verwacht = voor;
    std::swap(verwacht[a], verwacht[b]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
    QVERIFY(!p->slepen());
    QVERIFY(!p->pic03->isVisible());
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::terugOpEigenVakje()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const QString bijschrift = p->windowTitle();
    // Out over the neighbour and back.
    QTest::mousePress(p->windowHandle(), Qt::LeftButton, {}, punt(*p, 5));
    QTest::mouseMove(p->windowHandle(), punt(*p, 6));
    QTest::mouseRelease(p->windowHandle(), Qt::LeftButton, {}, punt(*p, 5, 0.55, 0.5));
    QCOMPARE(p->bord().Vakjes(), voor);
    QCOMPARE(p->windowTitle(), bijschrift);
    // The piece is drawn again over the mark.
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::naastHetBordLoslaten_data()
{
    QTest::addColumn<int>("van");
    QTest::addColumn<QPointF>("greep");       // where the piece is taken, as fractions of its slot
    QTest::addColumn<QPointF>("verplaatsing"); // the pointer's way, in slots
    QTest::addColumn<int>("verwacht");
    // 3 x 3: the floating piece's centre passes the edge while the pointer stays on the board.
    QTest::newRow("links van het bord") << 5 << QPointF(0.95, 0.5) << QPointF(-1.6, 0.0) << 4;
    QTest::newRow("onder het bord") << 5 << QPointF(0.5, 0.05) << QPointF(0.0, 1.6) << 8;
    QTest::newRow("ver links, buiten het venster") << 6 << QPointF(0.5, 0.5) << QPointF(-12.0, 0.0) << 4;
    QTest::newRow("ver boven en rechts") << 7 << QPointF(0.5, 0.5) << QPointF(9.0, -9.0) << 3;
}

void PuzzelSchermTest::naastHetBordLoslaten()
{
    QFETCH(int, van);
    QFETCH(QPointF, greep);
    QFETCH(QPointF, verplaatsing);
    QFETCH(int, verwacht);
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const QPoint start = punt(*p, van, greep.x(), greep.y());
    const QPointF slot = QPointF(punt(*p, 2) - punt(*p, 1)).x() * QPointF(1, 0) +
                         QPointF(punt(*p, 4) - punt(*p, 1)).y() * QPointF(0, 1);
    const QPoint naar = start + QPointF(verplaatsing.x() * slot.x(), verplaatsing.y() * slot.y()).toPoint();
    // The test library warns of every event past the window's right or bottom edge.
    for (int stap = 1; stap <= 5; ++stap) {
        const QPoint q = start + (naar - start) * std::min(stap, 4) / 4;
        if (q.x() >= p->width() || q.y() >= p->height())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
    }
    slepen(*p, start, naar);

    std::vector<int> verwachtBord = voor;
    std::swap(verwachtBord[van], verwachtBord[verwacht]);
    QCOMPARE(p->bord().Vakjes(), verwachtBord);
}

void PuzzelSchermTest::terugOpHetAanvangspunt()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const QPoint start = punt(*p, 1);
    QTest::mousePress(p->windowHandle(), Qt::LeftButton, {}, start);
    const QPointF bijOppakken = p->zwevendePositie();
    const QPoint stap = punt(*p, 2) - start;
    QTest::mouseMove(p->windowHandle(), start + stap);
    const QPointF naStap = p->zwevendePositie();
    QVERIFY(naStap.x() > bijOppakken.x() + 100);
    // Back exactly at the press point: the piece stays where the last move put it...
    QTest::mouseMove(p->windowHandle(), start);
    QCOMPARE(p->zwevendePositie(), naStap);
    // ...and so the drop lands by the piece's centre, not by the pointer.
    QTest::mouseRelease(p->windowHandle(), Qt::LeftButton, {}, start);
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[2]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
}

void PuzzelSchermTest::loslatenMetShift()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    slepen(*p, punt(*p, 1), punt(*p, 9), Qt::ShiftModifier);
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[9]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
    QVERIFY(!p->pic03->isVisible());
}

void PuzzelSchermTest::andereKnopLoslatenBeeindigtSlepen()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    QWindow* venster = p->windowHandle();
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

void PuzzelSchermTest::genegeerdeDrukken_data()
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

void PuzzelSchermTest::genegeerdeDrukken()
{
    QFETCH(int, methode);
    QFETCH(int, knop);
    QFETCH(int, toetsen);
    frmPuzzel* p = openPuzzel(3, methode);
    QVERIFY(p);
    const std::vector<int> voor = p->bord().Vakjes();
    const QString bijschrift = p->windowTitle();
    QWindow* venster = p->windowHandle();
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

void PuzzelSchermTest::klikSelecteertEnAnnuleert_data()
{
    QTest::addColumn<bool>("opHetStukje");
    QTest::newRow("op het zwevende stukje") << true;
    QTest::newRow("op het onbedekte randje van het vakje") << false;
}

void PuzzelSchermTest::klikSelecteertEnAnnuleert()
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

void PuzzelSchermTest::klikNaarThuisvak()
{
    frmPuzzel* p = openPuzzel(4, 2);
    QVERIFY(p);
    const int s = 1;
    const int stukje = p->bord().Vakje(s);
    QVERIFY(stukje != s);
    const bool paar = p->bord().Vakje(stukje) == s;
    const int foutVoor = p->bord().AantalFout();

    klik(*p, punt(*p, s));
    klik(*p, punt(*p, stukje));
    QCOMPARE(p->bord().Vakje(stukje), stukje);
    QCOMPARE(p->bord().AantalFout(), foutVoor - (paar ? 2 : 1));
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    QVERIFY(!p->pic03->isVisible());
    QVERIFY(p->bord().EersteKlik());
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::klikBewegenEnLoslatenDoetNiets()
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

void PuzzelSchermTest::spieken_data()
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

void PuzzelSchermTest::spieken()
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
        QCOMPARE(p->bord().Vakje(stukje), stukje);
    if (ctrl)
        QCOMPARE(p->bord().Vakje(s), s);
    std::vector<int> gesorteerd(p->bord().Vakjes().begin() + 1, p->bord().Vakjes().end());
    std::sort(gesorteerd.begin(), gesorteerd.end());
    for (int i = 0; i < 16; ++i)
        QCOMPARE(gesorteerd[static_cast<size_t>(i)], i + 1);
    QVERIFY(p->bord().AantalFout() < foutVoor);
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

void PuzzelSchermTest::spiekenTijdensSlepen()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    gSpieken = Algemeen::kWaar;
    QWindow* venster = p->windowHandle();
    const int a = 1;
    const int stukje = p->bord().Vakje(a);
    QTest::mousePress(venster, Qt::LeftButton, {}, punt(*p, a));
    // The held piece goes home under the player's hand; slot a gets another piece.
    klik(*p, punt(*p, a), Qt::RightButton, Qt::ShiftModifier);
    QCOMPARE(p->bord().Vakje(stukje), stukje);
    QVERIFY(p->slepen());
    const int nuInA = p->bord().Vakje(a);
    const int inNegen = p->bord().Vakje(9);
    QTest::mouseMove(venster, punt(*p, 9));
    QTest::mouseRelease(venster, Qt::LeftButton, {}, punt(*p, 9));
    // The drop moves what lies in the vacated slot now: nothing doubled, nothing lost.
    if (p->bord().Opgelost())
        return;
    QCOMPARE(p->bord().Vakje(9), nuInA);
    QCOMPARE(p->bord().Vakje(a), inNegen);
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
}

// --- Completion ----------------------------------------------------------------------------

void PuzzelSchermTest::oplossen_data()
{
    QTest::addColumn<int>("methode");
    QTest::newRow("slepen") << 1;
    QTest::newRow("klikken") << 2;
}

void PuzzelSchermTest::oplossen()
{
    QFETCH(int, methode);
    frmPuzzel* p = openPuzzel(3, methode);
    QVERIFY(p);
    for (int s = 1; s <= 9 && !p->bord().Opgelost(); ++s) {
        QVERIFY(p->windowTitle() != frmPuzzel::kProficiat);
        QCOMPARE(p->sluitenKleur(), kGrijs);
        naarHuis(*p, s, methode);
    }
    QVERIFY(p->bord().Opgelost());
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

    // The caption blinks.
    QTRY_COMPARE_WITH_TIMEOUT(p->windowTitle(), frmPuzzel::kProficiatKort, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(p->windowTitle(), frmPuzzel::kProficiat, 2000);
}

void PuzzelSchermTest::oplossenDoorSpiekenTijdensSlepen()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    for (int s = 1; s <= 9 && p->bord().AantalFout() > 2; ++s)
        naarHuis(*p, s, 1);
    QCOMPARE(p->bord().AantalFout(), 2);
    int a = 1;
    while (p->bord().Vakje(a) == a)
        ++a;
    gSpieken = Algemeen::kWaar;
    QTest::mousePress(p->windowHandle(), Qt::LeftButton, {}, punt(*p, a));
    QTest::mouseMove(p->windowHandle(), punt(*p, a, 0.8, 0.8));
    klik(*p, punt(*p, a, 0.8, 0.8), Qt::RightButton, Qt::ShiftModifier);
    QVERIFY(p->bord().Opgelost());
    // The held copy does not stay floating over the finished painting.
    QVERIFY(!p->pic03->isVisible());
    QVERIFY(!p->slepen());
    QTest::mouseRelease(p->windowHandle(), Qt::LeftButton, {}, punt(*p, a, 0.8, 0.8));
    QVERIFY(p->pic02->beeld() == p->pic02->schilderij());
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
}

// --- Closing -------------------------------------------------------------------------------

void PuzzelSchermTest::sluitVraag_data()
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

void PuzzelSchermTest::sluitVraag()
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
    dialogen_.antwoord = antwoord;

    if (metEnter) {
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        // Played with the pointer, nothing has the keyboard: Enter presses the default button.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : p.data();
        QTest::keyClick(focus, Qt::Key(toets));
    } else {
        // The button lies over the board's lower right corner and takes the click there.
        QVERIFY(p->pic02->geometry().contains(p->cmdSluiten->geometry().center()));
        klik(*p, p->cmdSluiten->geometry().center());
    }

    QCOMPARE(dialogen_.vragen.size(), size_t{1});
    QCOMPARE(dialogen_.vragen[0].tekst, "De puzzel is nog niet helemaal opgelost !\r\nEr dienen nog " + fout +
                                            " stukjes verplaatst te worden.");
    QCOMPARE(dialogen_.vragen[0].knoppen, vf::vbYesNo + vf::vbInformation);
    QCOMPARE(dialogen_.vragen[0].titel, QStringLiteral("BEN JE ZEKER ?"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (antwoord == vf::vbNo) {
        QVERIFY(p);
        QVERIFY(p->isVisible());
        QCOMPARE(p->bord().Vakjes(), voor);
        QCOMPARE(p->windowTitle(), bijschrift);
        QVERIFY(!schermen_->info());
    } else {
        QVERIFY(!p);
        QVERIFY(!schermen_->puzzel());
        QVERIFY(schermen_->info() && schermen_->info()->isVisible());
        QVERIFY(!menu().isVisible());
    }
}

void PuzzelSchermTest::enterOpOpgelostePuzzel()
{
    QPointer<frmPuzzel> p = openPuzzel(3, 1);
    QVERIFY(p);
    gSpieken = Algemeen::kWaar;
    for (int s = 1; s <= 9 && !p->bord().Opgelost(); ++s) {
        if (p->bord().Vakje(s) != s)
            klik(*p, punt(*p, s), Qt::RightButton, Qt::ControlModifier);
    }
    QVERIFY(p->bord().Opgelost());
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : p.data();
    QTest::keyClick(focus, Qt::Key_Enter);
    QCOMPARE(dialogen_.vragen.size(), size_t{0});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
    QVERIFY(schermen_->info() && schermen_->info()->isVisible());
}

void PuzzelSchermTest::vensterSluitenVraagtOok()
{
    QPointer<frmPuzzel> p = openPuzzel(3, 1);
    QVERIFY(p);
    dialogen_.antwoord = vf::vbNo;
    p->close();
    QTRY_COMPARE(dialogen_.vragen.size(), size_t{1});
    QVERIFY(p && p->isVisible());

    dialogen_.antwoord = vf::vbYes;
    p->close();
    QTRY_VERIFY(!p);
    QVERIFY(schermen_->info() && schermen_->info()->isVisible());
}

void PuzzelSchermTest::methodeEnAantalPerPuzzel()
{
    QPointer<frmPuzzel> eerste = openPuzzel(3, 2);
    QVERIFY(eerste);
    slepen(*eerste, punt(*eerste, 1), punt(*eerste, 9));
    QVERIFY(!eerste->bord().EersteKlik());  // clicking: the press selected, nothing moved
    dialogen_.antwoord = vf::vbYes;
    eerste->cmdSluiten->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!eerste);
    // Back through the information screen to the same menu.
    schermen_->info()->Unload();
    schermen_->toonMenu();

    frmPuzzel* tweede = openPuzzel(4, 1);
    QVERIFY(tweede);
    QCOMPARE(tweede->bord().Blokjes(), 4);
    const std::vector<int> voor = tweede->bord().Vakjes();
    slepen(*tweede, punt(*tweede, 1), punt(*tweede, 16));
    std::vector<int> verwacht = voor;
    std::swap(verwacht[1], verwacht[16]);
    QCOMPARE(tweede->bord().Vakjes(), verwacht);
}

void PuzzelSchermTest::aanraken()
{
    frmPuzzel* p = openPuzzel(3, 1);
    QVERIFY(p);
    QPointingDevice* scherm = QTest::createTouchDevice();
    const std::vector<int> voor = p->bord().Vakjes();
    const QPoint van = punt(*p, 2);
    const QPoint naar = punt(*p, 8);
    QTest::touchEvent(p->windowHandle(), scherm).press(0, van);
    QVERIFY(p->slepen());
    QTest::touchEvent(p->windowHandle(), scherm).move(0, (van + naar) / 2);
    QTest::touchEvent(p->windowHandle(), scherm).move(0, naar);
    QVERIFY(p->pic03->geometry().contains(naar));
    QTest::touchEvent(p->windowHandle(), scherm).release(0, naar);
    std::vector<int> verwacht = voor;
    std::swap(verwacht[2], verwacht[8]);
    QCOMPARE(p->bord().Vakjes(), verwacht);
    QVERIFY(!p->slepen());
}

void PuzzelSchermTest::gelijkeStukjesZijnInwisselbaar()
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
    const auto naam = Catalogus::SchilderijBestandsnaam(kVlakken, Catalogus::HoofdSchilderij(kVlakken).value());
    const QString pad = map_.filePath(QStringLiteral("Beeld/") + QString::fromUtf8(naam->data(), qsizetype(naam->size())));
    const QImage bewaard(pad);
    QVERIFY(compositie.save(pad, "JPG", 90));
    vf::Pictures::instance().clear();
    auto terug = qScopeGuard([&] { bewaard.save(pad, "JPG", 95); vf::Pictures::instance().clear(); });

    // A fixed shuffle lays red piece 2 in red slot 1.
    menu().txtAantalBlokjes->setText(QStringLiteral("3"));
    menu().txtMethode->setText(QStringLiteral("2"));
    gKeuze = kVlakken;
    QPointer<frmPuzzel> p = new frmPuzzel(schermen_->omgeving(), std::make_unique<vf::test::VasteWillekeur>(0.0));
    p->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    bijwerken();
    QCOMPARE(p->bord().Vakje(1), 2);
    const auto lijkt = [&](int stukje, int vakje) { return vlakken[size_t(stukje - 1)] == vlakken[size_t(vakje - 1)]; };
    int fout = 0;
    for (int s = 1; s <= 9; ++s)
        fout += lijkt(p->bord().Vakje(s), s) ? 0 : 1;
    QCOMPARE(p->lblFout->caption(), QString::number(fout));
    // Each slot takes the last piece that looks like its own, its own piece only when no other will do.
    for (int s = 1; s <= 9 && p->sluitenKleur() != kGeel; ++s) {
        if (lijkt(p->bord().Vakje(s), s))
            continue;
        int van = 0;
        for (int j = 9; j > s && !van; --j)
            if (lijkt(p->bord().Vakje(j), s) && !lijkt(p->bord().Vakje(j), j))
                van = j;
        QVERIFY2(van, qPrintable(QStringLiteral("no piece for slot %1").arg(s)));
        klik(*p, punt(*p, van));
        klik(*p, punt(*p, s));
    }
    QCOMPARE(p->sluitenKleur(), kGeel);
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
}

void PuzzelSchermTest::welkeStukjesGelijkZijn_data()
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
    QTest::newRow("a gradient has no two alike") << verloop(QSize(300, 300))
                                                 << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("no picture") << QImage() << std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void PuzzelSchermTest::welkeStukjesGelijkZijn()
{
    QFETCH(QImage, beeld);
    QFETCH(std::vector<int>, groepen);
    QCOMPARE(vf::puzzle::lijkendeStukjes(beeld, 3), groepen);
}

void PuzzelSchermTest::ontbrekendSchilderij()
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

void PuzzelSchermTest::gescriptSchudden()
{
    // The first allowed candidate each time (slot 1 takes piece 2, ...), the last three
    // slots whatever remains: a known, fixed game.
    menu().txtAantalBlokjes->setText(QStringLiteral("3"));
    gKeuze = kSchilder;
    auto* p = new frmPuzzel(schermen_->omgeving(), std::make_unique<vf::test::VasteWillekeur>(0.0));
    p->Show();
    QVERIFY(QTest::qWaitForWindowExposed(p));
    bijwerken();
    std::vector<int> gesorteerd(p->bord().Vakjes().begin() + 1, p->bord().Vakjes().end());
    std::sort(gesorteerd.begin(), gesorteerd.end());
    QCOMPARE(gesorteerd, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int s = 1; s <= 6; ++s)
        QVERIFY(p->bord().Vakje(s) != s);
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
    p->Unload();
}

// --- Drawing cost --------------------------------------------------------------------------

void PuzzelSchermTest::tekentAlleenWatVerandert()
{
    frmPuzzel* p = openPuzzel(5, 1);
    QVERIFY(p);
    VerfTeller teller(p->pic02);
    QWindow* venster = p->windowHandle();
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

    bijwerken();
    teller.geverfd = {};
    const QPoint van = punt(*p, 7);
    QTest::mousePress(venster, Qt::LeftButton, {}, van);
    bijwerken();
    QVERIFY(QRegion(vakjeOpBord(7)).united(zwevendOpBord()).contains(teller.geverfd.boundingRect()));

    // A move repaints what the floating piece leaves and what it enters, nothing else.
    for (int stap = 1; stap <= 3; ++stap) {
        const QRect oud = zwevendOpBord();
        teller.geverfd = {};
        QTest::mouseMove(venster, van + QPoint(25 * stap, 9 * stap));
        bijwerken();
        const QRegion toegestaan = QRegion(oud).united(zwevendOpBord());
        QVERIFY2((teller.geverfd - toegestaan).isEmpty(), "een beweging verft buiten het zwevende stukje");
        QVERIFY(oppervlak(teller.geverfd) < bord / 10);
    }

    // A drop repaints its two slots and where the floating piece was.
    const QPoint naar = punt(*p, 19);
    QTest::mouseMove(venster, naar);
    bijwerken();
    const QRect laatste = zwevendOpBord();
    teller.geverfd = {};
    QTest::mouseRelease(venster, Qt::LeftButton, {}, naar);
    bijwerken();
    const int doel = p->bord().NaarVakje();
    const QRegion toegestaan = QRegion(vakjeOpBord(7)).united(vakjeOpBord(doel)).united(laatste);
    QVERIFY2((teller.geverfd - toegestaan).isEmpty(), "een drop verft meer dan zijn twee vakjes");
    QVERIFY(!teller.geverfd.isEmpty());
}

void PuzzelSchermTest::formaatWijzigen()
{
    frmPuzzel* p = openPuzzel(4, 1);
    QVERIFY(p);
    slepen(*p, punt(*p, 1), punt(*p, 6));
    const QSize oud = p->pic02->beeld().size();
    p->setWindowState(Qt::WindowNoState);
    p->resize(p->width() * 2 / 3, p->height() * 2 / 3);
    QTRY_VERIFY(p->pic02->beeld().size() != oud);
    bijwerken();
    QVERIFY(p->rect().contains(p->pic02->geometry()));
    QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));

    // A piece held while the window changes size stays over its slot and still drops.
    const std::vector<int> voor = p->bord().Vakjes();
    QTest::mousePress(p->windowHandle(), Qt::LeftButton, {}, punt(*p, 3));
    p->resize(p->width() + 60, p->height() + 40);
    QTRY_VERIFY(p->pic03->geometry().contains(punt(*p, 3)));
    QTest::mouseMove(p->windowHandle(), punt(*p, 4));
    QTest::mouseRelease(p->windowHandle(), Qt::LeftButton, {}, punt(*p, 4));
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
    QTest::keyClick(focus && focus->window() == &p ? focus : &p, toets, toetsen);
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

void PuzzelSchermTest::toetsenbordLostOp_data()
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
void PuzzelSchermTest::toetsenbordLostOp()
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
    for (int s = 1; s <= 9 && !p->bord().Opgelost(); ++s) {
        if (p->bord().Vakje(s) == s)
            continue;
        const auto& vakjes = p->bord().Vakjes();
        const int j = static_cast<int>(std::find(vakjes.begin() + 1, vakjes.end(), s) - vakjes.begin());
        if (spieken) {
            // P sends the piece under the cursor home, Ctrl+P fetches the slot's own piece,
            // Shift+P does both.
            const Qt::KeyboardModifiers met = spiekToetsen[spiek++ % 3];
            cursorNaar(*p, met == Qt::ControlModifier ? s : j);
            toets(*p, Qt::Key_P, met);
            QVERIFY2(p->bord().Vakje(s) == s, qPrintable(QStringLiteral("vakje %1").arg(s)));
            continue;
        }
        cursorNaar(*p, j);
        toets(*p, Qt::Key_Space);
        QVERIFY(p->pic03->isVisible());
        cursorNaar(*p, s);
        if (methode == 1)  // the piece in hand goes with the cursor
            QVERIFY(p->pic03->geometry().contains(punt(*p, s)));
        toets(*p, s % 2 ? Qt::Key_Space : Qt::Key_Return);
        QCOMPARE(p->bord().Vakje(s), s);
        QVERIFY(!p->pic03->isVisible());
        if (!p->bord().Opgelost())
            QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    }
    QVERIFY(p->bord().Opgelost());
    QCOMPARE(p->lblFout->caption(), QStringLiteral("0"));
    QCOMPARE(p->windowTitle(), frmPuzzel::kProficiat);
    QCOMPARE(p->sluitenKleur(), kGeel);
    QVERIFY(dialogen_.vragen.empty());
    const QStringList fouten = beeldVerschilt(*p);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join("; ")));
    // Tab reaches the close button; on a finished painting Enter closes without a question.
    for (int i = 0; i < 3 && QApplication::focusWidget() != p->cmdSluiten; ++i)
        toets(*p, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), p->cmdSluiten);
    toets(*p, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
    QVERIFY(dialogen_.vragen.empty());
    QVERIFY(schermen_->info() && schermen_->info()->isVisible());
}

void PuzzelSchermTest::escapeLegtTerug()
{
    QPointer<frmPuzzel> p = openPuzzel(3, 1);
    QVERIFY(p);
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p));
    const std::vector<int> voor = p->bord().Vakjes();
    cursorNaar(*p, 5);
    toets(*p, Qt::Key_Enter);
    QVERIFY(p->pic03->isVisible());
    toets(*p, Qt::Key_Right);
    toets(*p, Qt::Key_Down);
    QVERIFY(p->pic03->geometry().contains(punt(*p, 9)));
    toets(*p, Qt::Key_Escape);
    QVERIFY(!p->pic03->isVisible());
    QCOMPARE(p->bord().Vakjes(), voor);
    QVERIFY(p->bord().Zetten().empty());
    QVERIFY(dialogen_.vragen.empty());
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
    dialogen_.antwoord = vf::vbNo;
    toets(*p, Qt::Key_Escape);
    QCOMPARE(dialogen_.vragen.size(), size_t{1});
    QVERIFY(p && p->isVisible());
}

void PuzzelSchermTest::cursorAlleenNaEenToets()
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
    const QString stand = p->bord().Juist(5) ? QStringLiteral("juist") : QStringLiteral("fout");
    QCOMPARE(toegang->text(QAccessible::Description), QStringLiteral("rij 2, kolom 2, ") + stand);
    toets(*p, Qt::Key_End);
    toets(*p, Qt::Key_Up);
    QCOMPARE(p->cursor(), 3);
    QVERIFY(toegang->text(QAccessible::Description).startsWith(QStringLiteral("rij 1, kolom 3, ")));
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

void PuzzelSchermTest::naspelenEindigtOpHetSchilderij()
{
    frmPuzzel* p = opgelostePuzzel();
    QVERIFY(p);
    QVERIFY(p->bord().Opgelost());
    QVERIFY(p->cmdBekijken->isVisible());
    QCOMPARE(p->cmdBekijken->text(), QStringLiteral("Nog eens bekijken"));
    const std::vector<int> begin = p->bord().Beginligging();
    const size_t zetten = p->bord().Zetten().size();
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
    QTRY_VERIFY_WITH_TIMEOUT(!p->naspelen(), static_cast<int>(frmPuzzel::kNaspeelMs) + 2000);
    const double verwacht = frmPuzzel::msPerZet(zetten) * static_cast<double>(zetten);
    QVERIFY2(klok.elapsed() >= verwacht - 100, qPrintable(QString::number(klok.elapsed())));
    QCOMPARE(p->pic02->beeld(), p->pic02->schilderij());
    QVERIFY(p->cmdBekijken->isVisible());
    QCOMPARE(p->windowTitle().left(9), frmPuzzel::kProficiat.left(9));
    // The limit holds whatever the number of moves.
    QVERIFY(frmPuzzel::msPerZet(300) * 300 <= frmPuzzel::kNaspeelMs);
    QVERIFY(frmPuzzel::msPerZet(100000) * 100000 <= frmPuzzel::kNaspeelMs);
}

void PuzzelSchermTest::klikStoptNaspelen()
{
    QPointer<frmPuzzel> p = opgelostePuzzel();
    QVERIFY(p);
    klik(*p, p->cmdBekijken->geometry().center());
    QVERIFY(p->naspelen());
    QTest::qWait(300);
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

// --- Any painting from the information screen ------------------------------------------------

void PuzzelSchermTest::elkSchilderijVanHetInfoscherm()
{
    menu().txtAantalBlokjes->setText(QStringLiteral("4"));
    menu().txtMethode->setText(QStringLiteral("2"));
    menu().Hide();
    gKeuze = kSchilder;
    frmInfo& info = schermen_->toonInfo();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QCOMPARE(info.imgPuzzel->toolTip(), QStringLiteral("Puzzel dit schilderij"));
    QVERIFY(info.imgPuzzel->isVisible());
    emit info.imgKlein[2]->clicked();
    emit info.imgPuzzel->clicked();

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<frmPuzzel> p = schermen_->puzzel();
    QVERIFY(p);
    QVERIFY(QTest::qWaitForWindowExposed(p));
    QVERIFY(!schermen_->info());
    QVERIFY(!menu().isVisible());
    QCOMPARE(p->schilderij(), 3);
    QCOMPARE(p->maten().blokjes, 4);
    QCOMPARE(p->windowTitle(), verwachtBijschrift(*p));
    QVERIFY(p->windowTitle().contains(QString::fromUtf8(Catalogus::SchilderijTitel(kSchilder, 3)->data())));

    dialogen_.antwoord = vf::vbYes;
    klik(*p, p->cmdSluiten->geometry().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p);
    frmInfo* terug = schermen_->info();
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
