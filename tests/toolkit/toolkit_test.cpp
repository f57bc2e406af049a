// The toolkit layer: fitting the twips area into windows of every size, picture decoding
// with its cache and placeholder, the asset paths and the hand cursor.

#include <QDateTime>
#include <QDir>
#include <QImageReader>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QBuffer>
#include <QRandomGenerator>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstring>
#include <vector>

#include "sessie.h"
#include "toolkit/bibliotheek.h"
#include "toolkit/cursor.h"
#include "toolkit/form.h"
#include "toolkit/geheugen.h"
#include "toolkit/geluidsspoor.h"
#include "toolkit/image.h"
#include "toolkit/paths.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "vormen.h"

// Calls the vf classes directly and holds their answers against numbers worked out by hand, files
// written by the test, or pixels grabbed from a widget that need not be on the screen. Slots
// ending in _data supply the rows for the test of the same name. vf::Pictures is one instance
// shared by all tests, so decodes are counted from a number read beforehand, and the test that
// gives it a disk folder takes that away again. Two tests change environment variables, which
// belong to the whole process, and set them back after use.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void eglOnlyLeftOutForWayland_data();
    void eglOnlyLeftOutForWayland();
    void areaFitsUniformlyAndCentred_data();
    void areaFitsUniformlyAndCentred();
    void neighbouringControlsMeetWithoutGaps();
    void fitInsideIsWholeCentredAndLargest_data();
    void fitInsideIsWholeCentredAndLargest();
    void fitPixelsKeepsTheShapeWithinAPixel_data();
    void fitPixelsKeepsTheShapeWithinAPixel();
    void imageShowsEveryShapeUndistorted_data();
    void imageShowsEveryShapeUndistorted();
    void controlsFollowTheWindow();
    void unloadingStopsEveryTimerOfTheForm();
    void picturesDecodeAtTheirSizeOnce();
    void smallPicturesAreReadBackFromDisk();
    void brokenPictureShowsPlaceholderAndIsReportedOnce_data();
    void brokenPictureShowsPlaceholderAndIsReportedOnce();
    void pathsUseTheirOwnBaseFolders();
    void tunesFallBackToTheProgramFolder();
    void programFolderIsBesideTheExecutableElseTheInstalledShare_data();
    void programFolderIsBesideTheExecutableElseTheInstalledShare();
    void handCursorPointsWithItsFingertip();
    void drawingMadeAheadIsTheDrawingAtTheSizeShown();
    void libraryOpenedByNameSaysWhatIsMissing();
    void soundTraceTellsOnlyWhatMayHaveChanged();
};

void ToolkitTest::areaFitsUniformlyAndCentred_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("pixelsPerTwip");
    QTest::addColumn<QPointF>("origin");
    // The reference display: 800 x 560 pixels hold the area at 15 twips per pixel.
    QTest::newRow("reference") << QSize(800, 560) << 1.0 / 15 << QPointF(0, 0);
    // The width would allow 1024 / 12000 = 0.0853 pixels per twip, the height only 570 / 8400 =
    // 0.0679. The smaller one counts: the area becomes 814.29 pixels wide and 104.86 stay free on
    // either side.
    QTest::newRow("small laptop, height limits") << QSize(1024, 570) << 570.0 / 8400 << QPointF((1024 - 12000 * 570.0 / 8400) / 2, 0);
    // 1050 / 8400 is 0.125 pixels per twip, so 12000 twips take 1500 pixels and 210 are left on
    // either side.
    QTest::newRow("full HD") << QSize(1920, 1050) << 1050.0 / 8400 << QPointF((1920 - 1500) / 2.0, 0);
    QTest::newRow("4K") << QSize(3840, 2130) << 2130.0 / 8400 << QPointF((3840 - 12000 * 2130.0 / 8400) / 2, 0);
    // The width limits here: 0.05 pixels per twip makes the area 420 pixels high, with 290 free
    // above and below.
    QTest::newRow("tall, width limits") << QSize(600, 1000) << 600.0 / 12000 << QPointF(0, (1000 - 420) / 2.0);
}

