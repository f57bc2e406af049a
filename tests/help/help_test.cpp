// The help viewer: reading the help text, the colour rule, the rising text and the end of
// a pass, driven tick by tick offscreen.

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTest>

#include "help/frmHelp.h"
#include "help/helptekst.h"
#include "sessie.h"

namespace {
// The tick in which a pass of n lines ends, counted from the first tick after loading.
int eindTik(int n) { return frmHelp::kVakHoogte + 18 * n + 27; }

// The path comes from a macro, not from the session, so the bytes are those of the one shared
// text. A file that does not open gives empty bytes instead of an error; passEndsOnItsTick
// therefore checks for empty bytes before it uses them.
QByteArray gedeeldeHelpTekst()
{
    QFile file(QStringLiteral(VERFVONK_HELP_TXT));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Box rows (in the box's own pixels) in which text was drawn: the gradient has no red.
QList<int> tekstRijen(const QImage& buffer)
{
    // Rows come in rising order, so comparing with the last entry is enough to keep the list free
    // of duplicates. In a buffer twice the box height, rows 236 and 237 both give box row 118, and
    // it is listed once. Black text has no red either, so lines in the black zone near the top are
    // not found by this.
    QList<int> rijen;
    for (int row = 0; row < buffer.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(buffer.constScanLine(row));
        for (int x = 0; x < buffer.width(); ++x)
            if (qRed(line[x]) > 0) {
                // Multiplying before dividing keeps the integer arithmetic exact up to the last
                // rounding down; the other way round, the quotient would lose its fraction before
                // the scaling.
                const int y = row * frmHelp::kVakHoogte / buffer.height();
                if (rijen.isEmpty() || rijen.back() != y)
                    rijen << y;
                break;
            }
    }
    return rijen;
}

// Looks for the exact colour in the box rows from vanY up to but not including totY. The colour
// must match in full, so the smoothed edge of a letter does not count; at least one pixel has to
// be covered wholly by text. The top byte, alpha, is masked off on both sides.
bool bevatKleur(const QImage& buffer, int vanY, int totY, QColor kleur)
{
    // The limits are given in box pixels and scaled to buffer rows, then clamped, so a line that
    // is partly above or below the box reads no row outside the image.
    const int van = std::max(0, vanY * buffer.height() / frmHelp::kVakHoogte);
    const int tot = std::min(buffer.height(), totY * buffer.height() / frmHelp::kVakHoogte);
    for (int row = van; row < tot; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(buffer.constScanLine(row));
        for (int x = 0; x < buffer.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (kleur.rgb() & 0xFFFFFF))
                return true;
    }
    return false;
}

// True when no pixel has any red, green or blue; alpha is ignored. An image without rows also
// counts as black, because the loop then finds nothing to object to.
bool helemaalZwart(const QImage& buffer)
{
    for (int row = 0; row < buffer.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(buffer.constScanLine(row));
        for (int x = 0; x < buffer.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0)
                return false;
    }
    return true;
}
}  // namespace

// Each test runs in a session of its own. The usual order is schrijfHelp, openHelp, tikken: the
// window takes its lines when it is opened, so the file has to be in place before that. From there
// the tests count ticks instead of waiting for time, and read the result from TekstBoven, from the
// drawn buffer and from the state of the button and the timer.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void splitsLines_data();
    void splitsLines();
    void moreThanTheLimitKeepsTheFirstLines();
    void hugeFileIsReadInPartAndStaysUtf8();
    void missingOrUnreadableIsNotFound();

    void colourRule_data();
    void colourRule();
    void lineIsDrawnInTheRulesColour_data();
    void lineIsDrawnInTheRulesColour();
    void emptyLineKeepsTheSpacing();

    void passEndsOnItsTick_data();
    void passEndsOnItsTick();
    void damagedOrText_data();
    void damagedOrText();
    void textWithoutHelpFileOrLines_data();
    void textWithoutHelpFileOrLines();
    void closeButtonStopsAndUnloads();
    void windowsScrollIndependently();
    void everyWindowLiesOnItsScreen_data();
    void everyWindowLiesOnItsScreen();

private:
    void schrijfHelp(const QByteArray& bytes);
    frmHelp* openHelp();
    void tikken(frmHelp* help, int aantal);

    // Owns the screens and thereby the paths the tests write to; init makes it and cleanup drops
    // it, so a help text written by one test does not reach the next through this object.
    std::unique_ptr<Sessie> sessie;
};

void HelpTest::init() { sessie = std::make_unique<Sessie>(false); }

void HelpTest::cleanup() { sessie.reset(); }

// Replaces the session's help text: WriteOnly truncates, so a second call leaves nothing of the
// first. The file is closed when the function returns, which puts all bytes on disk before a
// reader opens it. A failed QVERIFY here marks the test as failed but returns only from this
// helper.
void HelpTest::schrijfHelp(const QByteArray& bytes)
{
    QFile file(sessie->schermen->paths().helpText());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every call opens another window, as windowsScrollIndependently checks. The pointer does not own
// the window, which deletes itself after it is closed.
frmHelp* HelpTest::openHelp() { return &sessie->schermen->toonHelp(); }

// Each tick draws the text at its present top and then lifts that top by one pixel. After t ticks
// in the first pass TekstBoven is kVakHoogte - t, while the picture still shows the text one pixel
// lower, at kVakHoogte - t + 1. That is where the + 1 in the tests' tick counts comes from.
void HelpTest::tikken(frmHelp* help, int aantal)
{
    for (int i = 0; i < aantal; ++i)
        tick(help->tmrVeld);
}

// A line ending closes a line and does not open a new one: "een\r\ntwee\r\n" and "een\r\ntwee"
// both give two lines. So an empty file has no lines, while a file with a single line ending has
// one empty line.
void HelpTest::splitsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("regels");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{QString()};
    // CR LF has to count as one ending. Taken as two, it would put an empty line after each line
    // of text.
    QTest::newRow("CR LF") << QByteArray("een\r\ntwee\r\n") << QStringList{"een", "twee"};
    QTest::newRow("last line without ending") << QByteArray("een\r\ntwee") << QStringList{"een", "twee"};
    QTest::newRow("CR alone") << QByteArray("een\rtwee\r") << QStringList{"een", "twee"};
    QTest::newRow("LF alone") << QByteArray("een\ntwee\n") << QStringList{"een", "twee"};
    QTest::newRow("empty lines kept") << QByteArray("een\r\n\r\n\r\nvier") << QStringList{"een", "", "", "vier"};
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac\r\n") << QStringList{QString::fromUtf8("café €")};
    QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xef\xbb\xbfhallo\r\n") << QStringList{"hallo"};
    // Not valid UTF-8: E9 announces a sequence of three bytes but a space follows, and 80, 93 and
    // 94 are continuation bytes without a start. The text is then read as Windows-1252, where
    // these bytes are é, € and the curly quotes.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80 \x93ja\x94\r\n")
                                  << QStringList{QString::fromUtf8("café € “ja”")};
    // An unfinished UTF-8 sequence at the very end is not UTF-8 either; no letter is dropped.
    QTest::newRow("Windows-1252 ending in a letter") << QByteArray("caf\xe9") << QStringList{QString::fromUtf8("café")};
    // One invalid byte decides for the whole text, so no line is read half one way.
    QTest::newRow("UTF-8 spoiled by one byte") << QByteArray("caf\xc3\xa9\r\nna\xefve\r\n")
                                              << QStringList{QString::fromUtf8("cafÃ©"), QString::fromUtf8("naïve")};
}

void HelpTest::splitsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, regels);
    // Starts at true, so the check below also proves that splitsRegels writes the flag when
    // nothing is cut off, instead of leaving it alone.
    bool afgekapt = true;
    QCOMPARE(vf::help::splitsRegels(vf::help::decodeer(bytes), vf::help::kMaxRegels, &afgekapt), regels);
    QVERIFY(!afgekapt);
}

