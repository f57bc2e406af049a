/*
 * Plays the program by sending pointer events through its real windows and checking after each
 * step what the screens, dialogs and globals show. speel runs the steps in order, and a step
 * expects the screen that the one before it left open. Timers are fired by hand with tick, and
 * unloaded screens are deleted explicitly before a step checks that they are gone. Step names and
 * counts gather in verslag_, which keeps growing for as long as the driver lives.
 */
#include "sessiedriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "about/frmGebruik.h"
#include "flow/algemeen.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "app/schermen.h"
#include "info/frmInfo.h"
#include "help/frmHelp.h"
#include "menu/frmMenu.h"
#include "puzzle/frmPuzzel.h"
#include "sessie.h"
#include "vraag/frmVraag.h"

namespace {

// The close button's colour once the painting is whole.
const QColor kOpgelost(255, 255, 0);

// The step's name goes in front, so a failure in a long session tells where it happened.
QString fout(const QString& stap, const QString& wat) { return stap + QStringLiteral(": ") + wat; }

// Accepts null, so a screen that does not exist and one that is hidden fail the same way.
bool zichtbaar(const QWidget* w) { return w && w->isVisible(); }

}  // namespace

// Only references are kept, so the flow and the dialogs must outlive the driver. The end action
// captures this, so the driver must still exist whenever the flow ends.
SessieDriver::SessieDriver(Schermen& schermen, ScriptedDialogs& dialogs) : schermen_(schermen), dialogs_(dialogs)
{
    // The end is recorded here: the session checks that the program ends exactly once.
    schermen_.setEndAction([this] { ++verslag_.eindes; });
}

frmPuzzel* SessieDriver::puzzel() const { return schermen_.puzzel(); }

void SessieDriver::opruimen()
{
    // Objects released with deleteLater wait for the event loop, which need not run between two
    // steps. Without this call a closed screen could still exist when a step checks that it is
    // gone. A null receiver means the deletions of all objects are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SessieDriver::klik(QWidget* widget, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    // The event goes to the top-level window, not to the widget, so Qt picks the receiver by
    // position. A control whose centre is covered by another therefore does not get the click.
    QWidget* venster = widget->window();
    const QPoint waar = widget->mapTo(venster, widget->rect().center());
    QTest::mousePress(venster->windowHandle(), knop, toetsen, waar);
    QTest::mouseRelease(venster->windowHandle(), knop, toetsen, waar);
}

QPoint SessieDriver::punt(const frmPuzzel& p, int s, double fx, double fy)
{
    // The slot's rectangle is in twips and fx and fy are fractions of its size. With x 1500, width
    // 600 and fx 0.5 the point lies at 1800 twips; at 15 twips to a pixel and a border of 2 that
    // is 2 + 120 = 122 pixels. Rounding waits until after the mapping, so errors do not add up.
    const vf::board::Rechthoek v = p.maten().VakRechthoek(s);
    const int rand = p.pic02->randPixels();
    const QPointF lokaal(rand + (v.x + fx * v.w) * p.pic02->pixelsPerTwipX(),
                         rand + (v.y + fy * v.h) * p.pic02->pixelsPerTwipY());
    return p.pic02->mapTo(&p, lokaal).toPoint();
}

QPoint SessieDriver::vrijPunt(const frmPuzzel& p, int s)
{
    // The middle is tried first, then points nearer the edges, as fractions of the slot.
    const QPointF plekken[] = {{0.5, 0.5}, {0.5, 0.15}, {0.15, 0.15}, {0.9, 0.5}, {0.15, 0.5}, {0.5, 0.9}};
    for (const QPointF& f : plekken) {
        const QPoint q = punt(p, s, f.x(), f.y());
        // childAt gives the widget on top at that point, so a spot under another control is passed
        // over.
        if (p.childAt(q) == p.pic02)
            return q;
    }
    // With every spot covered the centre is returned all the same; in a drag, the check that the
    // piece was picked up then reports it.
    return punt(p, s);
}

// --- Start-up ------------------------------------------------------------------------------