void ToolkitTest::areaFitsUniformlyAndCentred()
{
    QFETCH(QSize, client);
    QFETCH(double, pixelsPerTwip);
    QFETCH(QPointF, origin);
    const vf::Fit fit = vf::fitArea(vf::kScreenArea, client);
    // The tolerance is small enough for the whole area: 1e-9 pixels per twip over 12000 twips is
    // 0.000012 pixel.
    QVERIFY(qAbs(fit.pixelsPerTwip - pixelsPerTwip) < 1e-9);
    QVERIFY(qAbs(fit.origin.x() - origin.x()) < 1e-6);
    QVERIFY(qAbs(fit.origin.y() - origin.y()) < 1e-6);
    // The origin and scale are fractions, but map gives whole pixels. Rounding must not carry the
    // area over the edge of the window.
    const QRect whole = fit.map(QRectF(QPointF(0, 0), vf::kScreenArea));
    QVERIFY(QRect(QPoint(0, 0), client).contains(whole));
}

void ToolkitTest::neighbouringControlsMeetWithoutGaps()
{
    // Thumbnails 1680 twips apart and 1575 wide keep the same gap at any scale.
    const vf::Fit fit = vf::fitArea(vf::kScreenArea, QSize(1024, 570));
    // The first rectangle ends at 120 + 1680 = 1800 twips, exactly where the second begins. That
    // shared edge lies at 104.86 + 1800 * 0.067857 = 227 pixels and must land on the same pixel
    // from both sides.
    const QRect a = fit.map(QRectF(120, 720, 1680, 1215));
    const QRect b = fit.map(QRectF(1800, 720, 1680, 1215));
    // QRect::right() is the last pixel inside, left + width - 1, hence the 1 added.
    QCOMPARE(a.right() + 1, b.left());
}

void ToolkitTest::fitInsideIsWholeCentredAndLargest_data()
{
    QTest::addColumn<QSizeF>("shape");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QRectF>("expected");
    // The box does not start at zero, so a result that forgets to add the box's own position is
    // caught.
    const QRectF board(30, 30, 12000, 8310);
    // At the full height of 300 a 2:3 shape is 200 wide; of the 400 pixels left over, half goes to
    // each side.
    QTest::newRow("tall in a wide box: full height, centred across") << QSizeF(2, 3) << QRectF(0, 0, 600, 300)
                                                                     << QRectF(200, 0, 200, 300);
    QTest::newRow("wide in a tall box: full width, centred down") << QSizeF(4, 1) << QRectF(0, 0, 200, 400)
                                                                  << QRectF(0, 175, 200, 50);
    QTest::newRow("same shape fills the box") << QSizeF(160, 120) << QRectF(10, 20, 400, 300)
                                              << QRectF(10, 20, 400, 300);
    // The side is the box's height, 8310. Of the width 3690 is left over, so the square starts at
    // 30 + 1845 = 1875.
    QTest::newRow("square on the board area") << QSizeF(1, 1) << board << QRectF(30 + (12000 - 8310) / 2.0, 30, 8310, 8310);
    // Twice as wide as high, it takes the full 12000 and is 6000 high. The 2310 left over puts the
    // top at 30 + 1155 = 1185.
    QTest::newRow("very wide on the board area") << QSizeF(1200, 600) << board
                                                 << QRectF(30, 30 + (8310 - 6000) / 2.0, 12000, 6000);
    QTest::newRow("tiny source grows to the box") << QSizeF(3, 2) << QRectF(0, 0, 3000, 3000)
                                                  << QRectF(0, 500, 3000, 2000);
    // A default QSizeF is invalid, with -1 for both sides, so there is no proportion to keep and
    // the box comes back as it is.
    QTest::newRow("no shape: the whole box") << QSizeF() << QRectF(5, 5, 100, 50) << QRectF(5, 5, 100, 50);
}

void ToolkitTest::fitInsideIsWholeCentredAndLargest()
{
    QFETCH(QSizeF, shape);
    QFETCH(QRectF, box);
    QFETCH(QRectF, expected);
    const QRectF fitted = vf::fitInside(shape, box);
    // Compared with a tolerance, because the sides come from divisions that need not be exact.
    QVERIFY2(qAbs(fitted.left() - expected.left()) < 1e-6 && qAbs(fitted.top() - expected.top()) < 1e-6 &&
                 qAbs(fitted.width() - expected.width()) < 1e-6 && qAbs(fitted.height() - expected.height()) < 1e-6,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(fitted.x()).arg(fitted.y()).arg(fitted.width()).arg(fitted.height())));
}