// Tests both sides of the limit: exactly kMaxRegels lines are all kept and not reported as cut,
// two lines more are dropped from the end and reported. The texts are numbered from 1, so the last
// line kept shows that the first lines survive and not the last ones.
void HelpTest::moreThanTheLimitKeepsTheFirstLines()
{
    QByteArray precies;
    for (int i = 1; i <= vf::help::kMaxRegels; ++i)
        precies += "regel " + QByteArray::number(i) + "\r\n";
    schrijfHelp(precies);
    vf::help::HelpTekst tekst = vf::help::leesHelpTekst(sessie->schermen->paths().helpText());
    QCOMPARE(tekst.regels.size(), vf::help::kMaxRegels);
    QVERIFY(!tekst.afgekapt);

    schrijfHelp(precies + "regel 3001\r\nregel 3002\r\n");
    tekst = vf::help::leesHelpTekst(sessie->schermen->paths().helpText());
    QCOMPARE(tekst.regels.size(), vf::help::kMaxRegels);
    QCOMPARE(tekst.regels.back(), QStringLiteral("regel 3000"));
    QVERIFY(tekst.afgekapt);

    // The window holds to the same limit as the reader, so an overlong file cannot make a pass
    // longer than kMaxRegels lines.
    frmHelp* help = openHelp();
    QCOMPARE(help->AantalRegels(), vf::help::kMaxRegels);
}

