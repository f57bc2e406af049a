// The picture question through the real flow: answered by mouse, touch and keyboard, skipped,
// read aloud with an engine the test drives, switched off in the settings, laid out whole at
// every screen size, and what she answered shown per painter in her album.

#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>

#include "speech/uitspraak.h"
#include "toolkit/focusring.h"

#include "album/frmAlbum.h"
#include "flow/algemeen.h"
#include "flow/kinderen.h"
#include "info/frmInfo.h"
#include "menu/frmMenu.h"
#include "nepspraak.h"
#include "puzzle/frmPuzzel.h"
#include "schermgrootten.h"
#include "sessie.h"
#include "sessiedriver.h"
#include "speech/voorlezer.h"
#include "vraag/frmVraag.h"

using vf::flow::Plaatje;
using vf::flow::Vraag;
using vf::flow::Vraagsoort;

namespace {
// Vermeer's milkmaid (19, 2) was solved: one question of each kind, the right one in the middle.
Vraag vraagVan(Vraagsoort soort)
{
    Vraag v;
    v.soort = soort;
    v.opgelost = v.getoond = {19, 2};
    v.juist = 1;
    switch (soort) {
    case Vraagsoort::OokVan:
        v.kaart = {19, 3};
        v.keuzes = {Plaatje{18, 1}, Plaatje{19, 3}, Plaatje{13, 2}};
        break;
    case Vraagsoort::WieSchilderde:
        v.kaart = v.opgelost;
        v.keuzes = {Plaatje{13, 1}, Plaatje{19, 1}, Plaatje{15, 2}};
        break;
    case Vraagsoort::WelkStukje:
        v.kaart = v.opgelost;
        v.keuzes = {Plaatje{13, 1}, Plaatje{19, 2}, Plaatje{15, 2}};
        v.stukjes = {vf::flow::Stukje{2, 2}, vf::flow::Stukje{3, 2}, vf::flow::Stukje{2, 3}};
        break;
    }
    return v;
}

// Noor's session, her file in a temporary folder, up to the menu; reading aloud by `spraak`.
struct VraagSessie {
    QTemporaryDir dir;
    Sessie sessie;
    NepSpraak* nep = nullptr;
    explicit VraagSessie(bool spraak = false)
    {
        if (spraak) {
            auto motor = std::make_unique<NepSpraak>();
            nep = motor.get();
            sessie.schermen->setSpeechEngine(std::move(motor));
            QCoreApplication::processEvents();
        }
        sessie.schermen->setKinderen(std::make_unique<vf::flow::Kinderen>(dir.path()));
        SessieDriver driver(*sessie.schermen, sessie.dialogs);
        if (!driver.introTonen().isEmpty() || !driver.introTik(QStringLiteral("Noor")).isEmpty())
            qFatal("the session did not start");
    }
    frmVraag& tonen(Vraagsoort soort) { return tonen(vraagVan(soort)); }
    frmVraag& tonen(const Vraag& v)
    {
        // Shown by the flow, which owns it, over the menu, which then hides, so the window
        // stays as it was.
        frmVraag* vraag = &sessie.schermen->toonVraag(v);
        sessie.schermen->menu()->Hide();
        vraag->window()->activateWindow();
        if (!QTest::qWaitFor([vraag] { return QApplication::activeWindow() == vraag->window(); }))
            qFatal("the question did not show");
        return *vraag;
    }
    const vf::flow::Leren& leren() const { return sessie.schermen->kind().leren; }
    bool infoOpen() const { return sessie.schermen->info() && sessie.schermen->info()->isVisible(); }
};

void toets(QWidget& scherm, Qt::Key toets)
{
    // The window's own focus: the offscreen platform does not always tell which is active.
    QWidget* focus = scherm.window()->focusWidget() ? scherm.window()->focusWidget() : &scherm;
    QTest::keyClick(focus, toets);
}

void aanraken(QWidget* widget)
{
    static QPointingDevice* scherm = QTest::createTouchDevice();
    QWidget* venster = widget->window();
    const QPoint waar = widget->mapTo(venster, widget->rect().center());
    QTest::touchEvent(venster, scherm).press(0, waar, venster);
    QTest::touchEvent(venster, scherm).release(0, waar, venster);
    QCoreApplication::processEvents();
}

void opruimen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}  // namespace

class VraagScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init() { gNaam.clear(); }

    // Every way of pointing answers; right goes on by itself after its word, wrong shows the
    // right one named and waits for "Verder". Her card moves either way.
    void eachWayOfPointingAnswers_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("hoe");
        QTest::addColumn<int>("keuze");
        const QList<std::pair<const char*, Vraagsoort>> soorten{
            {"ook van", Vraagsoort::OokVan}, {"wie", Vraagsoort::WieSchilderde}, {"stukje", Vraagsoort::WelkStukje}};
        for (const auto& [naam, soort] : soorten)
            for (const char* hoe : {"muis", "aanraken", "toetsen"})
                for (int keuze : {1, 2})
                    QTest::addRow("%s, %s, %s", naam, hoe, keuze == 1 ? "goed" : "fout") << int(soort) << QString(hoe) << keuze;
    }
    void eachWayOfPointingAnswers()
    {
        QFETCH(int, soort);
        QFETCH(QString, hoe);
        QFETCH(int, keuze);
        VraagSessie s;
        gNaam = QStringLiteral("Noor");
        QPointer<frmVraag> v = &s.tonen(static_cast<Vraagsoort>(soort));
        QCOMPARE(v->windowTitle(), QStringLiteral("VERFVONK - VRAAGJE"));
        QCOMPARE(v->cmdOverslaan->text(), QStringLiteral("Overslaan"));
        if (hoe == QLatin1String("muis")) {
            SessieDriver::klik(v->imgKeuze[size_t(keuze)]);
        } else if (hoe == QLatin1String("aanraken")) {
            aanraken(v->imgKeuze[size_t(keuze)]);
        } else {
            // The arrows walk the row from its start, each step shown with the ring; Enter answers.
            for (int i = 0; i <= keuze; ++i)
                toets(*v, Qt::Key_Right);

            QCOMPARE(v->window()->focusWidget(), v->imgKeuze[size_t(keuze)]);
            toets(*v, Qt::Key_Return);
        }
        QCOMPARE(v->antwoord(), keuze);
        const bool goed = keuze == 1;
        // The right one, and only it, is marked and named, whatever was chosen.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(v->imgKeuze[size_t(i)]->juistGetoond(), i == 1);
        QCOMPARE(v->lblKeuze[1]->text(), v->vraag().naam(1));
        // After a wrong answer, what she chose is named before the right one.
        const QString fout[] = {
            QStringLiteral("Dit is \u2018Zelfportret\u2019 van Rembrandt van Rijn. "
                           "Kijk: dit is ook van Johannes Vermeer: \u2018Meisje met de parel\u2019."),
            QStringLiteral("Dit is \u2018Oude vrouw en jongen met kaarsen\u2019 van Pieter Paul Rubens. Kijk: dit schilderde Johannes Vermeer."),
            QStringLiteral("Dit is een stukje van \u2018Oude vrouw en jongen met kaarsen\u2019 van Pieter Paul Rubens. Kijk: dit stukje hoort erbij."),
        };
        QCOMPARE(v->lblAntwoord->text(), goed ? QStringLiteral("Goed zo, Noor!") : fout[soort]);
        QCOMPARE(v->cmdOverslaan->text(), QStringLiteral("Verder"));
        // A second answer changes nothing.
        SessieDriver::klik(v->imgKeuze[0]);
        QCOMPARE(v->antwoord(), keuze);

        const vf::flow::Leerkaart kaart = s.leren().kaarten.at(vf::flow::bestandsnaam(v->vraag().kaart));
        QCOMPARE(s.leren().gesteld, 1);
        QCOMPARE(kaart.doos, goed ? 2 : 1);
        QCOMPARE(kaart.goed, goed ? 1 : 0);
        QCOMPARE(kaart.fout, goed ? 0 : 1);

        QCOMPARE(v->tmrVerder->isActive(), goed);
        if (goed)
            tick(v->tmrVerder);
        else if (hoe == QLatin1String("toetsen"))
            toets(*v, Qt::Key_Return);  // the keyboard went on to "Verder"
        else
            SessieDriver::klik(v->cmdOverslaan);
        opruimen();
        QVERIFY(!v);
        QVERIFY(s.infoOpen());
        QCOMPARE(s.sessie.schermen->info()->txtKeuze->text(), QStringLiteral("2"));
        // Kept in her file.
        s.sessie.schermen->kinderen()->wachtTotBewaard();
        vf::flow::Kinderen kinderen(s.dir.path());
        QVERIFY(kinderen.open(QStringLiteral("Noor")).kind.leren == s.leren());
    }

    // Through the real flow: a solved puzzle closed leads to its question without the main
    // window going away meanwhile, so the keyboard is still there and its ring shows.
    void aSolvedPuzzleLeadsToItsQuestionWithTheKeyboard()
    {
        VraagSessie s;
        SessieDriver driver(*s.sessie.schermen, s.sessie.dialogs);
        QCOMPARE(driver.instellen(3, true), QString());
        QCOMPARE(driver.puzzelOpenen(19), QString());
        QCOMPARE(driver.oplossen(true), QString());
        QWidget* venster = s.sessie.schermen->puzzel()->window();
        venster->activateWindow();
        QVERIFY(QTest::qWaitFor([venster] { return QApplication::activeWindow() == venster; }));
        struct Verbergteller : QObject {
            int keer = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                keer += e->type() == QEvent::Hide;
                return false;
            }
        } teller;
        venster->installEventFilter(&teller);
        SessieDriver::klik(s.sessie.schermen->puzzel()->cmdSluiten);
        opruimen();
        QCOMPARE(teller.keer, 0);
        frmVraag* v = s.sessie.schermen->vraag();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->vraag().opgelost.schilder, 19);
        QCOMPARE(QApplication::activeWindow(), venster);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), v->imgKeuze[0]);
        QVERIFY(v->imgKeuze[0]->hasFocus());
    }

    void theArrowsStayInTheRowAndTheRingShows()
    {
        VraagSessie s;
        frmVraag& v = s.tonen(Vraagsoort::WieSchilderde);
        // Nothing is chosen before the keyboard chooses it.
        QVERIFY(!std::any_of(v.imgKeuze.begin(), v.imgKeuze.end(), [&v](QWidget* w) { return v.window()->focusWidget() == w; }));
        toets(v, Qt::Key_Left);
        QCOMPARE(v.window()->focusWidget(), v.imgKeuze[2]);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left})
            toets(v, k);
        QCOMPARE(v.window()->focusWidget(), v.imgKeuze[0]);
        // The program's one focus ring lies around it.
        QCOMPARE(vf::Focusring::omringd(), static_cast<QWidget*>(v.imgKeuze[0]));
        // Tab goes on to the reading button and to "Overslaan".
        toets(v, Qt::Key_Tab);
        toets(v, Qt::Key_Tab);
        toets(v, Qt::Key_Tab);
        toets(v, Qt::Key_Tab);
        QCOMPARE(v.window()->focusWidget(), v.cmdOverslaan);
    }

    // After Vermeer's milkmaid, a card of Rembrandt's is due: the question says so, shows
    // his painting, moves his card, and goes on to the milkmaid's information.
    void aQuestionAboutAnEarlierPainterSaysSo()
    {
        VraagSessie s;
        Vraag vraag = vraagVan(Vraagsoort::WieSchilderde);
        vraag.getoond = vraag.kaart = {13, 1};
        vraag.keuzes = {Plaatje{19, 1}, Plaatje{13, 2}, Plaatje{15, 2}};
        QPointer<frmVraag> v = &s.tonen(vraag);
        QCOMPARE(v->lblVraag->text(), QStringLiteral("Weet je nog? Wie schilderde dit?"));
        QVERIFY(v->imgOpgelost->picturePath().endsWith(QStringLiteral("Rembrandt-De Nachtwacht.jpg")));
        SessieDriver::klik(v->imgKeuze[0]);
        QCOMPARE(v->lblAntwoord->text(), QStringLiteral("Dit is \u2018Het melkmeisje\u2019 van Johannes Vermeer. "
                                                        "Kijk: dit schilderde Rembrandt van Rijn."));
        QCOMPARE(s.leren().kaarten.at(vf::flow::bestandsnaam({13, 1})).fout, 1);
        SessieDriver::klik(v->cmdOverslaan);
        opruimen();
        QVERIFY(s.infoOpen());
        QCOMPARE(s.sessie.schermen->info()->txtKeuze->text(), QStringLiteral("2"));
    }

    void skippingKeepsNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Overslaan") << false;
        QTest::newRow("Escape") << true;
    }
    void skippingKeepsNothing()
    {
        QFETCH(bool, escape);
        VraagSessie s;
        QPointer<frmVraag> v = &s.tonen(Vraagsoort::OokVan);
        if (escape)
            toets(*v, Qt::Key_Escape);
        else
            SessieDriver::klik(v->cmdOverslaan);
        opruimen();
        QVERIFY(!v);
        QVERIFY(s.infoOpen());
        QCOMPARE(s.leren().gesteld, 0);
    }

    void theCheerfulWordUsesHerName_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("woord");
        QTest::newRow("as typed") << "Zoë" << "Goed zo, Zoë!";
        QTest::newRow("no name given") << "vriendje" << "Goed zo, vriendje!";
        QTest::newRow("empty") << "" << "Goed zo, vriendje!";
    }
    void theCheerfulWordUsesHerName()
    {
        QFETCH(QString, naam);
        QFETCH(QString, woord);
        QCOMPARE(frmVraag::goedZo(naam), woord);
    }

    // With a voice the question is read at once, each word lit in it; the answer's word is
    // read too, and the screen goes on only once it was said.
    void theQuestionAndTheWordAreReadAloud()
    {
        VraagSessie s(true);
        QTRY_VERIFY(s.sessie.schermen->voorlezer().kan());
        gNaam = QStringLiteral("Noor");
        s.sessie.schermen->instellingen().setLangzaam(true);
        frmVraag& v = s.tonen(Vraagsoort::WieSchilderde);
        // The painters she may choose are said with the question, each lit under its picture.
        const QString geschreven = QStringLiteral("Wie schilderde dit?\nRembrandt van Rijn, Johannes Vermeer of Pieter Paul Rubens?");
        // As a teacher says it: the engine hears the spoken form, whose words light the written ones.
        const QString gezegd = vf::speech::Uitspraak::van(geschreven).gesproken;
        QCOMPARE(s.nep->gesproken.value(0), gezegd);
        QVERIFY(s.nep->langzaam);
        s.nep->hoor(4, 9);
        QCoreApplication::processEvents();
        QCOMPARE(v.lblVraag->textFormat(), Qt::RichText);
        QVERIFY(v.lblVraag->text().contains(QStringLiteral(">schilderde</span>")));
        s.nep->hoor(int(gezegd.indexOf(QStringLiteral("Vermeer"))), 7);
        QCoreApplication::processEvents();
        QCOMPARE(v.lblVraag->textFormat(), Qt::PlainText);
        QVERIFY(v.lblKeuze[1]->text().contains(QStringLiteral(">Vermeer</span>")));
        QCOMPARE(v.lblKeuze[0]->textFormat(), Qt::PlainText);
        // The button reads it all again.
        SessieDriver::klik(v.imgVoorlezen);
        SessieDriver::klik(v.imgVoorlezen);
        QCOMPARE(s.nep->gesproken.last(), gezegd);
        SessieDriver::klik(v.imgKeuze[1]);
        QCOMPARE(s.nep->gesproken.last(), QStringLiteral("Goed zo, Noor!"));
        // The question's light is out; the word's is lit as it is said.
        QCOMPARE(v.lblKeuze[1]->textFormat(), Qt::PlainText);
        QCOMPARE(v.lblKeuze[1]->text(), QStringLiteral("Johannes Vermeer"));
        s.nep->hoor(0, 4);
        QCoreApplication::processEvents();
        QVERIFY(v.lblAntwoord->text().contains(QStringLiteral(">Goed</span>")));
        QVERIFY(!v.tmrVerder->isActive());
        s.nep->eindig();
        QCoreApplication::processEvents();
        QCOMPARE(v.lblAntwoord->textFormat(), Qt::PlainText);
        QVERIFY(v.tmrVerder->isActive());
    }

    // Switched off in the panel, a solved painting goes straight to its painter.
    void theSettingSwitchesTheQuestionsOff_data()
    {
        QTest::addColumn<bool>("aan");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void theSettingSwitchesTheQuestionsOff()
    {
        QFETCH(bool, aan);
        VraagSessie s;
        frmMenu& menu = *s.sessie.schermen->menu();
        SessieDriver::klik(menu.imgInstellen);
        QVERIFY(menu.fraInstellen5->isVisible());
        QVERIFY(menu.optVraagjesAan->isChecked());
        SessieDriver::klik(aan ? menu.optVraagjesAan : menu.optVraagjesUit);
        QCOMPARE(s.sessie.schermen->instellingen().vraagjes(), aan);
        SessieDriver::klik(menu.cmdInstellen);
        gKeuze = 19;
        s.sessie.schermen->toonVraag(2);
        QCOMPARE(s.sessie.schermen->vraag() != nullptr, aan);
        QCOMPARE(s.infoOpen(), !aan);
    }

    // By keyboard alone: the panel opened with Enter, Tab reaches the question setting after
    // the reading speed, and an arrow switches it.
    void theSettingIsReachedByKeyboard()
    {
        VraagSessie s;
        frmMenu& menu = *s.sessie.schermen->menu();
        menu.activateWindow();
        QVERIFY(QTest::qWaitFor([&menu] { return QApplication::activeWindow() == menu.window(); }));
        menu.imgInstellen->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu.imgInstellen, Qt::Key_Return);
        QVERIFY(menu.fraInstellen5->isVisible());
        QWidget* vorige = nullptr;
        for (int i = 0; i < 30 && QApplication::focusWidget() != menu.optVraagjesAan; ++i) {
            vorige = QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), menu.optVraagjesAan);
        QCOMPARE(vorige, menu.optGewoon);
        QTest::keyClick(menu.optVraagjesAan, Qt::Key_Right);
        QVERIFY(menu.optVraagjesUit->isChecked());
        QVERIFY(!s.sessie.schermen->instellingen().vraagjes());
    }

    // At every size each text shows whole and nothing overlaps: the question over the
    // painting, the pictures in one row over their names, the word beside the buttons.
    void everyPartShowsWholeAtEverySize_data()
    {
        QTest::addColumn<QSize>("venster");
        QTest::addColumn<int>("soort");
        for (const Schermgrootte& g : kSchermgrootten)
            for (Vraagsoort soort : {Vraagsoort::OokVan, Vraagsoort::WieSchilderde})
                QTest::addRow("%s, %d", g.naam, int(soort)) << g.venster << int(soort);
    }
    void everyPartShowsWholeAtEverySize()
    {
        QFETCH(QSize, venster);
        QFETCH(int, soort);
        VraagSessie s;
        gNaam = QStringLiteral("Maximiliaan-Alexander");
        frmVraag& v = s.tonen(static_cast<Vraagsoort>(soort));
        v.window()->resize(venster);
        QCoreApplication::processEvents();
        SessieDriver::klik(v.imgKeuze[0]);  // wrong: the longest word
        const auto heel = [](QLabel* l) {
            const int hoog = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
            return (l->wordWrap() || l->sizeHint().width() <= l->width()) && hoog <= l->height();
        };
        QVERIFY2(heel(v.lblVraag), qPrintable(v.lblVraag->text()));
        QVERIFY2(heel(v.lblAntwoord), qPrintable(v.lblAntwoord->text()));
        // The longest a wrong answer's word can be: the longest title and name, then another.
        v.lblAntwoord->setCaption(QStringLiteral("Dit is een stukje van \u2018De gravin van Arundel en haar gevolg\u2019 van Pieter Paul "
                                                 "Rubens. Kijk: dit is ook van Pierre-Auguste Renoir: \u2018De lunch van de roeiers\u2019."));
        QVERIFY2(heel(v.lblAntwoord), qPrintable(v.lblAntwoord->text()));
        for (vf::Label* l : v.lblKeuze)
            QVERIFY2(heel(l), qPrintable(l->text()));
        QVERIFY(v.cmdOverslaan->fontMetrics().horizontalAdvance(frmVraag::kOverslaan) + 4 <= v.cmdOverslaan->width());
        QList<QWidget*> delen{v.lblVraag, v.imgOpgelost, v.lblAntwoord, v.imgVoorlezen, v.cmdOverslaan};
        for (int i = 0; i < 3; ++i)
            delen << v.imgKeuze[size_t(i)] << v.lblKeuze[size_t(i)];
        // The keyboard's ring around a picture keeps clear of the name under it.
        for (int i = 0; i < 3; ++i) {
            const int band = vf::focusBand(v.imgKeuze[size_t(i)]);
            const QRect ring = v.imgKeuze[size_t(i)]->geometry().adjusted(-2 * band, -2 * band, 2 * band, 2 * band);
            QVERIFY2(!ring.intersects(v.lblKeuze[size_t(i)]->geometry()), "the ring crosses the name");
        }
        for (QWidget* a : delen) {
            QVERIFY(v.rect().contains(a->geometry()));
            for (QWidget* b : delen)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->metaObject()->className() + QStringLiteral(" meets ") + b->metaObject()->className()));
        }
    }

    // A question still open when the session ends goes with it, and its timer with it: gone
    // off later, it would reach into the ended session. So does one that another replaces.
    void aQuestionGoesWithItsSession()
    {
        QPointer<frmVraag> vraag;
        QPointer<QTimer> verder;
        {
            VraagSessie s;
            vraag = &s.tonen(Vraagsoort::OokVan);
            SessieDriver::klik(vraag->imgKeuze[1]);  // right: it goes on by itself
            verder = vraag->tmrVerder;
            QVERIFY(verder->isActive());
        }
        // Were it left, this is the moment it goes off.
        if (verder)
            tick(verder);
        QVERIFY(!vraag);
        QVERIFY(!verder);

        VraagSessie s;
        QPointer<frmVraag> eerste = &s.tonen(Vraagsoort::OokVan);
        SessieDriver::klik(eerste->imgKeuze[1]);
        QVERIFY(eerste->tmrVerder->isActive());
        frmVraag& tweede = s.sessie.schermen->toonVraag(vraagVan(Vraagsoort::WieSchilderde));
        QVERIFY(eerste && eerste->isUnloading());
        QVERIFY(!eerste->tmrVerder->isActive());
        QCOMPARE(s.sessie.schermen->vraag(), &tweede);
        opruimen();
        QVERIFY(!eerste);
    }

    // The album counts the right answers per painter, on the corner of his paintings.
    void theAlbumShowsHowManyWereRightPerPainter()
    {
        VraagSessie s;
        frmVraag& v = s.tonen(Vraagsoort::OokVan);
        SessieDriver::klik(v.imgKeuze[1]);
        SessieDriver::klik(v.cmdOverslaan);
        opruimen();
        frmVraag& w = s.tonen(Vraagsoort::WieSchilderde);
        SessieDriver::klik(w.imgKeuze[0]);
        SessieDriver::klik(w.cmdOverslaan);
        opruimen();
        s.sessie.schermen->info()->Unload();
        opruimen();
        frmAlbum& album = s.sessie.schermen->toonAlbum();
        QVERIFY(album.lblVraagjes[18]->isVisible());
        QCOMPARE(album.lblVraagjes[18]->text(), QStringLiteral("\u2713 1/2"));
        QCOMPARE(album.lblVraagjes[18]->toolTip(), QStringLiteral("1 van 2 vraagjes goed"));
        QVERIFY(album.lblVraagjes[18]->sizeHint().width() <= album.lblVraagjes[18]->width());
        QVERIFY(!album.lblVraagjes[17]->isVisible());
        // A tick only for a right answer.
        QCOMPARE(frmAlbum::vraagjesKort({0, 1}), QStringLiteral("0/1"));
        QCOMPARE(frmAlbum::vraagjesKort({1, 1}), QStringLiteral("\u2713 1/1"));
    }
};

QTEST_MAIN(VraagScreenTest)
#include "vraag_screen_test.moc"