void ToolkitTest::fitPixelsKeepsTheShapeWithinAPixel_data()
{
    QTest::addColumn<QSize>("shape");
    QTest::addColumn<QRect>("box");
    QTest::newRow("Mona Lisa in a thumbnail") << QSize(1024, 1526) << QRect(1, 1, 195, 150);
    QTest::newRow("pearl girl in the preview") << QSize(929, 1100) << QRect(0, 0, 741, 553);
    QTest::newRow("square in an odd box") << QSize(1134, 1140) << QRect(3, 7, 101, 60);
    // At the full width of 1232 the height is 616, which leaves 151 rows. An odd number cannot be
    // split evenly, which is why the test allows the two sides to differ by one.
    QTest::newRow("supper table in the information screen") << QSize(1200, 600) << QRect(0, 0, 1232, 767);
    // The full width of 742 asks for a height of 552.79, and the full height of 553 for a width of
    // 742.28. The width limits, by less than a pixel, so rounding decides here.
    QTest::newRow("landscape almost the box's shape") << QSize(1200, 894) << QRect(0, 0, 742, 553);
    // At the full height of 100 the width would be 0.1 pixel. Rounded to zero, nothing would be
    // left to draw.
    QTest::newRow("a sliver keeps one pixel") << QSize(1, 1000) << QRect(0, 0, 100, 100);
}

void ToolkitTest::fitPixelsKeepsTheShapeWithinAPixel()
{
    QFETCH(QSize, shape);
    QFETCH(QRect, box);
    const QRect fitted = vf::fitPixels(shape, box);
    QVERIFY(box.contains(fitted));
    // Largest: it spans the box one way.
    QVERIFY(fitted.width() == box.width() || fitted.height() == box.height());
    // Whole pixels seldom hold the exact proportions, so the shape is compared within the one
    // pixel vormVerschil allows.
    const QString difference = vormVerschil(QSizeF(fitted.size()), shape);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Centred: the spare room on either side differs by one pixel at most.
    QVERIFY(qAbs((fitted.left() - box.left()) - (box.right() - fitted.right())) <= 1);
    QVERIFY(qAbs((fitted.top() - box.top()) - (box.bottom() - fitted.bottom())) <= 1);
}

void ToolkitTest::imageShowsEveryShapeUndistorted_data()
{
    QTest::addColumn<QSize>("shape");
    QTest::addColumn<bool>("mat");
    // Each shape gives two rows, one with a mat and one without, as the black line is drawn in a
    // different place in each case.
    for (const Vorm& vorm : kVormen) {
        QTest::addRow("%s, on a mat", vorm.naam) << vorm.grootte << true;
        QTest::addRow("%s, outlined", vorm.naam) << vorm.grootte << false;
    }
}

void ToolkitTest::imageShowsEveryShapeUndistorted()
{
    QFETCH(QSize, shape);
    QFETCH(bool, mat);
    Sessie sessie(false);
    const QString path = sessie.beeld(QStringLiteral("vorm.jpg"));
    QVERIFY(schrijfVorm(path, shape));
    const QColor matColour(90, 90, 90);

    vf::Image image(nullptr);
    // Odd sides, so that halves and roundings occur: inside a line of one pixel 299x199 remain.
    image.resize(301, 201);
    image.setBorder(true);
    if (mat)
        image.setMatte(matColour);
    image.setPicture(path);
    auto& pictures = vf::Pictures::instance();
    // Read after setPicture and before the grab: the one decode is expected while painting, when
    // the size to draw at is known. A decode in setPicture would fall outside the count and make
    // the check below fail.
    const int before = pictures.decodeCount();
    const QImage shot = image.grab().toImage();

    // What is drawn has the painting's proportions, whole and centred inside the border.
    const QRect drawn = deelVanKleur(shot);
    const QString difference = vormVerschil(QSizeF(drawn.size()), shape);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The widget of 301x201 without its border line. In it the 300x450 shape takes the full height
    // of 199 and about 133 in width, while the 600x240 one takes the full width of 299 and about
    // 120 in height.
    const QRect box(1, 1, 299, 199);
    QVERIFY(box.contains(drawn));
    QVERIFY(drawn.width() == box.width() || drawn.height() == box.height());
    QVERIFY(qAbs((drawn.left() - box.left()) - (box.right() - drawn.right())) <= 1);
    QVERIFY(qAbs((drawn.top() - box.top()) - (box.bottom() - drawn.bottom())) <= 1);
    // What the widget says about the picture's place has to agree with the pixels found in the
    // grab.
    QCOMPARE(image.pictureRect(), QRectF(drawn));
    // Decoded once, straight at the size it is drawn.
    QCOMPARE(pictures.decodeCount(), before + 1);
    QCOMPARE(image.pictureSize(), drawn.size());
    // Asked for at the size just drawn, the picture must come from memory, so the count below
    // stays where it was.
    QCOMPARE(pictures.load(path, drawn.size()).size(), drawn.size());
    QCOMPARE(pictures.decodeCount(), before + 1);

    // Where the shape leaves the box free: the mat inside the line, or with no mat the
    // line around the picture itself.
    if (!mat || drawn == box)
        QCOMPARE(shot.pixelColor(drawn.topLeft() - QPoint(1, 1)), QColor(Qt::black));
    // A picture of 480x320 at 199 high is 298.5 wide, so it can come to fill the whole box. Then
    // there is no free strip to look at.
    if (drawn == box)
        return;
    // A point in the middle of the free strip, one pixel in from the border line. With room at the
    // side that is (2, 100), for instance for the square; with room above it is (150, 2), as for
    // the very wide shape.
    const QPoint free = drawn.left() > box.left() ? QPoint(box.left() + 1, box.center().y())
                                                  : QPoint(box.center().x(), box.top() + 1);
    if (mat) {
        QCOMPARE(shot.pixelColor(free), matColour);
        QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::black));
    } else {
        // Without a mat the line lies against the picture, so neither the free strip nor the
        // widget's corner may be black.
        QVERIFY(shot.pixelColor(free) != QColor(Qt::black));
        QVERIFY(shot.pixelColor(0, 0) != QColor(Qt::black));
    }
}