void HelpTest::hugeFileIsReadInPartAndStaysUtf8()
{
    // Lines of two-byte characters, more bytes than are read: the cut must not split a
    // character and tip the text over to Windows-1252.
    const QByteArray regel = QString(601, QChar(0xE9)).toUtf8() + "\r\n";
    QByteArray bytes;
    // One line takes 601 * 2 + 2 = 1204 bytes. The loop stops only when the text is more than a
    // whole line longer than kMaxBytes, so the cut falls inside the text and at least one line
    // lies wholly behind it.
    while (bytes.size() <= vf::help::kMaxBytes + regel.size())
        bytes += regel;
    schrijfHelp(bytes);
    const vf::help::HelpTekst tekst = vf::help::leesHelpTekst(sessie->schermen->paths().helpText());
    QVERIFY(tekst.gevonden);
    QVERIFY(tekst.afgekapt);
    QVERIFY(!tekst.regels.isEmpty());
    QVERIFY(tekst.regels.size() < bytes.count('\n'));
    QCOMPARE(tekst.regels.back(), QString(601, QChar(0xE9)));
}

void HelpTest::missingOrUnreadableIsNotFound()
{
    // A new session has no help text at this path yet, so this is the case of the missing file. It
    // has to come before the folder is made.
    QVERIFY(!vf::help::leesHelpTekst(sessie->schermen->paths().helpText()).gevonden);
    // A folder where the file should be.
    QVERIFY(QDir().mkpath(sessie->schermen->paths().helpText()));
    QVERIFY(!vf::help::leesHelpTekst(sessie->schermen->paths().helpText()).gevonden);
}

// Red and green go down together while blue stays at 255. The rows fit y * 255 / 235, rounded and
// held to at most 255: 118 gives 128.04 and so 128, and 31 gives 33.6 and so 34. The rows stand in
// pairs around each border, 235 with 234 and 31 with 30, so a border that shifts by one pixel is
// noticed.
void HelpTest::colourRule_data()
{
    QTest::addColumn<double>("y");
    QTest::addColumn<QColor>("kleur");

    QTest::newRow("246: white") << 246.0 << QColor(255, 255, 255);
    QTest::newRow("245: white") << 245.0 << QColor(255, 255, 255);
    QTest::newRow("244: parts above 255 count as 255") << 244.0 << QColor(255, 255, 255);
    QTest::newRow("235: still white") << 235.0 << QColor(255, 255, 255);
    QTest::newRow("234: red and green fall") << 234.0 << QColor(254, 254, 255);
    QTest::newRow("118: halfway") << 118.0 << QColor(128, 128, 255);
    QTest::newRow("31: last blue-white") << 31.0 << QColor(34, 34, 255);
    QTest::newRow("30: black") << 30.0 << QColor(0, 0, 0);
    // Here the line is above the box. The rule must still give a colour for a negative y, because
    // a pass goes on until the last line reaches -26.
    QTest::newRow("-26: black, the last line ends a pass here") << -26.0 << QColor(0, 0, 0);
}

