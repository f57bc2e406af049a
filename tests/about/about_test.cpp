// The maker information: the links handed to the desktop, the read-only agreement and
// the way back to the menu.

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScrollBar>
#include <QFontInfo>
#include <QTest>
#include <QTextBlock>
#include <QUrlQuery>

#include "about/frmGebruik.h"
#include "about/tulpwerk.h"
#include "menu/frmMenu.h"
#include "schermgrootten.h"
#include "sessie.h"

// Stands in for the desktop: records every address the program asks it to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Grows with each address opened; the tests expect exactly one, so init() empties it.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, so it has to be a slot that takes a QUrl.
    void openUrl(const QUrl& url) { urls << url; }
};

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, so every
// test gets a fresh session with the agreement screen open. A slot ending in _data fills the table
// for the test of the same name, which then runs once per row.
class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void mailLinkOpensTheMailProgram();
    void mailLinkCannotBeBentByItsText();
    void webLabelShowsOneAddressAndOpensAnother();
    void linksShowTheHand();
    void agreementIsTheShippedText();
    void agreementCannotBeEdited();
    void agreementLettersAreAsLargeAsTheButtons_data();
    void agreementLettersAreAsLargeAsTheButtons();
    void agreementScrollsToItsLastParagraph();
    void buttonReturnsToTheMenuAsItWas_data();
    void buttonReturnsToTheMenuAsItWas();
    void windowCloseDoesNotStrandTheMenu();

private:
    std::unique_ptr<Sessie> sessie;
    // One catcher serves all tests; it is registered by address, so it has to outlive the
    // handlers.
    UrlCatcher catcher;
    // Becomes null by itself when the screen is deleted, which is how the return to the menu is
    // checked.
    QPointer<frmGebruik> gebruik;
};

void AboutTest::init()
{
    sessie = std::make_unique<Sessie>();
    sessie->opstarten();
    catcher.urls.clear();
    // From here a click on a link with one of these schemes ends in the catcher and starts no real
    // mail program or browser.
    for (const char* scheme : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "openUrl");
    gebruik = &sessie->schermen->toonGebruik();
}

void AboutTest::cleanup()
{
    // The handlers are global to the process, so they are taken away after each test, whether it
    // passed or failed.
    for (const char* scheme : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    sessie.reset();
}

void AboutTest::mailLinkOpensTheMailProgram()
{
    // The link underlines the address alone, no blank after it.
    QCOMPARE(gebruik->lblMail->text(), QString::fromUtf8(vf::about::kEmail));
    QTest::mouseClick(gebruik->lblMail, Qt::LeftButton);
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.front();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QString::fromUtf8(vf::about::kEmail));
    const QUrlQuery query(url);
    // One item means the commas and dots of the subject did not split it into more fields.
    QCOMPARE(query.queryItems().size(), 1);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Een bedenking, een vraagje, ... voor TULPWERK."));
    // Checked in encoded form as well, since the decoded comparison above would not show a blank
    // left raw in the address.
    const QString encoded = url.toString(QUrl::FullyEncoded);
    QVERIFY2(!encoded.contains(QLatin1Char(' ')), qPrintable(encoded));
    QVERIFY2(encoded.startsWith(QStringLiteral("mailto:info@tulpwerk.example?subject=Een%20bedenking%2C")),
             qPrintable(encoded));
    // The link leaves the screen open.
    QVERIFY(gebruik->isVisible());
}

void AboutTest::mailLinkCannotBeBentByItsText()
{
    // Whatever the subject held, it stays inside the subject: no second field, no new address.
    const QUrl url = frmGebruik::mailLink();
    QVERIFY(url.isValid());
    // An ampersand separates query fields, so a raw one would end the subject and begin another
    // field.
    QVERIFY(!url.toString(QUrl::FullyEncoded).contains(QLatin1Char('&')));
    QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded).size(), 1);
}

void AboutTest::webLabelShowsOneAddressAndOpensAnother()
{
    QCOMPARE(gebruik->lblURL->text(), QString::fromUtf8(vf::about::kWebTekst));
    QTest::mouseClick(gebruik->lblURL, Qt::LeftButton);
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl opened = catcher.urls.front();
    QCOMPARE(opened, QUrl(QString::fromUtf8(vf::about::kWebAdres)));
    QVERIFY(opened.isValid());
    QCOMPARE(opened.host(), QStringLiteral("www.tulpwerk.example"));
    // What Qt would make of the visible text is a different address, so the label cannot simply be
    // opening its own caption.
    QVERIFY(opened != QUrl::fromUserInput(gebruik->lblURL->text()));
    QVERIFY(gebruik->isVisible());
}