void ToolkitTest::smallPicturesAreReadBackFromDisk()
{
    Sessie sessie(false);
    const QString path = sessie.beeld(QStringLiteral("bewaard.jpg"));
    QImage source(1600, 1200, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QVERIFY(source.save(path, "JPG"));
    QTemporaryDir folder;
    auto& pictures = vf::Pictures::instance();
    pictures.setDiskFolder(folder.path());
    // The instance is shared and a failing check returns from the test at once. The guard runs in
    // that case too, so no later test reads from or writes to this temporary folder.
    const auto restore = qScopeGuard([&] {
        pictures.setDiskFolder({});
        pictures.clear();
    });
    const QSize small(160, 120);
    const QImage first = pictures.load(path, small);
    // diskPath tells where a picture of this size is kept, and is empty for a size that is not
    // kept, such as 1200x900 below.
    const QString kept = pictures.diskPath(path, small);
    QVERIFY(!kept.isEmpty());
    QCOMPARE(QImageReader(kept).size(), small);
    // A large picture is decoded from the painting each time it is shown.
    QVERIFY(pictures.diskPath(path, QSize(1200, 900)).isEmpty());

    // A later start reads the small picture back instead of decoding the painting: what lies
    // on disk is what comes back.
    QImage marked(small, QImage::Format_RGB32);
    // The painting is green, so blue can come only from the file on disk.
    marked.fill(Qt::blue);
    QVERIFY(marked.save(kept, "png"));
    // Empties the memory first, or the load below would be answered from there and never reach the
    // disk.
    pictures.clear();
    QCOMPARE(pictures.load(path, small).pixelColor(80, 60), QColor(Qt::blue));
    // The painting's own size must still be right when only its small copy was read.
    QCOMPARE(pictures.sourceSize(path), QSize(1600, 1200));

    // A kept file that is damaged, or of another size, is decoded again and written anew.
    for (const QByteArray& damaged : {QByteArray("kapot"), QByteArray()}) {
        // Opening for writing alone empties the file, so the second round, which writes nothing,
        // leaves a file of zero bytes.
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        pictures.clear();
        // Equal to the first decode means it was made from the painting again; the check below
        // shows that a good file replaced the damaged one.
        QCOMPARE(pictures.load(path, small), first);
        QCOMPARE(QImageReader(kept).size(), small);
    }

    // A painting that changed is never shown from what was kept of the old one.
    source.fill(Qt::darkRed);
    QVERIFY(source.save(path, "JPG"));
    QFile changed(path);
    QVERIFY(changed.open(QIODevice::ReadWrite));
    // The new painting may be saved so soon after the first that their times are equal. A time one
    // minute ahead makes the change certain to show, and the file has to be open for its time to
    // be set.
    QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    changed.close();
    QVERIFY(pictures.diskPath(path, small) != kept);
    pictures.clear();
    // JPEG does not keep colours exactly, so the dark red (128, 0, 0) is checked with bounds. Both
    // the old green and the blue from the disk would fall outside them.
    const QColor now = pictures.load(path, small).pixelColor(80, 60);
    QVERIFY2(now.red() > 100 && now.green() < 60, qPrintable(now.name()));
}

void ToolkitTest::controlsFollowTheWindow()
{
    vf::Form form(vf::Form::Kind::Maximised, vf::kScreenArea);
    auto* label = form.place(new vf::Label(QStringLiteral("x"), &form), {6000, 4200, 1200, 840},
                             {QStringLiteral("Arial"), 12, true});
    form.Show();
    form.resize(800, 560);
    // At 800x560 a pixel is 15 twips: 6000 / 15 = 400, 4200 / 15 = 280, 1200 / 15 = 80 and 840 /
    // 15 = 56.
    QCOMPARE(label->geometry(), QRect(400, 280, 80, 56));
    // A point is 20 twips, so 12 points are 240 twips, or 16 pixels at 15 twips each. At twice the
    // window size below, everything doubles, the font too.
    QCOMPARE(label->font().pixelSize(), 16);
    form.resize(1600, 1120);
    QCOMPARE(label->geometry(), QRect(800, 560, 160, 112));
    QCOMPARE(label->font().pixelSize(), 32);
}

// An unloaded form waits for its deferred delete; none of its timers, its controls' included,
// may go off into it meanwhile.
void ToolkitTest::unloadingStopsEveryTimerOfTheForm()
{
    // The form is not deleted by the test: Unload leaves that to a deferred delete, which the test
    // carries out itself further on.
    auto* form = new vf::Form(vf::Form::Kind::Maximised, vf::kScreenArea);
    auto* control = new QWidget(form);
    // A QPointer turns null when its object is deleted, which is how the end of the test sees that
    // the timers went with the form.
    QPointer<QTimer> eigen = new QTimer(form);
    QPointer<QTimer> vanControl = new QTimer(control);
    // A minute is far longer than the test takes, so a timer that is no longer active was stopped
    // and did not simply run out.
    eigen->start(60000);
    vanControl->start(60000);
    form->Show();
    form->Unload();
    // Checked before the deferred delete runs, as the time between Unload and that delete is what
    // matters here.
    QVERIFY(!eigen->isActive());
    QVERIFY(!vanControl->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!eigen && !vanControl);
}

void ToolkitTest::picturesDecodeAtTheirSizeOnce()
{
    Sessie sessie(false);
    const QString path = sessie.beeld(QStringLiteral("groot.jpg"));
    QImage source(1600, 1200, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QVERIFY(source.save(path, "JPG"));

    auto& pictures = vf::Pictures::instance();
    // Earlier tests have decoded pictures with the same instance, so only the difference counts.
    const int before = pictures.decodeCount();
    const QImage small = pictures.load(path, QSize(160, 120));
    QCOMPARE(small.size(), QSize(160, 120));
    QCOMPARE(pictures.sourceSize(path), QSize(1600, 1200));
    // The same file at the same size again must not add a decode; the count below is still one
    // higher.
    pictures.load(path, QSize(160, 120));
    QCOMPARE(pictures.decodeCount(), before + 1);
    // Another size is another entry: nothing is drawn blurred from a smaller decode.
    QCOMPARE(pictures.load(path, QSize(320, 240)).size(), QSize(320, 240));
    QCOMPARE(pictures.decodeCount(), before + 2);
}

void ToolkitTest::brokenPictureShowsPlaceholderAndIsReportedOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    // This row and the next have the same empty content; `exists` decides whether a file is
    // written at all.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    // The length is given because the bytes contain a zero, at which a QByteArray made from a
    // plain string would stop.
    QTest::newRow("truncated") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << true;
    // An interrupted copy: the header and half the picture decode, the rest would be grey.
    QImage painting(320, 240, QImage::Format_RGB32);
    // A fixed seed gives the same noise in every run. Noise hardly compresses, so the picture data
    // makes up nearly all of the file and a cut at half falls well inside it.
    QRandomGenerator noise(3);
    for (int y = 0; y < painting.height(); ++y)
        for (int x = 0; x < painting.width(); ++x)
            painting.setPixel(x, y, noise.generate());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(painting.save(&buffer, "JPEG"));
    QTest::newRow("cut in half") << jpeg.left(jpeg.size() / 2) << true;
    QTest::newRow("cut before its end mark") << jpeg.left(jpeg.size() - 2) << true;
}

void ToolkitTest::brokenPictureShowsPlaceholderAndIsReportedOnce()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    Sessie sessie(false);
    const QString path = sessie.beeld(QStringLiteral("kapot.jpg"));
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Set up before the first setPicture, because a signal sent earlier would not be counted.
    QSignalSpy missing(&vf::Pictures::instance(), &vf::Pictures::missing);
    vf::Image image(nullptr);
    image.resize(200, 150);
    image.setPicture(path, QStringLiteral("De schilderij"));
    // Asked before anything is painted, so the damage must be known without a first paint.
    QVERIFY(image.showsPlaceholder());
    const QImage shot = image.grab().toImage();
    // Its stand-in has no shape to keep: it fills the box, corner to corner.
    QCOMPARE(image.pictureRect(), QRectF(0, 0, 200, 150));
    const QColor standIn = vf::placeholderImage(QSize(1, 1), QString(), 1.0).pixelColor(0, 0);
    for (const QPoint corner : {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                              QPoint(shot.width() - 1, shot.height() - 1)})
        QCOMPARE(shot.pixelColor(corner), standIn);
    vf::Image again(nullptr);
    again.resize(100, 75);
    again.setPicture(path);
    QVERIFY(again.showsPlaceholder());
    QCOMPARE(missing.count(), 1);
    QCOMPARE(missing.first().first().toString(), path);
}