void HelpTest::colourRule()
{
    QFETCH(double, y);
    QFETCH(QColor, kleur);
    QCOMPARE(frmHelp::regelKleur(y), kleur);
}

void HelpTest::lineIsDrawnInTheRulesColour_data()
{
    QTest::addColumn<int>("y");
    QTest::newRow("white near the bottom") << 250;
    QTest::newRow("blue-white in the middle") << 150;
    QTest::newRow("black near the top") << 10;
}

void HelpTest::lineIsDrawnInTheRulesColour()
{
    QFETCH(int, y);
    // Broad capitals give strokes wide enough for pixels in the pure text colour, which bevatKleur
    // needs.
    schrijfHelp("WMWMWMWM\r\n");
    frmHelp* help = openHelp();
    // Line 1 lies 18 pixels below the text's top, which starts at the box height and
    // rises one pixel per tick.
    tikken(help, 18 + frmHelp::kVakHoogte - y + 1);
    QVERIFY(bevatKleur(help->picBuffer(), y, y + 18, frmHelp::regelKleur(y)));
    // What is on screen must be the buffer itself; without this the colour could be right in the
    // buffer and never be shown.
    QCOMPARE(help->picEinde->beeld(), help->picBuffer());
}

void HelpTest::emptyLineKeepsTheSpacing()
{
    schrijfHelp("HHHH\r\n\r\nHHHH\r\n");
    // The top at 100 keeps all three lines well below the black zone that ends at 30. Higher up
    // the letters would have no red and tekstRijen would miss them.
    frmHelp* help = openHelp();
    // Text top at 100: the lines' cells start at 118, 136 and 154.
    tikken(help, frmHelp::kVakHoogte - 100 + 1);
    // One less than the 100 at which the picture was drawn: the top has already been lifted for
    // the next tick.
    QCOMPARE(help->TekstBoven(), 99);
    const QList<int> rijen = tekstRijen(help->picBuffer());
    QVERIFY(!rijen.isEmpty());
    // Counts the box rows with text from van up to but not including tot, so a row on the border,
    // such as 136, belongs to one line only.
    const auto in = [&](int van, int tot) {
        return std::count_if(rijen.begin(), rijen.end(), [=](int y) { return y >= van && y < tot; });
    };
    QVERIFY(in(118, 136) > 0);
    QCOMPARE(in(136, 154), 0);
    QVERIFY(in(154, 172) > 0);
    // Both lines hold the same letters, so they must fill equally many rows; a difference would
    // mean that one of them is cut or runs into the next cell.
    QCOMPARE(in(118, 136), in(154, 172));
}

void HelpTest::passEndsOnItsTick_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one line") << QByteArray("Hallo\r\n");
    QTest::newRow("shipped help text") << gedeeldeHelpTekst();
}

void HelpTest::passEndsOnItsTick()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!bytes.isEmpty());
    schrijfHelp(bytes);
    frmHelp* help = openHelp();
    const int n = help->AantalRegels();
    // Counting line feeds gives the number of lines only if each line, the last one too, ends with
    // one. The rows of this test must keep to that and stay within kMaxRegels.
    QCOMPARE(n, bytes.count('\n'));
    QVERIFY(help->tmrVeld->isActive());
    QCOMPARE(help->tmrVeld->interval(), frmHelp::kIntervalMs);
    const QPoint plaats = help->pos();

    // Moves the window as a user might, so that finding it at the old place later proves that the
    // end of a pass puts it back.
    help->move(plaats + QPoint(40, 30));
    // For one line a pass takes kVakHoogte + 45 ticks: the last draws the text top at -44 and the
    // line at -44 + 18 = -26. This stops one tick earlier, when the button must still be hidden
    // and the box not yet black.
    tikken(help, eindTik(n) - 1);
    QVERIFY(!help->cmdEinde->isVisible());
    QVERIFY(!helemaalZwart(help->picEinde->beeld()));

    tick(help->tmrVeld);
    QVERIFY(help->cmdEinde->isVisible());
    QVERIFY(help->tmrVeld->isActive());
    QVERIFY(helemaalZwart(help->picEinde->beeld()));
    QCOMPARE(help->pos(), plaats);
    // After loading the top stood at kVakHoogte; now it is one pixel higher, because the tick that
    // ends the pass also takes the first step of the next.
    QCOMPARE(help->TekstBoven(), frmHelp::kVakHoogte - 1);

    // The next pass starts one pixel higher, so it ends one tick sooner; the button stays.
    tick(help->tmrVeld);
    QVERIFY(!helemaalZwart(help->picEinde->beeld()));
    // With the tick above, this makes eindTik(n) - 2 ticks in the second pass. For one line the
    // top is then at -44, and the next tick draws the line at -26 and ends the pass.
    tikken(help, eindTik(n) - 3);
    QVERIFY(help->cmdEinde->isVisible());
    QCOMPARE(help->TekstBoven(), frmHelp::kVakHoogte - 1 - (eindTik(n) - 2));
    tick(help->tmrVeld);
    QCOMPARE(help->TekstBoven(), frmHelp::kVakHoogte - 1);
    QVERIFY(help->cmdEinde->isVisible());
}

