#include "frmMenu.h"

#include "app/schermen.h"
#include "toolkit/cursor.h"

const QString frmMenu::kCaption = QStringLiteral("  VERFVONK  -  HOOFDMENU");

namespace {
constexpr unsigned kGrijs = 0x00E0E0E0;
constexpr unsigned kLichtgeel = 0x00C0FFFF;
}  // namespace

frmMenu::frmMenu(Schermen& schermen) : Form(Kind::Maximised, vf::kScreenArea), schermen_(schermen)
{
    setWindowTitle(kCaption);
    setBackColor(vf::vbColor(kGrijs));

    imgSluiten = place(new vf::Image(this), {3840, 7560, 630, 630});
    imgSluiten->setDrawing(QStringLiteral(":/pictures/knop_sluiten.svg"));
    imgSluiten->setToolTip(QStringLiteral("AFSLUITEN"));
    shp1 = place(new vf::Shape(vf::vbColor(kLichtgeel), Qt::black, this), {120, 7440, 4455, 855});
    shp1->lower();

    connect(imgSluiten, &vf::Image::clicked, this, &frmMenu::imgSluiten_Click);
}

void frmMenu::Load() {}

void frmMenu::imgSluiten_Click() { schermen_.toonEinde(); }