QString SessieDriver::introTonen()
{
    verslag_.stappen << QStringLiteral("intro");
    schermen_.start();
    frmIntro* intro = schermen_.intro();
    if (!zichtbaar(intro))
        return fout(QStringLiteral("intro"), QStringLiteral("het openingsscherm staat niet open"));
    if (!wachtTotGeverfd({intro}))
        return fout(QStringLiteral("intro"), QStringLiteral("het openingsscherm werd niet getekend"));
    return {};
}

QString SessieDriver::introTik(const QString& naam)
{
    verslag_.stappen << QStringLiteral("tik");
    frmIntro* intro = schermen_.intro();
    if (!intro)
        return fout(QStringLiteral("tik"), QStringLiteral("geen openingsscherm"));
    // Counted beforehand, so the check below measures this tick alone and not earlier boxes.
    const int vragen = dialogs_.inputCount();
    // The name box opens and returns inside the tick, so its answer has to be waiting already.
    dialogs_.inputAnswers << naam;
    tick(intro->Timer1);
    opruimen();
    if (dialogs_.inputCount() != vragen + 1)
        return fout(QStringLiteral("tik"), QStringLiteral("de naam werd %1 keer gevraagd").arg(dialogs_.inputCount() - vragen));
    // An empty answer is expected to leave the default name from frmIntro in the global.
    if (gNaam != (naam.isEmpty() ? frmIntro::kVriendje : naam))
        return fout(QStringLiteral("tik"), QStringLiteral("de naam werd niet bewaard"));
    if (schermen_.intro())
        return fout(QStringLiteral("tik"), QStringLiteral("het openingsscherm bleef staan"));
    frmMenu* menu = schermen_.menu();
    if (!zichtbaar(menu))
        return fout(QStringLiteral("tik"), QStringLiteral("het menu staat niet open"));
    // The player acts once the menu is on the screen with every thumbnail.
    QList<QWidget*> rooster(menu->imgKlein.begin(), menu->imgKlein.end());
    rooster << menu->imgGroot;
    // Made before the wait for exposure, since the first paints can arrive during that wait.
    Verfwachter wachter(rooster);
    if (!QTest::qWaitForWindowExposed(menu) || !wachter.wacht())
        return fout(QStringLiteral("tik"), QStringLiteral("het menu werd niet getekend"));
    return {};
}

// --- The menu ------------------------------------------------------------------------------

QString SessieDriver::wijs(int index)
{
    frmMenu* menu = schermen_.menu();
    if (!zichtbaar(menu))
        return fout(QStringLiteral("wijs"), QStringLiteral("het menu staat niet open"));
    // The index is not checked here: it must lie within the menu's row of thumbnails.
    vf::Image* duimpje = menu->imgKlein[static_cast<size_t>(index)];
    // Off the centre by the index, so two moves over one thumbnail still move the pointer.
    const QPoint waar = duimpje->mapTo(menu, duimpje->rect().center() + QPoint(index % 7, index % 5));
    // Thumbnail 8, for example, is touched 1 pixel right of and 3 below its centre, as 8 % 7 is 1
    // and 8 % 5 is 3.
    QTest::mouseMove(menu->window()->windowHandle(), waar);
    // Thumbnails count from 0 and painters from 1.
    const int k = index + 1;
    if (gKeuze != k)
        return fout(QStringLiteral("wijs"), QStringLiteral("schilder %1 gekozen in plaats van %2").arg(gKeuze).arg(k));
    // A painter without a main painting is expected to show painting 1, and a painting without a
    // file an empty path.
    const int hoofd = vf::catalogue::Catalogus::HoofdSchilderij(k).value_or(1);
    const QString pad = QString::fromStdString(schermen_.catalogus().SchilderijBestand(k, hoofd).value_or(""));
    if (menu->imgGroot->picturePath() != pad)
        return fout(QStringLiteral("wijs"), QStringLiteral("het voorbeeld toont %1").arg(menu->imgGroot->picturePath()));
    return {};
}

QString SessieDriver::zweefOverRooster()
{
    verslag_.stappen << QStringLiteral("zweven");
    // wijs records no step of its own, so the whole tour is one entry in the report.
    for (int i = 0; i < frmMenu::kAantalDuimpjes; ++i)
        if (QString f = wijs(i); !f.isEmpty())
            return f;
    return {};
}