void HelpTest::damagedOrText_data()
{
    // Whether the file is a text, and the lines the reader then gives: control characters
    // beyond a few, and more than one in a hundred, make it some other file; fewer are left out.
    QTest::addColumn<QByteArray>("bytes");
    // A damaged file needs both more than two stray control characters and more than one in a
    // hundred. The rows below take each condition to its border, and some go through the whole
    // range of other files.
    QTest::addColumn<bool>("beschadigd");
    QTest::addColumn<QStringList>("regels");
    const QByteArray zin = "Klik op een schilderij om te beginnen.\r\n";  // 40 bytes
    const QString z = QStringLiteral("Klik op een schilderij om te beginnen.");
    QTest::newRow("shipped help text") << gedeeldeHelpTekst() << false << QStringList();
    // The escape disappears but the form feed stays in the line, so not every control character is
    // left out. Two strays are also too few to condemn the file.
    QTest::newRow("a stray escape and form feed") << zin.repeated(3) + "\x1b\x0c" + zin << false
                                                   << QStringList{z, z, z, QStringLiteral("\f") + z};
    QTest::newRow("Windows-1252 quotes") << QByteArray("\x93ja\x94 \x80 5\r\n").repeated(20) << false
                                          << QStringList(20, QStringLiteral("\u201Cja\u201D \u20AC 5"));
    // The zero is added as a single char. Inside a string literal it would end the bytes at that
    // point and the second sentence would be lost.
    QTest::newRow("one zero byte in a sentence") << zin + '\0' + zin << false << QStringList{z, z};
    // A length written as 8 bytes into the middle of a long text, as an editor or a tool gone
    // wrong may leave it: 7 stray bytes in 4000.
    QTest::newRow("a binary number amid 4000 bytes")
        << zin.repeated(50) + QByteArray("\xd2\x12\0\0\0\0\0\0", 8) + zin.repeated(50) << false
        << QStringList(50, z) + QStringList{QStringLiteral("\u00D2") + z} + QStringList(49, z);
    // The literal is broken up after \x01 and \x02 because c and e are hexadecimal digits and
    // would be taken into the escape.
    QTest::newRow("two stray in ten: too few to judge") << QByteArray("ab\x01" "cd\x02" "efgh") << false
                                                         << QStringList{"abcdefgh"};
    QTest::newRow("three in eleven") << QByteArray("ab\x01" "cd\x02" "ef\x03" "gh") << true << QStringList();
    // 100 + 99 + 98 letters and 3 strays make 300 bytes: exactly one in a hundred, which is still
    // allowed. The 297 letters remain as one line. The next row has 4 strays in the same 300 bytes
    // and is over the border.
    QTest::newRow("three in three hundred: one in a hundred")
        << QByteArray(100, 'v') + '\x01' + QByteArray(99, 'v') + '\x02' + QByteArray(98, 'v') + '\x03' << false
        << QStringList{QString(297, QLatin1Char('v'))};
    QTest::newRow("four in three hundred")
        << QByteArray(100, 'v') + "\x01\x04" + QByteArray(98, 'v') + '\x02' + QByteArray(98, 'v') + '\x03' << true
        << QStringList();
    QTest::newRow("control characters throughout") << QByteArray("ab\x01\x02\x03" "cd\x04\x05").repeated(50) << true
                                                    << QStringList();
    QTest::newRow("a picture's first bytes") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << true
                                              << QStringList();
    // Each character is followed by a zero byte, so 200 characters become 400 bytes of which half
    // are zeros. Zeros are valid UTF-8, so the encoding does not give this file away; the share of
    // control characters does.
    QByteArray utf16;
    for (const char c : zin.repeated(5)) {
        utf16 += c;
        utf16 += '\0';
    }
    QTest::newRow("a text saved as UTF-16") << utf16 << true << QStringList();
}

