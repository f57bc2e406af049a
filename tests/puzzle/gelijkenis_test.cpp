// Which pieces of real paintings count alike, cut from the build's painting pack at 10 x 10 as
// a child sees them drawn on a 1920 x 1080 screen. Without the pack there is nothing to judge.

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include "puzzle/gelijkenis.h"

namespace {

// Pieces are numbered from 1 in reading order, so with 10 per side piece 85 lies in row (85 - 1) /
// 10 = 8, column (85 - 1) % 10 = 4, both counted from 0. Changing this value makes the p and q of
// each row point at other parts of the paintings.
constexpr int kBlokjes = 10;
// A 10 x 10 piece of a tall painting on the board of a 1920 x 1080 screen, in pixels.
const QSizeF kGetekend(104.0, 104.0);

QString schilderijPad(const QString& naam)
{
    // The build must define the macro as a string literal, because it is joined to the folder name
    // at compile time.
    return QDir(QStringLiteral(VERFVONK_PROGRAM_DIR "/Beeld")).filePath(naam);
}

}  // namespace

class GelijkenisTest : public QObject {
    Q_OBJECT

private slots:
    void realPieces_data();
    void realPieces();
};

void GelijkenisTest::realPieces_data()
{
    QTest::addColumn<QString>("schilderij");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<bool>("alike");
    const QString mondriaan = QStringLiteral("Mondriaan-Compositie met rood, blauw en geel.jpg");
    const QString vermeer = QStringLiteral("Vermeer-Meisje met de parel.jpg");
    const struct {
        // A reference to one of the two names above, which outlive the table; the test data
        // receives its own copy.
        const QString& schilderij;
        int p, q;
        bool alike;
        const char* waarom;
    } rijen[] = {
        {mondriaan, 1, 85, true, "white, cracked and less cracked"},
        {mondriaan, 1, 2, true, "white with hairline cracks"},
        {mondriaan, 1, 12, true, "white, other cracks"},
        {mondriaan, 84, 96, true, "white below the red"},
        {mondriaan, 44, 55, true, "red"},
        {mondriaan, 3, 13, true, "the black line's edge a pixel off"},
        {mondriaan, 43, 53, true, "the black line beside the red"},
        {mondriaan, 74, 75, true, "red above the black line"},
        {mondriaan, 91, 92, false, "the signature"},
        {mondriaan, 81, 91, false, "the painting's light bottom edge"},
        {mondriaan, 1, 3, false, "white and a black line"},
        {mondriaan, 44, 74, false, "red and red above a line"},
        {mondriaan, 3, 33, false, "a line and a crossing"},
        {vermeer, 1, 2, true, "dark background"},
        {vermeer, 41, 51, true, "dark background"},
        {vermeer, 61, 72, true, "dark background"},
        {vermeer, 23, 24, false, "background and the turban's corner"},
        {vermeer, 44, 45, false, "the face"},
        {vermeer, 34, 35, false, "the eyes"},
    };
    // The part before the first hyphen labels the row, as in "Mondriaan 1-85, white, cracked and
    // less cracked".
    for (const auto& r : rijen)
        QTest::addRow("%s %d-%d, %s", qPrintable(r.schilderij.section(u'-', 0, 0)), r.p, r.q, r.waarom)
            << r.schilderij << r.p << r.q << r.alike;
}

void GelijkenisTest::realPieces()
{
    QFETCH(QString, schilderij);
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(bool, alike);
    const QString pad = schilderijPad(schilderij);
    // Checked before reading, so that an absent painting skips the row while one that is present
    // but cannot be decoded fails it.
    if (!QFileInfo::exists(pad))
        QSKIP("the build has no painting pack");
    QImageReader lezer(pad);
    const QImage beeld = lezer.read();
    QVERIFY(!beeld.isNull());
    const std::vector<int> groepen = vf::puzzle::lijkendeStukjes(beeld, kBlokjes, kGetekend);
    // Entry 0 belongs to no piece, so piece numbers index directly. Only equality counts: the
    // group numbers themselves may change freely.
    QCOMPARE(groepen[static_cast<std::size_t>(p)] == groepen[static_cast<std::size_t>(q)], alike);
}

QTEST_GUILESS_MAIN(GelijkenisTest)
#include "gelijkenis_test.moc"