QString SessieDriver::instellen(int blokjes, bool spieken)
{
    verslag_.stappen << QStringLiteral("instellen");
    frmMenu* menu = schermen_.menu();
    if (!zichtbaar(menu))
        return fout(QStringLiteral("instellen"), QStringLiteral("het menu staat niet open"));
    klik(menu->imgInstellen);
    if (!menu->fraInstellen1->isVisible())
        return fout(QStringLiteral("instellen"), QStringLiteral("het instellingenpaneel ging niet open"));
    // The first button stands for 3 pieces a side, so 5 clicks button 2. A size out of range is
    // clamped to keep the index valid, but the check on the text below still compares with the
    // size asked for: 12 clicks the button for 10 and is then reported.
    klik(menu->optAantal[static_cast<size_t>(std::clamp(blokjes, 3, 10) - 3)]);
    // A click toggles the box, so it is clicked only when its state differs from the one wanted.
    if (menu->chkSpieken->isChecked() != spieken)
        klik(menu->chkSpieken);
    klik(menu->cmdInstellen);
    if (menu->fraInstellen1->isVisible())
        return fout(QStringLiteral("instellen"), QStringLiteral("het instellingenpaneel bleef open"));
    if (menu->txtAantalBlokjes->text() != QString::number(blokjes))
        return fout(QStringLiteral("instellen"), QStringLiteral("%1 blokjes ingesteld").arg(menu->txtAantalBlokjes->text()));
    // The global is compared with kWaar first, which turns it into a bool that can be held against
    // the argument.
    if ((gSpieken == Algemeen::kWaar) != spieken)
        return fout(QStringLiteral("instellen"), QStringLiteral("spieken staat niet goed"));
    return {};
}

// --- The puzzle ----------------------------------------------------------------------------

QString SessieDriver::puzzelOpenen(int schilder)
{
    verslag_.stappen << QStringLiteral("puzzel");
    // Moving onto the thumbnail first makes this painter the chosen one, as it would be for a
    // player about to click.
    if (QString f = wijs(schilder - 1); !f.isEmpty())
        return f;
    frmMenu* menu = schermen_.menu();
    klik(menu->imgKlein[static_cast<size_t>(schilder - 1)]);
    frmPuzzel* p = schermen_.puzzel();
    if (!zichtbaar(p))
        return fout(QStringLiteral("puzzel"), QStringLiteral("de puzzel ging niet open"));
    if (menu->isVisible())
        return fout(QStringLiteral("puzzel"), QStringLiteral("het menu bleef zichtbaar"));
    // The drags that follow go to this window's handle, so it has to be on the screen first.
    if (!QTest::qWaitForWindowExposed(p))
        return fout(QStringLiteral("puzzel"), QStringLiteral("het puzzelvenster verscheen niet"));
    // The hidden menu still exists, and its text box tells the size the board should have.
    if (p->bord().Blokjes() != menu->txtAantalBlokjes->text().toInt())
        return fout(QStringLiteral("puzzel"), QStringLiteral("%1 blokjes in plaats van %2")
                                                  .arg(p->bord().Blokjes())
                                                  .arg(menu->txtAantalBlokjes->text()));
    return {};
}

QString SessieDriver::sleep(int van, int naar)
{
    frmPuzzel* p = schermen_.puzzel();
    if (!p)
        return fout(QStringLiteral("slepen"), QStringLiteral("geen puzzel"));
    // A copy, because the board changes during the drag and the old order is needed for the
    // comparison.
    const std::vector<int> voor = p->bord().Vakjes();
    QWindow* venster = p->window()->windowHandle();
    // The piece's centre travels from slot to slot, wherever it was taken.
    const QPoint a = vrijPunt(*p, van);
    // Both ends keep the same offset from their slot's centre: a piece taken 20 pixels above the
    // centre of its slot is dropped 20 pixels above the centre of the other.
    const QPoint b = a + punt(*p, naar) - punt(*p, van);
    QTest::mousePress(venster, Qt::LeftButton, {}, a);
    // Checked before moving: had the press missed the board, the moves and the release would prove
    // nothing.
    if (!p->slepen())
        return fout(QStringLiteral("slepen"), QStringLiteral("vakje %1 werd niet opgepakt").arg(van));
    // Quarter steps give the window several moves as in a real drag; the fourth already lies on b,
    // where the button is released.
    for (int stap = 1; stap <= 4; ++stap)
        QTest::mouseMove(venster, a + (b - a) * stap / 4);
    QTest::mouseRelease(venster, Qt::LeftButton, {}, b);
    // Counted at the release, so a drag that fails the checks below is in the report too.
    ++verslag_.zetten;
    std::vector<int> verwacht = voor;
    // Slots index the list directly, so the expected result is the old order with these two
    // entries exchanged.
    std::swap(verwacht[static_cast<size_t>(van)], verwacht[static_cast<size_t>(naar)]);
    // A swap that makes every slot show its own picture finishes the painting at once.
    if (p->bord().Vakjes() != verwacht && !p->bord().opgelost())
        return fout(QStringLiteral("slepen"), QStringLiteral("vakje %1 naar %2 wisselde niet").arg(van).arg(naar));
    // The floating picture must be gone as well as the drag state, or it would lie over the board
    // for the next move.
    if (p->slepen() || p->pic03->isVisible())
        return fout(QStringLiteral("slepen"), QStringLiteral("het stukje bleef zweven"));
    return {};
}