void HelpTest::damagedOrText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, beschadigd);
    QFETCH(QStringList, regels);
    // Judges the decoded text directly, before the same bytes go through the file. A wrong result
    // can so be placed in the rule or in the reader.
    QCOMPARE(vf::help::isBeschadigd(vf::help::decodeer(bytes)), beschadigd);
    schrijfHelp(bytes);
    const vf::help::HelpTekst tekst = vf::help::leesHelpTekst(sessie->schermen->paths().helpText());
    // A damaged file counts as not found, with beschadigd telling it apart from a file that is
    // missing.
    QCOMPARE(tekst.gevonden, !beschadigd);
    QCOMPARE(tekst.beschadigd, beschadigd);
    // The shipped text has no expected lines in its row, so its contents may change without
    // touching this test. For a damaged file the empty list is a real expectation: no lines may
    // come out.
    if (!regels.isEmpty() || beschadigd)
        QCOMPARE(tekst.regels, regels);
    for (const QString& regel : tekst.regels)
        QVERIFY(std::none_of(regel.begin(), regel.end(), [](QChar c) { return c.unicode() < 0x09; }));
}

// Covers what the window shows when there is no usable text. A missing or damaged file gives one
// line with a message that scrolls like ordinary text; an empty file gives no lines, no message
// and no scrolling.
void HelpTest::textWithoutHelpFileOrLines_data()
{
    QTest::addColumn<bool>("schrijven");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("regels");
    QTest::addColumn<bool>("scrolt");

    QTest::newRow("missing") << false << QByteArray() << QStringList{frmHelp::kNietGevonden} << true;
    // Some other file under the help text's name: it is not shown, nor read aloud.
    QTest::newRow("binary with zero bytes") << true << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") << QStringList{frmHelp::kNietTeLezen} << true;
    // Setting the lowest bit makes every byte odd and so never zero. For i = 1, 7919 >> 3 is 989,
    // whose low byte is 221. The file therefore has to be recognised by something other than zero
    // bytes.
    QByteArray ruis;
    for (int i = 0; i < 4096; ++i)
        ruis += static_cast<char>(((i * 7919) >> 3 & 0xFF) | 1);  // no zero byte anywhere
    QTest::newRow("bytes without a zero") << true << ruis << QStringList{frmHelp::kNietTeLezen} << true;
    QTest::newRow("empty") << true << QByteArray() << QStringList() << false;
}

void HelpTest::textWithoutHelpFileOrLines()
{
    QFETCH(bool, schrijven);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, regels);
    QFETCH(bool, scrolt);
    if (schrijven)
        schrijfHelp(bytes);
    frmHelp* help = openHelp();
    QCOMPARE(help->Regels(), regels);
    // With an ordinary text the button waits for the end of the first pass; here there is nothing
    // to read first, so the window can be closed at once.
    QVERIFY(help->cmdEinde->isVisible());
    QCOMPARE(help->tmrVeld->isActive(), scrolt);
    // The gradient shows at once when nothing scrolls, and after the first tick otherwise.
    if (scrolt)
        tick(help->tmrVeld);
    QVERIFY(!helemaalZwart(help->picEinde->beeld()));
    if (scrolt) {
        // The message is a single line, so together with the tick above this runs one tick past
        // the end of its pass. The message and the button must both still be there.
        tikken(help, eindTik(1));
        QVERIFY(help->cmdEinde->isVisible());
        QCOMPARE(help->Regels(), regels);
    }
}

