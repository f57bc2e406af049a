/*
 * Builds the start-up screen and runs the sequence that leads from it to the menu. The constructor
 * lays out the controls and prepares a timer, which Load starts; its first tick does the rest in
 * Timer1_Timer. That handler loads the music host, shows the menu and asks for a name until
 * Schermen accepts one or the player declines to choose another. The outcome goes into the global
 * gNaam, and the screen then unloads itself.
 */
#include "frmIntro.h"

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "app/versie.h"
#include "menu/frmMenu.h"
#include "music/frmMuziek.h"
#include "music/muziek.h"
#include "toolkit/kleuren.h"
#include "toolkit/dialogs.h"

const QString frmIntro::kNaamVraag = QStringLiteral(
    "Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
    "Gebruik in dit scherm even de knop 'HELP'\r\n"
    "voor iets meer uitleg bij dit programma.");
const QString frmIntro::kNaamTitel = QStringLiteral("JE NAAM IS ...");
const QString frmIntro::kVriendje = QStringLiteral("vriendje");

// Both places of %1 are filled by the single arg call, so the name appears twice in the question.
QString frmIntro::alBezig(const QString& naam)
{
    return QStringLiteral("%1 speelt al met Verfvonk, in een ander venster.\n"
                          "Wat %1 daar speelt, wordt daar bewaard.\n\n"
                          "Wil je hier een andere naam kiezen?\n"
                          "Kies \"Nee\" om hier als vriendje te spelen.")
        .arg(naam);
}

namespace {
using namespace vf::kleur;
constexpr int kStartUpMs = 3000;
}  // namespace

frmIntro::frmIntro(Schermen& schermen)
    : Form(Kind::FixedCentred, QSizeF(7305, 5145)), schermen_(schermen)
{
    setWindowTitle(QStringLiteral("Verfvonk"));
    setBackColor(vf::vbColor(kGrijs));

    // The logo and labels have this frame as parent, so their positions count from its corner and
    // not from the window's.
    FrameIntro = place(new vf::Frame(QString(), this), {240, 120, 6720, 4770});
    FrameIntro->setBackColor(vf::vbColor(kGrijs));

    imgTulpwerk = place(new vf::Image(FrameIntro), {120, 240, 3255, 2175});
    imgTulpwerk->setDrawing(QStringLiteral(":/pictures/tulpwerk.svg"));
    imgTulpwerk->setAccessibleName(QStringLiteral("TULPWERK"));
    // The largest thing in the first frame: made meanwhile the window is mapped.
    imgTulpwerk->renderAhead();

    Label1 = place(new vf::Label(QStringLiteral("Verfvonk"), FrameIntro), {3630, 240, 2790, 765},
                   {QStringLiteral("Arial"), 32.25, true}, vf::AutoSize::KeepLeft);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setForeColor(vf::vbColor(kRood));

    lblVersion = place(new vf::Label(QStringLiteral("Versie ") + QLatin1String(vf::app::kVersie), FrameIntro),
                       {4440, 2160, 1125, 285},
                       {QStringLiteral("Arial"), 12, true}, vf::AutoSize::KeepLeft);
    lblVersion->setAlignment(Qt::AlignCenter);
    lblVersion->setForeColor(vf::vbColor(kBlauw));

    lblIntro3 = place(new vf::Label(QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP "
                                                   "\"INFO TULPWERK\" VOOR MEER UITLEG."),
                                    FrameIntro),
                      {720, 3480, 5055, 615}, {QStringLiteral("Arial"), 9.75, true});
    lblIntro3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblIntro3->setWordWrap(true);
    lblIntro3->setForeColor(vf::vbColor(kBlauw));
    lblIntro3->setBackColor(vf::vbColor(kGrijs));

    lblDank = place(new vf::Label(QStringLiteral("Met dank aan alle kinderen die meetestten !"),
                                  FrameIntro),
                    {720, 4200, 5295, 375}, {QStringLiteral("Arial"), 9.75, true});
    lblDank->setForeColor(vf::vbColor(kRood));
    lblDank->setBackColor(vf::vbColor(kGrijs));

    // Left repeating, not single-shot: ticks go on until the form is gone, and sequenceStarted_
    // turns away all but the first.
    Timer1 = new QTimer(this);
    Timer1->setInterval(kStartUpMs);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
}

void frmIntro::Load() { Timer1->start(); }

void frmIntro::Timer1_Timer()
{
    // The name box below waits for the player while this timer keeps ticking; the
    // sequence must run only once.
    if (sequenceStarted_)
        return;
    sequenceStarted_ = true;

    // The host must be loaded before a name is accepted: kindGekozen sets a child's own tune, or
    // stops the player, only if the host already exists.
    frmMuziek& muziek = schermen_.muziek();
    Muziek::MuziekStarten(muziek);
    Muziek::MuziekAanUit(muziek);
    Muziek::MuziekAanUit(muziek);

    frmMenu& menu = schermen_.toonMenu();

    QString antwoord = vf::dialogs().naamBox(&menu, kNaamVraag, kNaamTitel, schermen_.bekendeKinderen());
    // A second copy started by a double-click: her album stays with the first.
    while (!schermen_.kindGekozen(antwoord)) {
        // kindGekozen refuses only a name that is open elsewhere. If "Anna" is refused, Yes asks
        // again, while No empties the answer and leaves the loop with no child opened, so gNaam
        // becomes "vriendje".
        if (vf::dialogs().msgBox(&menu, alBezig(antwoord), vf::vbYesNo, kNaamTitel) != vf::vbYes) {
            antwoord.clear();
            break;
        }
        antwoord = vf::dialogs().naamBox(&menu, kNaamVraag, kNaamTitel, schermen_.bekendeKinderen());
    }
    gNaam = antwoord;
    if (gNaam.isEmpty())
        gNaam = kVriendje;

    // An offer to resume a puzzle, queued by kindGekozen with a zero timer, comes up only after
    // this handler has returned.
    Unload();
}