QString SessieDriver::oplossen(bool spieken)
{
    verslag_.stappen << (spieken ? QStringLiteral("spieken") : QStringLiteral("slepen"));
    frmPuzzel* p = schermen_.puzzel();
    if (!p)
        return fout(QStringLiteral("oplossen"), QStringLiteral("geen puzzel"));
    const int n = p->bord().AantalStukjes();
    // Each move puts at least one slot right and spoils none, so n moves are enough. The bound
    // ends the loop when a board never becomes whole, and the check after it reports what is left.
    for (int zet = 0; zet <= n && !p->bord().opgelost(); ++zet) {
        const auto& vakjes = p->bord().Vakjes();
        // The first slot that does not show its own picture.
        int s = 1;
        while (s <= n && p->bord().juist(s))
            ++s;
        if (s > n)
            break;
        if (spieken) {
            // Shift with the right button: the piece under the pointer goes home.
            const int fouten = p->bord().AantalFout();
            const QPoint waar = vrijPunt(*p, s);
            QTest::mousePress(p->window()->windowHandle(), Qt::RightButton, Qt::ShiftModifier, waar);
            QTest::mouseRelease(p->window()->windowHandle(), Qt::RightButton, Qt::ShiftModifier, waar);
            ++verslag_.zetten;
            // The number of wrong slots has to fall with each peek; otherwise the same slot would
            // be tried again until the bound.
            if (p->bord().AantalFout() >= fouten)
                return fout(QStringLiteral("spieken"), QStringLiteral("spieken op vakje %1 hielp niet").arg(s));
        } else {
            // A piece with the slot's picture, from where it is wrong.
            int j = 1;
            // Pieces are compared by picture, not by number, so lookalikes may stand in for each
            // other. A piece that is already right is skipped, since taking it would spoil its
            // slot. With all pictures different, 2 1 8 7 6 5 4 3 9 first drags slot 2 to slot 1,
            // which puts both right, and is solved in four drags.
            while (j <= n && !(p->bord().lijktOp(vakjes[static_cast<size_t>(j)], s) && !p->bord().juist(j)))
                ++j;
            if (QString f = sleep(j, s); !f.isEmpty())
                return f;
        }
    }
    if (!p->bord().opgelost())
        return fout(QStringLiteral("oplossen"), QStringLiteral("nog %1 fout").arg(p->bord().AantalFout()));
    // A whole board is not enough: the close button must have changed colour and the end timer
    // must be running.
    if (p->sluitenKleur() != kOpgelost || !p->tmrEinde->isActive())
        return fout(QStringLiteral("oplossen"), QStringLiteral("de puzzel toont niet dat hij af is"));
    return {};
}