void HelpTest::closeButtonStopsAndUnloads()
{
    schrijfHelp("Hallo\r\n");
    // QPointer turns null when the window is deleted, so the last check can be made without
    // touching a dead object.
    QPointer<frmHelp> help = openHelp();
    // The button appears only at the end of the first pass, so that pass must be run before it can
    // be clicked.
    tikken(help, eindTik(1));
    QVERIFY(help->cmdEinde->isVisible());
    QTest::mouseClick(help->cmdEinde, Qt::LeftButton);
    QVERIFY(!help->tmrVeld->isActive());
    QVERIFY(!help->isVisible());
    // The window's deletion is a posted event. Sending just that kind carries it out here, without
    // running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help.isNull());
}

void HelpTest::windowsScrollIndependently()
{
    schrijfHelp("Hallo\r\n");
    frmHelp* eerste = openHelp();
    frmHelp* tweede = openHelp();
    QVERIFY(eerste != tweede);
    tikken(eerste, 10);
    // Ten ticks lift only the first window's text by ten pixels. The second still stands at its
    // starting height, so position and timer belong to each window and are not shared.
    QCOMPARE(eerste->TekstBoven(), frmHelp::kVakHoogte - 10);
    QCOMPARE(tweede->TekstBoven(), frmHelp::kVakHoogte);
    QVERIFY(eerste->isVisible() && tweede->isVisible());
}

void HelpTest::everyWindowLiesOnItsScreen_data()
{
    QTest::addColumn<QRect>("vrij");
    QTest::newRow("1024x600") << QRect(0, 0, 1024, 600);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080);
    QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160);
    // This screen starts at x = 1920, so a place worked out from 0 instead of from the screen's
    // own corner would land on the other screen.
    QTest::newRow("second screen, 3840x2160 right of a full HD one") << QRect(1920, 0, 3840, 2160);
    QTest::newRow("1920x1080 under a panel") << QRect(0, 32, 1920, 1048);
}

void HelpTest::everyWindowLiesOnItsScreen()
{
    QFETCH(QRect, vrij);
    // As the window is made on that screen, in a frame with a title bar as openbox draws it.
    const double k = vf::screenFit(vrij).pixelsPerTwip;
    // The window's size in twips becomes pixels at this screen's scale. The frame then adds 1
    // pixel left, right and below and 20 above, so the outer size grows by 2 in width and 21 in
    // height.
    const QSize buiten = QSize(qRound(8415 * k), qRound(4920 * k)).grownBy(QMargins(1, 20, 1, 1));
    QSet<QPoint> plaatsen;
    for (int volgnummer = 0; volgnummer < 8; ++volgnummer) {
        // Eight windows in a row must all fit, frame included. Simply adding the same step each
        // time could carry the later ones over the right or lower edge, above all on the small
        // screen.
        const QPoint hoek = frmHelp::plaatsOpScherm(vrij, buiten, volgnummer);
        QVERIFY2(vrij.contains(QRect(hoek, buiten)),
                 qPrintable(QStringLiteral("window %1 reaches to %2, %3").arg(volgnummer).arg(hoek.x() + buiten.width()).arg(hoek.y() + buiten.height())));
        plaatsen.insert(hoek);
    }
    // They still stand each a little further on, several of them.
    QVERIFY(plaatsen.size() >= 2);
    const vf::Fit fit = vf::screenFit(vrij);
    // The first window stands at the designed place, the second 450 twips further right and down:
    // 3000 + 450 = 3450 and 2400 + 450 = 2850. Both go through the same fit as the window, so the
    // step grows with the screen.
    QCOMPARE(frmHelp::plaatsOpScherm(vrij, buiten, 0), fit.map(QPointF(3000, 2400)).toPoint());
    QCOMPARE(frmHelp::plaatsOpScherm(vrij, buiten, 1), fit.map(QPointF(3450, 2850)).toPoint());
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