void ToolkitTest::pathsUseTheirOwnBaseFolders()
{
    // The first folder is the program's, used for Beeld and Data; the second is the working
    // directory, used for Geluid.
    const vf::Paths paths{QStringLiteral("/opt/verfvonk"), QStringLiteral("/home/kind")};
    QCOMPARE(paths.beeld(QStringLiteral("kader.gif")), QStringLiteral("/opt/verfvonk/Beeld/kader.gif"));
    QCOMPARE(paths.helpText(), QStringLiteral("/opt/verfvonk/Data/Help.txt"));
    QCOMPARE(paths.geluid(QStringLiteral("cooleys.mid")), QStringLiteral("/home/kind/Geluid/cooleys.mid"));
}

void ToolkitTest::tunesFallBackToTheProgramFolder()
{
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/programma");
    const QString current = dir.path() + QStringLiteral("/elders");
    QDir().mkpath(program + QStringLiteral("/Geluid"));
    QDir().mkpath(current + QStringLiteral("/Geluid"));
    auto touch = [](const QString& path) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    };
    // One tune lies only in the program folder and the other in both, so the lookups below show
    // the fallback and the order apart.
    touch(program + QStringLiteral("/Geluid/ballet.mid"));
    touch(program + QStringLiteral("/Geluid/duits.mid"));
    touch(current + QStringLiteral("/Geluid/duits.mid"));
    const vf::Paths paths{program, current};
    // The working directory comes first; the program folder is the fallback.
    QCOMPARE(paths.findTune(QStringLiteral("duits.mid")), current + QStringLiteral("/Geluid/duits.mid"));
    QCOMPARE(paths.findTune(QStringLiteral("ballet.mid")), program + QStringLiteral("/Geluid/ballet.mid"));
    // A tune found nowhere still gives a path, the one in the working directory, and not an empty
    // string.
    QCOMPARE(paths.findTune(QStringLiteral("geen.mid")), current + QStringLiteral("/Geluid/geen.mid"));
}