QString SessieDriver::puzzelSluiten()
{
    verslag_.stappen << QStringLiteral("puzzel sluiten");
    frmPuzzel* p = schermen_.puzzel();
    if (!p)
        return fout(QStringLiteral("puzzel sluiten"), QStringLiteral("geen puzzel"));
    // Read before the click, because the puzzle no longer exists once it has closed.
    const bool opgelost = p->bord().opgelost();
    const int vragen = dialogs_.msgCount();
    // An unfinished puzzle needs a Yes to close, which the scripted dialogs give when no answer is
    // queued.
    klik(p->cmdSluiten);
    opruimen();
    // Only an unfinished puzzle asks before it closes.
    if (dialogs_.msgCount() - vragen != (opgelost ? 0 : 1))
        return fout(QStringLiteral("puzzel sluiten"), QStringLiteral("%1 vragen gesteld").arg(dialogs_.msgCount() - vragen));
    if (schermen_.puzzel())
        return fout(QStringLiteral("puzzel sluiten"), QStringLiteral("de puzzel bleef open"));
    // A solved painting asks its picture question first: the player answers and goes on.
    if (opgelost && schermen_.instellingen().vraagjes()) {
        frmVraag* vraag = schermen_.vraag();
        if (!zichtbaar(vraag))
            return fout(QStringLiteral("puzzel sluiten"), QStringLiteral("het vraagje kwam niet"));
        // The first choice is taken whether it is right or wrong; only its being registered
        // matters here.
        klik(vraag->imgKeuze[0]);
        if (vraag->antwoord() != 0)
            return fout(QStringLiteral("vraagje"), QStringLiteral("het antwoord telde niet"));
        klik(vraag->cmdOverslaan);
        opruimen();
        if (schermen_.vraag())
            return fout(QStringLiteral("vraagje"), QStringLiteral("het vraagje bleef open"));
    }
    if (!zichtbaar(schermen_.info()))
        return fout(QStringLiteral("puzzel sluiten"), QStringLiteral("het informatiescherm kwam niet"));
    return {};
}

// --- The other screens ---------------------------------------------------------------------

QString SessieDriver::infoSluiten()
{
    verslag_.stappen << QStringLiteral("info sluiten");
    frmInfo* info = schermen_.info();
    if (!zichtbaar(info))
        return fout(QStringLiteral("info sluiten"), QStringLiteral("geen informatiescherm"));
    klik(info->imgSluiten);
    opruimen();
    if (schermen_.info())
        return fout(QStringLiteral("info sluiten"), QStringLiteral("het informatiescherm bleef open"));
    // The menu went out of sight when the puzzle opened and has to be back before the next step
    // can click on it.
    if (!zichtbaar(schermen_.menu()))
        return fout(QStringLiteral("info sluiten"), QStringLiteral("het menu kwam niet terug"));
    return {};
}

QString SessieDriver::helpOpenen()
{
    verslag_.stappen << QStringLiteral("help");
    frmMenu* menu = schermen_.menu();
    if (!zichtbaar(menu))
        return fout(QStringLiteral("help"), QStringLiteral("het menu staat niet open"));
    // The help window is recognised as the top-level window that was not there before the click,
    // so those present are noted first.
    QSet<QWidget*> al;
    for (QWidget* w : QApplication::topLevelWidgets())
        al.insert(w);
    klik(menu->imgHelp);
    // Cleared first, so a help window from an earlier step cannot pass for the new one.
    help_ = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<frmHelp*>(w); h && !al.contains(w) && h->isVisible())
            help_ = h;
    if (!help_)
        return fout(QStringLiteral("help"), QStringLiteral("het helpvenster ging niet open"));
    if (!menu->isVisible())
        return fout(QStringLiteral("help"), QStringLiteral("het menu verdween achter de help"));
    // Recorded without judgement, since both depend on the length of the help text in the program
    // folder.
    verslag_.helpRegels = help_->AantalRegels();
    verslag_.helpKnopMeteen = help_->cmdEinde->isVisible();
    return {};
}

QString SessieDriver::helpSluiten(int tikken)
{
    verslag_.stappen << QStringLiteral("help sluiten");
    if (!help_)
        return fout(QStringLiteral("help sluiten"), QStringLiteral("geen helpvenster"));
    const int boven = help_->TekstBoven();
    // Scrolls at most the asked number of ticks and stops as soon as the close button appears.
    for (int i = 0; i < tikken && !help_->cmdEinde->isVisible(); ++i)
        tick(help_->tmrVeld);
    // The top of the text falls as it scrolls up. Movement is demanded only when ticks were asked
    // for and the button is still hidden; a text that has reached its end may stand still.
    if (tikken > 0 && !help_->cmdEinde->isVisible() && help_->TekstBoven() >= boven)
        return fout(QStringLiteral("help sluiten"), QStringLiteral("de tekst schoof niet"));
    if (help_->cmdEinde->isVisible())
        klik(help_->cmdEinde);
    else
        help_->close();  // before the end of the text only the window manager closes it
    opruimen();
    // help_ becomes null when the window is deleted, so a window that was merely hidden fails
    // here.
    if (help_)
        return fout(QStringLiteral("help sluiten"), QStringLiteral("het helpvenster bleef open"));
    return {};
}