void AboutTest::linksShowTheHand()
{
    // A cursor made from a picture reports BitmapCursor, not PointingHandCursor; the hot spot
    // below tells which picture it is.
    QCOMPARE(gebruik->lblMail->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(gebruik->lblURL->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(gebruik->lblMail->cursor().hotSpot(), QPoint(13, 5));
}

void AboutTest::agreementIsTheShippedText()
{
    QFile file(QStringLiteral(VERFVONK_OVEREENKOMST_TXT));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString shipped = QString::fromUtf8(file.readAll());
    // The text box gives its lines back with a bare \n, so the file's \r\n is brought to the same
    // form before comparing.
    QCOMPARE(gebruik->Text2->toPlainText(), QString(shipped).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Blank lines separate the paragraphs; trimming first keeps blank lines at the end from
    // counting as an extra one.
    const QStringList paragraphs = gebruik->Text2->toPlainText().trimmed().split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 10);
}

void AboutTest::agreementLettersAreAsLargeAsTheButtons_data()
{
    // One row per screen size, so a failure names the size at which the letters came out too
    // small.
    QTest::addColumn<QSize>("venster");
    for (const Schermgrootte& scherm : kSchermgrootten)
        QTest::newRow(scherm.naam) << scherm.venster;
}

void AboutTest::agreementLettersAreAsLargeAsTheButtons()
{
    QFETCH(QSize, venster);
    gebruik->window()->resize(venster);
    // The new size may arrive only after events are handled, so this polls until it does; the
    // fonts are measured after that.
    QTRY_COMPARE(gebruik->size(), venster);
    // As large as the smallest other text of the screen, the buttons' captions.
    const int letters = QFontInfo(gebruik->Text2->font()).pixelSize();
    // QFontInfo tells the size of the font really used, in pixels, also where the font was asked
    // for in points.
    const int knop = QFontInfo(gebruik->cmdSluit->font()).pixelSize();
    QVERIFY2(letters >= knop, qPrintable(QStringLiteral("%1 px beside %2 px").arg(letters).arg(knop)));
}

void AboutTest::agreementCannotBeEdited()
{
    QPlainTextEdit* box = gebruik->Text2;
    const QString before = box->toPlainText();
    QVERIFY(box->isReadOnly());
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Return);
    // Known text on the clipboard makes sure that a paste which got through would change the box.
    QGuiApplication::clipboard()->setText(QStringLiteral("geplakt"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before);
}

void AboutTest::agreementScrollsToItsLastParagraph()
{
    QPlainTextEdit* box = gebruik->Text2;
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    // Without anything to scroll, the check at the end would pass without proving that the last
    // paragraph can be reached.
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    QTextBlock last = box->document()->lastBlock();
    // Trailing line breaks leave empty blocks at the end; step back to the last one with text, or
    // stop at the first block.
    while (last.text().isEmpty() && last.previous().isValid())
        last = last.previous();
    QVERIFY(last.text().startsWith(QStringLiteral("Bedankt voor uw vertrouwen")));
    // The cursor goes to the end of the paragraph, so its last wrapped line has to be in view, not
    // just its beginning. cursorRect() answers in the viewport's coordinates, the same as the
    // rectangle it is held against.
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    QVERIFY(box->viewport()->rect().contains(box->cursorRect(end)));
}

void AboutTest::buttonReturnsToTheMenuAsItWas_data()
{
    QTest::addColumn<bool>("metToets");
    // Both ways have to end alike; Alt+A comes from the ampersand before "akkoord" in the button's
    // caption.
    QTest::newRow("click") << false;
    QTest::newRow("Alt+A") << true;
}

void AboutTest::buttonReturnsToTheMenuAsItWas()
{
    QFETCH(bool, metToets);
    frmMenu* menu = sessie->schermen->menu();
    QVERIFY(!menu->isVisible());
    QVERIFY(gebruik->isVisible());
    QCOMPARE(gebruik->cmdSluit->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));

    if (metToets) {
        // Access keys work only in the active window, so wait for that before the key is sent.
        gebruik->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(gebruik));
        // An access key presses the button visibly first, and clicks a moment later.
        QTest::keyClick(gebruik, Qt::Key_A, Qt::AltModifier);
    } else {
        QTest::mouseClick(gebruik->cmdSluit, Qt::LeftButton);
    }
    // Polls, because with the access key the click comes only after the key press has returned.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(sessie->schermen->menu(), menu);
    // Deletions put off with deleteLater() are carried out here, so the pointer can be checked
    // right away. The menu compared above is the same object as before, not a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gebruik.isNull());
}

void AboutTest::windowCloseDoesNotStrandTheMenu()
{
    // close() returns false when the window refuses it: the screen stays and the menu stays
    // hidden, so the button remains the way back.
    QVERIFY(!gebruik->close());
    QVERIFY(gebruik->isVisible());
    QVERIFY(!sessie->schermen->menu()->isVisible());
}

// Supplies main() with an application object and runs the slots; the moc file is included below
// because the Q_OBJECT classes are defined in a .cpp file.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