void ToolkitTest::programFolderIsBesideTheExecutableElseTheInstalledShare_data()
{
    // Folders made under a temporary prefix; the executable lies in lib/verfvonk.
    QTest::addColumn<QStringList>("made");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("expected");
    // Relative to the executable's folder: from lib/verfvonk two steps up and down again ends in
    // share/verfvonk.
    const QString share = QStringLiteral("../../share/verfvonk");
    // Both places have a Beeld folder here; the one beside the executable has to win.
    QTest::newRow("build tree: Beeld beside the executable") << QStringList{"lib/verfvonk/Beeld", "share/verfvonk/Beeld"}
                                                            << share << "lib/verfvonk";
    QTest::newRow("build tree: only Geluid beside it") << QStringList{"lib/verfvonk/Geluid"} << share << "lib/verfvonk";
    QTest::newRow("installed: the share folder") << QStringList{"share/verfvonk/Beeld", "share/verfvonk/Data"} << share
                                                 << "share/verfvonk";
    QTest::newRow("installed under an absolute share folder") << QStringList{"elders/verfvonk/Data"}
                                                              << "<prefix>/elders/verfvonk" << "elders/verfvonk";
    QTest::newRow("a file named Beeld is no folder") << QStringList{"share/verfvonk/Geluid"} << share << "share/verfvonk";
    QTest::newRow("nothing anywhere: the executable's folder") << QStringList{} << share << "lib/verfvonk";
}