QString SessieDriver::gebruikOpenen()
{
    verslag_.stappen << QStringLiteral("gebruik");
    frmMenu* menu = schermen_.menu();
    if (!zichtbaar(menu))
        return fout(QStringLiteral("gebruik"), QStringLiteral("het menu staat niet open"));
    klik(menu->imgInfo);
    if (!zichtbaar(schermen_.gebruik()))
        return fout(QStringLiteral("gebruik"), QStringLiteral("de makersinformatie ging niet open"));
    // Unlike help, which leaves the menu visible, this screen takes its place.
    if (menu->isVisible())
        return fout(QStringLiteral("gebruik"), QStringLiteral("het menu bleef zichtbaar"));
    return {};
}

QString SessieDriver::gebruikSluiten()
{
    verslag_.stappen << QStringLiteral("gebruik sluiten");
    frmGebruik* gebruik = schermen_.gebruik();
    if (!gebruik)
        return fout(QStringLiteral("gebruik sluiten"), QStringLiteral("geen makersinformatie"));
    klik(gebruik->cmdSluit);
    opruimen();
    if (schermen_.gebruik())
        return fout(QStringLiteral("gebruik sluiten"), QStringLiteral("de makersinformatie bleef open"));
    if (!zichtbaar(schermen_.menu()))
        return fout(QStringLiteral("gebruik sluiten"), QStringLiteral("het menu kwam niet terug"));
    return {};
}

QString SessieDriver::afsluiten()
{
    verslag_.stappen << QStringLiteral("afsluiten");
    frmMenu* menu = schermen_.menu();
    if (!zichtbaar(menu))
        return fout(QStringLiteral("afsluiten"), QStringLiteral("het menu staat niet open"));
    klik(menu->imgSluiten);
    opruimen();
    frmEinde* einde = schermen_.einde();
    if (!zichtbaar(einde))
        return fout(QStringLiteral("afsluiten"), QStringLiteral("het slotscherm kwam niet"));
    // Here the menu must be gone altogether, not just hidden as behind a puzzle.
    if (schermen_.menu())
        return fout(QStringLiteral("afsluiten"), QStringLiteral("het menu bleef geladen"));
    if (!wachtTotGeverfd({einde, einde->imgEinde}))
        return fout(QStringLiteral("afsluiten"), QStringLiteral("het slotscherm werd niet getekend"));
    // The end may come only from the closing screen's timer. As the count is never reset, a driver
    // can play one full session; a second would fail here.
    if (verslag_.eindes != 0)
        return fout(QStringLiteral("afsluiten"), QStringLiteral("het programma eindigde te vroeg"));
    tick(einde->Timer1);
    if (verslag_.eindes != 1)
        return fout(QStringLiteral("afsluiten"), QStringLiteral("het programma eindigde %1 keer").arg(verslag_.eindes));
    return {};
}

QString SessieDriver::speel(const Script& script)
{
    // Wrapping each step in a function puts off its call until the loop reaches it, so nothing
    // runs after a failure. The order matters: the settings come before the puzzle that uses them,
    // and the closing step unloads the menu the others need.
    const std::function<QString()> stappen[] = {
        [&] { return introTonen(); },
        [&] { return introTik(script.naam); },
        [&] { return zweefOverRooster(); },
        [&] { return instellen(script.blokjes, script.spieken); },
        [&] { return puzzelOpenen(script.schilder); },
        [&] { return oplossen(script.spieken); },
        [&] { return puzzelSluiten(); },
        [&] { return infoSluiten(); },
        [&] { return helpOpenen(); },
        [&] { return helpSluiten(script.helpTikken); },
        [&] { return gebruikOpenen(); },
        [&] { return gebruikSluiten(); },
        [&] { return afsluiten(); },
    };
    for (const auto& stap : stappen)
        if (QString f = stap(); !f.isEmpty())
            return f;
    return {};
}
