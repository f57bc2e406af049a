#include "frmEinde.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include "flow/algemeen.h"
#include "app/schermen.h"
#include "toolkit/kleuren.h"

const QString frmEinde::kTekst =
    QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) + QStringLiteral("Fijn zo !") +
    QString(16, QLatin1Char(' ')) + QStringLiteral("Bedankt voor je moeite en ...") +
    QString(10, QLatin1Char(' ')) + QStringLiteral("tot een volgende keer !");

namespace {
using namespace vf::kleur;
constexpr int kEindeMs = 3500;
// A name shrinks down to this part of its designed size before it is cut off.
constexpr double kKleinsteNaam = 0.4;
}  // namespace

frmEinde::frmEinde(Schermen& schermen) : Form(Kind::Maximised, vf::kScreenArea), schermen_(schermen)
{
    setWindowTitle(QStringLiteral("  VERFVONK"));
    setBackColor(vf::vbColor(kGrijs));

    // The box ends short of the thanks at 6480: a painting fitted whole fills its width, and
    // one the full 6480 wide would run 240 twips under the text.
    imgEinde = place(new vf::Image(this), {240, 120, 6120, 7920});

    Label2 = place(new vf::Label(QStringLiteral("Bedankt,"), this), {6480, 1920, 1815, 495},
                   {QStringLiteral("Arial"), 20.25, true});
    Label2->setForeColor(vf::vbColor(kDonkerblauw));
    // Both draw their text from the top, so "Bedankt," and the name share one line.
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblNaam = place(new vf::Label(QStringLiteral("vriendje"), this), {8280, 1920, 1590, 480},
                    {QStringLiteral("Arial"), 20.25, true}, vf::AutoSize::KeepLeft);
    lblNaam->setForeColor(vf::vbColor(kRood));
    lblNaam->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The runs of blanks in the text were meant to start each phrase on a line of its own;
    // fonts differ in width, so the breaks are made where the runs stand.
    QString regels = kTekst;
    regels.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral("\n"));
    Label1 = place(new vf::Label(regels, this), {6480, 2640, 4815, 1455}, {QStringLiteral("Arial"), 15.75, true});
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setForeColor(vf::vbColor(kDonkerblauw));

    Timer1 = new QTimer(this);
    Timer1->setInterval(kEindeMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { schermen_.eindeProgramma(); });
}

void frmEinde::Load()
{
    naam_ = gNaam.isEmpty() ? QStringLiteral("vriendje") : gNaam;
    imgEinde->setPicture(schermen_.paths().beeld(QStringLiteral("schilder.gif")),
                         QStringLiteral("De schilderkunst"));
    Timer1->start();
    fitName();
}

void frmEinde::relaid()
{
    // Fonts are a little taller than the ones the text was measured with: the last of its
    // four lines must not be cut off, and nothing lies below it.
    if (Label1)
        Label1->resize(Label1->width(), std::max(Label1->height(), Label1->heightForWidth(Label1->width())));
    fitName();
}

void frmEinde::fitName()
{
    // The name label grows with the name; a very long one is made smaller, and only a name
    // that still does not fit is cut off, so the window never needs to be wider.
    if (!lblNaam || naam_.isEmpty())
        return;
    lblNaam->setCaption(naam_);
    const int room = width() - lblNaam->x() - static_cast<int>(fit().length(240));
    if (room <= 0 || lblNaam->width() <= room)
        return;
    QFont font = lblNaam->font();
    const int designed = font.pixelSize();
    const double factor = std::max(kKleinsteNaam, static_cast<double>(room) / lblNaam->width());
    font.setPixelSize(std::max(1, static_cast<int>(designed * factor)));
    const QFontMetrics fm(font);
    lblNaam->setFont(font);
    lblNaam->setText(fm.elidedText(naam_, Qt::ElideRight, room));
    // The smaller name keeps the line of "Bedankt,": its top moves down by what its letters lost.
    const int zakken = QFontMetrics(Label2->font()).ascent() - fm.ascent();
    lblNaam->setGeometry(lblNaam->x(), lblNaam->y() + zakken, std::min(room, fm.horizontalAdvance(lblNaam->text()) + 2),
                         fm.height());
}