void ToolkitTest::programFolderIsBesideTheExecutableElseTheInstalledShare()
{
    QFETCH(QStringList, made);
    QFETCH(QString, installed);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString prefix = dir.path();
    QDir().mkpath(prefix + QStringLiteral("/lib/verfvonk"));
    // The row's folders are made before the file named Beeld is opened below. Where Beeld is
    // already a folder that open fails and the folder stays; in the other rows an ordinary file of
    // that name lies there.
    for (const QString& folder : made)
        QVERIFY(QDir().mkpath(prefix + QLatin1Char('/') + folder));
    // A file where a folder is looked for counts for nothing.
    QFile(prefix + QStringLiteral("/lib/verfvonk/Beeld")).open(QIODevice::WriteOnly);
    // The temporary folder is not known when the rows are written, so an absolute path carries a
    // mark that is filled in here.
    installed.replace(QStringLiteral("<prefix>"), prefix);
    // Compared as text, so the answer has to be free of the two steps up: share/verfvonk, not
    // lib/verfvonk/../../share/verfvonk.
    QCOMPARE(vf::Paths::programFolderFor(prefix + QStringLiteral("/lib/verfvonk"), installed),
             prefix + QLatin1Char('/') + expected);
}

void ToolkitTest::handCursorPointsWithItsFingertip()
{
    const QCursor hand = vf::handCursor();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.hotSpot(), QPoint(13, 5));
    const QImage image = hand.pixmap().toImage();
    // Measured in units independent of the device: at a pixel ratio of 2 the picture would have
    // 64x64 pixels and still count as 32x32.
    QCOMPARE(image.deviceIndependentSize().toSize(), QSize(32, 32));
    // The fingertip is drawn; the corner is transparent.
    QVERIFY(qAlpha(image.pixel(0, 0)) == 0);
}

void ToolkitTest::drawingMadeAheadIsTheDrawingAtTheSizeShown()
{
    const QString drawing = QStringLiteral(":/pictures/tulpwerk.svg");
    // Gives the widget a first size, draws ahead at that size if asked, then resizes it and grabs
    // it. The grab does the first paint, so a drawing made ahead for another size must be noticed
    // there.
    auto shot = [&](QSize size, bool ahead, QSize shownAt) {
        vf::Image image(nullptr);
        image.resize(size);
        image.setMatte(QColor(224, 224, 224));
        image.setDrawing(drawing);
        if (ahead)
            image.renderAhead();
        image.resize(shownAt);
        return image.grab().toImage();
    };
    const QImage inPaint = shot(QSize(330, 220), false, QSize(330, 220));
    // The images are compared pixel by pixel, so the drawing made ahead may not differ at all from
    // the one made while painting.
    QCOMPARE(shot(QSize(330, 220), true, QSize(330, 220)), inPaint);
    // Resized before its first paint, it is drawn at the size it is shown at.
    QCOMPARE(shot(QSize(160, 100), true, QSize(330, 220)), inPaint);
}

void ToolkitTest::libraryOpenedByNameSaysWhatIsMissing()
{
    {
        vf::Bibliotheek c("libc.so.6");
        // Takes the pointer's type from the declared function, so the call below has the right
        // signature without it being written out.
        decltype(&::strlen) lengte = nullptr;
        c.zoek(lengte, "strlen");
        QVERIFY(c.compleet());
        QCOMPARE(lengte("vier"), size_t(4));
        int (*weg)() = nullptr;
        // One name that is not found leaves its pointer null and makes the whole library
        // incomplete, although strlen was found before it.
        c.zoek(weg, "verfvonk_bestaat_niet");
        QVERIFY(!weg);
        QVERIFY(!c.compleet());
        QVERIFY2(c.waarom().contains(QLatin1String("verfvonk_bestaat_niet")), qPrintable(c.waarom()));
    }
    vf::Bibliotheek geen("libverfvonk-bestaat-niet.so.1");
    int (*functie)() = nullptr;
    // Looking up a name in a library that did not open is allowed and leaves the pointer null. The
    // reason given must name the library.
    geen.zoek(functie, "iets");
    QVERIFY(!functie);
    QVERIFY(!geen.compleet());
    QVERIFY2(geen.waarom().contains(QLatin1String("libverfvonk-bestaat-niet.so.1")), qPrintable(geen.waarom()));
}

