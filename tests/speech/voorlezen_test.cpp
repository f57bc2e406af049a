// Reading aloud on the screens, against an engine the test drives: which text is read,
// which word is lit for each word the engine reports, stopping, the music stepping back,
// and the faded buttons where reading cannot be done.

#include <QGraphicsEffect>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "catalogue/catalogus.h"
#include "info/frmInfo.h"
#include "help/frmHelp.h"
#include "logvanger.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "music/mediaplayer.h"
#include "music/muziek.h"
#include "nepspraak.h"
#include "programmamap.h"
#include "sessie.h"
#include "speech/voorleesknop.h"
#include "speech/voorlezer.h"
#include "toolkit/image.h"
#include "woorden.h"

using vf::catalogue::Catalogus;
using namespace Qt::StringLiterals;

namespace {

// The catalogue hands out optional views. A missing entry becomes an empty string, and the size is
// passed along because a view need not end in a null character.
QString u8(std::optional<std::string_view> v) { return v ? QString::fromUtf8(v->data(), v->size()) : QString(); }

// Painters count from 1, which leaves 0 free to mean that no painter has this name.
int schilder(const QString& naam)
{
    for (int k = 1; k <= Catalogus::kAantalSchilders; ++k)
        if (u8(Catalogus::SchilderNaam(k)) == naam)
            return k;
    return 0;
}

// The lit word of a label, or empty.
QString lichtIn(const QLabel* label)
{
    // The group is greedy and runs to the last closing tag, so it gives exactly the lit word as
    // long as a label holds one span.
    static const QRegularExpression span(QStringLiteral("<span[^>]*>(.*)</span>"));
    const auto m = span.match(label->text());
    // A label counts as lit only while it is rich text with a span in it. A plain caption gives an
    // empty string, whatever characters it contains.
    return label->textFormat() == Qt::RichText && m.hasMatch() ? m.captured(1) : QString();
}

// In a text edit the light is an extra selection laid over the document, so the text itself stays
// unchanged. The result is in document positions, which the tests use directly as positions in
// toPlainText(). No selection gives nullopt, which is distinct from a light of length zero.
std::optional<Stuk> lichtIn(const QTextEdit* tekst)
{
    const auto licht = tekst->extraSelections();
    if (licht.isEmpty())
        return std::nullopt;
    const QTextCursor& c = licht.front().cursor;
    return Stuk{c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

// Faded is read as having any graphics effect at all; which effect it is or how strong it is does
// not matter here.
bool vaag(const vf::Image* knop) { return knop->graphicsEffect() != nullptr; }

}  // namespace

// Each test drives real screens with mouse, touch or timer ticks, while the engine behind them is
// a NepSpraak. A test reads in nep_->gesproken what would be spoken, sends those words back
// through hoor(), and then looks at the light on the widgets. Positions given to hoor() are in the
// spoken text, and lights come back in the written text.
class VoorlezenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around every test function, and around each data row too, so
    // every row starts with new screens and a new engine whose counters are at zero.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row.
    void spokenPositionFindsTheWrittenWord_data();
    void spokenPositionFindsTheWrittenWord();
    void infoLightsEveryWordInOrderThenTheTitle_data();
    void infoLightsEveryWordInOrderThenTheTitle();
    void infoReadsFromTheFirstLineInView();
    void pressingAgainOrLeavingStops();
    void aMarkOfNoLengthLightsNothing();
    void musicStepsBackAndItsToggleStillWorks();
    void nameplateReadsOnRightClickOrLongTouchOnly();
    void wholeNameplateReadsOnRightClick_data();
    void wholeNameplateReadsOnRightClick();
    void helpLightsTheWordAndBringsItsLineUp();
    void withoutSpeechTheButtonsAreFaded_data();
    void withoutSpeechTheButtonsAreFaded();
    void deviceGoneHoldsTheWordAndComesBack();

private:
    void maakSchermen(std::unique_ptr<vf::speech::SpeechEngine> spraak);
    frmInfo& openInfo(int painter);
    // Events are processed after the signal, so that anything posted in answer to the word has
    // been handled before the test looks at the light.
    void hoor(const Stuk& woord)
    {
        nep_->hoor(woord.begin, woord.lengte);
        QCoreApplication::processEvents();
    }
    // The cast is unchecked. It holds because maakSchermen gives the screens a factory that makes
    // nothing but SilentPlayer; another player there would break it.
    vf::music::SilentPlayer& speler() { return static_cast<vf::music::SilentPlayer&>(schermen_->muziek().MediaPlayer1()); }

    // Declared before the screens and so destroyed after them: the folder their paths point to
    // outlives them.
    Programmamap map_;
    std::unique_ptr<Schermen> schermen_;
    // Not owned: the engine is handed over to the screens, so this pointer must not be used after
    // those screens are replaced or reset.
    NepSpraak* nep_ = nullptr;
};

// When this check fails, Qt Test runs none of the test functions, since without the folder the
// screens have no paths to work with.
void VoorlezenTest::initTestCase() { QVERIFY(map_.isValid()); }

void VoorlezenTest::init()
{
    auto nep = std::make_unique<NepSpraak>();
    // The address is taken before the move, because the unique_ptr is empty afterwards.
    nep_ = nep.get();
    maakSchermen(std::move(nep));
}

// Builds a full set of screens around the given engine, which may be null for a computer without
// speech. A test may call it again to replace the set that init made.
void VoorlezenTest::maakSchermen(std::unique_ptr<vf::speech::SpeechEngine> spraak)
{
    Algemeen::beginwaarden();
    // On a second call the new screens are constructed before the assignment destroys the old
    // ones, so for a moment both sets exist.
    schermen_ = std::make_unique<Schermen>(vf::Paths{map_.pad(), map_.pad()},
                                           [] { return std::make_unique<vf::music::SilentPlayer>(); });
    schermen_->setEndAction([] {});
    schermen_->setSpeechEngine(std::move(spraak));
    QCoreApplication::processEvents();
}

void VoorlezenTest::cleanup()
{
    // The screens go first, while the engine they were given is still there, and only then is the
    // borrowed pointer cleared.
    schermen_.reset();
    nep_ = nullptr;
    // Objects given to deleteLater normally wait for the event loop. Sending those events by hand,
    // for all receivers, keeps leftovers of this test from living on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmInfo& VoorlezenTest::openInfo(int painter)
{
    // The painter to show is passed through this global, so it has to be set before toonInfo is
    // called.
    gKeuze = static_cast<qint16>(painter);
    frmInfo& info = schermen_->toonInfo();
    // Only a warning, because QVERIFY does a bare return and cannot be used in a function that
    // returns a reference.
    if (!QTest::qWaitForWindowExposed(&info))
        qWarning("information screen not exposed");
    return info;
}

void VoorlezenTest::spokenPositionFindsTheWrittenWord_data()
{
    QTest::addColumn<QString>("tekst");
    // Counted from 0: in "Een oud café stond in Rome." word 2 is "café".
    QTest::addColumn<int>("gesprokenWoord");  // the how-manieth word of the spoken text
    QTest::addColumn<QString>("licht");

    QTest::newRow("accent inside a word") << u"Een oud café stond in Rome."_s << 2 << u"café"_s;
    QTest::newRow("word after an accent") << u"Een oud café stond in Rome."_s << 3 << u"stond"_s;
    QTest::newRow("respelled name") << u"Diego Velázquez werd geboren."_s << 1 << u"Velázquez"_s;
    // The name is spoken as [[ve:l'Ask@s]], which counts as several words: they take numbers 1 to
    // 3, so "werd" is word 4 although it is the third word written.
    QTest::newRow("word after a name given as phonemes") << u"Diego Velázquez werd geboren."_s << 4 << u"werd"_s;
    QTest::newRow("name of two words lights whole")
        << u"Jan van Eyck (1390–1441) werd"_s << 2 << u"van Eyck"_s;
    // Spoken, this is "Jan Van Eik (dertienhonderdnegentig tot ...": Jan is 0, Van 1, Eik 2, and
    // the year said in full is 3, which must lead back to the digits 1390.
    QTest::newRow("number after a two-word name") << u"Jan van Eyck (1390–1441) werd"_s << 3 << u"1390"_s;
    QTest::newRow("first word of a quoted title") << u"In ‘De geboorte van Venus’ staat"_s << 1 << u"De"_s;
    QTest::newRow("last word of a quoted title") << u"In ‘De geboorte van Venus’ staat"_s << 4 << u"Venus"_s;
    QTest::newRow("apostrophe inside a word") << u"vier auto’s reden"_s << 1 << u"auto’s"_s;
}

void VoorlezenTest::spokenPositionFindsTheWrittenWord()
{
    QFETCH(QString, tekst);
    QFETCH(int, gesprokenWoord);
    QFETCH(QString, licht);
    const vf::speech::Uitspraak uitspraak = vf::speech::Uitspraak::van(tekst);
    const auto gesproken = woorden(uitspraak.gesproken);
    // A failed check returns from the test, so the index below is never out of range.
    QVERIFY(gesprokenWoord < static_cast<int>(gesproken.size()));
    const Stuk woord = gesproken[static_cast<size_t>(gesprokenWoord)];
    const auto [begin, lengte] = uitspraak.woordBij(tekst, woord.begin);
    QCOMPARE(tekst.mid(begin, lengte), licht);
    // The engine may also point at the mark before the word.
    if (woord.begin > 0 && !uitspraak.gesproken[woord.begin - 1].isSpace()) {
        // For example, the bracket before "dertienhonderdnegentig" must light 1390 just as the
        // word itself does.
        const auto [b, l] = uitspraak.woordBij(tekst, woord.begin - 1);
        QCOMPARE(tekst.mid(b, l), licht);
    }
}

void VoorlezenTest::infoLightsEveryWordInOrderThenTheTitle_data()
{
    // Each row is a painter whose texts bring in one difficulty, so the same checks run over real
    // catalogue texts rather than made-up sentences.
    QTest::addColumn<QString>("naam");
    QTest::newRow("accents") << u"Rafaël"_s;
    QTest::newRow("respelled name") << u"Diego Velázquez"_s;
    QTest::newRow("quoted titles") << u"Sandro Botticelli"_s;
    QTest::newRow("name of two words") << u"Jan van Eyck"_s;
}

void VoorlezenTest::infoLightsEveryWordInOrderThenTheTitle()
{
    QFETCH(QString, naam);
    const int k = schilder(naam);
    // Zero means that the name is not in the catalogue, and must not reach openInfo as a choice.
    QVERIFY2(k > 0, qPrintable(naam));
    frmInfo& info = openInfo(k);
    QVERIFY(!vaag(info.imgVoorlezen));
    QCOMPARE(info.imgVoorlezen->toolTip(), vf::speech::kLeesVoor);
    const QString bio = info.txtInfo->toPlainText();
    const QString titel = info.lblTitel->caption();

    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    // Biography and title go to the engine as one text in one call, which is why the loop below
    // can walk from the one into the other.
    QCOMPARE(nep_->gesproken.size(), 1);
    QVERIFY(!nep_->langzaam);

    // Every word the engine speaks lights a word of the screen.
    std::vector<Stuk> bioLicht;
    QStringList titelLicht;
    for (const Stuk& w : woorden(nep_->gesproken.front())) {
        hoor(w);
        // At any moment the light is in the biography or in the title, not in both. A spoken word
        // that lights neither fails the test.
        if (const auto licht = lichtIn(info.txtInfo)) {
            QVERIFY(lichtIn(info.lblTitel).isEmpty());
            // Several spoken words can belong to one written word: "Van" and "Eik" both light "van
            // Eyck". A light that starts where the previous one did is therefore recorded once.
            if (bioLicht.empty() || bioLicht.back().begin != licht->begin)
                bioLicht.push_back(*licht);
        } else {
            const QString woord = lichtIn(info.lblTitel);
            QVERIFY2(!woord.isEmpty(), "a spoken word lit nothing");
            // A label gives only the lit text and no position, so here repeats are recognised by
            // the word itself.
            if (titelLicht.isEmpty() || titelLicht.back() != woord)
                titelLicht << woord;
        }
    }

    // The biography is lit word by word, in order, on whole words without their quotes,
    // and no word is passed over.
    for (size_t i = 1; i < bioLicht.size(); ++i)
        QVERIFY(bioLicht[i - 1].begin + bioLicht[i - 1].lengte <= bioLicht[i].begin);
    // Both lists run in order, so one pass is enough: j skips the lights that end at or before the
    // word, and the next one must cover it whole. In "Jan van Eyck" the light on "van Eyck" runs
    // from 4 to 12 and covers "van" (4 to 7) as well as "Eyck" (8 to 12), so j stays put for both.
    size_t j = 0;
    for (const Stuk& w : woorden(bio)) {
        while (j < bioLicht.size() && bioLicht[j].begin + bioLicht[j].lengte <= w.begin)
            ++j;
        QVERIFY2(j < bioLicht.size() && bioLicht[j].begin <= w.begin &&
                     w.begin + w.lengte <= bioLicht[j].begin + bioLicht[j].lengte,
                 qPrintable(bio.mid(w.begin, w.lengte) + u" was not lit"_s));
    }
    for (const Stuk& licht : bioLicht) {
        const QString woord = bio.mid(licht.begin, licht.lengte);
        // A curly quote is accepted only as an apostrophe between two letters: "auto’s" passes,
        // while "‘Primavera" with its opening quote fails.
        QVERIFY2((!woord.contains(u'‘') && !woord.contains(u'’')) || woord.contains(QRegularExpression(u"\\w’\\w"_s)),
                 qPrintable(woord));
    }
    // Makes sure the case of this row really occurs in the text: the last part of the name, such
    // as "Velázquez", must be in the biography.
    QVERIFY(bio.contains(naam.section(u' ', -1)));
    if (naam == u"Jan van Eyck"_s)
        QVERIFY(std::any_of(bioLicht.begin(), bioLicht.end(),
                            [&](const Stuk& s) { return bio.mid(s.begin, s.lengte) == u"van Eyck"_s; }));

    // Then the title of the painting shown large.
    QStringList titelWoorden;
    for (const Stuk& w : woorden(titel))
        titelWoorden << titel.mid(w.begin, w.lengte);
    // Equal lists mean that every title word was lit, in order, with nothing extra and without the
    // marks around the words.
    QCOMPARE(titelLicht, titelWoorden);

    nep_->eindig();
    QCoreApplication::processEvents();
    // At the end both lights must be gone, and the label must be back to plain text with its exact
    // caption, not left as rich text without a span.
    QVERIFY(!lichtIn(info.txtInfo));
    QCOMPARE(info.lblTitel->textFormat(), Qt::PlainText);
    QCOMPARE(info.lblTitel->text(), titel);
}

void VoorlezenTest::infoReadsFromTheFirstLineInView()
{
    frmInfo& info = openInfo(schilder(u"Rafaël"_s));
    QScrollBar* balk = info.txtInfo->verticalScrollBar();
    // The text has to be longer than its box; otherwise there is nothing to scroll and reading
    // from the top would pass as well.
    QVERIFY(balk->maximum() > 0);
    balk->setValue(balk->maximum());
    // The position of the character at the top left corner of the view, which is the furthest
    // point where reading may begin.
    const int boven = info.txtInfo->cursorForPosition(QPoint(0, 0)).position();
    QVERIFY(boven > 0);

    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    // value(0) gives an empty string when nothing was spoken, so the check below fails cleanly
    // instead of indexing an empty list.
    const QString gelezen = nep_->gesproken.value(0);
    const QString bio = info.txtInfo->toPlainText();
    QVERIFY(!gelezen.isEmpty());
    // Where the spoken text starts in the written one: it is said as the text from there on.
    int vanaf = -1;
    // Tries every start that follows a space, up to the top of the view, and compares the whole
    // spoken form of the rest plus the title. The loop ends at the first match; without one vanaf
    // stays -1 and the check below fails.
    for (int i = 1; i <= boven && vanaf < 0; ++i)
        if (bio[i - 1].isSpace() && gelezen == vf::speech::Uitspraak::van(bio.mid(i) + u"\n\n"_s + info.lblTitel->caption()).gesproken)
            vanaf = i;
    QVERIFY(vanaf > 0 && vanaf <= boven);

    // The first word spoken lights the first word read, where the text stands.
    const Stuk eerste = woorden(gelezen).front();
    const Stuk geschreven = woorden(bio.mid(vanaf)).front();
    hoor(eerste);
    const auto licht = lichtIn(info.txtInfo);
    QVERIFY(licht);
    // The word was found in the part of the biography from vanaf on, while the light counts from
    // the start of the whole text, hence the sum.
    QCOMPARE(licht->begin, vanaf + geschreven.begin);
    QCOMPARE(licht->lengte, geschreven.lengte);
}

void VoorlezenTest::pressingAgainOrLeavingStops()
{
    frmInfo& info = openInfo(schilder(u"Rafaël"_s));
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    const auto eerste = woorden(nep_->gesproken.front());
    hoor(eerste[0]);
    QVERIFY(lichtIn(info.txtInfo));

    // Pressed again: silent, the light out, and the engine's late words change nothing.
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    QCOMPARE(nep_->stops, 1);
    QCOMPARE(nep_->gesproken.size(), 1);
    QVERIFY(!lichtIn(info.txtInfo));
    // The fake engine sends this word under the number of the text just stopped, which is still
    // the last one it was given. The reader has to drop it because reading has ended, not because
    // the number is unknown.
    hoor(eerste[1]);
    QVERIFY(!lichtIn(info.txtInfo));
    QVERIFY(!schermen_->voorlezer().leestVoor(&info));

    // A third press reads again; closing the screen stops it.
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    QCOMPARE(nep_->gesproken.size(), 2);
    QVERIFY(schermen_->voorlezer().leestVoor(&info));
    QTest::mouseClick(info.imgSluiten, Qt::LeftButton);
    // The second stop comes from closing the screen; the first was the second press of the button.
    QCOMPARE(nep_->stops, 2);
    QVERIFY(!schermen_->voorlezer().leestVoor(&info));
}

void VoorlezenTest::aMarkOfNoLengthLightsNothing()
{
    // At the end of a sentence the engine reports a word of no length at the start of the
    // clause it has just said: the light stays where it is.
    frmInfo& info = openInfo(schilder(u"Rafaël"_s));
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    const auto gesproken = woorden(nep_->gesproken.front());
    hoor(gesproken[3]);
    const auto licht = lichtIn(info.txtInfo);
    QVERIFY(licht);
    // The mark lies before word 1 while word 3 is lit, so if it were followed the light would jump
    // back.
    hoor({gesproken[1].begin - 1, 0});
    const auto daarna = lichtIn(info.txtInfo);
    QVERIFY(daarna);
    QCOMPARE(daarna->begin, licht->begin);
}

void VoorlezenTest::musicStepsBackAndItsToggleStillWorks()
{
    frmMuziek& muziek = schermen_->muziek();
    // The music must be playing at full volume first, otherwise the ducking below would show
    // nothing.
    Muziek::MuziekStarten(muziek);
    QCOMPARE(speler().playState(), vf::music::MediaPlayer::kPlaying);
    QVERIFY(!speler().ducked());

    frmInfo& info = openInfo(schilder(u"Rafaël"_s));
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    QVERIFY(speler().ducked());
    // Being ducked goes with the reading and not with the playing: music switched off and on again
    // during the reading must come back still ducked.
    Muziek::MuziekAanUit(muziek);
    QCOMPARE(speler().playState(), vf::music::MediaPlayer::kStopped);
    Muziek::MuziekAanUit(muziek);
    QCOMPARE(speler().playState(), vf::music::MediaPlayer::kPlaying);
    QVERIFY(speler().ducked());

    nep_->eindig();
    QCoreApplication::processEvents();
    // The end of the reading lifts only the ducking; the play state stays as the user left it.
    QVERIFY(!speler().ducked());
    QCOMPARE(speler().playState(), vf::music::MediaPlayer::kPlaying);

    // Stopped by the button, the music comes back as well.
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    QVERIFY(speler().ducked());
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    QVERIFY(!speler().ducked());
}

void VoorlezenTest::wholeNameplateReadsOnRightClick_data()
{
    // Where on the plate the right-click falls, as a share of its width and height.
    QTest::addColumn<QPointF>("waar");
    // A negative share is a marker and not a place: the test then clicks the centre of the name
    // label.
    QTest::newRow("the painter's name") << QPointF(-1, -1);
    QTest::newRow("left end of the plate") << QPointF(0.06, 0.5);
    QTest::newRow("right end of the plate") << QPointF(0.94, 0.5);
    QTest::newRow("between name and title") << QPointF(0.5, 0.5);
    QTest::newRow("bottom edge") << QPointF(0.3, 0.9);
}

void VoorlezenTest::wholeNameplateReadsOnRightClick()
{
    QFETCH(QPointF, waar);
    frmMenu& menu = schermen_->toonMenu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QWidget* venster = menu.window();
    // The plate and the label are both mapped to the window, because the click is sent to the
    // window and needs its coordinates.
    const QRect plaat(menu.Image1->mapTo(venster, QPoint()), menu.Image1->size());
    // A share is multiplied by the size and cut to whole pixels: 0.06 on a plate 400 wide falls 24
    // pixels from its left edge.
    const QPoint punt = waar.x() < 0 ? menu.lblSchilder->mapTo(venster, menu.lblSchilder->rect().center())
                                     : plaat.topLeft() + QPoint(int(plaat.width() * waar.x()), int(plaat.height() * waar.y()));
    // Through the window, so the click lands where the toolkit finds a control.
    QTest::mouseClick(venster->windowHandle(), Qt::RightButton, {}, punt);
    // Comparing the whole list also proves that the text was spoken once only. Wherever the click
    // falls, it is name, newline, title.
    QCOMPARE(nep_->gesproken, QStringList{vf::speech::Uitspraak::van(menu.lblSchilder->caption() + u"\n"_s +
                                                                      menu.lblSchilderij->caption())
                                              .gesproken});
}

void VoorlezenTest::nameplateReadsOnRightClickOrLongTouchOnly()
{
    frmMenu& menu = schermen_->toonMenu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QString naam = menu.lblSchilder->caption();
    const QString titel = menu.lblSchilderij->caption();
    QVERIFY(!naam.isEmpty() && !titel.isEmpty());

    QTest::mouseClick(menu.lblSchilderij, Qt::LeftButton);
    // A click is no long touch: nothing waits to read once it is over.
    QVERIFY(!menu.tmrLangAanraken->isActive());
    QVERIFY(nep_->gesproken.isEmpty());

    QTest::mouseClick(menu.lblSchilder, Qt::RightButton);
    QCOMPARE(nep_->gesproken, QStringList{vf::speech::Uitspraak::van(naam + u"\n"_s + titel).gesproken});
    const auto gesproken = woorden(nep_->gesproken.front());
    hoor(gesproken.front());
    // Written as the left part of the name, since its first word starts at position 0.
    QCOMPARE(lichtIn(menu.lblSchilder), naam.left(woorden(naam).front().lengte));
    QVERIFY(lichtIn(menu.lblSchilderij).isEmpty());
    hoor(gesproken.back());
    QVERIFY(lichtIn(menu.lblSchilder).isEmpty());
    QCOMPARE(lichtIn(menu.lblSchilderij), titel.mid(woorden(titel).back().begin));
    nep_->eindig();
    QCoreApplication::processEvents();
    QCOMPARE(menu.lblSchilder->text(), naam);
    QCOMPARE(menu.lblSchilderij->text(), titel);

    // A finger held on the nameplate reads it; a short touch does not.
    QPointingDevice* scherm = QTest::createTouchDevice();
    const QPoint midden = menu.lblSchilderij->mapTo(&menu, menu.lblSchilderij->rect().center());
    // The touch sequence is sent when the temporary object is destroyed at the end of the
    // statement, so the press has arrived before the next line releases it.
    QTest::touchEvent(&menu, scherm).press(0, midden, &menu);
    QTest::touchEvent(&menu, scherm).release(0, midden, &menu);
    // A short touch stays short however long one waits after it.
    QVERIFY(!menu.tmrLangAanraken->isActive());
    // Still the one text of the right-click above.
    QCOMPARE(nep_->gesproken.size(), 1);
    QTest::touchEvent(&menu, scherm).press(0, midden, &menu);
    QVERIFY(menu.tmrLangAanraken->isActive());
    // The finger held as long as the timer asks.
    tick(menu.tmrLangAanraken);
    QCOMPARE(nep_->gesproken.size(), 2);
    QTest::touchEvent(&menu, scherm).release(0, midden, &menu);
}

void VoorlezenTest::helpLightsTheWordAndBringsItsLineUp()
{
    frmMenu& menu = schermen_->toonMenu();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    frmHelp& help = schermen_->toonHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // The word below is on the eighth line, and there must be lines beyond it too.
    QVERIFY(help.AantalRegels() > 10);

    QTest::mouseClick(help.imgVoorlezen, Qt::LeftButton);
    QCOMPARE(nep_->gesproken.size(), 1);
    const QString gelezen = nep_->gesproken.front();
    // Before the text has come up, it is read from its first line.
    QVERIFY(gelezen.startsWith(help.Regels().front()));

    // A word on the eighth line.
    const int regel = 7;
    // Finds the written line in the spoken text, which works only for a line that is said exactly
    // as written. If a replacement falls in it, indexOf gives -1 and the check below fails.
    const int regelBegin = static_cast<int>(gelezen.indexOf(help.Regels()[regel]));
    QVERIFY(regelBegin > 0);
    const Stuk woord = woorden(help.Regels()[regel])[1];
    // The word was found within its line, so the start of the line is added to get its place in
    // the spoken text; the help screen must turn that back into a line and a place in that line.
    hoor({regelBegin + woord.begin, woord.lengte});
    QCOMPARE(help.leesRegel(), regel);
    QCOMPARE(help.leesWoord(), std::make_pair(woord.begin, woord.lengte));

    // The scroll brings that line up into the box and lights the word there, tick by tick
    // of its timer.
    const auto hoogte = [&] { return (frmHelp::kFontPunten + 6.0) * (regel + 1) + help.TekstBoven(); };
    for (int i = 0; i < 1000 && !(hoogte() > 0 && hoogte() < frmHelp::kVakHoogte * 0.6); ++i)
        tick(help.tmrVeld);
    // Checked again after the loop, because the loop also ends when its 1000 ticks run out.
    QVERIFY(hoogte() > 0 && hoogte() < frmHelp::kVakHoogte * 0.6);
    const QImage beeld = help.picBuffer();
    int geel = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            geel += beeld.pixelColor(x, y) == vf::speech::Voorlezer::kWoordKleur;
    // Counts pixels of exactly the light's colour; a real patch of it is asked for, not a stray
    // dot.
    QVERIFY(geel > 20);
    // While the word is spoken its line comes to rest there: the scroll does not run on.
    // Three seconds of ticks, then one more.
    for (int i = 0; i < 3000 / frmHelp::kIntervalMs; ++i)
        tick(help.tmrVeld);
    // Two readings a second of ticks apart must be equal. One reading alone could not tell a text
    // at rest from one passing by.
    const int stand = help.TekstBoven();
    for (int i = 0; i < 1000 / frmHelp::kIntervalMs; ++i)
        tick(help.tmrVeld);
    QCOMPARE(help.TekstBoven(), stand);

    nep_->eindig();
    QCoreApplication::processEvents();
    // -1 stands for no line being read.
    QCOMPARE(help.leesRegel(), -1);

    // Reading is started again so that closing the screen has something to stop.
    QTest::mouseClick(help.imgVoorlezen, Qt::LeftButton);
    help.cmdEinde->click();
    QVERIFY(!schermen_->voorlezer().leestVoor(&help));
}

void VoorlezenTest::withoutSpeechTheButtonsAreFaded_data()
{
    QTest::addColumn<bool>("motor");
    // The number of log lines expected: without an engine nothing is logged, while an engine that
    // reports it cannot speak gives one line with its reason.
    QTest::addColumn<int>("regels");
    QTest::newRow("no engine at all") << false << 0;
    QTest::newRow("engine without a Dutch voice") << true << 1;
}

void VoorlezenTest::withoutSpeechTheButtonsAreFaded()
{
    QFETCH(bool, motor);
    QFETCH(int, regels);
    vf::test::logvanger::regels().clear();
    vf::test::logvanger::installeer();
    // Replaces the screens that init made, and with them the engine behind nep_, so this test does
    // not touch nep_ from here on.
    maakSchermen(motor ? std::make_unique<NepSpraak>(false, u"geen Nederlandse stem"_s) : nullptr);
    // The log is put back before the first check, since a failing check returns at once and would
    // leave the catcher installed for later tests.
    vf::test::logvanger::herstel();
    QCOMPARE(vf::test::logvanger::regels().size(), regels);
    if (regels)
        QVERIFY(vf::test::logvanger::regels().front().contains(u"geen Nederlandse stem"_s));

    frmInfo& info = openInfo(schilder(u"Rafaël"_s));
    QVERIFY(vaag(info.imgVoorlezen));
    QCOMPARE(info.imgVoorlezen->toolTip(), u"Voorlezen kan niet op deze computer"_s);
    // A faded button still takes the click, but no reading may begin from it.
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    QVERIFY(!schermen_->voorlezer().leestVoor(&info));

    frmMenu& menu = schermen_->toonMenu();
    frmHelp& help = schermen_->toonHelp();
    QVERIFY(vaag(help.imgVoorlezen));
    QCOMPARE(help.imgVoorlezen->toolTip(), vf::speech::Voorlezer::kKanNiet);
    QTest::mouseClick(menu.lblSchilder, Qt::RightButton);
    QVERIFY(!schermen_->voorlezer().leestVoor(&menu));
    // Nothing else changes: the screens work on.
    QVERIFY(help.tmrVeld->isActive());
}

// The device goes away in the middle of a text: one line, the button fades, the word heard
// last stays lit, and once the device is back the button works again and the engine's next
// words go on lighting the text.
void VoorlezenTest::deviceGoneHoldsTheWordAndComesBack()
{
    schermen_->muziek();
    frmInfo& info = openInfo(schilder(u"Rafaël"_s));
    QTest::mouseClick(info.imgVoorlezen, Qt::LeftButton);
    const auto gelezen = woorden(nep_->gesproken.front());
    hoor(gelezen[0]);
    hoor(gelezen[1]);

    // Caught from here on, so that the counts below hold only the lines about the device.
    vf::test::logvanger::regels().clear();
    vf::test::logvanger::installeer();
    nep_->apparaatWeg(u"Connection terminated"_s);
    nep_->apparaatWeg(u"Connection terminated"_s);  // said once only
    QCoreApplication::processEvents();
    QCOMPARE(vf::test::logvanger::regels().size(), 1);
    QCOMPARE(vf::test::logvanger::regels().front(),
             u"voorlezen stopt, het geluidsapparaat is weg: Connection terminated"_s);
    QVERIFY(vaag(info.imgVoorlezen));
    // Losing the device suspends the reading without ending it: the reader still counts as busy
    // with this screen, and the music stays ducked.
    QVERIFY(schermen_->voorlezer().leestVoor(&info));
    QVERIFY(lichtIn(info.txtInfo));
    QCOMPARE(speler().ducked(), true);

    nep_->apparaatTerug();
    QCoreApplication::processEvents();
    vf::test::logvanger::herstel();
    // One line for the loss and one for the return, since the count runs on from the first.
    QCOMPARE(vf::test::logvanger::regels().size(), 2);
    QVERIFY(!vaag(info.imgVoorlezen));
    QCOMPARE(info.imgVoorlezen->toolTip(), vf::speech::kLeesVoor);
    // The text is not spoken anew: the next word comes under the same number and must still be
    // accepted.
    hoor(gelezen[2]);
    QVERIFY(schermen_->voorlezer().leestVoor(&info));
    nep_->eindig();
    QCoreApplication::processEvents();
    QVERIFY(!schermen_->voorlezer().leestVoor(&info));
    QCOMPARE(speler().ducked(), false);
}

// Supplies main with the application object the widgets need. The moc file is included below
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(VoorlezenTest)
#include "voorlezen_test.moc"