// A look that finds nothing new costs no device opening; a server's socket that appears, or
// one started anew in its place, is new.
void ToolkitTest::soundTraceTellsOnlyWhatMayHaveChanged()
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("native"));
    // The value is kept to be set back at the end. A null array means the variable was not set,
    // which is not the same as set to nothing.
    const QByteArray voor = qgetenv("PULSE_SERVER");
    // Points the trace at a path in the temporary folder, so the test itself decides when the
    // socket comes and goes.
    qputenv("PULSE_SERVER", "unix:" + socket.toLocal8Bit());
    vf::Geluidsspoor spoor;
    QVERIFY(spoor.misschienNieuw());   // the first look is a real one
    QVERIFY(!spoor.misschienNieuw());  // nothing changed
    // An ordinary file does for the socket here: the test makes and removes it without any sound
    // server.
    QFile file(socket);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(spoor.misschienNieuw());   // a server came
    QVERIFY(!spoor.misschienNieuw());
    QVERIFY(QFile::remove(socket));
    QVERIFY(spoor.misschienNieuw());   // it went
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(spoor.misschienNieuw());   // and came back
    // A folder of one's own choosing counts as well.
    const QString eigen = dir.filePath(QStringLiteral("uit"));
    spoor.volgOok(eigen);
    // Following a new path may itself count as a change. That answer is used up here, so the check
    // below can only come from the folder being made.
    spoor.misschienNieuw();
    QVERIFY(QDir().mkpath(eigen));
    QVERIFY(spoor.misschienNieuw());
    if (voor.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", voor);
}

void ToolkitTest::eglOnlyLeftOutForWayland_data()
{
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<QByteArray>("platform");      // QT_QPA_PLATFORM, empty: unset
    QTest::addColumn<QByteArray>("eigenKeuze");    // the user's QT_WAYLAND_CLIENT_BUFFER_INTEGRATION
    QTest::addColumn<QByteArray>("daarna");        // what it is afterwards
    const QByteArray geen;
    QTest::newRow("wayland") << QStringList() << QByteArray("wayland") << geen << QByteArray("none");
    QTest::newRow("wayland first of a list") << QStringList() << QByteArray("wayland;xcb") << geen << QByteArray("none");
    QTest::newRow("x11 first of a list") << QStringList() << QByteArray("xcb;wayland") << geen << geen;
    QTest::newRow("x11") << QStringList() << QByteArray("xcb") << geen << geen;
    QTest::newRow("offscreen") << QStringList() << QByteArray("offscreen") << geen << geen;
    // The platform named on the command line outweighs the one in the environment; the next row
    // shows the same the other way round.
    QTest::newRow("argument over environment") << QStringList{QStringLiteral("-platform"), QStringLiteral("wayland")}
                                               << QByteArray("xcb") << geen << QByteArray("none");
    QTest::newRow("argument x11") << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
                                  << QByteArray("wayland") << geen << geen;
    QTest::newRow("the user's choice holds") << QStringList() << QByteArray("wayland") << QByteArray("wayland-egl")
                                             << QByteArray("wayland-egl");
}

void ToolkitTest::eglOnlyLeftOutForWayland()
{
    QFETCH(QStringList, argumenten);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, eigenKeuze);
    QFETCH(QByteArray, daarna);
    const QByteArray naam("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
    const QByteArray platformVoor = qgetenv("QT_QPA_PLATFORM");
    // An empty value removes the variable, in keeping with the rows, where empty stands for unset.
    const auto zet = [](const char* variabele, const QByteArray& waarde) {
        if (waarde.isEmpty())
            qunsetenv(variabele);
        else
            qputenv(variabele, waarde);
    };
    zet("QT_QPA_PLATFORM", platform);
    zet(naam.constData(), eigenKeuze);
    // Owns the bytes that the pointers in `argv` lead to, so it must stay alive and unchanged
    // during the call. As in a real argument list, the program's name comes first.
    std::vector<QByteArray> opslag{QByteArray("verfvonk")};
    for (const QString& a : argumenten)
        opslag.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& a : opslag)
        argv.push_back(a.data());
    const bool gedaan = vf::zonderEglOpWayland(static_cast<int>(argv.size()), argv.data());
    // The outcome is read and the variables are set before anything is compared, since a failing
    // QCOMPARE returns at once and would leave them changed for the rest of the run.
    const QByteArray nu = qgetenv(naam.constData());
    zet(naam.constData(), {});
    zet("QT_QPA_PLATFORM", platformVoor);
    QCOMPARE(nu, daarna);
    // The call must report true only when it made the setting itself. With the user's own
    // wayland-egl in place it changes nothing and reports false.
    QCOMPARE(gedaan, daarna == "none" && eigenKeuze.isEmpty());
}

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
